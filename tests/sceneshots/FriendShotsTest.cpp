// The friend window drawn by the desktop backend with three friends: one at
// the lowest level, one at "300/1200" and one at the top level ("满级", its
// progress hidden). Each text is compared with a fresh drawing of its
// expected string (expectDrawn). The screenshots go into sceneshots/ of the
// build folder. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/biaobai/model/biaoBaiModel.h"
#include "gamecore/systems/biaobai/view/biaoBaiWins.h"
#include "gamecore/systems/friends/view/FriendWin.h"
#include "gamecore/systems/friends/view/FriendWins.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Puts records straight into FriendModel, with no packets, then shows a window by name and calls
// its own fill method. The rows are read back from the window's list view and compared with the
// records in the order they were inserted. Records have to be in the model before the fill call.
// The models are singletons, so they are reset before and after each test.
class FriendShots : public testsupport::ShotWorldTest {
protected:
    FriendShots() : ShotWorldTest("sceneshots", "friend screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        FriendModel::instance().reset();
        biaoBaiModel::instance().reset();
    }
    // Also runs after a skipped SetUp. The windows are hidden first, so none is open while the
    // models it shows are being emptied.
    void TearDown() override {
        for (const char* name : {FriendModel::kWindowName, winnames::enemywin, winnames::friend_request,
                                 winnames::biaoBaiMainWin}) {
            UIManager::instance().hide_window(name);
        }
        FriendModel::instance().reset();
        biaoBaiModel::instance().reset();
        ShotWorldTest::TearDown();
    }
    // Adds a friend in whom only the id, name and friendliness vary. The friendliness decides the
    // level text: 0 gives "1级", 300 gives "2级" and 20000 gives "满级".
    static void add(std::int64_t id, const std::string& name, std::uint32_t friendly) {
        FriendRecord r;
        r.id = id;
        r.name = name;
        r.guildname = "青云宗";
        r.friendly = friendly;
        r.level = 40;
        r.iconId = 1;
        r.sex = 1;
        FriendModel::instance().insertFriendList(r);
    }
};

TEST_F(FriendShots, ThreeFriendsAtTheLowestAMiddleAndTheTopLevel) {
    add(1, "苏清寒", 0);
    add(2, "叶知秋", 300);
    add(3, "林婉儿", 20000);
    auto win = UIManager::instance().showWindowAs<FriendWin>(FriendModel::kWindowName);
    ASSERT_NE(win, nullptr);
    // Fills the list from the model, so it follows both the three add() calls and the opening of
    // the window.
    win->initData();
    const RgbaImage shot = window.shoot("friend_list", 10);
    const auto& rows = win->list()->getItems();
    // Fatal on purpose: the loop and the checks after it index up to rows[2].
    ASSERT_EQ(rows.size(), 3u);
    const char* const levels[] = {"1级", "2级", "满级"};
    const char* const names[] = {"苏清寒", "叶知秋", "林婉儿"};
    // Row i is expected to hold the i-th friend added, so a change in the list's sorting would
    // show up here.
    for (std::size_t i = 0; i < 3; ++i) {
        auto name = engine::seekWidgetByName<Text>(rows[i].get(), "Text_name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), names[i]);
        expectDrawn(shot, name, std::string("name of ") + names[i]);
        auto level = engine::seekWidgetByName<Text>(rows[i].get(), "Text_friendly");
        EXPECT_EQ(level->getString(), levels[i]);
        expectDrawn(shot, level, std::string("level ") + levels[i]);
    }
    // The second friend's 300 is shown against the 1200 of the level, so both the stored value and
    // the limit are checked.
    auto middle = engine::seekWidgetByName<Text>(rows[1].get(), "Text_percentage");
    EXPECT_EQ(middle->getString(), "300/1200");
    expectText(shot, middle, "300/1200");
    EXPECT_FALSE(engine::seekWidgetByName<Text>(rows[2].get(), "Text_percentage")->isVisible()) << "hidden at the top";
    // The three friends added, out of a limit of 100.
    auto count = win->seekWidgetByName<Text>("Text_number");
    EXPECT_EQ(count->getString(), "3/100");
    expectText(shot, count, "3/100");
}

TEST_F(FriendShots, TheEnemyListWithItsHatredAndTheRevengeCount) {
    FriendRecord enemy;
    enemy.id = 9;
    // Set explicitly for an enemy; add() leaves the type of a friend at its default.
    enemy.type = 2;
    enemy.name = "血刀客";
    enemy.guildname = "血刀门";
    // The enemy row shows this same field as hatred: the 35 is expected in Text_chouhendu.
    enemy.friendly = 35;
    enemy.level = 47;
    enemy.iconId = 1;
    enemy.sex = 1;
    FriendModel::instance().insertEnemyList(enemy);
    // This is the number of revenges already counted, while the window shows those left: 3 set
    // here is expected as "7" below, the two adding up to ten.
    FriendModel::instance().setfuchouNumber(3);
    auto win = UIManager::instance().showWindowAs<EnemyWin>(winnames::enemywin);
    ASSERT_NE(win, nullptr);
    // Reads the enemies and the revenge count from the model, so both are set before this call.
    win->initEnemyView();
    const RgbaImage shot = window.shoot("enemy_list", 10);
    const auto& rows = win->seekWidgetByName<ListView>("ListView_item")->getItems();
    ASSERT_EQ(rows.size(), 1u);
    auto name = engine::seekWidgetByName<Text>(rows[0].get(), "Text_name");
    EXPECT_EQ(name->getString(), "血刀客");
    expectText(shot, name, "血刀客");
    auto hate = engine::seekWidgetByName<Text>(rows[0].get(), "Text_chouhendu");
    EXPECT_EQ(hate->getString(), "35");
    expectText(shot, hate, "35");
    auto caption = win->seekWidgetByName<Text>("Text_5");
    EXPECT_EQ(caption->getString(), "剩余复仇次数");
    expectText(shot, caption, "剩余复仇次数");
    auto count = win->seekWidgetByName<Text>("Text_number");
    EXPECT_EQ(count->getString(), "7");
    expectText(shot, count, "7");
    FriendModel::instance().destroy();
}

TEST_F(FriendShots, TwoFriendRequests) {
    // The id picks the name: 41 gives "求友甲" and 42 gives "求友乙", so the two rows can be told apart.
    for (std::int64_t id : {41, 42}) {
        FriendApply a;
        a.invitationId = id;
        a.invitationName = id == 41 ? "求友甲" : "求友乙";
        a.guid = "天音阁";
        a.level = 33;
        a.iconId = 1;
        a.sex = 1;
        FriendModel::instance().insertApplyList(a);
    }
    auto win = UIManager::instance().showWindowAs<Friend_request>(winnames::friend_request);
    ASSERT_NE(win, nullptr);
    // Builds the rows from the requests already in the model.
    win->updateView();
    const RgbaImage shot = window.shoot("friend_requests", 10);
    const auto& rows = win->seekWidgetByName<ListView>("ListView_1")->getItems();
    ASSERT_EQ(rows.size(), 2u);
    const char* const names[] = {"求友甲", "求友乙"};
    // The rows are expected in the order of insertion, 41 before 42.
    for (std::size_t i = 0; i < 2; ++i) {
        auto name = engine::seekWidgetByName<Text>(rows[i].get(), "Text_name");
        EXPECT_EQ(name->getString(), names[i]);
        expectDrawn(shot, name, names[i]);
    }
}

}  // namespace
