// The new-year beast's damage panel "KillSnowBossWin", shown by the HUD in
// place of its quest panel while the beast is fought: the first three damage
// rows, the hero's own damage and rank, and the award buttons of ranks 1 to 3.
// Any monster leaving the scene while it is open closes it through the HUD;
// the next damage list opens it again.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/entity/EntityFwd.h"

class KillSnowBossWin : public GUIWindow {
public:
    KillSnowBossWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

    static constexpr const char* kWindowName = winnames::KillSnowBossWin;
    static constexpr const char* kLayoutPath = "snowman/KillSnowBossWin";

    // An entity left the scene: a monster leaving closes the panel.
    void onEntityOut(const Entity& entity);
    // Writes the damage rows (nothing before the first damage list).
    void flushRankData();
    // Whether the panel still stands; it stops when a monster leaves.
    bool isBossPanelShown() const { return bossPanelShown_; }
    std::string text(std::string_view name) const;

    void destroy() override;

private:
    bool bossPanelShown_ = true;
    EventListenerHandle leaveListener_;
};
