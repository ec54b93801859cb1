// A skill effect made from an event record: the effect's layout animation
// played on the scene-effect layer ("mapEffect"), the entity layer
// ("roleEffect"), the body model ("selfEffect") or the model root
// ("selfRootEffect", also the default). Position type 3 puts it at half
// height (60 px), 5 above the head. With `time` set it loops and ends after
// that many milliseconds; without, it plays once and ends with its animation
// (or after kOneShotLimit seconds when the file never plays).
//
// Effects on the body or the model root of an actor other than the hero are
// attached to it under their effect id (Actor::setEffect) and detach when
// destroyed. The hero keeps its effects per effect id and reuses them.
//
// Every effect stays alive until it is destroyed (by its end, its actor or
// its owner). Game thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "common/helpers/Callback.h"
#include "gamecore/action/SkillEvent.h"
#include "gamecore/effect/AttachedEffect.h"
#include "gamecore/entity/ActorTypes.h"

class Actor;
class CsbFileEffect;

class Effect : public AttachedEffect, public std::enable_shared_from_this<Effect> {
public:
    static constexpr float kHalfHeight = 60.0f;
    static constexpr float kOneShotLimit = 5.0f;

    // The effect, or none when effects are switched off, the record has no
    // effect id, there is no entity or the hero has not been created yet.
    static std::shared_ptr<Effect> create(const SkillEvent& record, const std::shared_ptr<Actor>& entity,
                                          const std::optional<TargetInfo>& target = std::nullopt,
                                          std::optional<float> hueShift = std::nullopt);

    void destroy() override;
    void setVisible(bool visible) override;
    bool isDestroyed() const override { return destroyed_; }
    bool isVisible() const { return visible_; }
    int getEffectId() const { return effectId_; }
    const std::string& getEffectType() const { return effectType_; }
    bool isLooping() const { return looping_; }
    const std::shared_ptr<CsbFileEffect>& getFile() const { return file_; }
    // The key under which the effect is attached to its actor.
    std::string key() const { return std::to_string(effectId_); }

    // Effects not destroyed yet.
    static std::size_t liveCount();
    // Destroys every live effect (tests).
    static void resetForTests();

    Effect() = default;

private:
    void play(const SkillEvent& record, const std::shared_ptr<Actor>& entity, const std::optional<TargetInfo>& target,
              std::optional<float> hueShift);
    void startEndTimer(const SkillEvent& record);

    int effectId_ = 0;
    std::string effectType_;
    bool looping_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
    bool attached_ = false;
    std::string action_;
    std::weak_ptr<Actor> owner_;
    std::shared_ptr<CsbFileEffect> file_;
    Callback endCb_;
};
