// The friend window drawn by the desktop backend with three friends: one at
// the lowest level, one at "300/1200" and one at the top level ("满级", its
// progress hidden). Each text is compared with a fresh drawing of its
// expected string (expectDrawn). The screenshots go into sceneshots/ of the
// build folder. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/view/FriendWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

class FriendShots : public testsupport::ShotWorldTest {
protected:
    FriendShots() : ShotWorldTest("sceneshots", "friend screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        FriendModel::instance().reset();
        if (!UIManager::instance().isRegistered(FriendModel::kWindowName)) FriendWin::registerWindow();
    }
    void TearDown() override {
        UIManager::instance().hide_window(FriendModel::kWindowName);
        FriendModel::instance().reset();
        ShotWorldTest::TearDown();
    }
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
    win->initData();
    const RgbaImage shot = window.shoot("friend_list", 10);
    const auto& rows = win->list()->getItems();
    ASSERT_EQ(rows.size(), 3u);
    const char* const levels[] = {"1级", "2级", "满级"};
    const char* const names[] = {"苏清寒", "叶知秋", "林婉儿"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto name = engine::seekWidgetByName<Text>(rows[i].get(), "Text_name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), names[i]);
        expectDrawn(shot, name, std::string("name of ") + names[i]);
        auto level = engine::seekWidgetByName<Text>(rows[i].get(), "Text_friendly");
        EXPECT_EQ(level->getString(), levels[i]);
        expectDrawn(shot, level, std::string("level ") + levels[i]);
    }
    auto middle = engine::seekWidgetByName<Text>(rows[1].get(), "Text_percentage");
    EXPECT_EQ(middle->getString(), "300/1200");
    expectDrawn(shot, middle, "progress 300/1200");
    EXPECT_FALSE(engine::seekWidgetByName<Text>(rows[2].get(), "Text_percentage")->isVisible()) << "hidden at the top";
    auto count = win->seekWidgetByName<Text>("Text_number");
    EXPECT_EQ(count->getString(), "3/100");
    expectDrawn(shot, count, "friend count");
}

}  // namespace
