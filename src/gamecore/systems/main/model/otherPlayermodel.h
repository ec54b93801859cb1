// The model of the viewed player's panel. For now it holds the least: its reset; the feature completes it.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "gamecore/model/ModelSingleton.h"

class otherPlayermodel : public ModelSingleton<otherPlayermodel> {
public:
    // Closes the other-player panel of the HUD and clears its data. No panel is held yet.
    void cleanWin() {}

    // Reset: forgets the viewed player's data and panel. Nothing of it is held yet.
    void fini() { lastHpUpdate_.reset(); }

    // The HUD's other-player panel updates its HP bar when it shows the
    // player of that handle. The panel comes with the HUD; until then the
    // last update is kept.
    void updatePlayerHp(std::int64_t handle, std::int64_t hp) { lastHpUpdate_ = std::make_pair(handle, hp); }
    const std::optional<std::pair<std::int64_t, std::int64_t>>& lastHpUpdate() const { return lastHpUpdate_; }

private:
    friend ModelSingleton;
    otherPlayermodel() = default;
    std::optional<std::pair<std::int64_t, std::int64_t>> lastHpUpdate_;
};
