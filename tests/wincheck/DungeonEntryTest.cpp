// Entering a dungeon as a player does: the advancement dungeon's window, its
// first challenge button tapped, the loading screen and then the dungeon. The
// dungeon's side panel and its exit button are not drawn over the loading
// screen; they show with the scene.
#include <gtest/gtest.h>

#include <memory>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

class DungeonEntry : public wincheck::HeroWorld {};

TEST_F(DungeonEntry, TheSidePanelShowsWithTheSceneNotOverTheLoadingScreen) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("wincheckdungeon"));
    ASSERT_NO_FATAL_FAILURE(grow(60, {}));
    auto& ui = UIManager::instance();
    ASSERT_NE(ui.showWindow(JinjieFubenWin::kWindowName), nullptr);
    settle();
    auto entry = ui.find_window(JinjieFubenWin::kWindowName);
    ASSERT_TRUE(entry && entry->view);
    auto challenge = engine::seekWidgetByName<engine::Button>(entry->view.get(), "enterBtn");
    ASSERT_NE(challenge, nullptr) << "the first dungeon's challenge button";
    tap(*challenge);
    entry.reset();

    // Frame by frame until the dungeon shows: what the screen shows while
    // the loading window covers it.
    bool loadingShown = false;
    bool panelOverLoading = false;
    // What the player would see of the panel: its exit button or its
    // advancement goals on the screen.
    const auto panelShown = [] {
        auto panel = BattleInfoNode::find();
        if (!panel || !panel->view) return false;
        for (const char* part : {"exitBtn", "jinjieFubenPanel"}) {
            auto widget = engine::seekWidgetByName(panel->view.get(), part);
            if (widget && wincheck::shownOnScreen(*widget)) return true;
        }
        return false;
    };
    ASSERT_TRUE(runUntil([&] {
        auto loading = LoadingWin::openWindow();
        const bool covering = loading && loading->view && wincheck::shownOnScreen(*loading->view);
        loadingShown = loadingShown || covering;
        panelOverLoading = panelOverLoading || (covering && panelShown());
        return !covering && SceneManager::instance().isFuben();
    })) << "the hero enters the dungeon";
    EXPECT_TRUE(loadingShown) << "the loading screen shows on the way in";
    EXPECT_FALSE(panelOverLoading) << "the side panel is not drawn over the loading screen";

    frames(10);
    ASSERT_TRUE(panelShown()) << "the side panel shows with the dungeon";
    auto panel = BattleInfoNode::find();
    auto exit = engine::seekWidgetByName<engine::Button>(panel->view.get(), "exitBtn");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(wincheck::shownOnScreen(*exit)) << "and its exit button";
}

}  // namespace
