// The two mystery stores, one class with a table each: the HUD button and
// the information request of the level hook, the goods panels with the
// sold-out mask, the buy confirm and its do-not-ask-again box per store,
// free and paid refreshes, the limited store's rare-goods warning and wing
// progress, the preview rows and the model-owned countdowns.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/mysterystore/model/MysteryLimitBuyModel.h"
#include "gamecore/systems/mysterystore/model/MysteryModel.h"
#include "gamecore/systems/mysterystore/view/MysteryStoreWin.h"
#include "outside/WingModel.h"
#include "tests/recharge/RechargeTest.h"
#include "tests/support/BagItems.h"

namespace rechargetest {
namespace {

// One goods row as `info` sends it. Brace lists fill it in the order left, label, discount: `{0,
// 1, 3}` is sold out with label 1 and discount 3, and `{}` is one unsold goods with label 1 and
// discount 5.
struct Goods {
    int left = 1;
    int label = 1;
    int discount = 5;
};

// Drives both stores through the same window class. Tests open a window by name, feed it server
// messages through `info`, then read its widgets or the frames the client sent. The models are
// singletons, so they are reset on both sides of each test.
class MysteryStore : public RechargeTest {
protected:
    void SetUp() override {
        RechargeTest::SetUp();
        useShippedLayouts("res/ui/mysterystore");
        MysteryModel::instance().fini();
        MysteryLimitBuyModel::instance().fini();
        // The silenced confirms live in this model. A store silenced by one test would show no
        // popup in the next if the flags stayed.
        PopupModel::instance().fini();
        WingModel::instance().fini();
    }
    void TearDown() override {
        // The activities end while the models are still set up. Their records sit in another
        // singleton, so the models' own resets below would not stop them.
        for (int id : {42, 75}) yunyingtimemodel::instance().setRunning(id, false);
        Popup::destroyAll();
        PopupModel::instance().fini();
        MysteryModel::instance().fini();
        MysteryLimitBuyModel::instance().fini();
        WingModel::instance().fini();
        ItemModel::instance().clear();
        RechargeTest::TearDown();
    }
    // Called after a message was delivered: a probe message follows it, then twenty frames run so
    // that windows and texts are up to date before a test reads them.
    void settle() {
        deliver(controltest::kProbeSys, 1);
        testsupport::pumpFrames(20);
    }
    // A store information: free refreshes and goods; the limited store adds its wing.
    void info(bool limited, int free, const std::vector<Goods>& goods) {
        Body b;
        b.i32(600).i32(20).u8(static_cast<std::uint8_t>(free)).u8(3).u8(static_cast<std::uint8_t>(goods.size()));
        for (const auto& g : goods) {
            // The message's order differs from the struct's: discount, left, then label. `{0, 1,
            // 3}` therefore goes out as 3, 0, 1 after the leading byte.
            b.u8(3).u8(static_cast<std::uint8_t>(g.discount)).u8(static_cast<std::uint8_t>(g.left));
            b.u8(static_cast<std::uint8_t>(g.label)).i32(100).i32(50);
            b.u8(0).i32(50000).i32(5).u8(1);
        }
        // Only the limited store's message has this tail. The wing test relies on three of its
        // values: the piece 50031, the 5 pieces needed and the wing 1001.
        if (limited) b.i32(11500).i32(50031).i32(5).i32(1001);
        deliver(limited ? 151 : 174, limited ? 160 : 74, b.bytes());
        settle();
    }
    std::shared_ptr<MysteryStoreWin> open(bool limited) {
        UIManager::instance().showWindow(limited ? "MysteryLimitBuy" : "MysteryStore");
        return windowOf<MysteryStoreWin>(limited ? "MysteryLimitBuy" : "MysteryStore");
    }
    // The popup opened last, or null when none is open. A test that must see a new popup clears
    // the older ones first.
    static std::shared_ptr<Popup> popup() {
        auto all = Popup::openPopups();
        return all.empty() ? nullptr : all.back();
    }
    static std::string text(const MysteryStoreWin& w, const char* name) {
        return w.seekWidgetByName<engine::Text>(name)->getString();
    }
    // Panels are numbered from 1. The child names repeat in every panel, so the search has to
    // start at the panel and not at the window.
    static engine::WidgetPtr part(const MysteryStoreWin& w, int panel, const char* name) {
        return engine::seekWidgetByName(w.seekWidgetByName(fmt::format("itemPanel_{}", panel)).get(), name);
    }
};

TEST_F(MysteryStore, FreeRefreshesReadTheCountAndSendWayOneThenThePaidPriceAndWayTwo) {
    auto win = open(false);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(sentSettled(174).back(), (SentFrame{174, 74, {}})) << "the window asks at once";
    // Empties the record of sent frames, so that the check after the refresh cannot pass or fail
    // on the window's opening request.
    forget();
    win->refresh();
    EXPECT_TRUE(sentSettled(174).empty()) << "nothing before the first information";
    // With one free refresh left the button sends way 1. The same tap after the count drops to 0
    // sends way 2 and the text changes to the price.
    info(false, 1, {{}, {}, {}, {}, {}, {}});
    EXPECT_EQ(text(*win, "costTxt"), "你还有1次免费刷新");
    testsupport::tap(*win->seekWidgetByName("btn_refresh"));
    EXPECT_EQ(sentSettled(174).back(), (SentFrame{174, 75, {1}}));
    info(false, 0, {{}, {}, {}, {}, {}, {}});
    EXPECT_EQ(text(*win, "costTxt"), "消耗20元宝");
    forget();
    testsupport::tap(*win->seekWidgetByName("btn_refresh"));
    EXPECT_EQ(sentSettled(174).back(), (SentFrame{174, 75, {2}})) << "a paid refresh without confirmation";
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(MysteryStore, SoldOutGoodsAreMaskedAndTheBuyConfirmIsSilencedPerStore) {
    auto win = open(false);
    // Panel 1 has nothing left and must be masked. Panel 2 has one left and discount 10, which
    // reads "十折".
    info(false, 0, {{0, 1, 3}, {1, 2, 10}, {}, {}, {}, {}, {}});
    EXPECT_TRUE(part(*win, 1, "soldOut")->isVisible());
    EXPECT_TRUE(part(*win, 1, "mask")->isVisible());
    EXPECT_TRUE(part(*win, 1, "mask")->isTouchEnabled()) << "the mask takes the touches";
    EXPECT_FALSE(part(*win, 2, "soldOut")->isVisible());
    EXPECT_FALSE(part(*win, 2, "mask")->isTouchEnabled());
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(part(*win, 2, "discount"))->getString(),
              g_func_transformToVerticalFont("十折"));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(part(*win, 2, "realPrice"))->getString(), "现价50元宝");
    forget();
    testsupport::tap(*part(*win, 2, "btn_buy"));
    auto box = popup();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), "是否花费50元宝购买特价商品");
    // The box is ticked: the next buy of this store goes at once.
    PopupModel::instance().setNeedTipFlag("MysteryStore", false);
    // The confirm sends the panel's number, 2, counted from 1. The flag was cleared while the box
    // was still open, and its OK still buys.
    box->clickOk();
    EXPECT_EQ(sentSettled(174).back(), (SentFrame{174, 76, {2}}));
    forget();
    testsupport::tap(*part(*win, 2, "btn_buy"));
    EXPECT_EQ(sentSettled(174).back(), (SentFrame{174, 76, {2}}));
    // The other store still asks.
    Popup::destroyAll();
    // Every popup was destroyed just before, so one found after this store's buy can only be its
    // own confirm.
    auto limited = open(true);
    info(true, 0, {{}, {}, {}, {}, {}, {}});
    testsupport::tap(*part(*limited, 1, "btn_buy"));
    EXPECT_NE(popup(), nullptr);
}

TEST_F(MysteryStore, OnlyAnUnsoldRareGoodsWarnsBeforeTheLimitedStoresRefresh) {
    // In these records the third value is the number left and the fourth the label. Label 2 marks
    // a rare goods, and it counts only while at least one is left.
    EXPECT_FALSE(MysteryStoreWin::hasUnsoldRare({{}, {}}));
    EXPECT_FALSE(MysteryStoreWin::hasUnsoldRare({MysteryGoods{3, 5, 0, 2, 0, 0, {}}})) << "a sold-out rare goods";
    EXPECT_TRUE(MysteryStoreWin::hasUnsoldRare({MysteryGoods{3, 5, 1, 2, 0, 0, {}}}));
    auto win = open(true);
    // An unsold goods with label 1 and a sold-out one with label 2: each meets half of the
    // condition, so the refresh goes out without a warning.
    info(true, 1, {{1, 1}, {0, 2}, {}, {}, {}, {}});
    forget();
    win->refresh();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(sentSettled(151).back(), (SentFrame{151, 161, {1}}));
    // Label 2 with one left meets both halves. The refresh is now held back until the popup's OK
    // and then sends the same way 1, as a free refresh remains.
    info(true, 1, {{1, 2}, {}, {}, {}, {}, {}});
    forget();
    win->refresh();
    auto box = popup();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), "您有珍稀物品尚未购买，\n 确定继续刷新么？");
    EXPECT_TRUE(sentSettled(151).empty());
    box->clickOk();
    EXPECT_EQ(sentSettled(151).back(), (SentFrame{151, 161, {1}}));
}

TEST_F(MysteryStore, TheWingProgressWhiteThenGreenAndAnActivatedWingWins) {
    auto win = open(true);
    // The pieces are put in the bag before the message, because the text compares the bag's count
    // with the message's 5 when the message is handled: 3 held gives "3/5".
    testsupport::holdItems(50031, 3);
    info(true, 0, {{}, {}, {}, {}, {}, {}});
    auto progress = win->seekWidgetByName<engine::Text>("wingProgress");
    EXPECT_EQ(progress->getString(), "已收集碎片3/5");
    EXPECT_EQ(progress->getTextColor(), (engine::Color4B{0xcd, 0xd9, 0xe4, 255}));
    // The bag changes first and the information is sent again, so the text is drawn anew. With 5
    // of 5 held it switches to the green call to combine them.
    testsupport::holdItems(50031, 5);
    info(true, 0, {{}, {}, {}, {}, {}, {}});
    EXPECT_EQ(progress->getString(), "已集齐所有碎片！\n请前往背包合成");
    EXPECT_EQ(progress->getTextColor(), (engine::Color4B{0x85, 0xf4, 0x8a, 255}));
    // With no pieces held the text would read 0/5. The activated wing 1001, the one named in the
    // message, must take precedence over the count.
    testsupport::holdItems(50031, 0);
    WingModel::instance().setHxActivated(1001);
    info(true, 0, {{}, {}, {}, {}, {}, {}});
    EXPECT_EQ(progress->getString(), "已激活稀有科幻翅膀！");
    EXPECT_EQ(text(*win, "title"), "神秘抢购");
}

TEST_F(MysteryStore, ThePreviewListsRowsOfFourAndTheLimitedStoreSetsItsHint) {
    Body b;
    // The list starts with a 32-bit count, then gives an item and one byte for each entry. Five
    // entries fill one row of four and a second row with one icon.
    b.i32(5);
    for (int i = 0; i < 5; ++i) b.i32(50000 + i).u8(1);
    deliver(151, 163, b.bytes());
    settle();
    // No preview was asked for or opened here: the reply itself brings up the window, under a
    // different name for each store.
    auto preview = windowOf<MysteryAwardWin>("MysteryLimitBuyAwardWin");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->rows(), 2u);
    EXPECT_EQ(preview->icons(), 5u);
    EXPECT_EQ(preview->seekWidgetByName<engine::Text>("hintTxt")->getString(), "神秘抢购活动有机会刷新出以上物品");
    // An empty list still opens the other store's preview, with no rows.
    deliver(174, 77, Body().i32(0).bytes());
    settle();
    auto empty = windowOf<MysteryAwardWin>("MysteryAwardWin");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->rows(), 0u);
}

TEST_F(MysteryStore, TheLevelHookAsksAlwaysAndAddsTheButtonWhileTheActivityRuns) {
    hudUp();
    RoleInfoModel::instance().init();
    const int open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siMysteryStore).value_or(0);
    // The hero is first brought to the opening level and the record cleared, so the request
    // checked below comes from the next level change alone.
    heroLevel(open);
    forget();
    heroLevel(open + 1);
    EXPECT_EQ(sentSettled(174).back(), (SentFrame{174, 74, {}})) << "asked without the activity";
    EXPECT_FALSE(MysteryModel::instance().button().held());
    // The start of the activity is enough to add the button, with no further level change.
    // Activity 42 belongs to this store only, so the limited store's button stays away.
    running(42);
    ASSERT_TRUE(MysteryModel::instance().button().held());
    EXPECT_FALSE(MysteryLimitBuyModel::instance().button().held());
    testsupport::tap(*MysteryModel::instance().button().widget());
    EXPECT_NE(windowOf<MysteryStoreWin>("MysteryStore"), nullptr);
    // The countdowns belong to the model: closing the window leaves them.
    info(false, 1, {{}, {}, {}, {}, {}, {}});
    EXPECT_TRUE(MysteryModel::instance().countdownsRun());
    UIManager::instance().hide_window("MysteryStore");
    // A little over one second, so at least one second of countdown passes with the window closed.
    run(1.1f);
    EXPECT_TRUE(MysteryModel::instance().countdownsRun());
    // The activity's end takes the button.
    yunyingtimemodel::instance().setRunning(42, false);
    EXPECT_FALSE(MysteryModel::instance().button().held());
    // Only the model's own reset stops the countdowns; neither the closed window nor the ended
    // activity is relied on for that.
    MysteryModel::instance().fini();
    EXPECT_FALSE(MysteryModel::instance().countdownsRun());
}

}  // namespace
}  // namespace rechargetest
