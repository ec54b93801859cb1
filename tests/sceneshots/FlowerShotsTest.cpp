// The flower container on its flower-giving page (reward rows with medals
// and ranges, the own rank and amount, the first place) and on its charm
// page with the invitation panel over it, drawn by the desktop backend;
// texts are compared with fresh drawings of their strings (expectDrawn).
// The screenshots go into sceneshots/ of the build folder. Skips without a
// display.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "gamecore/systems/flowerActivity/model/FlowerModel.h"
#include "gamecore/systems/flowerActivity/view/FlowerActivityWin.h"
#include "gamecore/systems/flowerActivity/view/FlowerLayer.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "outside/yunyingtimemodel.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/Tap.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;
using testsupport::Body;

// Drives the flower window with packets sent from the captured peer and with activity records set
// straight into the models. The test opens a page first, then sends its data, waits until
// FlowerModel holds it, and compares both the widgets' strings and the screenshot with what was
// sent. The models and the UIManager are singletons that outlive a test, so reset() runs on both
// sides of it.
class FlowerShots : public testsupport::ShotWorldTest {
protected:
    FlowerShots() : ShotWorldTest("sceneshots", "flower ranking screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before the models are touched.
        if (IsSkipped()) return;
        // Comes before the init calls because reset() ends in fini() and reset() on the same
        // models that are set up next.
        reset();
        FlowerModel::instance().init_protocol_cc();
        FriendModel::instance().initFriendProtocol();
        FlowerActivityModel::instance().init();
    }
    void TearDown() override {
        // gtest calls TearDown after a skipped SetUp too; with no window open there is nothing to
        // hide or reset. The window is hidden before the models behind it are emptied.
        if (window.isOpen()) {
            UIManager::instance().hide_window(FlowerActivityModel::kWindowName);
            reset();
        }
        ShotWorldTest::TearDown();
    }
    static void reset() {
        yunyingtimemodel::instance().reset();
        FlowerActivityModel::instance().reset();
        FlowerModel::instance().fini();
        FriendModel::instance().reset();
    }
    // Makes an activity count as running: it began an hour ago and ends in three days, measured on
    // the server clock. With now = 1000000 it runs from 996400 to 1259200. Both models get the
    // same record.
    static void record(int id) {
        const double now = GameModel::instance().getServerTimeStamp();
        YunyingRecord r;
        r.id = id;
        r.index = 13;
        r.startTime = now - 3600;
        r.endTime = now + 3 * 86400;
        yunyingtimemodel::instance().setRecord(r);
        FlowerActivityModel::instance().setActivityTime(r);
    }
    // Sends one packet and pumps until the predicate sees its effect. The ASSERT leaves only this
    // helper, so after a timeout the calling test goes on with its next line.
    void answer(int sys, int sub, const Body& body, const std::function<bool()>& arrived) {
        capture->peer.send(static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes());
        ASSERT_TRUE(testsupport::pumpUntil(arrived));
    }
    // The page data of the activity: rows 1, 2, 3 and 4-10, the hero's rank and amount.
    void pageData(int activity, int rank, int amount) {
        Body b;
        // The amount is written before the rank, the reverse of this method's parameters.
        b.i8(static_cast<std::int8_t>(activity)).i32(1001).i32(-1).i32(-1).i32(53).i32(amount).i32(rank).i32(2);
        // Row count; it must equal the number of pairs in the loop below, or the reader would lose
        // its place in the body.
        b.i8(4);
        // Each pair is (last, first), in wire order: {10, 4} is the row that later reads "第4-10名".
        for (auto [last, first] : {std::pair{1, 1}, {2, 2}, {3, 3}, {10, 4}}) {
            b.i16(static_cast<std::int16_t>(last)).i16(static_cast<std::int16_t>(first)).i8(1).u8(1).i32(5).i32(101).u8(0);
        }
        answer(151, 245, b, [&] {
            // The pointer alone would not do: when page 97 is awaited, the data of page 96 may
            // still be there, so the activity id is compared as well.
            const auto& d = FlowerModel::instance().winData();
            return d && d->showModelData.activityId == activity;
        });
    }
    // Sends two ranked players, the second without a guild. The closing 5 and 1280 repeat the rank
    // and amount that the test passes to pageData() for activity 96.
    void rankList(int activity) {
        Body b;
        b.i8(static_cast<std::int8_t>(activity)).i8(2);
        b.i32(7001).i32(9800).i32(88).u8(0).str("花间一壶酒").str("青云宗").i16(1);
        b.i32(7002).i32(8300).i32(76).u8(1).str("月下听琴").str("").i16(1);
        b.i32(5).i32(1280);
        answer(151, 246, b, [&] {
            const auto& d = FlowerModel::instance().rankData();
            return d && d->activityId == activity;
        });
    }
    // Null when the window is not open or is of another type. The pointer is borrowed and must not
    // be used after the window is hidden.
    static FlowerActivityWin* win() {
        return dynamic_cast<FlowerActivityWin*>(UIManager::instance().find_window(FlowerActivityModel::kWindowName).get());
    }
    static std::shared_ptr<Text> textIn(const Node* root, std::string_view name) {
        return engineUIHelper::findWidgetByName<Text>(root, name);
    }
};

TEST_F(FlowerShots, TheFlowerGivingAndCharmPagesShowRewardsRanksAndTheInvitations) {
    Body relations;
    relations.i32(2);
    // The two friends differ in id, name and the online flag; that flag decides who is offered in
    // the invitation panel.
    for (auto [id, online, name] : {std::tuple{501, 1, "苏清寒"}, {502, 0, "叶知秋"}}) {
        relations.i32(id).i32(0).u32(0).i32(0).u16(0).u8(1).u8(1).i16(42).u8(1).u8(1).u8(static_cast<std::uint8_t>(online))
            .u8(0).i32(5000).str(name).str("青云宗");
    }
    answer(25, 1, relations, [] { return FriendModel::instance().getFriendList() != nullptr; });
    // Both activities are running before the window opens, and the menu is checked for two entries
    // at the end.
    record(96);
    record(97);
    FlowerActivityModel::instance().openYunYingWin(1);
    ASSERT_NE(win(), nullptr);
    auto* giving = dynamic_cast<FlowerLayer*>(win()->getCurrentLayer());
    ASSERT_NE(giving, nullptr);
    pageData(96, 5, 1280);
    rankList(96);
    const RgbaImage first = window.shoot("flower_giving", 10);
    // The amount and rank come from pageData(), the first player's name and guild from the first
    // entry of rankList().
    for (auto [name, want] : {std::pair{"Text_amountCap", "送礼积分"}, {"Text_myAmount", "1280"}, {"Text_myRank", "5"},
                              {"Text_firstName", "花间一壶酒"}, {"Text_firstGuild", "青云宗"}}) {
        auto t = textIn(giving->view.get(), name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->getString(), want);
        expectDrawn(first, t, name);
    }
    // One row for each of the four pairs sent. The size is asserted before rows[3], the 4-10
    // range, is indexed.
    const auto& rows = giving->rewardList()->getItems();
    ASSERT_EQ(rows.size(), 4u);
    auto range = textIn(rows[3].get(), "Text_rank");
    EXPECT_EQ(range->getString(), "第4-10名");
    expectText(first, range, "第4-10名");
    EXPECT_TRUE(engineUIHelper::seekWidgetByName(rows[0].get(), "Image_medal")->isVisible());

    // The current layer is fetched again after the switch, since the charm page is another
    // FlowerLayer with its own view.
    win()->openTabById(2);
    auto* charm = dynamic_cast<FlowerLayer*>(win()->getCurrentLayer());
    ASSERT_NE(charm, nullptr);
    pageData(97, 2, 3650);
    testsupport::tap(*engineUIHelper::seekWidgetByName(charm->view.get(), "Button_action"));
    ASSERT_TRUE(charm->invitePanel()->isVisible());
    const RgbaImage second = window.shoot("flower_charm_invite", 10);
    ASSERT_EQ(charm->friendRows().size(), 1u) << "叶知秋 is offline";
    auto friendName = textIn(charm->friendRows()[0].panel.get(), "Text_name");
    EXPECT_EQ(friendName->getString(), "苏清寒");
    expectText(second, friendName, "苏清寒");
    auto inviteTitle = textIn(charm->view.get(), "Text_inviteTitle");
    expectText(second, inviteTitle, "邀请在线好友送礼");
    EXPECT_EQ(win()->getMenuList().size(), 2u) << "护花榜, 魅力榜";
}

}  // namespace
