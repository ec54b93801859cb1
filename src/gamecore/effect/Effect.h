// A skill effect made from an event record: one layout animation of the
// effect library, loaded into the effect's own node (`root`) on the ground
// effect node ("mapEffect"), the role effect layer ("roleEffect"), inside the
// body model ("selfEffect": it moves and mirrors with the body) or on the
// model root ("selfRootEffect": not mirrored).
//
// Whether it shows, in order: the effect settings for its actor (a monster's
// always), id 2010 whatever the settings, then the crowd rule (six or more
// other players on screen drop everything but the hero's), and never before
// the hero has finished its creation.
//
// With `time` (ms) the action loops and the effect ends after that time;
// without, it plays once and ends at its last frame. An ended effect removes
// its animation (the node goes back to the file cache) and is destroyed,
// except a cacheable effect of the hero: that one is only hidden and waits in
// the hero's cache for the next use of its id, which replays it. Every end
// scheduled stays scheduled, so a timed effect used again before its earlier
// end is hidden at that earlier end.
//
// A self or self-root effect of an actor other than the hero is the actor's
// effect entry under its id until it is destroyed. Game thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "common/helpers/Callback.h"
#include "gamecore/action/SkillEvent.h"
#include "gamecore/effect/AttachedEffect.h"
#include "gamecore/entity/ActorTypes.h"

namespace engine {
class Node;
}

class Actor;
class CsbFileEffect;

class Effect : public AttachedEffect, public std::enable_shared_from_this<Effect> {
public:
    static constexpr int POS_TYPE_SELF_HALF = 3;
    static constexpr int POS_TYPE_SELF_TOP = 5;
    // Shown whatever the effect settings say.
    static constexpr int kAlwaysShownId = 2010;
    // Height of a half-height self effect.
    static constexpr float kHalfHeight = 60.0f;
    // A head-top self effect sits this much above the head anchor.
    static constexpr float kAboveHead = 50.0f;
    // Target-placed effects of the ids 10033 and 10028 are raised this much.
    static constexpr float kRaisedAtTarget = 120.0f;
    // A head-top effect of id 3005 sits this much lower.
    static constexpr float kLoweredOnHead = 65.0f;
    // Z order of the animation inside the root once it plays.
    static constexpr int kAnimationZ = 5;
    // An effect whose file has not loaded by then (a missing or broken file)
    // is destroyed, so that failed loads do not pile up as empty nodes.
    static constexpr float kLoadLimitSeconds = 10.0f;

    // The effect, the hero's cached one replayed, or none when it is not
    // shown or the record cannot be placed.
    static std::shared_ptr<Effect> create(const SkillEvent& record, const std::shared_ptr<Actor>& entity,
                                          const std::optional<TargetInfo>& target = std::nullopt,
                                          std::optional<float> hueShift = std::nullopt);

    // Replays a cached effect: shown, placed again, its end scheduled again
    // and its action played (an action that plays already goes on).
    void reset(const SkillEvent& record, const std::shared_ptr<Actor>& entity, const std::optional<TargetInfo>& target,
               std::optional<float> hueShift, bool isHero);

    void destroy() override;
    void setVisible(bool visible) override;
    bool isDestroyed() const override { return destroyed_; }
    // Not hidden (by setVisible or its end); a loaded animation also shows.
    bool isVisible() const;
    int getEffectId() const { return effectId_; }
    const std::string& getEffectType() const { return effectType_; }
    bool canCacheEffect() const { return canCache_; }
    bool isLooping() const { return looping_; }
    // The effect's own node; none once destroyed.
    const std::shared_ptr<engine::Node>& getRoot() const { return root_; }
    // The loaded animation (none while loading and after the end).
    const std::shared_ptr<CsbFileEffect>& getFile() const { return csb_; }
    // The key under which the effect is its actor's entry.
    std::string key() const { return std::to_string(effectId_); }

    // Effects not destroyed yet.
    static std::size_t liveCount();
    // Destroys every live effect.
    static void destroyAll();

    Effect() = default;

private:
    struct Use {
        SkillEvent record;
        std::weak_ptr<Actor> actor;
        std::optional<TargetInfo> target;
        std::optional<float> hue;
        bool isHero = false;
    };

    bool build(const Use& use);
    bool place(const Use& use);
    void onLoaded(const std::shared_ptr<CsbFileEffect>& file);
    void start();
    void scheduleEnd();
    void playAction();
    void end();
    std::optional<std::string> actionName(const Use& use) const;

    int effectId_ = 0;
    std::string effectType_;
    bool canCache_ = true;
    bool looping_ = false;
    bool destroyed_ = false;
    bool hasActor_ = false;
    bool wantVisible_ = true;
    Use use_;
    std::shared_ptr<engine::Node> root_;
    bool building_ = true;
    // The animation object from the start of its load to the end.
    std::shared_ptr<CsbFileEffect> file_;
    // The same once loaded.
    std::shared_ptr<CsbFileEffect> csb_;
    // Loaded while create() was still registering the effect.
    std::shared_ptr<CsbFileEffect> ready_;
    Callback loadLimit_;
};
