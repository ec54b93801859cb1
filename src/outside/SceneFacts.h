// What the outside stand-ins ask of the world's scene: whether the hero is in
// the dungeon that hides identities.
//
// A port (docs/layering.md): the scene manager answers, installed at start-up.
#pragma once

#include "common/Port.h"

class SceneFacts {
public:
    static inline Port<SceneFacts> port{"SceneFacts"};

    virtual bool identityHidden() const = 0;

protected:
    ~SceneFacts() = default;
};
