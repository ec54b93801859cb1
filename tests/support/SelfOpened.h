// The windows the client opens by itself come one at a time once the entry's
// loading has ended, each when the one before has closed. A test that waits
// for one of them closes those shown before it as a player does: a tap
// through the hit test on the close control of the window shown (the
// greeting takes it only once its count-down allows it; the scene's poem
// closes by itself), frames in between.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/ui/GUIWindow.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "gamecore/systems/common/ui/EquipDialog.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "gamecore/systems/fuli/view/FuliViews.h"
#include "gamecore/systems/jinjietehui/model/JinJieTeHuiModel.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/main/view/SkillOpenWin.h"
#include "gamecore/systems/role/view/TanchuangTips.h"
#include "gamecore/systems/startgame/StartGameDialog.h"
#include "gamecore/systems/systemopen/SystemOpenDialog.h"
#include "gamecore/systems/upstep/view/UpstepTipWin.h"

namespace testsupport {

struct SelfOpenedClose {
    std::string_view window;
    // What a player taps to close it.
    std::string_view control;
};

// The close control of each window the client opens by itself.
inline constexpr SelfOpenedClose kSelfOpenedCloses[] = {
    {FuliHallViews::kWindowName, "Button_break"},
    {StartGameDialog::kWindowName, "Panel_1"},
    {ClothesDialog::kWindowName, "Button_close"},
    {EquipDialog::kWindowName, "Button_close"},
    {ClimbTipWin::kWindowName, "exitBtn"},
    {UpstepTipWin::kWindowName, "Button_close"},
    {winnames::JinJieBaseWin, "btn_close"},
    // The level-up pill's "我再想想".
    {TanchuangTips::kWindowName, "Button_close"},
    // The new skill's greeting: a tap flies its icon, the window ends after
    // the flight.
    {SkillOpenWin::kWindowName, "Panel_1"},
};

// The corner tips (a full jade, a title to activate) wait in the same queue
// under names of their own; each closes by its close button.
inline constexpr std::string_view kTipClose = "Button_close";

inline std::optional<std::string_view> closeControlOf(std::string_view window) {
    for (const auto& row : kSelfOpenedCloses) {
        if (row.window == window) return row.control;
    }
    if (tanchuangTips::tipOfKey(std::string(window))) return kTipClose;
    return std::nullopt;
}

// The widget a player taps to close the self-opened window or tip `name`.
inline std::shared_ptr<engine::Widget> closeWidgetOf(std::string_view name) {
    const auto control = closeControlOf(name);
    if (!control) return nullptr;
    if (const auto tip = tanchuangTips::tipOfKey(std::string(name))) {
        return engineUIHelper::seekWidgetByName(tip.get(), *control);
    }
    const auto window = UIManager::instance().find_window(name);
    return window ? window->seekWidgetByName<engine::Widget>(std::string(*control)) : nullptr;
}

// Whether the self-opened window or tip `name` lies on the prompt layer,
// under the windows.
inline bool liesOnThePromptLayer(std::string_view name) {
    if (const auto tip = tanchuangTips::tipOfKey(std::string(name))) {
        return tip->getLocalZOrder() == SelfOpenQueue::kPromptZOrder;
    }
    const auto window = UIManager::instance().find_window(name);
    return window && window->windowView && window->windowView->getLocalZOrder() == SelfOpenQueue::kPromptZOrder;
}

// A tap through the hit test on the close control of the open window (or
// tip) `name`; true when the control took it. A prompt lies under the windows:
// one that a window the test keeps open covers is tapped on its control
// alone. Any other window whose close control takes touches but not this
// tap (a guide's mask or another window over it) is not closed, and the
// test fails: a player could not close it either.
inline bool tapToClose(std::string_view name) {
    const auto widget = closeWidgetOf(name);
    if (!widget) return false;
    const auto takers = engine::tapAt(engine::tapPoint(*widget));
    for (const auto& taker : takers) {
        if (taker.get() == widget.get()) return true;
    }
    // A control that takes no touch now (the greeting's panel while its icon
    // flies, before the window ends by itself) is not tapped again.
    if (!widget->isTouchEnabled()) return false;
    if (!liesOnThePromptLayer(name)) {
        ADD_FAILURE() << name << ": the tap on its close control does not reach it";
        return false;
    }
    return engine::tapWidget(*widget);
}

// The feature reveals a level-up lays over the whole screen (free nodes on
// the UI root, not windows: a mount, wings or pet the level opened): the
// topmost shown one's button is tapped as a player taps it; false when none
// shows.
inline bool tapTheTopReveal() {
    const auto reveals = SystemOpenDialog::openReveals();
    for (auto it = reveals.rbegin(); it != reveals.rend(); ++it) {
        const auto& reveal = *it;
        if (!reveal->isShown() || !reveal->button()) continue;
        const auto takers = engine::tapAt(engine::tapPoint(*reveal->button()));
        if (takers.empty()) engine::tapWidget(*reveal->button());
        return true;
    }
    return false;
}

// Closes, as a player does, the feature reveals a level-up laid over the
// screen and then the self-opened windows the queue shows until
// `name` is the one shown (true then), or, without a name, until none shows
// or waits (true then). `frame` runs a frame of the game: with one, a
// window not offered yet is waited for; without one, nothing more waiting
// is a false, and so is a window that needs time to close (the greeting,
// the poem). A test that never lets the loading window end (it does when
// it is through) has it end here.
inline bool closeSelfOpenedUntil(std::optional<std::string_view> name, const std::function<void()>& frame) {
    auto& ui = UIManager::instance();
    if (!SelfOpenQueue::sceneShows()) {
        ui.closeWindow(LoadingWin::kWindowName);
        SelfOpenQueue::pump();
    }
    std::string tapped;
    int taps = 0;
    for (int frames = 0; frames < 60 * 60;) {
        // The reveals lie over everything: first their buttons, and a frame
        // for those still to be laid.
        if (tapTheTopReveal()) continue;
        if (!SystemOpenDialog::openReveals().empty() && frame) {
            frame();
            ++frames;
            continue;
        }
        SelfOpenQueue::pump();
        const auto shown = SelfOpenQueue::showing();
        if (shown && name && *shown == *name) return true;
        const bool idle = !shown && SelfOpenQueue::waiting().empty();
        if (idle && !name) return true;
        if (idle && !frame) return false;
        if (shown && *shown != tapped) {
            tapped = *shown;
            taps = 0;
        }
        // A few taps, for a window that shows its next content when one is
        // closed (the advancement tip shows the next line's).
        if (shown && closeControlOf(*shown) && taps < 8) {
            ++taps;
            tapToClose(*shown);
            continue;
        }
        // The greeting takes no tap before its count-down allows; the poem
        // closes by itself; a window that waits for its turn or its cause
        // comes at a frame.
        if (!frame) {
            ADD_FAILURE() << (shown ? *shown : std::string("nothing")) << " shows and stays without a frame";
            return false;
        }
        frame();
        ++frames;
        taps = 0;
    }
    ADD_FAILURE() << (name ? std::string(*name) : std::string("the end of the self-opened windows"))
                  << " did not come in a minute of frames; shown: " << SelfOpenQueue::showing().value_or("nothing")
                  << "; waiting: " << ::testing::PrintToString(SelfOpenQueue::waiting())
                  << "; windows: " << ::testing::PrintToString(ui.getCurAllActiveWinNameByOrder());
    return false;
}

inline bool closeTheSelfOpenedBefore(std::string_view name, const std::function<void()>& frame = {}) {
    return closeSelfOpenedUntil(name, frame);
}

inline bool closeTheSelfOpened(const std::function<void()>& frame = {}) {
    return closeSelfOpenedUntil(std::nullopt, frame);
}

}  // namespace testsupport
