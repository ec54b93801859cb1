// The system menu "menuItemWin": the full-screen window from which the player
// reaches the character and growth features. 24 entries in four panels of six
// (left, right, bottom, top) and the extra "lingbaoBtn". An open entry opens
// its feature's window; a locked one says when the feature opens. The entry's
// red dot is read from the menu's red-dot store (MenuItemModel) when the menu
// is built; gates, dots and locks are taken once per build.
//
// A window opened from an entry is recorded with the window manager
// (registerWin), so that closing it brings the menu back; the close controls
// bring the HUD back and leave the record, closeSelf clears it.
//
// The class-level operations (registerWin, closeSelf, setSysNoticeState,
// setNoticeState, solveXianjie) work without an open menu.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/StandInWin.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/UiTypes.h"

class Timer;

class MenuItemWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::menuItemWin;
    static constexpr const char* kLayoutPath = "main/menuItemWin";
    // Where setNoticeState puts an entry's dot, next to its caption.
    static constexpr int kDotRight = 1;
    static constexpr int kDotLeft = 2;
    static constexpr float kDotShift = 40.0f;
    // The entry animation.
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kOvershoot = 15.0f;
    static constexpr float kRowShift = 50.0f;
    static constexpr float kRowSeconds = 0.3f;
    static constexpr const char* kLockedTreasureNotice = "获得法宝开启";
    // An open entry whose window is not built yet.
    static constexpr const char* kNotBuiltNotice = StandInWin::kText;
    // The new-feature highlights the menu shows while it is active.
    static constexpr int kTipPosition = 2;

    MenuItemWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);

    void destroy() override;
    void active() override;
    void unActive() override;

    // The lock of the entry that opens the window `winName`: what its centre
    // notice says ("10级开启", "系统未开启", "获得法宝开启") while the entry is
    // locked for the hero; none while it is open, and for a window that no
    // entry opens.
    static std::optional<std::string> lockOf(std::string_view winName);

    // Hides the menu, records `name` as the window that returns to it and,
    // unless the caller opens it itself (`isOpen`), opens and returns it.
    // A window that cannot be opened leaves nothing recorded and the menu up.
    static std::shared_ptr<GUIWindow> registerWin(std::string_view name, bool isOpen = false);
    // Closes the menu as the close controls do and clears the record, so
    // that the HUD is what remains.
    static void closeSelf();
    // What the close controls do: guide reports 7, 5 and 19, the HUD back
    // (fading in), the menu hidden; the record stays.
    static void closeMenu();

    // Stores the dot state (none removes it) and lights the HUD head
    // portrait's dot while any stored state is on.
    static void setSysNoticeState(std::string_view winName, std::optional<bool> state);
    // Shows the entry's dot when the state under `winName` is on: 40 px
    // right (kDotRight) or left (kDotLeft) of its caption "sysName", or
    // where the widget has it for any other place.
    static void setNoticeState(engine::Widget& btn, std::string_view winName, int pos = 0);
    // The immortal-rank dot ("xianjieWin"): false when the feature is
    // closed or from the table's last step row on; none, storing nothing,
    // while the step, the star or the hero's training points are unknown.
    static std::optional<bool> solveXianjie();

    // The entry buttons of a panel, in table order (0 left, 1 right, 2
    // bottom, 3 top).
    const std::vector<engine::ButtonPtr>& panelEntries(int panel) const { return lists_.at(panel); }
    engine::ButtonPtr entry(std::string_view name) const;
    // True while a side's entry timer still runs.
    bool entryAnimationRunning() const;

private:
    void initLeftPanel();
    void initRightPanel();
    static void setLockImageState(engine::Button& btn, bool isShow);
    void initSidePanel(int panel, float shiftSign);
    void initBottomPanel();
    void initTopPanel();
    void initRowPanel(int panel);
    void initItemAction();
    void stepSide(int panel, float sign);

    std::array<std::vector<engine::ButtonPtr>, 4> lists_;
    engine::WidgetPtr panels_[4];
    Timer* timers_[2] = {nullptr, nullptr};
    int counters_[2] = {1, 1};
};
