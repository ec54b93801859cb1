// The model of the other-player panel of the HUD: which player the hero has
// targeted and the panel shows. For now it holds the least: the shown player
// and its HP updates; the panel's widgets and action list come with the
// feature.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "gamecore/model/ModelSingleton.h"

class Entity;

class otherPlayermodel : public ModelSingleton<otherPlayermodel> {
public:
    // The panel shows the player; an entity without a sex (anything but
    // another player) is ignored.
    void setOtherPlayerData(const std::shared_ptr<Entity>& entity);
    // True while the panel shows a player.
    bool isShowing() const { return isShowing_; }
    // The handle of the shown player, none after the panel was cleared.
    const std::optional<std::int64_t>& getShownHandle() const { return shownHandle_; }

    // Closes the other-player panel of the HUD and clears its data.
    void cleanWin();
    // Closes the panel when it shows the player of that handle (a player
    // entity that is destroyed); otherwise nothing.
    void checkisShowing(std::int64_t handle);

    // Reset: forgets the viewed player's data and panel.
    void fini() {
        cleanWin();
        lastHpUpdate_.reset();
    }

    // The HUD's other-player panel updates its HP bar when it shows the
    // player of that handle. The panel comes with the HUD; until then the
    // last update is kept.
    void updatePlayerHp(std::int64_t handle, std::int64_t hp) { lastHpUpdate_ = std::make_pair(handle, hp); }
    const std::optional<std::pair<std::int64_t, std::int64_t>>& lastHpUpdate() const { return lastHpUpdate_; }

private:
    friend ModelSingleton;
    otherPlayermodel() = default;

    bool isShowing_ = false;
    std::optional<std::int64_t> shownHandle_;
    std::optional<std::pair<std::int64_t, std::int64_t>> lastHpUpdate_;
};
