// The sword rain of a skill's "randomEffect" event over a target point: one
// sword effect above the point, played once, then every 0.3 s one to three
// rain effects (equal chance) at random points of the ellipse of half-axes
// `rangea` (across) and `rangeb` (up and down) around the point, lifted by
// the rain height; once `time` seconds have passed (after that tick's
// effects) the rain stops. The effect ids and heights follow the caster's
// sex. Every effect plays once on the ground effect node and removes itself.
// Only when effects show for the caster. Game thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "gamecore/action/SkillEvent.h"
#include "gamecore/entity/ActorTypes.h"

class Entity;

class RandomEffect : public std::enable_shared_from_this<RandomEffect> {
public:
    static constexpr float kInterval = 0.3f;

    struct Ids {
        int sword = 0;
        int rain = 0;
        float swordHeight = 0.0f;
        float rainHeight = 0.0f;
    };
    // male_effect_ids and female_effect_ids.
    static constexpr Ids kFemaleIds{10035, 10036, 120.0f, 320.0f};
    static constexpr Ids kMaleIds{10031, 10032, 240.0f, 300.0f};
    static const Ids& idsFor(const Entity& caster);

    // The rain, or none when effects are not shown for the caster or the
    // caster or the target info is missing.
    static std::shared_ptr<RandomEffect> create(const std::shared_ptr<Entity>& entity, const SkillEvent& record,
                                                const std::optional<TargetInfo>& target);

    // The offset of a rain drop whose vertical offset is `y`, with `unit` (0
    // to 1) picking the horizontal place across the ellipse's width there.
    static engine::Vec2 dropOffset(float rangea, float rangeb, int y, float unit);

    int ticks() const { return ticks_; }
    int drops() const { return drops_; }
    bool isRaining() const { return raining_; }
    engine::Vec2 getCentre() const { return centre_; }
    void stop();

    // The rains still ticking.
    static std::size_t liveCount();
    // Stops every rain.
    static void stopAll();

    RandomEffect() = default;

private:
    void tick(float dt);

    Ids ids_;
    engine::Vec2 centre_;
    float time_ = 0.0f;
    float rangea_ = 0.0f;
    float rangeb_ = 0.0f;
    float elapsed_ = 0.0f;
    int ticks_ = 0;
    int drops_ = 0;
    bool raining_ = false;
    Timer timer_;
};
