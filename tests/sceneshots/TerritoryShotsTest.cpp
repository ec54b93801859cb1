// The territory map tab with its holders and the war countdown, and the camp
// post page in the boss hall, drawn by the desktop backend; each text is
// compared with a fresh drawing of its expected string (expectDrawn). The
// screenshots go into sceneshots/ of the build folder. Skips without a
// display.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/campvocation/view/CampWindows.h"
#include "gamecore/systems/kfbossfuben/view/kfBossHallWin.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/lingdi/view/LingdiWin.h"
#include "gamecore/systems/lingdi/view/LingdiWindows.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

class TerritoryShots : public testsupport::ShotWorldTest {
protected:
    TerritoryShots() : ShotWorldTest("sceneshots", "territory screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        LingdiModel::instance().reset();
        DifferentFruitModel::instance().reset();
    }
    void TearDown() override {
        UIManager::instance().closeAllWindowEx();
        LingdiModel::instance().reset();
        DifferentFruitModel::instance().reset();
        ShotWorldTest::TearDown();
    }
    static std::shared_ptr<Text> text(const Node* root, const std::string& name) {
        return seekWidgetByName<Text>(root, name);
    }
};

TEST_F(TerritoryShots, TheMapShowsItsHoldersAndTheWarCountdown) {
    UIManager::instance().show_window(LingdiModel::kWinName);
    auto win = LingdiWin::find();
    ASSERT_NE(win, nullptr);
    win->updateWinInfo(1028, 0, {{1028, {1028, "青云宗"}}, {1031, {1031, "焚香谷"}}});
    win->updateBattleNum(1028, 2);
    FruitSummary fruit;
    fruit.isHaveLingdi = 1;
    fruit.fruitId = 31042;
    fruit.fruitGrade = 2;
    fruit.fruitPeriod = 1;
    fruit.awardid = 1;
    fruit.remainTime = 5400;
    win->updateYiguo(fruit);
    window.runFrames(3);
    const RgbaImage shot = window.shoot("territory_map", 3);
    const std::pair<int, const char*> owners[] = {{1028, "青云宗"}, {1029, "未占领"}, {1031, "焚香谷"}};
    for (const auto& [spot, owner] : owners) {
        auto label = text(win->slotOf(spot), "owner");
        ASSERT_NE(label, nullptr) << spot;
        EXPECT_EQ(label->getString(), owner);
        expectDrawn(shot, label, std::string("the owner of ") + std::to_string(spot));
    }
    auto mine = win->seekWidgetByName<Text>("myLingdi");
    EXPECT_EQ(mine->getString(), "青龙岭（东境）");
    expectDrawn(shot, mine, "the own spot");
    auto count = win->seekWidgetByName<Text>("battleNum");
    EXPECT_EQ(count->getString(), "2");
    expectDrawn(shot, count, "the declarers");
    auto caption = win->seekWidgetByName<Text>("timeCaption");
    ASSERT_FALSE(caption->getString().empty());
    expectDrawn(shot, caption, "the countdown caption");
    auto time = win->seekWidgetByName<Text>("timeText");
    if (time->isVisible()) {
        EXPECT_FALSE(time->getString().empty());
        expectDrawn(shot, time, "the countdown");
    }
    auto name = win->seekWidgetByName<Text>("fruitName");
    EXPECT_EQ(name->getString(), "灵桃（仙药）");
    expectDrawn(shot, name, "the fruit");
}

TEST_F(TerritoryShots, ThePostPageShowsThePostAgainstTheNextScore) {
    auto hero = EntityManager::instance().create_player_avatar(0x5000000000000002LL);
    hero->setGuildCamp(1);
    hero->setCampVocation(0);
    UIManager::instance().show_window(kfBossHallWin::kWindowName);
    auto hall = kfBossHallWin::find();
    ASSERT_NE(hall, nullptr);
    hall->changeMode(4);
    auto* page = dynamic_cast<CampLayer*>(hall->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    window.runFrames(3);
    const RgbaImage shot = window.shoot("camp_post_page", 3);
    const std::pair<const char*, const char*> fields[] = {
        {"vocationName", "仙兵"}, {"Text_point_data", "0/500"}, {"Text_attr_data_1", "800"}};
    for (const auto& [widget, expected] : fields) {
        auto shown = text(page->root().get(), widget);
        ASSERT_NE(shown, nullptr) << widget;
        EXPECT_EQ(shown->getString(), expected);
        expectDrawn(shot, shown, widget);
    }
    EXPECT_TRUE(seekWidgetByName(page->root().get(), "startUpBtn")->isVisible());
}

}  // namespace
