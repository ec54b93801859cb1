// The hero's own companion over a companion figure (`Body`, a Child or a
// Pet): its AI (`Mind`) decides what it does when idle, each walking leg is
// told to the server before the companion walks it, and it keeps a live
// target (CompanionMove.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/player/CompanionMove.h"

template <typename Body, typename Mind>
class HeroCompanion : public Body {
public:
    HeroCompanion(std::int64_t handle, int entityType) : Body(handle, entityType) {}

    // A walking leg: the server is told it (1, 4), then the actor walks it.
    void start_move(float mapX, float mapY, std::optional<float> seconds = std::nullopt) override {
        reportCompanionLeg(*this, mapX, mapY);
        this->Actor::start_move(mapX, mapY, seconds);
    }
    // Takes the new target (also none) only while it has none or its target is dead.
    void setTarget(const std::shared_ptr<Entity>& target) override { offerCompanionTarget(*this, target); }
    // Forgets the target when it is that entity.
    void onEntityDie(const Entity* entity) override { forgetCompanionTarget(*this, entity); }

    void setCanControl(bool canControl) { canControl_ = canControl; }
    bool getCanControl() const { return canControl_; }
    const std::shared_ptr<Mind>& getAI() const { return ai_; }

protected:
    // The derived constructor puts the AI it made over itself on the action
    // queue (where the AI's class is complete).
    void useAI(std::shared_ptr<Mind> ai) {
        ai_ = std::move(ai);
        this->getActionManager().setAI(ai_);
    }

private:
    std::shared_ptr<Mind> ai_;
    bool canControl_ = true;
};
