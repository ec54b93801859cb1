// What the actors ask of parts of the client that come later or belong to
// other features: the entity-size table's level threshold for late HP bars
// and the window manager's colour screen. Each installs its answer when it
// loads; until then an empty hook answers with the default.
// Game thread only.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/Types.h"

struct ActorHooks {
    // hpBarDelayShowLevel of the entity-size table; none when the key is absent.
    std::function<std::optional<int>()> hpBarDelayShowLevel;
    // UIManager::showColorScreen: a full-screen colour from the start colour
    // (with its alpha) to the end colour over the seconds.
    std::function<void(engine::Color4B start, engine::Color3B end, float seconds)> showColorScreen;

    static ActorHooks& get();
    // Every hook back to empty.
    static void reset();
};
