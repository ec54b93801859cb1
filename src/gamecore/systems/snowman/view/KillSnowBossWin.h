// The snowman-boss window "KillSnowBossWin" of the seasonal snowman event.
// For now it holds the least: the window itself (the empty stand-in layout)
// and what it hears while it is open when an entity leaves the scene (the
// scene model's EntityLeftScene announcement); the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include <any>
#include <memory>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/GUIWindow.h"
#include "gamecore/entity/EntityFwd.h"

class KillSnowBossWin : public GUIWindow {
public:
    KillSnowBossWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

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

    void destroy() override;

private:
    bool bossPanelShown_ = true;
    EventListenerHandle leaveListener_;
};
