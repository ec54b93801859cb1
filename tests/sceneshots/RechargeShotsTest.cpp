// The recharge promotions drawn by the desktop backend: the daily first
// top-up window on day 1 after its state arrived and the daily cumulative
// recharge window with its tiers, each text compared with a fresh drawing of
// its expected string (expectDrawn). The screenshots go into sceneshots/ of
// the build folder. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/dailyrecharge/model/DailyRechargeModel.h"
#include "gamecore/systems/dailyrecharge/view/DailyRechargeWin.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"
#include "gamecore/systems/firsttopup/view/FirstTopUpWin.h"
#include "gamecore/systems/mysterystore/model/MysteryLimitBuyModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/mysterystore/view/MysteryStoreWin.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;
using testsupport::Body;

// Drives three promotion windows the way a server would: a test opens the window, has the
// capture's peer send a hand-built message, and pumps until the model or window shows that it
// arrived. Only then does it take a screenshot or run frames, and look at the widgets. The models
// and UIManager are singletons, so the fixture prepares them before each test and hides the
// windows afterwards. The bodies are plain byte sequences without field names, so the order and
// width of each write are part of the test data.
class RechargeShots : public testsupport::ShotWorldTest {
protected:
    RechargeShots() : ShotWorldTest("sceneshots", "recharge screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // by itself before it touches the models.
        if (IsSkipped()) return;
        // The first test waits until getData() holds a value. State left over from an earlier test
        // would end that wait before the new message came, so the model is reset first.
        FirstTopUpModel::instance().reset();
        FirstTopUpModel::instance().init_FirstTopUpModel();
        DailyRechargeModel::instance().BindProtocol();
        MysteryLimitBuyModel::instance().initMysteryProtocol();
    }
    // googletest runs this after a skip or a failed ASSERT too, so the windows named here may
    // never have been opened.
    void TearDown() override {
        UIManager::instance().hide_window(FirstTopUpModel::kWindowName);
        UIManager::instance().hide_window(DailyRechargeModel::kWindowName);
        UIManager::instance().hide_window("MysteryLimitBuy");
        MysteryLimitBuyModel::instance().fini();
        FirstTopUpModel::instance().reset();
        ShotWorldTest::TearDown();
    }
};

TEST_F(RechargeShots, TheFirstTopUpWindowOnDayOne) {
    UIManager::instance().showWindow(FirstTopUpModel::kWindowName);
    auto win = std::dynamic_pointer_cast<FirstTopUpWin>(UIManager::instance().find_window(FirstTopUpModel::kWindowName));
    ASSERT_NE(win, nullptr);
    // Sent after the window is open, so the test covers an open window that is filled by a late
    // answer.
    capture->peer.send(138, 39, Body().i8(1).i8(1).i32(0).i8(1).i8(2).i8(1).i8(0).bytes());
    // The message arrives through the pump and not within send(), so the window must not be read
    // before this wait ends.
    ASSERT_TRUE(testsupport::pumpUntil([] { return FirstTopUpModel::instance().getData().has_value(); }));
    ASSERT_NE(win->tab(2), nullptr);
    const RgbaImage shot = window.shoot("first_top_up_day1", 10);
    auto head = win->seekWidgetByName<Text>("Text_2");
    EXPECT_EQ(head->getString(), "今日累充300元宝，战力暴增");
    expectText(shot, head, "今日累充300元宝，战力暴增");
    auto action = win->seekWidgetByName<Text>("textCharge");
    EXPECT_EQ(action->getString(), "充点小钱");
    expectText(shot, action, "充点小钱");
    // The search starts at the first tab, since a search from the window would not say which tab's
    // tabAmount it found.
    auto amount = engine::seekWidgetByName<Text>(win->tab(1).get(), "tabAmount");
    EXPECT_EQ(amount->getString(), "10元宝");
    expectText(shot, amount, "10元宝");
    EXPECT_EQ(win->slots(2).size(), 4u);
}

TEST_F(RechargeShots, TheDailyRechargeWindowWithItsTiers) {
    UIManager::instance().showWindow(DailyRechargeModel::kWindowName);
    auto win = std::dynamic_pointer_cast<DailyRechargeWin>(
        UIManager::instance().find_window(DailyRechargeModel::kWindowName));
    ASSERT_NE(win, nullptr);
    Body b;
    // The last byte written here, 3, matches the three tiers the loop appends. Adding a tier means
    // changing that byte and the tab count awaited below.
    b.u8(3).u8(2).u8(1).u8(0).u8(3);
    for (int need : {60, 2500, 15000}) {
        // The 2 stands ahead of the two reward records that follow, 10 bytes each, and the tier
        // closes with the amount it needs. The rewardSlots() check at the end expects the same
        // two.
        b.i8(2);
        b.u8(1).i32(10).i32(50000).u8(0);
        b.u8(1).i32(1).i32(50001).u8(0);
        b.i32(need);
    }
    capture->peer.send(175, 55, b.bytes());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return win->tabs().size() == 3; }));
    const RgbaImage shot = window.shoot("daily_recharge_tiers", 10);
    // tabs() counts from 0, so this is the tier that needs 2500. Its label gives whole thousands
    // and drops the rest: 2500 becomes 2千.
    auto tab = engine::seekWidgetByName<Text>(win->tabs()[1].get(), "showText");
    EXPECT_EQ(tab->getString(), "累充  2千元宝");
    expectText(shot, tab, "累充  2千元宝");
    auto claim = win->seekWidgetByName<Button>("btn_get");
    EXPECT_EQ(claim->getTitleText(), "立即领取");
    EXPECT_EQ(win->rewardSlots().size(), 2u);
}

TEST_F(RechargeShots, TheLimitedMysteryStoreWithItsGoodsAndWing) {
    UIManager::instance().showWindow("MysteryLimitBuy");
    auto win = std::dynamic_pointer_cast<MysteryStoreWin>(UIManager::instance().find_window("MysteryLimitBuy"));
    ASSERT_NE(win, nullptr);
    Body b;
    // The closing 6 matches the six goods written by the loop.
    b.i32(1800).i32(20).u8(1).u8(3).u8(6);
    const int items[6] = {50000, 50001, 11500, 50002, 50003, 13000};
    for (int i = 0; i < 6; ++i) {
        // The third byte is 0 for i = 2 alone, and that is the good whose soldOut mark is expected
        // in itemPanel_3. The last number is the present price: i = 0 gives 10 * 3 = 30, which
        // itemPanel_1 shows as 现价30元宝.
        b.u8(3).u8(static_cast<std::uint8_t>(i + 3)).u8(i == 2 ? 0 : 1).u8(i == 5 ? 2 : 1).i32(100).i32(10 * (i + 3));
        b.u8(0).i32(items[i]).i32(1).u8(1);
    }
    // The 5 in this tail is the total in the wing text 0/5.
    b.i32(11500).i32(50031).i32(5).i32(1001);
    capture->peer.send(151, 160, b.bytes());
    // Slots count from 1, so slot 6 belongs to the last of the six goods.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return win->slot(6) != nullptr; }));
    const RgbaImage shot = window.shoot("mystery_limit_buy", 10);
    auto cost = win->seekWidgetByName<Text>("costTxt");
    EXPECT_EQ(cost->getString(), "还有1次免费刷新");
    expectText(shot, cost, "还有1次免费刷新");
    auto title = win->seekWidgetByName<Text>("title");
    EXPECT_EQ(title->getString(), "神秘抢购");
    expectText(shot, title, "神秘抢购");
    auto price = engine::seekWidgetByName<Text>(win->seekWidgetByName("itemPanel_1").get(), "realPrice");
    EXPECT_EQ(price->getString(), "现价30元宝");
    expectText(shot, price, "现价30元宝");
    auto wing = win->seekWidgetByName<Text>("wingProgress");
    EXPECT_EQ(wing->getString(), "已收集碎片0/5");
    expectText(shot, wing, "已收集碎片0/5");
    EXPECT_TRUE(engine::seekWidgetByName(win->seekWidgetByName("itemPanel_3").get(), "soldOut")->isVisible());
}

// Sold-out goods: their mark lies over the goods' slot, and a finger on the
// slot meets the mask that keeps the goods from being bought again.
TEST_F(RechargeShots, SoldOutGoodsShowTheirMarkOverTheSlot) {
    UIManager::instance().showWindow("MysteryLimitBuy");
    auto win = std::dynamic_pointer_cast<MysteryStoreWin>(UIManager::instance().find_window("MysteryLimitBuy"));
    ASSERT_NE(win, nullptr);
    Body b;
    b.i32(1800).i32(20).u8(1).u8(3).u8(6);
    for (int i = 0; i < 6; ++i) {
        // As in the test before, only i = 2 has a 0 in the third byte, which makes the third good
        // the sold-out one.
        b.u8(3).u8(static_cast<std::uint8_t>(i + 3)).u8(i == 2 ? 0 : 1).u8(1).i32(100).i32(10 * (i + 3));
        b.u8(0).i32(50000 + i).i32(1).u8(1);
    }
    b.i32(11500).i32(50031).i32(5).i32(1001);
    capture->peer.send(151, 160, b.bytes());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return win->slot(6) != nullptr; }));
    // No screenshot is taken in this test, so the frames that lay out and draw the goods have to
    // be run explicitly.
    window.runFrames(3);
    auto panel = win->seekWidgetByName("itemPanel_3");
    ASSERT_NE(panel, nullptr);
    auto mark = engine::seekWidgetByName(panel.get(), "soldOut");
    // The mark has to be visible before its picture is compared, otherwise a hidden mark would
    // only be reported as wrong pixels.
    ASSERT_TRUE(mark && mark->isVisible());
    testsupport::expectPictureShows(window, *mark, "ui/mysterystore/soldout.png", "the sold-out mark over the slot");
    auto slot = win->slot(3);
    ASSERT_NE(slot, nullptr);
    // The tap goes to the slot's own tap point, and what counts is who takes it first. Were the
    // mask missing or below the slot, another widget would be in front.
    const auto takers = engine::tapAt(engine::tapPoint(*slot->view));
    // front() on an empty result is undefined, so this check must stay ahead of it.
    ASSERT_FALSE(takers.empty());
    ASSERT_NE(takers.front(), nullptr);
    EXPECT_EQ(takers.front()->getName(), "mask") << "the mask over the slot takes the finger";
}

}  // namespace
