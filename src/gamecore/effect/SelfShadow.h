// The after-image trail of a moving actor (a skill's "selfShadow" event, the
// dash jump, the teleport): a trail node on the parent; every 0.07 s, while
// less than `time` seconds have passed, one ghost of the actor is left at its
// place: its body's current frame (and its weapon's, unless the crowd rule
// hides the actor's effects) in blue at low opacity, lifted as the model is;
// each ghost holds LIFE seconds, fades out in kFadeSeconds and goes. Once
// `endTime` seconds have passed, or when a ghost cannot be made (the actor
// gone or without its body model), the trail ends: the timer stops, the
// actor's "selfShadow" entry is cleared and the trail node goes with every
// ghost still on it. Game thread only.
#pragma once

#include <cstddef>
#include <memory>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "gamecore/effect/AttachedEffect.h"

namespace engine {
class Node;
}  // namespace engine

class Actor;

class SelfShadow : public AttachedEffect, public std::enable_shared_from_this<SelfShadow> {
public:
    static constexpr float kInterval = 0.07f;
    static constexpr float LIFE = 0.2f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr std::uint8_t kOpacity = 100;
    static constexpr engine::Color3B kTint{9, 33, 244};
    static constexpr int kZOrder = -1;
    static constexpr const char* kEffectKey = "selfShadow";

    struct Times {
        float time = 0.0f;
        float endTime = 0.0f;
    };

    // The trail, or none when effects are not shown for the actor, there is
    // no parent or the actor has no body model.
    static std::shared_ptr<SelfShadow> create(engine::Node* parent, Times times, const std::shared_ptr<Actor>& actor);

    void destroy() override;
    void setVisible(bool visible) override;
    bool isDestroyed() const override { return destroyed_; }
    // The ghosts still on the trail node.
    std::size_t ghostsShown() const;
    const std::shared_ptr<engine::Node>& getNode() const { return node_; }

    SelfShadow() = default;

private:
    bool addGhost();
    void tick(float dt);

    std::weak_ptr<Actor> actor_;
    std::shared_ptr<engine::Node> node_;
    float elapsed_ = 0.0f;
    Times times_;
    bool destroyed_ = false;
    Timer timer_;
};
