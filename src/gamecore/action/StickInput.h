// What the hero's actions ask the on-screen stick: whether it is held (the
// idle chain and the auto fight wait), that the hero stopped, and which hero
// it drives.
//
// A port (docs/layering.md): the HUD's stick answers, installed at start-up.
#pragma once

#include <memory>

#include "common/Port.h"

class PlayerAvatar;

class StickInput {
public:
    static inline Port<StickInput> port{"StickInput"};

    // True while the stick is held: the hero walks on with it.
    virtual bool heroIdleHeld() = 0;
    virtual void heroStopped() = 0;
    virtual void drive(const std::shared_ptr<PlayerAvatar>& hero) = 0;

protected:
    ~StickInput() = default;
};
