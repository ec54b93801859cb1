// What floats over the screen for a while comes while the player reads a
// window, and leaves that window to be read and used: with each window the
// hero meets open, the check raises the fight-value banner a level-up shows,
// the completion effect of a daily quest handed in meanwhile, the place-name
// card of a scene change, a corner tip (a title to activate) and the notice
// band with a line of the world running through it, and fails where one of
// them is drawn over a text, button, slot or tab of the window
// (WindowRules.h, overlay). Each either stands clear of what the window
// shows or waits unseen (or lies under the window) until the window closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/scene/Node.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Tap.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatNoticeWin.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/poem/PoemWin.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

constexpr int kTitle = 3;

class OverlaysOverWindows : public wincheck::HeroWorld {
protected:
    // The overlays on the screen now, each with its name.
    static std::vector<std::pair<std::string, std::shared_ptr<engine::Node>>> overlays(
        const std::shared_ptr<CsbFileEffect>& finish) {
        auto& ui = UIManager::instance();
        std::vector<std::pair<std::string, std::shared_ptr<engine::Node>>> out;
        if (auto banner = ui.get_ui_root()->getChildByName(EffectManage::kFightValuePanelName)) {
            out.emplace_back("the fight-value banner", banner);
        }
        if (finish && finish->getNode()) out.emplace_back("the quest's completion effect", finish->getNode());
        if (auto poem = ui.find_window(PoemWin::kWindowName); poem && poem->view) {
            out.emplace_back("the place-name card", poem->view);
        }
        if (auto tip = tanchuangTips::titleTip(kTitle)) out.emplace_back("the corner tip", tip);
        if (auto band = ui.findVisibleView(ChatNoticeWin::kWindowName)) out.emplace_back("the notice band", band);
        return out;
    }

    // Each window the hero meets (the HUD and the overlays' own windows
    // aside) opened as its callers open it, the overlays raised over it.
    void judgeOverlays(const std::string& where) {
        auto& ui = UIManager::instance();
        const std::vector<std::string> skipped{MainPanel::kWindowName, PoemWin::kWindowName,
                                               ChatNoticeWin::kWindowName};
        int judged = 0;
        // WINCHECK_ONLY=<name>,<name> judges those windows alone (while fixing one).
        const char* only = std::getenv("WINCHECK_ONLY");
        const std::string onlyList = only ? "," + std::string(only) + "," : std::string();
        for (const std::string& name : ui.registeredNames()) {
            if (std::find(skipped.begin(), skipped.end(), name) != skipped.end() || !wincheck::playerMeets(name)) {
                continue;
            }
            if (only && onlyList.find("," + name + ",") == std::string::npos) continue;
            auto window = ui.find_window(name);
            if (!window) window = wincheck::openAsCallersDo(name);
            if (!window || !window->view || window->windowType == WINDOW_TYPE::MAIN) {
                window.reset();
                ui.closeWindow(name);
                continue;
            }
            // The overlays rise as the window opens: a line of the world
            // through the band (while none runs), the banner, the effect,
            // the card and the tip.
            if (!ChatNoticeWin::bandBox()) ChatModel::instance().sendGMChatInfo("@tip 100300001 云游子");
            EffectManage::createFightValueEffect(20000, 21500);
            const auto finish = TaskModel::playFinishEffect();
            PoemWin::openForCurrentScene();
            tanchuangTips::openChenghaoTips(kTitle, "温馨提示", "称号可激活", [](int) {});
            // Judged once the window's opening movement is over (a second),
            // the effect playing, and again once the banner's figures stand
            // in place, the burst of its difference over (1.65 s after it
            // rose; it goes at 2.4 s).
            std::set<std::tuple<std::string, std::string>> found;
            bool shown = false;
            for (const int steps : {10, 8}) {
                for (int i = 0; i < steps; ++i) {
                    native::pollAll();
                    backend.step(1, 0.1f);
                }
                if (!window->view || !wincheck::shownOnScreen(*window->view)) break;
                shown = true;
                for (const auto& [overlay, root] : overlays(finish)) {
                    for (const auto& f : wincheck::overlayFindings(name, *window->view, overlay, *root)) {
                        if (found.insert({f.widget, overlay}).second) ADD_FAILURE() << where << ": " << wincheck::describe(f);
                    }
                }
            }
            judged += shown ? 1 : 0;
            window.reset();
            ui.closeWindow(name);
            // What waited for the window goes with it, so that the next
            // window is met afresh.
            if (auto banner = ui.get_ui_root()->getChildByName(EffectManage::kFightValuePanelName)) {
                banner->setVisible(false);
            }
            if (finish && finish->getNode()) finish->getNode()->removeFromParent();
            tanchuangTips::Close(kTitle);
            SelfOpenQueue::clear();
            ui.closeWindow(PoemWin::kWindowName);
            frames(1);
        }
        EXPECT_GT(judged, 0) << where;
    }
};

class OverlaysAtLevel1 : public OverlaysOverWindows {};
class OverlaysAtLevel55 : public OverlaysOverWindows {};
class OverlaysAtLevel60 : public OverlaysOverWindows {};
class OverlaysAtLevel150 : public OverlaysOverWindows {};

TEST_F(OverlaysAtLevel1, LeaveEveryWindowToBeRead) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("overlays01"));
    judgeOverlays("level 1");
}

TEST_F(OverlaysAtLevel55, LeaveEveryWindowToBeRead) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("overlays55"));
    ASSERT_NO_FATAL_FAILURE(grow(55, {"@sect", "@wear"}));
    judgeOverlays("level 55");
}

TEST_F(OverlaysAtLevel60, LeaveEveryWindowToBeRead) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("overlays60"));
    ASSERT_NO_FATAL_FAILURE(grow(60, {"@addmoney 2 20000", "@addmoney 3 5000", "@sect", "@wear"}));
    judgeOverlays("level 60");
}

TEST_F(OverlaysAtLevel150, LeaveEveryWindowToBeRead) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("overlays150"));
    ASSERT_NO_FATAL_FAILURE(grow(150, {"@addmoney 2 2000000", "@addmoney 3 880000", "@sect 1", "@child items",
                                       "@marrygive", "@friends", "@wear"}));
    judgeOverlays("level 150");
}

// Leaving the experience dungeon, the hero is back in the village with the
// dungeon's window open again (its counts and the next entry): the village's
// place-name card waits unseen while that window shows, so it never lies
// over it, and shows once the player has closed the window by its X.
class PlaceCardAfterADungeon : public OverlaysOverWindows {};

TEST_F(PlaceCardAfterADungeon, WaitsForTheDungeonsWindowToClose) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("placecardexp"));
    ASSERT_NO_FATAL_FAILURE(grow(55, {}));
    auto& ui = UIManager::instance();
    ChatModel::instance().sendGMChatInfo("@expfb");
    ASSERT_TRUE(runUntil([] { return SceneManager::instance().isFuben() && !LoadingWin::openWindow(); }));
    ChatModel::instance().sendGMChatInfo("@expwin");
    std::shared_ptr<engine::Widget> exit;
    ASSERT_TRUE(runUntil([&] {
        auto result = ui.findVisibleView(winnames::resultWin);
        exit = result ? engine::seekWidgetByName<engine::Widget>(result.get(), "exitBtn") : nullptr;
        return exit && wincheck::shownOnScreen(*exit);
    })) << "the dungeon's result";
    settle();
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*exit)).empty());
    exit.reset();
    ASSERT_TRUE(runUntil([] { return !SceneManager::instance().isFuben() && !LoadingWin::openWindow(); }))
        << "back in the village";
    const auto cardShown = [&] {
        auto poem = ui.find_window(PoemWin::kWindowName);
        return poem && poem->view && wincheck::shownOnScreen(*poem->view);
    };
    auto dungeonWindow = ui.find_window(winnames::fubenWin);
    ASSERT_TRUE(dungeonWindow && dungeonWindow->view) << "the dungeon's window comes back";
    // The card's four seconds and more.
    for (int i = 0; i < 60; ++i) {
        settle();
        ASSERT_FALSE(cardShown()) << "the place-name card over the dungeon's window";
    }
    auto close = engine::seekWidgetByName<engine::Widget>(dungeonWindow->view.get(), "closeBtn");
    ASSERT_NE(close, nullptr);
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*close)).empty());
    dungeonWindow.reset();
    EXPECT_TRUE(runUntil(cardShown)) << "the card shows once the window is closed";
}

}  // namespace
