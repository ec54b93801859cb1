// Entering a dungeon as a player does, watched frame by frame: the loading
// screen and then the dungeon. The dungeon's side panel and its exit button
// are never drawn over the loading screen; they show in the frame the
// loading screen goes, whichever road opened the panel (the advancement
// dungeon, whose entry also opens it at the scene's ready point, or the
// personal boss and the child trial, where the scene entry alone opens
// it), and the exit button takes the player out.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Tap.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/personal_boss/model/PersonalBossModel.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/WindowSweep.h"
#include "tools/devserver/DevMarry.h"

namespace {

class DungeonEntry : public wincheck::HeroWorld {
protected:
    // What shows over the loading screen is read from the tree, frame by frame.
    DungeonEntry() { drawsPictures = false; }

    // A widget of the open panel drawn on the screen.
    static bool panelPartShown(const char* part) {
        auto panel = BattleInfoNode::find();
        if (!panel || !panel->view) return false;
        auto widget = engine::seekWidgetByName(panel->view.get(), part);
        return widget && wincheck::shownOnScreen(*widget);
    }
    // What the player would see of the panel: its exit button or one of
    // its progress panels.
    static bool panelShown() {
        for (const char* part : {"exitBtn", "jinjieFubenPanel", "expFubenPanel", "climbPanel"}) {
            if (panelPartShown(part)) return true;
        }
        return false;
    }
    // A dungeon's own side window (the personal boss's panel, the child
    // trial's, the wedding feast's and the couple trial's, the count-down) or
    // the scrolling notice drawn on the screen; gives its name.
    static std::string sideWindowShown() {
        static constexpr std::array<const char*, 6> kSideWindows = {
            winnames::personalBossWin, winnames::BringUpFuBenWin, winnames::HunYanFbWin,
            winnames::ShiLianFuBen,    winnames::FbCountTimeWin,  winnames::noticeWin};
        for (const char* name : kSideWindows) {
            auto win = UIManager::instance().find_window(name);
            if (win && win->view && wincheck::shownOnScreen(*win->view)) return name;
        }
        return {};
    }
    static bool loadingCovers() {
        auto loading = LoadingWin::openWindow();
        return loading && loading->view && wincheck::shownOnScreen(*loading->view);
    }

    // After `enter` (the player's tap that asks the server in), frame by
    // frame until the dungeon shows without the loading screen; in that
    // same frame the panel and its exit button show, and they stay.
    void watchTheEntry(const std::function<void()>& enter) {
        ASSERT_FALSE(SceneManager::instance().isFuben()) << "the hero starts in the village";
        enter();
        bool loadingShown = false;
        int framesOverLoading = 0;
        std::set<std::string> overLoading;
        ASSERT_TRUE(runUntil([&] {
            const bool covering = loadingCovers();
            loadingShown = loadingShown || covering;
            if (!covering) return SceneManager::instance().isFuben();
            if (panelShown()) ++framesOverLoading;
            const std::string side = sideWindowShown();
            if (!side.empty()) {
                ++framesOverLoading;
                overLoading.insert(side);
            }
            return false;
        })) << "the hero enters the dungeon";
        EXPECT_TRUE(loadingShown) << "the loading screen shows on the way in";
        EXPECT_EQ(framesOverLoading, 0) << "frames with the side panel drawn over the loading screen";
        for (const std::string& name : overLoading) ADD_FAILURE() << name << " was drawn over the loading screen";
        EXPECT_TRUE(panelPartShown("exitBtn")) << "the exit button shows as the loading screen goes";
        frames(30);
        EXPECT_TRUE(panelPartShown("exitBtn")) << "and stays";
    }

    // The exit button, tapped where the player sees it, asks; the player
    // confirms and is back in the village.
    void leaveByTheExit() {
        auto panel = BattleInfoNode::find();
        ASSERT_NE(panel, nullptr);
        auto exit = panel->seekWidgetByName("exitBtn");
        ASSERT_NE(exit, nullptr);
        const auto takers = engine::tapAt(engine::tapPoint(*exit));
        ASSERT_FALSE(takers.empty()) << "nothing takes the tap on the exit button";
        EXPECT_EQ(takers.front().get(), exit.get()) << "the tap is taken by " << takers.front()->getName();
        panel.reset();
        ASSERT_TRUE(runUntil([] { return window<GUIWindow>(winnames::skillResetTips) != nullptr; }))
            << "the leave question";
        frames(30);
        auto question = window<GUIWindow>(winnames::skillResetTips);
        auto confirm = question->seekWidgetByName<engine::Button>("Button_confirm");
        ASSERT_NE(confirm, nullptr);
        tap(*confirm);
        question.reset();
        ASSERT_TRUE(runUntil([] { return !SceneManager::instance().isFuben() && !loadingCovers(); }))
            << "back in the village";
        frames(10);
        EXPECT_FALSE(panelShown()) << "the panel went with the dungeon";
    }
};

TEST_F(DungeonEntry, TheAdvancementDungeonFromItsWindow) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("dungeonentryjj"));
    ASSERT_NO_FATAL_FAILURE(grow(60, {}));
    ASSERT_NE(UIManager::instance().showWindow(JinjieFubenWin::kWindowName), nullptr);
    settle();
    ASSERT_NO_FATAL_FAILURE(watchTheEntry([this] {
        auto entry = window<GUIWindow>(JinjieFubenWin::kWindowName);
        ASSERT_TRUE(entry && entry->view);
        auto challenge = engine::seekWidgetByName<engine::Button>(entry->view.get(), "enterBtn");
        ASSERT_NE(challenge, nullptr) << "the first dungeon's challenge button";
        tap(*challenge);
    }));
    EXPECT_TRUE(panelPartShown("jinjieFubenPanel")) << "with the dungeon's goals";
    ASSERT_NO_FATAL_FAILURE(leaveByTheExit());
}

TEST_F(DungeonEntry, ThePersonalBossOpenedByTheSceneEntryAlone) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("dungeonentryboss"));
    ASSERT_NO_FATAL_FAILURE(grow(60, {}));
    // The development world's way in, as a developer types it.
    ASSERT_NO_FATAL_FAILURE(watchTheEntry([] { ChatModel::instance().sendGMChatInfo("@pboss"); }));
    // The boss's own panel, filled while the loading screen showed, shows with the scene.
    auto info = window<GUIWindow>(PersonalBossModel::kWindowName);
    ASSERT_TRUE(info && info->view);
    EXPECT_TRUE(wincheck::shownOnScreen(*info->view)) << "the boss's panel shows in the dungeon";
    info.reset();
    ASSERT_NO_FATAL_FAILURE(leaveByTheExit());
}

TEST_F(DungeonEntry, TheChildTrialFromTheChildrenWindow) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("dungeonentrychild"));
    ASSERT_NO_FATAL_FAILURE(grow(150, {"@addmoney 3 880000", "@sysopen 46 1", "@sysopen 47 1"}));
    auto& ui = UIManager::instance();
    auto children = std::dynamic_pointer_cast<BringUpWin>(ui.showWindow(BringUpWin::kWindowName));
    ASSERT_NE(children, nullptr);
    settle();
    // A son adopted from the rearing page (paid for: no partner's bond yet).
    auto* rearing = children->layer(1);
    ASSERT_NE(rearing, nullptr);
    auto adopt = rearing->seekWidgetByName("btn_get_son");
    ASSERT_NE(adopt, nullptr);
    tap(*adopt);
    settle();
    if (BringUpModel::instance().getAdoptFlag().value_or(0) == 0) {
        const auto boxes = Popup::openPopups();
        ASSERT_FALSE(boxes.empty()) << "the paid adoption's question";
        ASSERT_TRUE(boxes.back()->view());
        auto ok = engine::seekWidgetByName<engine::Widget>(boxes.back()->view().get(), "Button_confirm");
        ASSERT_NE(ok, nullptr);
        tap(*ok);
    }
    ASSERT_TRUE(runUntil([] { return BringUpModel::instance().getAdoptFlag().value_or(0) != 0; })) << "a child";
    settle();
    auto tab = children->seekWidgetByName("btn_shilian");
    ASSERT_NE(tab, nullptr);
    tap(*tab);
    settle();
    ASSERT_NO_FATAL_FAILURE(watchTheEntry([&] {
        auto* trial = children->layer(2);
        ASSERT_NE(trial, nullptr) << "the trial page";
        auto challenge = trial->seekWidgetByName("Button_enter");
        ASSERT_NE(challenge, nullptr);
        tap(*challenge);
        children.reset();
    }));
    ASSERT_NO_FATAL_FAILURE(leaveByTheExit());
}

// The wedding feast: married to 林婉儿 and the banquet held (the requests
// the marriage window and the banquet notice send; the development world
// forms no team for the banquet's own window), the hero enters the feast.
// Its side window, opened by the feast's data that comes with the scene
// entry, is never drawn over the loading screen and shows when it goes.
TEST_F(DungeonEntry, TheWeddingFeastFromItsNotice) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("dungeonentryfeast"));
    ASSERT_NO_FATAL_FAILURE(grow(60, {}));
    auto& marry = MarryModel::instance();
    marry.requestSelectPartner(880003);
    settle();
    marry.requestProposal();
    ASSERT_TRUE(runUntil([&] { return marry.getPartnerFlag() == 1; })) << "married";
    marry.requestChonghunHunyan(2);
    settle();
    ASSERT_FALSE(SceneManager::instance().isFuben());
    marry.requestIntoHunYan(devserver::DevMarry::kBanquetHandle);
    bool loadingShown = false;
    std::set<std::string> overLoading;
    ASSERT_TRUE(runUntil([&] {
        const bool covering = loadingCovers();
        loadingShown = loadingShown || covering;
        if (!covering) return SceneManager::instance().isFuben();
        if (const std::string side = sideWindowShown(); !side.empty()) overLoading.insert(side);
        if (panelShown()) overLoading.insert(BattleInfoNode::kWindowName);
        return false;
    })) << "the hero enters the feast";
    EXPECT_TRUE(loadingShown) << "the loading screen shows on the way in";
    for (const std::string& name : overLoading) ADD_FAILURE() << name << " was drawn over the loading screen";
    ASSERT_TRUE(runUntil([] {
        auto feast = UIManager::instance().find_window(winnames::HunYanFbWin);
        return feast && feast->view && wincheck::shownOnScreen(*feast->view);
    })) << "the feast's window shows in the feast";
}

}  // namespace
