// The snowman-boss window "KillSnowBossWin" of the seasonal snowman event.
// For now it holds the least: the window itself (the empty stand-in layout)
// and what it hears while it is open when an entity leaves the scene (the
// scene model's EntityLeftScene announcement); the feature completes it.
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "gamecore/entity/EntityFwd.h"

namespace engine {
class EventListenerCustom;
}

class KillSnowBossWin : public GUIWindow {
public:
    KillSnowBossWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
    ~KillSnowBossWin() override;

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
    void stopListening();

    bool bossPanelShown_ = true;
    std::shared_ptr<engine::EventListenerCustom> leaveListener_;
};
