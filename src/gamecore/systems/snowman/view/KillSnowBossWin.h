// The snowman-boss window "KillSnowBossWin" of the seasonal snowman event.
// For now it holds the least: the window itself (the empty stand-in layout)
// and what the scene model tells it when an entity leaves the scene; the
// feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "common/ui/GUIWindow.h"
#include "gamecore/entity/EntityFwd.h"

class KillSnowBossWin : public GUIWindow {
public:
    using GUIWindow::GUIWindow;

    static constexpr const char* kWindowName = "KillSnowBossWin";
    static constexpr const char* kLayoutPath = "common/standInWin";

    static void registerWindow();

    // An entity left the scene: a monster leaving hides the snowman boss
    // panel of the main HUD.
    void onEntityOut(const Entity& entity);
    // Whether the snowman boss panel shows; it shows while the window is open
    // until a monster leaves.
    // Redraws the damage ranking (the ranking comes with the feature).
    void flushRankData() {}
    bool isBossPanelShown() const { return bossPanelShown_; }

private:
    bool bossPanelShown_ = true;
};
