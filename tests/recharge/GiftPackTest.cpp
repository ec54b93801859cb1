// The gift-pack offers: the two list offers (one class with a table each)
// with their shown list of one pack per class, the rows, the gold check
// before a purchase and the buttons on the record and the feature; the
// god-equipment gift pack with its table defaults, the bought flag that the
// button needs, the confirmation and the award window.
#include <gtest/gtest.h>

#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/benzhoujingxuan/model/BenzhoujingxuanModel.h"
#include "gamecore/systems/benzhoujingxuan/view/ListOfferWin.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/godbiggift/model/GodBigGiftModel.h"
#include "gamecore/systems/godbiggift/view/GodBigGiftWin.h"
#include "gamecore/systems/jingxuansudi/model/JingxuansudiModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "tests/recharge/RechargeTest.h"

namespace rechargetest {
namespace {

// Tests the gift-pack offers by sending pack lists and bought flags and reading back the rows,
// buttons and purchase frames. The fixture builds a wire list from short pack entries, sets the
// hero's gold and resets the three models around each test. Opening a window sends a request, the
// list or flag is then delivered, and settle() must run before the result is read. Purchases name
// a pack by its one-based place in the delivered list, not by its row, because the rows show a
// selection of the packs.
struct Pack {
    int klass;
    int left;
    int price = 100;
};

class GiftPacks : public RechargeTest {
protected:
    void SetUp() override {
        RechargeTest::SetUp();
        useShippedLayouts("res/ui/giftpack");
        // The models are singletons and may hold lists or flags from an earlier test. The god
        // gift's table is loaded through a static function, so it is refreshed separately from the
        // instance.
        BenzhoujingxuanModel::instance().fini();
        JingxuansudiModel::instance().fini();
        GodBigGiftModel::instance().fini();
        GodBigGiftModel::reloadTable();
    }
    void TearDown() override {
        // Running activities are kept outside the three models, so resetting those would not stop
        // them. They are switched off first.
        for (int id : {45, 108, 109}) yunyingtimemodel::instance().setRunning(id, false);
        Popup::destroyAll();
        BenzhoujingxuanModel::instance().fini();
        JingxuansudiModel::instance().fini();
        GodBigGiftModel::instance().fini();
        GodBigGiftModel::reloadTable();
        RechargeTest::TearDown();
    }
    void settle() {
        // As with any delivered list, widgets are read after the probe and the frames that follow
        // it, when the rows have had time to be rebuilt.
        deliver(controltest::kProbeSys, 1);
        testsupport::pumpFrames(20);
    }
    static Body packs(const std::vector<Pack>& list) {
        Body b;
        b.u8(static_cast<std::uint8_t>(list.size()));
        // The list goes out in two passes under one count: first class and purchases left for all
        // packs, then prices and award for all packs. Both passes must keep the same order, since
        // the place in the list is what joins them.
        for (const auto& p : list) b.i32(p.klass).i8(static_cast<std::int8_t>(p.left));
        for (const auto& p : list) {
            // The old price is twice the new one, so a pack at 120 shows 240 as its original
            // price.
            b.i32(p.price * 2).i32(p.price).u8(1);
            award(b, 50000, 5);
        }
        return b;
    }
    static std::vector<int> indexes(const std::vector<GiftPack>& shown) {
        std::vector<int> out;
        for (const auto& p : shown) out.push_back(p.index);
        return out;
    }
    void gold(std::int64_t amount) {
        auto hero = registry().get_player_avatar();
        // Some tests set gold without having made a hero, so one is created when there is none.
        if (!hero) hero = registry().create_player_avatar(4242);
        hero->purse().setNoBindYuanBao(amount);
    }
};

TEST_F(GiftPacks, ClassesWalkFromOneToTheFirstGapAndEachShowsItsFirstPackWithPurchasesLeft) {
    // Calls the selection rule directly, without window or messages. The index is the one-based
    // wire place that a purchase would send.
    auto shown = [](const std::vector<Pack>& list) {
        std::vector<GiftPack> packs;
        for (std::size_t i = 0; i < list.size(); ++i) {
            GiftPack g;
            g.index = static_cast<int>(i) + 1;
            g.klass = list[i].klass;
            g.leftTimes = list[i].left;
            packs.push_back(g);
        }
        return indexes(ListOfferModel::shownList(packs));
    };
    // The walk stops at the first class number that has no pack: 1 and 2 are found, 3 is missing,
    // so 4 is never reached. A list without class 1 shows nothing at all.
    EXPECT_EQ(shown({{1, 1}, {2, 1}, {4, 1}}), (std::vector<int>{1, 2})) << "class 4 after the gap";
    EXPECT_EQ(shown({{1, 0}, {1, 2}, {1, 1}}), (std::vector<int>{2})) << "B";
    // Zero and negative counts both mean sold out. A class with nothing left still keeps a row,
    // held by its last pack.
    EXPECT_EQ(shown({{1, 0}, {1, 0}, {1, -1}}), (std::vector<int>{3})) << "all sold out: the last";
    EXPECT_EQ(shown({{0, 1}, {2, 1}}), (std::vector<int>{})) << "no class 1";
}

TEST_F(GiftPacks, RowsShowTheShownPacksAndABuySendsTheWirePositionWhenTheGoldCovers) {
    UIManager::instance().showWindow("BenzhoujingxuanWin");
    auto win = windowOf<ListOfferWin>("BenzhoujingxuanWin");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(sentSettled(175).back(), (SentFrame{175, 85, {}}));
    // Four packs make two rows. Class 1 skips its sold-out first pack and shows the second, at 120
    // with 2 left; class 2 has a single sold-out pack, which is shown as bought.
    deliver(175, 85, packs({{1, 0, 50}, {1, 2, 120}, {1, 1}, {2, 0}}).bytes());
    settle();
    ASSERT_EQ(win->rowCount(), 2u);
    auto text = [&](std::size_t r, const char* name) {
        return engine::seekWidgetByName<engine::Text>(win->row(r).get(), name)->getString();
    };
    EXPECT_EQ(text(0, "leftTxt"), "可购买数量：2");
    EXPECT_EQ(text(0, "newPriceTxt"), "120");
    EXPECT_EQ(text(0, "oldPriceTxt"), "原价：240");
    EXPECT_EQ(text(0, "countTxt"), "x5");
    auto sold = std::dynamic_pointer_cast<engine::Button>(engine::seekWidgetByName(win->row(1).get(), "btn_buy"));
    EXPECT_EQ(sold->getTitleText(), "已购买");
    EXPECT_FALSE(sold->isTouchEnabled());
    auto buy = engine::seekWidgetByName(win->row(0).get(), "btn_buy");
    // One short of the price stops the purchase before anything is sent. The exact price of 120 is
    // enough, so the check is at least, not more than.
    gold(119);
    forget();
    testsupport::tap(*buy);
    EXPECT_TRUE(sentSettled(175).empty()) << "short of gold";
    gold(120);
    testsupport::tap(*buy);
    // Row 0 holds the pack at place 2, so sending the row would buy the wrong one.
    EXPECT_EQ(sentSettled(175).back(), (SentFrame{175, 86, {2}})) << "B is the second pack on the wire";
}

TEST_F(GiftPacks, EachRowsTitleBarLiesBesideItsAwardSlot) {
    UIManager::instance().showWindow("BenzhoujingxuanWin");
    auto win = windowOf<ListOfferWin>("BenzhoujingxuanWin");
    ASSERT_NE(win, nullptr);
    deliver(175, 85, packs({{1, 1, 50}, {2, 1, 80}}).bytes());
    settle();
    ASSERT_EQ(win->rowCount(), 2u);
    // Gives a widget's rectangle in world space from its lower left corner and its size under its
    // own scale, so that widgets with different parents can be compared.
    auto box = [](const engine::Node& n) {
        const engine::Vec2 low = n.convertToWorldSpace({0, 0});
        const engine::Size size = n.getContentSize();
        return engine::Rect(low.x, low.y, size.width * n.getScaleX(), size.height * n.getScaleY());
    };
    for (std::size_t r = 0; r < win->rowCount(); ++r) {
        SCOPED_TRACE(r);
        auto title = engine::seekWidgetByName(win->row(r).get(), "titleImg");
        auto slot = engine::seekWidgetByName(win->row(r).get(), "slotHolder");
        ASSERT_TRUE(title && slot);
        // A title with no width would say nothing about the layout, so that is ruled out before
        // the rectangles are compared.
        ASSERT_GT(title->getContentSize().width, 0.0f);
        const engine::Rect t = box(*title), s = box(*slot);
        // Two rectangles overlap when their ranges cross on both axes. The comparisons are strict,
        // so edges that merely touch are accepted.
        EXPECT_FALSE(t.getMinX() < s.getMaxX() && s.getMinX() < t.getMaxX() && t.getMinY() < s.getMaxY() &&
                     s.getMinY() < t.getMaxY())
            << "the title bar (" << t.getMinX() << ", " << t.getMinY() << ") lies over the award slot";
    }
}

TEST_F(GiftPacks, TheSelectedExpressIsTheSameOfferOnItsOwnMessages) {
    UIManager::instance().showWindow("JingxuansudiWin");
    auto win = windowOf<ListOfferWin>("JingxuansudiWin");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(sentSettled(151).back(), (SentFrame{151, 253, {}}));
    deliver(151, 253, packs({{1, 1, 10}}).bytes());
    settle();
    ASSERT_EQ(win->rowCount(), 1u);
    gold(10);
    forget();
    testsupport::tap(*engine::seekWidgetByName(win->row(0).get(), "btn_buy"));
    // The same window class serves both offers, and the message numbers come with the offer: here
    // 253 lists and 252 buys under 151, where the other uses 85 and 86 under 175.
    EXPECT_EQ(sentSettled(151).back(), (SentFrame{151, 252, {1}}));
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("title")->getString(), "精选速递");
}

TEST_F(GiftPacks, TheGodGiftButtonWaitsForAReceivedFlagOfNought) {
    hudUp();
    // The activity countdown runs on the synced game clock.
    GameModel::instance().setServerTime(GameModel::instance().getServerTimeStamp());
    RoleInfoModel::instance().init();
    const int open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siGodBigGift).value_or(0);
    heroLevel(open);
    running(GodBigGiftModel::kActivityId);
    heroLevel(open + 1);
    auto& m = GodBigGiftModel::instance();
    EXPECT_FALSE(m.button().held()) << "no flag yet";
    // The getter gives 0 before a flag has come as well as after a flag of 0, so it cannot tell
    // the two apart. The button needs to know that a flag was received.
    EXPECT_EQ(m.getBuyFlag(), 0);
    deliver(151, 86, Body().u8(0).bytes());
    settle();
    heroLevel(open + 2);
    ASSERT_TRUE(m.button().held());
    testsupport::tap(*m.button().widget());
    auto win = windowOf<GodBigGiftWin>(GodBigGiftModel::kWindowName);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(sentSettled(151).back(), (SentFrame{151, 86, {}}));
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("costTxt")->getString(), "1888");
    EXPECT_EQ(win->names().size(), 7u) << "seven rewards, three empty cells";
    forget();
    testsupport::tap(*win->seekWidgetByName("btn_buy"));
    // The tap opens a confirmation and does not buy. The newest popup is last in the list, and the
    // purchase frame leaves when its OK is clicked.
    auto box = Popup::openPopups().back();
    EXPECT_EQ(box->content(), "是否花费1888元宝购买神装大礼包");
    box->clickOk();
    EXPECT_EQ(sentSettled(151).back(), (SentFrame{151, 85, {}}));
    // A flag other than 0 completes the purchase: the HUD button goes, the open window turns to
    // bought and the award window appears. The countdown goes on regardless, as the activity
    // itself has not ended.
    deliver(151, 86, Body().u8(2).bytes());
    settle();
    EXPECT_FALSE(m.button().held());
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("btn_buy")->getTitleText(), "已购买");
    EXPECT_NE(UIManager::instance().find_window(winnames::GiftAwardWin), nullptr);
    EXPECT_TRUE(m.countdownRuns());
}

TEST_F(GiftPacks, ATableWithoutAPriceReads9999) {
    useTestTables(GodBigGiftModel::kTableFile, R"([{"conf": [{"rewards": []}]}])");
    // The replaced table takes effect once it is reloaded, since SetUp has already loaded the
    // shipped one. A missing price gives 9999 and a missing gold type gives 3, while the empty
    // reward list stays empty.
    GodBigGiftModel::reloadTable();
    EXPECT_EQ(GodBigGiftModel::getConsumeGold(), 9999);
    EXPECT_EQ(GodBigGiftModel::getConsumeGoldType(), 3);
    EXPECT_TRUE(GodBigGiftModel::getAwardConf().empty());
}

}  // namespace
}  // namespace rechargetest
