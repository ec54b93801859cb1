// The exchange pavilion, the gold return and the recharge gift tiers: their
// open tests on the record and the feature, the replies that open or only
// refresh their windows, the lists and texts, the countdowns, and the end of
// each with its activity.
#include <gtest/gtest.h>

#include "common/helpers/ReadableColour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/caishenjubao/config/caishenjubaoConf.h"
#include "gamecore/systems/caishenjubao/model/caiShenJuBaoModel.h"
#include "gamecore/systems/caishenjubao/view/caiShenJuBao.h"
#include "gamecore/systems/chongzhihaoli/config/RechargeGiftConf.h"
#include "gamecore/systems/chongzhihaoli/model/chongZhiHLModel.h"
#include "gamecore/systems/chongzhihaoli/view/chongZhiHaoLi.h"
#include "gamecore/systems/jubaoge/model/juBaoGeModel.h"
#include "gamecore/systems/jubaoge/view/juBaoGe.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "tests/recharge/RechargeTest.h"

namespace rechargetest {
namespace {

// Covers three features that share one pattern: an activity record makes the feature available, a
// request is sent, and the reply fills its window. The helpers build those replies byte by byte,
// so each must keep the field order and widths that the client's decoders read.
class Promotions : public RechargeTest {
protected:
    void SetUp() override {
        RechargeTest::SetUp();
        for (const char* folder : {"res/ui/jubaoge", "res/ui/csd/jubaoge", "res/ui/caishenjubao", "res/ui/csd/caishenjubao",
                                   "res/ui/chongzhihaoli"}) {
            useShippedLayouts(folder);
        }
        juBaoGeModel::instance().fini();
        caiShenJuBaoModel::instance().fini();
        chongZhiHLModel::instance().fini();
        // The mark of the first sight is kept in the stored preferences, which the model's reset
        // does not cover. Left behind, it would keep the gold return's notice dot dark in a test
        // that expects it.
        sharedUserDefault().deleteValueForKey(caiShenJuBaoModel::kFirstTimeKey);
    }
    void TearDown() override {
        // The activities are ended before the models are reset, so that no record is still running
        // when the next test starts.
        for (int id : {juBaoGeModel::kActivityId, caiShenJuBaoModel::kActivityId, chongZhiHLModel::kActivityId}) {
            yunyingtimemodel::instance().setRunning(id, false);
        }
        juBaoGeModel::instance().fini();
        caiShenJuBaoModel::instance().fini();
        chongZhiHLModel::instance().fini();
        ItemModel::instance().clear();
        sharedUserDefault().deleteValueForKey(caiShenJuBaoModel::kFirstTimeKey);
        RechargeTest::TearDown();
    }
    // Needed only by the tests of buttons and level changes. The others open their windows by name
    // or by a request and run without the HUD.
    void hud() {
        hudUp();
        RoleInfoModel::instance().init();
    }
    // Lets a delivered message take effect: a probe follows it and twenty frames run, after which
    // windows and texts can be read.
    void settle() {
        deliver(controltest::kProbeSys, 1);
        testsupport::pumpFrames(20);
    }
    // Pavilion rows: per row its cost counts (item 50000 + k), one reward (item 10100) and its count.
    void rows(const std::vector<int>& costs, const std::vector<int>& counts) {
        Body b;
        b.u8(static_cast<std::uint8_t>(counts.size()));
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // A `costs` list shorter than `counts` is allowed: the rows beyond its end get one
            // cost.
            const int c = i < costs.size() ? costs[i] : 1;
            b.i8(static_cast<std::int8_t>(c));
            for (int k = 0; k < c; ++k) award(b, 50000 + k, 5);
            b.i8(1);
            award(b, 10100, 1);
            b.i16(static_cast<std::int16_t>(counts[i]));
        }
        deliver(151, 144, b.bytes());
        settle();
    }
    // Sends only the exchanges left, one number per row in the server's order and not in the order
    // shown. The rows themselves must have arrived before.
    void counts(const std::vector<int>& left) {
        Body b;
        b.u8(static_cast<std::uint8_t>(left.size()));
        for (int n : left) b.i16(static_cast<std::int16_t>(n));
        deliver(151, 145, b.bytes());
        settle();
    }
    // Gold-return state: day, total, entries (day, state), first-stage end offset.
    void gold(int day, std::int32_t total, const std::vector<int>& states, double endIn = 3600) {
        Body b;
        b.i32(day).i32(total).i32(static_cast<std::int32_t>(states.size()));
        for (std::size_t i = 0; i < states.size(); ++i) b.i32(static_cast<std::int32_t>(i) + 2).u8(static_cast<std::uint8_t>(states[i]));
        // The end is sent as an absolute time, so it is built from the client's view of the server
        // clock, the clock its countdown has to agree with.
        b.i32(static_cast<std::int32_t>(GameModel::instance().getServerTimeStamp() + endIn));
        deliver(151, 158, b.bytes());
        settle();
    }
    // Each pair is a tier and how often it was reached. An empty list is a valid reply and sends
    // just the zero count.
    void gifts(const std::vector<std::pair<int, int>>& entries) {
        Body b;
        b.u8(static_cast<std::uint8_t>(entries.size()));
        for (auto [tier, count] : entries) b.u8(static_cast<std::uint8_t>(tier)).i32(count);
        deliver(151, 184, b.bytes());
        settle();
    }
    // A missing widget gives an empty text, so a wrong name shows up as a failed comparison with
    // the expected text.
    static std::string textOf(const engine::WidgetPtr& root, const char* name) {
        auto t = engine::seekWidgetByName<engine::Text>(root.get(), name);
        return t ? t->getString() : "";
    }
};

// ---- the pavilion ----

TEST_F(Promotions, PavilionRowsWithExchangesLeftComeFirst) {
    running(juBaoGeModel::kActivityId);
    UIManager::instance().showWindow(juBaoGeModel::kWindowName);
    auto win = windowOf<juBaoGe>(juBaoGeModel::kWindowName);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rowCount(), 0u) << "the first opening shows no rows";
    // The window asks for the rows first and for the counts second. Only the last two frames are
    // compared, as others may have gone out before them.
    const auto sent = sentSettled(151);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2], (SentFrame{151, 144, {}}));
    EXPECT_EQ(sent.back(), (SentFrame{151, 145, {}}));
    counts({9, 9, 9, 9});
    EXPECT_EQ(win->rowCount(), 0u) << "counts before the rows of the same opening draw nothing";
    // Rows 2 and 4 have 3 and 1 exchanges left and move ahead of rows 1 and 3, which have none.
    // The expected order is therefore 2, 4, 1, 3.
    rows({1, 3, 1, 2}, {0, 3, 0, 1});
    ASSERT_EQ(win->rowCount(), 4u);
    const auto list = juBaoGeModel::instance().getExchangeDataList();
    ASSERT_TRUE(list);
    std::vector<int> order;
    // `index` keeps the row's number in the message, counted from 1, whatever place the sorting
    // gives it.
    for (const auto& e : *list) order.push_back(e.index);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(textOf(win->row(0), "Text_cishu"), "可兑换次数：3");
    // Row 2 has three costs: two plus signs show.
    EXPECT_TRUE(engine::seekWidgetByName(win->row(0).get(), "Image_add1")->isVisible());
    EXPECT_TRUE(engine::seekWidgetByName(win->row(0).get(), "Image_add2")->isVisible());
    EXPECT_FALSE(engine::seekWidgetByName(win->row(0).get(), "Image_add3")->isVisible());
    // Shown row 2 is the message's row 1, the first of the rows with nothing left.
    EXPECT_FALSE(engine::seekWidgetByName(win->row(2).get(), "Image_add1")->isVisible()) << "one cost, no plus";
    // This row has no exchanges left, so its button must not take touches.
    auto dimmed = engine::seekWidgetByName(win->row(2).get(), "Button_duihuan");
    EXPECT_FALSE(dimmed->isTouchEnabled());
    forget();
    // The request carries the message's row number, 2, as four bytes with the lowest first, and
    // not the shown position 0. Sending the position would exchange another row's goods.
    testsupport::tap(*engine::seekWidgetByName(win->row(0).get(), "Button_duihuan"));
    EXPECT_EQ(sentSettled(151).back(), (SentFrame{151, 146, {2, 0, 0, 0}}));
    // Now that the rows are there, the counts alone refresh the text. The 2 is the second number
    // sent and lands on the first shown row, because that row has index 2.
    counts({0, 2, 0, 1});
    EXPECT_EQ(textOf(win->row(0), "Text_cishu"), "可兑换次数：2");
}

TEST_F(Promotions, TheCostSlotReadsTheBagsCountInRedWhenShort) {
    // The record asks for 5 of item 50000 and the bag holds none, hence "0/5" and the colour for a
    // shortage.
    auto slot = juBaoGe::createAwardslot(AwardRecord{0, 50000, 5, 1}, true);
    EXPECT_EQ(slot->getCountStringNode()->getString(), "0/5");
    // Red, lightened in its hue to read on the dark slot.
    EXPECT_EQ(slot->getCountStringNode()->getTextColor(),
              readable::onDark(engine::Color4B{255, 0, 0, 255}, slot->getCountStringNode()->getFontSize()));
}

TEST_F(Promotions, ThePavilionButtonFollowsTheRecordAndGoesWithIt) {
    hud();
    const int open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siJuBaoGe).value_or(0);
    // The level alone is not enough: without a running activity the button stays away. Starting
    // the activity afterwards adds it with no new level change.
    heroLevel(open);
    EXPECT_FALSE(juBaoGeModel::instance().button().held()) << "no record 70";
    running(juBaoGeModel::kActivityId);
    EXPECT_TRUE(juBaoGeModel::instance().button().held()) << "the activity's start runs the open test";
    testsupport::tap(*juBaoGeModel::instance().button().widget());
    EXPECT_NE(windowOf<juBaoGe>(juBaoGeModel::kWindowName), nullptr);
    // The end of the activity removes both the button and the window that the tap opened.
    yunyingtimemodel::instance().setRunning(juBaoGeModel::kActivityId, false);
    EXPECT_FALSE(juBaoGeModel::instance().button().held());
    EXPECT_EQ(windowOf<juBaoGe>(juBaoGeModel::kWindowName), nullptr);
}

// ---- the gold return ----

TEST_F(Promotions, GoldReturnAmountsAreWholeFloorsIn64Bits) {
    auto& m = caiShenJuBaoModel::instance();
    running(caiShenJuBaoModel::kActivityId);
    // The open test is run by hand, as there is no HUD here. It picks the configuration row, 1,
    // that the amounts are worked out from.
    m.checkJuBaoGeIsOpen();
    ASSERT_EQ(m.confIndex(), std::optional<int>(1));
    struct Case {
        std::int32_t total;
        std::int64_t amount;
    } cases[] = {{333, 49}, {2000, 300}, {2000000000, 300000000}, {0, 0}};
    for (const auto& c : cases) {
        gold(1, c.total, {0});
        EXPECT_EQ(m.amountOf(1), c.amount) << c.total;
    }
    // Six places, highest first, padded with zeros: 2000 becomes 0, 0, 2, 0, 0, 0.
    EXPECT_EQ(caiShenJuBao::digitsOf(2000), (std::vector<long long>{0, 0, 2, 0, 0, 0}));
    // A seventh digit has no place of its own, so the first place takes everything above the lower
    // five: 1234567 gives 12, then 3, 4, 5, 6, 7.
    EXPECT_EQ(caiShenJuBao::digitsOf(1234567), (std::vector<long long>{12, 3, 4, 5, 6, 7}));
    // The arguments are the entry and the current day. Entry n is due on day n + 1, so entry 3
    // names day 4 on days 1 and 2, says tomorrow on day 3, and is blank from day 4.
    EXPECT_EQ(caiShenJuBao::dayText(1, 1), "明天可领取");
    EXPECT_EQ(caiShenJuBao::dayText(1, 2), "");
    EXPECT_EQ(caiShenJuBao::dayText(3, 1), "第4天可领取");
    EXPECT_EQ(caiShenJuBao::dayText(3, 2), "第4天可领取");
    EXPECT_EQ(caiShenJuBao::dayText(3, 3), "明天可领取");
    EXPECT_EQ(caiShenJuBao::dayText(3, 4), "");
}

TEST_F(Promotions, TheButtonsReplyOpensTheWindowAndAZeroTotalOnDayTwoEndsTheEvent) {
    hud();
    running(caiShenJuBaoModel::kActivityId);
    // One level below and then the opening level itself, so that a real level change arrives at
    // the threshold and runs the open test.
    heroLevel(GameSysModel::instance().getSysOpenLevel(SystemIDS::siCaiShenJuBao).value_or(0) - 1);
    heroLevel(GameSysModel::instance().getSysOpenLevel(SystemIDS::siCaiShenJuBao).value_or(0));
    auto& m = caiShenJuBaoModel::instance();
    ASSERT_TRUE(m.button().held());
    EXPECT_TRUE(m.button().widget()->getNoticeVisibleState()) << "first sight shows the dot";
    gold(1, 2000, {0, 0});
    EXPECT_EQ(windowOf<caiShenJuBao>(caiShenJuBaoModel::kWindowName), nullptr) << "a reply not asked for opens nothing";
    // The tap sends the request and marks it as pending. That mark is what lets the next reply
    // open the window, unlike the identical message before it.
    testsupport::tap(*m.button().widget());
    EXPECT_EQ(sentSettled(151).back(), (SentFrame{151, 158, {}}));
    // On day 3 entry 1 is claimed, entry 2 claimable and entry 3 still ahead. The claimed one goes
    // to the end, giving 2, 3, 1.
    gold(3, 2000, {2, 1, 0});
    auto win = windowOf<caiShenJuBao>(caiShenJuBaoModel::kWindowName);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->order(), (std::vector<int>{2, 3, 1})) << "claimed entries last";
    // 15 percent of the total 2000.
    EXPECT_EQ(textOf(win->item(0), "Text_money"), "300元宝");
    // The total 2000 is shown in six places as 002000, so the third holds the 2.
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("money3")->getString(), "2");
    EXPECT_TRUE(m.button().widget()->getNoticeVisibleState()) << "an entry is claimable";
    // With entry 2 claimed as well, only a future entry is left. The first sight has been used up
    // by the tap, so nothing keeps the dot lit.
    gold(3, 2000, {2, 2, 0});
    EXPECT_FALSE(m.button().widget()->getNoticeVisibleState()) << "seen and nothing claimable";
    // Day 2 without a total: out of the event, and a later reply opens nothing.
    testsupport::tap(*m.button().widget());
    // The reply answers a pending request and still opens nothing, because a total of 0 on day 2
    // ends the event for this hero. Button, window and pending mark all go.
    gold(2, 0, {0});
    EXPECT_FALSE(m.button().held());
    EXPECT_EQ(windowOf<caiShenJuBao>(caiShenJuBaoModel::kWindowName), nullptr);
    EXPECT_FALSE(m.pending()) << "the pending ask goes with the event";
    heroLevel(GameSysModel::instance().getSysOpenLevel(SystemIDS::siCaiShenJuBao).value_or(0) + 1);
    EXPECT_FALSE(m.button().held()) << "level changes do not bring it back before a reset";
    // A total of 100 would be a normal state, but no request is pending any more, so the window
    // must stay closed.
    gold(1, 100, {0});
    EXPECT_EQ(windowOf<caiShenJuBao>(caiShenJuBaoModel::kWindowName), nullptr) << "the ask went with the event";
}

TEST_F(Promotions, TheClaimSendsTheEntrysDayOnlyWhenClaimableAndReached) {
    running(caiShenJuBaoModel::kActivityId);
    caiShenJuBaoModel::instance().checkJuBaoGeIsOpen();
    // Marks a request as pending without a button, which is needed for the reply to open the
    // window.
    caiShenJuBaoModel::instance().requestCaiShenData();
    // Both entries are sent as claimable, for days 2 and 3, while the current day is 2. Only the
    // comparison of the days can hold back the second one.
    gold(2, 2000, {1, 1});
    auto win = windowOf<caiShenJuBao>(caiShenJuBaoModel::kWindowName);
    ASSERT_NE(win, nullptr);
    forget();
    testsupport::tap(*engine::seekWidgetByName(win->item(1).get(), "Image_get"));
    EXPECT_TRUE(sentSettled(151).empty()) << "day 3's entry is still ahead";
    testsupport::tap(*engine::seekWidgetByName(win->item(0).get(), "Image_get"));
    // The claim carries the entry's day, 2, and not its number, 1, as four bytes with the lowest
    // first.
    EXPECT_EQ(sentSettled(151).back(), (SentFrame{151, 159, {2, 0, 0, 0}}));
}

TEST_F(Promotions, AFirstStageInThePastStartsInTheSecondStage) {
    // The activity started an hour ago and ends in 2 days and 5 hours. The spare hours keep the
    // remaining time at "2天" however long the test takes to get here.
    running(caiShenJuBaoModel::kActivityId, 1, -3600, 2 * 86400 + 5 * 3600);
    caiShenJuBaoModel::instance().checkJuBaoGeIsOpen();
    caiShenJuBaoModel::instance().requestCaiShenData();
    // The first stage ended ten seconds ago, so the window must start with the countdown to the
    // activity's end and never show the first stage.
    gold(2, 2000, {1}, -10);
    auto win = windowOf<caiShenJuBao>(caiShenJuBaoModel::kWindowName);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->secondStage());
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_time_des")->getString(), "离活动结束:");
    // Only the beginning of the text is compared, as the seconds after it depend on how fast the
    // test runs.
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_time")->getString().rfind("2天", 0), 0u);
}

// ---- the gift tiers ----

TEST_F(Promotions, GiftTiersShowTheOneTimeTextUntilTierOneIsReached) {
    running(chongZhiHLModel::kActivityId, 1, -3600, 3 * 86400 + 5 * 3600);
    auto& m = chongZhiHLModel::instance();
    m.checkChongZhiHLIsOpen();
    m.requestChongZhiHLData();
    // A reply without any tier opens the window, since a request is pending, and leaves every tier
    // unreached.
    gifts({});
    auto win = windowOf<chongZhiHaoLi>(chongZhiHLModel::kWindowName);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->shownTierText(1), "活动期间内首次达标额外领取50%元宝奖励（可领取一次）");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_money1")->getString(), "100~999");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_money3")->getString(), "5000以上");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_add_money")->getString(), "20%");
    EXPECT_FALSE(win->seekWidgetByName("Text_time")->isVisible()) << "blank for the first second";
    // Tier 1 is listed with a count of 0, which does not count as reached. The 4 for tier 2 must
    // not switch the texts either.
    gifts({{1, 0}, {2, 4}});
    EXPECT_EQ(win->shownTierText(1), "活动期间内首次达标额外领取50%元宝奖励（可领取一次）");
    EXPECT_TRUE(win->seekWidgetByName("Image_des_bg")->isVisible());
    // Tier 1 reached once uses up the one-time bonus: its text falls back to 10 percent and the
    // picture behind the one-time text is hidden. Tier 2 shows its regular text although this
    // reply does not list it.
    gifts({{1, 1}});
    EXPECT_EQ(win->shownTierText(1), "额外领取10%元宝奖励");
    EXPECT_FALSE(win->seekWidgetByName("Image_des_bg")->isVisible());
    EXPECT_EQ(win->shownTierText(2), "额外领取15%元宝奖励");
    // Long enough for one tick of the countdown. 3 days and 5 hours less one second gives the
    // "3天04:59:59" expected below.
    run(1.1f);
    EXPECT_TRUE(win->seekWidgetByName("Text_time")->isVisible());
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_time")->getString(), "3天04:59:59");
    // The way to the recharge window closes this one.
    testsupport::tap(*win->seekWidgetByName("Button_chongzhi"));
    EXPECT_EQ(windowOf<chongZhiHaoLi>(chongZhiHLModel::kWindowName), nullptr);
}

TEST_F(Promotions, ARecordWithoutItsVariantUsesRowOneAndTheEndTakesTheButton) {
    hud();
    // The record names variant 7, for which the gift table has no row. It started ten seconds ago
    // and runs for a week, so nothing but the variant is unusual about it.
    yunyingtimemodel::instance().setRunning(chongZhiHLModel::kActivityId, true, 7,
                                            GameModel::instance().getServerTimeStamp() + kWeek,
                                            GameModel::instance().getServerTimeStamp() - 10);
    heroLevel(GameSysModel::instance().getSysOpenLevel(SystemIDS::siChongZhiHaoLi).value_or(0) - 1);
    heroLevel(GameSysModel::instance().getSysOpenLevel(SystemIDS::siChongZhiHaoLi).value_or(0));
    auto& m = chongZhiHLModel::instance();
    ASSERT_TRUE(m.button().held());
    // The model keeps the record's own number although the table returns null for it, and the
    // button is there all the same. Code that looks up the row by this number has to expect null.
    EXPECT_EQ(m.confIndex(), 7);
    EXPECT_EQ(RechargeGiftConf::giftConf(7), nullptr);
    yunyingtimemodel::instance().setRunning(chongZhiHLModel::kActivityId, false);
    EXPECT_FALSE(m.button().held());
}

}  // namespace
}  // namespace rechargetest
