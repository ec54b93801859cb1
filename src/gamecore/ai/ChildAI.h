// The decision maker of the hero's own child, set on the child's action
// queue when the child is made. It knows its child; for now it never takes
// over, so the idle child stands in its idle animation.
// Game thread only.
#pragma once

#include "gamecore/ai/AI.h"

class PlayerChild;

class ChildAI : public AI {
public:
    // The child's own queue holds the AI, so the child outlives every think.
    explicit ChildAI(PlayerChild& child) : child_(child) {}

    bool think() override;
    PlayerChild& getChild() const { return child_; }

private:
    PlayerChild& child_;
};
