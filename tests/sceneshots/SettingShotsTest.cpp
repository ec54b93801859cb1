// The settings window and the realm window drawn by the desktop backend: the
// tab captions, the players-drawn number and the target captions of the
// settings window; the rank list, the current rank's name, the condition
// rows and the progress of the realm window. The screenshots go into
// sceneshots/ of the build folder and are read back. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/JingjieConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/role/view/JingJieWin.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/setting/view/SettingWin.h"
#include "tests/support/Settings.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;

// Light captions on the dark panels; the gold of the numbers and names.
const auto light = [](int r, int g, int b) { return r > 180 && g > 180 && b > 170; };
// The two tests can't both accept one pixel: light needs blue above 170 and gold needs it below
// 90. So (240, 200, 60) counts as gold and (220, 220, 200) as light.
const auto gold = [](int r, int g, int b) { return r > 200 && g > 170 && b < 90; };

// The settings, the entity manager and the UI manager are singletons that outlive a test, so the
// fixture resets the settings before and after each test and hides both windows at the end.
class SettingShots : public testsupport::ShotWorldTest {
protected:
    SettingShots() : ShotWorldTest("sceneshots", "settings and realm screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip in the base's SetUp only returns from that function, so it has to be asked for
        // here before any game state is touched.
        if (IsSkipped()) return;
        SettingModel::instance().reset();
        hero_ = EntityManager::instance().create_player_avatar(0x7000000000000555LL);
    }
    // gtest runs this after a skipped SetUp or a failed assertion too, so it relies on neither
    // hero_ nor an open window. The windows and settings go first, while the base's world still
    // stands.
    void TearDown() override {
        UIManager::instance().hide_window(SettingWin::kWindowName);
        UIManager::instance().hide_window(JingJieWin::kWindowName);
        SettingModel::instance().reset();
        ShotWorldTest::TearDown();
    }
    // Stays null when the display check skips the test.
    std::shared_ptr<PlayerAvatar> hero_;
};

TEST_F(SettingShots, TheSettingsWindowShowsItsTabsTargetsAndThePlayerCount) {
    // Stored before the window opens; the system page must later show it as "7".
    testsupport::storeSetting(SettingModel::NUMBER_OF_PLAYER, 7);
    auto win = UIManager::instance().showWindowAs<SettingWin>(SettingWin::kWindowName);
    ASSERT_NE(win, nullptr);
    const RgbaImage img = window.shoot("setting_battle", 10);
    ASSERT_EQ(img.width, 1136);
    auto tab = win->seekWidgetByName<Widget>("tab_2");
    ASSERT_NE(tab, nullptr);
    auto caption = tab->getChildByName<Text>("label");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "系统");
    testsupport::expectTextIn(window, img, caption, "系统", light, "the unselected tab's pale caption");
    // Each caption is compared with its own string, so this checks that the text is drawn, not how
    // it is worded.
    for (const char* name : {"Text_target_1", "Text_target_2", "Text_target_3"}) {
        auto text = win->seekWidgetByName<Text>(name);
        ASSERT_NE(text, nullptr);
        testsupport::expectTextIn(window, img, text, text->getString(), light, name);
    }

    // The first screenshot still holds the battle page, so the widgets of this page need a new
    // one.
    win->selectTab(2);
    const RgbaImage system = window.shoot("setting_system", 4);
    auto number = win->seekWidgetByName<Text>("Text_Num");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "7");
    testsupport::expectTextIn(window, system, number, "7", gold, "the players-drawn number");
    auto label = win->seekWidgetByName<Text>("Text_check_7");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "背景音乐");
    testsupport::expectTextIn(window, system, label, "背景音乐", light, "the music tick's label");
    EXPECT_FALSE(win->seekWidgetByName<Widget>("Panel_1")->isVisible()) << "the battle page is hidden";
}

TEST_F(SettingShots, TheRealmWindowShowsTheRanksTheCurrentNameAndTheConditions) {
    // The hero holds rank 19, while the conditions sent below are those of rank 20, the next one.
    hero_->setJingjie(19);
    testsupport::Body body;
    // The body is a leading byte 3, then five bytes for each condition: its type in one and its
    // value in four. Each value equals the condition's target, and the window is expected to read
    // "(3/3)". The 3 is written by hand while the loop follows the table, so a change to rank 20's
    // conditions affects both.
    body.i8(3);
    for (const auto& cond : JingjieConfig::getRank(20)->conds) {
        body.i8(static_cast<std::int8_t>(cond.type)).i32(static_cast<std::int32_t>(cond.targetValue));
    }
    auto packet = native::NetPacket::incoming(0, 26, 107, body);
    // Handed straight to the model instead of through the loopback peer, so no pumping is needed
    // before the window opens.
    SkillModel::instance().requestJingjieData(packet);
    auto win = UIManager::instance().showWindowAs<JingJieWin>(JingJieWin::kWindowName);
    ASSERT_NE(win, nullptr);
    const RgbaImage img = window.shoot("jingjie_19", 10);
    EXPECT_EQ(win->rankList()->getItems().size(), 28u);
    auto name = win->seekWidgetByName<Text>("chenghao_name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "筑基九重") << "rank 19 of the realm table";
    testsupport::expectTextIn(window, img, name, name->getString(), gold, "the current rank's name");
    auto progress = win->seekWidgetByName<Text>("Text_pesen");
    EXPECT_EQ(progress->getString(), "(3/3)");
    testsupport::expectTextIn(window, img, progress, "(3/3)", light, "the progress");
    auto kind = win->seekWidgetByName<Text>("tiaojian1");
    EXPECT_EQ(kind->getString(), "战力");
    testsupport::expectTextIn(window, img, kind, "战力", light, "the condition");
}

}  // namespace
