// The hero following a party member on its own. For now it never takes
// over: think answers false, so the hero's own idle chain runs as it does
// without an AI; the follow behaviour comes with the party feature.
// Game thread only.
#pragma once

#include <optional>

#include "gamecore/ai/AI.h"

class PlayerAvatar;

class FollowAI : public HeroAI {
public:
    // The hero's own AI list holds the AI, so the hero outlives every think.
    explicit FollowAI(PlayerAvatar& owner) : owner_(owner) {}

    bool think() override { return false; }
    void setStage(std::optional<int> stage) override { stage_ = stage; }
    PlayerAvatar& getOwner() const { return owner_; }

private:
    PlayerAvatar& owner_;
    std::optional<int> stage_;
};
