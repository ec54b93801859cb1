// The system menu drawn by the desktop backend for a level-1 hero: the side
// entries slid back to their places, the locked ones with their lock and
// their locked captions, the role and bag entries and the setting button in
// their open look, and the red dot of the role entry beside its caption. The
// screenshots go into menushots/ of the build folder and are read back.
// Skips without a display.
#include <gtest/gtest.h>

#include <memory>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "tests/support/SceneMaps.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// The captions: locked (228, 229, 226) and open (225, 233, 222), both pale.
const auto pale = [](int r, int g, int b) { return r > 200 && g > 200 && b > 195; };
// The open entry plate (browns and its gold border) and the disabled one (greys).
const auto brown = [](int r, int g, int b) { return r > g + 12 && g > b + 8 && r > 60; };
const auto grey = [](int r, int g, int b) { return std::abs(r - g) < 8 && std::abs(g - b) < 8 && r > 50 && r < 140; };
const auto gold = [](int r, int g, int b) { return r > 170 && g > 120 && b < 110; };

class MenuShots : public testsupport::ShotWorldTest {
protected:
    MenuShots() : ShotWorldTest("menushots", "system menu screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        testsupport::showMap(testsupport::plainMap(40, 25));
        MenuItemModel::instance().fini();
        GameSysModel::instance().fini();
        FabaoModel::instance().fini();
        UIManager::instance().showWindow(MainPanel::kWindowName);
    }
    void TearDown() override {
        MenuItemModel::instance().fini();
        ShotWorldTest::TearDown();
    }
};

TEST_F(MenuShots, ALevelOneHeroSeesLockedCaptionsOpenEntriesAndARedDot) {
    auto hero = EntityManager::instance().create_player_avatar(7001);
    hero->setLevel(1);
    MenuItemWin::setSysNoticeState(MenuSysNames::roleWin, true);
    MainPanel::openSystemMenu();
    auto win = std::dynamic_pointer_cast<MenuItemWin>(UIManager::instance().find_window(MenuItemWin::kWindowName));
    ASSERT_NE(win, nullptr);
    // Past the entry animation (the last entry settles 0.9 s in).
    const RgbaImage img = window.shoot("menu_level1", 80);
    ASSERT_EQ(img.width, 1136);
    ASSERT_EQ(img.height, 640);
    EXPECT_FALSE(win->entryAnimationRunning());

    for (const char* name : {"roleBtn", "bagBtn", "skillBtn", "jinjieBtn", "fabaoBtn", "tujianBtn"}) {
        SCOPED_TRACE(name);
        auto btn = win->entry(name);
        ASSERT_NE(btn, nullptr);
        // The skills open at level 1.
        const bool open = std::string_view(name) == "roleBtn" || std::string_view(name) == "bagBtn" ||
                          std::string_view(name) == "skillBtn";
        auto caption = btn->getChildByName<Text>("sysName");
        ASSERT_NE(caption, nullptr);
        testsupport::expectTextShows(window, img, caption, caption->getString());
        EXPECT_GT(testsupport::shareOf(testsupport::inkColours(window, img, *caption), pale), 0.3)
            << "the caption " << caption->getString() << " is pale";
        auto lock = btn->getChildByName<Widget>("lockImage");
        ASSERT_NE(lock, nullptr);
        testsupport::expectPictureShows(window, *btn, "", "the entry's plate");
        const auto plate = testsupport::pictureColours(window, *btn);
        if (open) {
            EXPECT_GT(testsupport::shareOf(plate, brown), 0.5) << "the open plate";
            EXPECT_LT(testsupport::shareOf(plate, grey), 0.25);
            testsupport::expectPictureGone(window, *lock, "", "no lock");
        } else {
            EXPECT_GT(testsupport::shareOf(plate, grey), 0.5) << "the disabled plate";
            testsupport::expectPictureShows(window, *lock, "", "the lock icon");
            EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, *lock), gold), 0.2) << "a gold lock";
        }
    }
    EXPECT_EQ(win->entry("roleBtn")->getChildByName<Text>("sysName")->getString(), "角色");
    EXPECT_EQ(win->entry("skillBtn")->getChildByName<Text>("sysName")->getString(), "技能");
    EXPECT_EQ(win->entry("bagBtn")->getChildByName<Text>("sysName")->getString(), "背包");

    // The setting button open, its neighbours dimmed.
    auto setting = win->entry("settingBtn");
    auto friends = win->entry("friendBtn");
    EXPECT_EQ(setting->getTitleText(), "设置");
    testsupport::expectCaptionShows(window, img, *setting, "设置");
    const auto teal = [](int r, int g, int b) { return b > r + 15 && g > r + 10; };
    testsupport::expectPictureShows(window, *setting, "", "the open round button");
    testsupport::expectPictureShows(window, *friends, "", "the locked round button");
    EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, *setting), teal), 0.4) << "the open one is teal";
    const auto locked = testsupport::pictureColours(window, *friends);
    EXPECT_LT(testsupport::shareOf(locked, teal), 0.1) << "a locked one is grey";
    EXPECT_GT(testsupport::shareOf(locked, grey), 0.4);

    // The role entry's red dot, 40 px right of its caption.
    auto role = win->entry("roleBtn");
    EXPECT_NEAR(role->getNoticePos().x, role->getChildByName("sysName")->getPositionX() + 40, 0.5);
    testsupport::expectNoticeDot(window, img, *role, true, "the red dot");
    auto skill = win->entry("skillBtn");
    testsupport::expectNoticeDot(window, img, *skill, false, "no dot without a state");
}

}  // namespace
