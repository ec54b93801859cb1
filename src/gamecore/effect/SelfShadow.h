// The after-image trail of a dash: every 0.07 s until `time` a copy of the
// actor's body look is left at its place and fades away; at `endTime` the
// trail ends, removes its copies and clears the actor's "selfShadow" effect.
// Times in seconds from the creation. Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "gamecore/effect/AttachedEffect.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class Actor;

class SelfShadow : public AttachedEffect, public std::enable_shared_from_this<SelfShadow> {
public:
    static constexpr float kInterval = 0.07f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr const char* kEffectKey = "selfShadow";

    struct Times {
        float time = 0.0f;
        float endTime = 0.0f;
    };

    // The trail, or none when effects are switched off, there is no parent
    // or the actor has no body model.
    static std::shared_ptr<SelfShadow> create(engine::Node* parent, Times times, const std::shared_ptr<Actor>& actor);

    void destroy() override;
    void setVisible(bool visible) override;
    bool isDestroyed() const override { return destroyed_; }
    std::size_t copyCount() const { return copies_.size(); }

    SelfShadow() = default;

private:
    void addCopy();

    std::weak_ptr<Actor> actor_;
    std::weak_ptr<engine::Node> parent_;
    std::vector<std::weak_ptr<engine::Sprite>> copies_;
    float elapsed_ = 0.0f;
    float time_ = 0.0f;
    bool destroyed_ = false;
    Timer copyTimer_;
    Callback endCb_;
};
