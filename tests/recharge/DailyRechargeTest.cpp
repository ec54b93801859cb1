// The daily cumulative recharge: the tier list with its rows, the tab
// captions, the selection rule kept across lists, the claim button by flag,
// the day's total and the countdown to the server's midnight.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "tests/recharge/RechargeTest.h"

namespace rechargetest {
namespace {

// Drives the daily recharge window through messages and taps, then checks what it shows and sends.
// Opening the window sends 175, 55; the fixture answers with a list under the same pair and lets
// frames pass before widgets are read. In a list, flag 0 means not reached, 1 claimable and 2
// claimed. Tiers are numbered from one in the selection and in claims, while tabs() counts from
// zero. Clock, activities and totals live in singletons that the window reads, so a test sets them
// before it opens the window.
class DailyRecharge : public RechargeTest {
protected:
    // Tiers: their flags, then per tier its needs and one reward of item 50000.
    void tiers(const std::vector<int>& flags, const std::vector<std::int32_t>& needs) {
        // Flags and rows carry separate counts, so a test can send more of one than of the other.
        Body b;
        b.u8(static_cast<std::uint8_t>(flags.size()));
        for (int f : flags) b.u8(static_cast<std::uint8_t>(f));
        b.u8(static_cast<std::uint8_t>(needs.size()));
        for (auto n : needs) {
            b.i8(1);
            award(b, 50000, 10);
            b.i32(n);
        }
        deliver(175, 55, b.bytes());
        pumpOnce();
    }
    void pumpOnce() {
        // The probe message goes in behind the list, and the twenty frames give the window time to
        // rebuild its tabs before a test looks at them.
        deliver(controltest::kProbeSys, 1);
        testsupport::pumpFrames(20);
    }
    std::shared_ptr<DailyRechargeWin> openWin() {
        UIManager::instance().showWindow(DailyRechargeModel::kWindowName);
        return windowOf<DailyRechargeWin>(DailyRechargeModel::kWindowName);
    }
    static std::string getTitle(const DailyRechargeWin& w) {
        return w.seekWidgetByName<engine::Button>("btn_get")->getTitleText();
    }
    static std::string caption(const DailyRechargeWin& w, std::size_t i) {
        return engine::seekWidgetByName<engine::Text>(w.tabs()[i].get(), "showText")->getString();
    }
};

TEST_F(DailyRecharge, CaptionsCountTenThousandsThousandsHundredsAndIngots) {
    // The largest unit that fits is used and the rest is cut off, not rounded: 15000 reads 1
    // ten-thousand, 2500 reads 2 thousands, 999 reads 9 hundreds. Below 100 the plain number
    // stands, zero included.
    struct Case {
        std::int32_t amount;
        const char* caption;
    } cases[] = {{15000, "累充  1万元宝"}, {10000, "累充  1万元宝"}, {2500, "累充  2千元宝"},
                 {999, "累充  9百元宝"},   {100, "累充  1百元宝"},   {99, "累充  99元宝"}, {0, "累充  0元宝"}};
    for (const auto& c : cases) EXPECT_EQ(DailyRechargeWin::tabCaption(c.amount), c.caption) << c.amount;
}

TEST_F(DailyRecharge, TheWindowAsksListsTheTiersAndSelectsByTheRule) {
    GameModel::instance().setServerTime(GameModel::instance().getServerTimeStamp());
    running(DailyRechargeModel::kActivityId);
    auto win = openWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(sentSettled(175).back(), (SentFrame{175, 55, {}}));
    tiers({2, 0, 1, 0}, {15000, 2500, 100, 99});
    ASSERT_EQ(win->tabs().size(), 4u);
    EXPECT_EQ(caption(*win, 0), "累充  1万元宝");
    EXPECT_EQ(caption(*win, 1), "累充  2千元宝");
    EXPECT_EQ(caption(*win, 2), "累充  1百元宝");
    EXPECT_EQ(caption(*win, 3), "累充  99元宝");
    EXPECT_EQ(win->selectedIndex(), 3) << "the first claimable tier";
    EXPECT_EQ(getTitle(*win), "立即领取");
    EXPECT_EQ(win->rewardSlots().size(), 1u);
    forget();
    testsupport::tap(*win->seekWidgetByName("btn_get"));
    // The claim carries the tier number 3, not the tab's position 2.
    EXPECT_EQ(sentSettled(175).back(), (SentFrame{175, 56, {3}}));
    // The list after the claim keeps tier 3 selected.
    tiers({2, 0, 2, 1}, {15000, 2500, 100, 99});
    // Tier 4 is now the claimable one, so choosing afresh would give 4. A selection already made
    // outranks the rule when a new list arrives.
    EXPECT_EQ(win->selectedIndex(), 3);
    EXPECT_EQ(getTitle(*win), "已 领 取");
    EXPECT_FALSE(win->seekWidgetByName<engine::Button>("btn_get")->isEnabled());
    // Picking a tier not reached.
    testsupport::tap(*engine::seekWidgetByName(win->tabs()[1].get(), "btn"));
    // The tab at position 1 is tier 2, whose flag is 0.
    EXPECT_EQ(win->selectedIndex(), 2);
    EXPECT_EQ(getTitle(*win), "不可领取");
    forget();
    testsupport::tap(*win->seekWidgetByName("btn_get"));
    EXPECT_TRUE(sentSettled(175).empty()) << "no claim for a tier not reached";
}

// The choice falls through three steps: the first flag 1, else the first flag 0, else tier 1.
// Flags 2, 0, 0 therefore give tier 2, and 2, 2, 2 give tier 1.
TEST_F(DailyRecharge, WithNothingClaimableTheFirstNotReachedAndWithAllClaimedTierOne) {
    auto win = openWin();
    ASSERT_NE(win, nullptr);
    tiers({2, 0, 0}, {60, 300, 980});
    EXPECT_EQ(win->selectedIndex(), 2);
    // A fresh window is needed here: an open one would hold on to tier 2 when the next list
    // arrives, and the last step of the rule would not be seen.
    UIManager::instance().closeWindow(DailyRechargeModel::kWindowName);
    win = openWin();
    tiers({2, 2, 2}, {60, 300, 980});
    EXPECT_EQ(win->selectedIndex(), 1);
    EXPECT_FALSE(win->tabs()[0]->getNoticeVisibleState());
}

// The flags decide how many tabs there are. Two flags with one row give two tabs, the second with
// a need of 0; one flag with three rows gives one tab.
TEST_F(DailyRecharge, ARowWithoutATierIsDroppedAndATierWithoutARowHasNoRewards) {
    auto win = openWin();
    tiers({1, 1}, {60});
    ASSERT_EQ(win->tabs().size(), 2u);
    EXPECT_EQ(caption(*win, 1), "累充  0元宝");
    tiers({1}, {60, 300, 980});
    EXPECT_EQ(win->tabs().size(), 1u);
}

TEST_F(DailyRecharge, AtTheServersMidnightTheCountdownReads24Hours) {
    // Midnight of the server date.
    const double now = GameModel::instance().getServerTimeStamp();
    const auto day = Utils::format_time_to_info(now);
    // Taking off the hours, minutes and seconds gives the day's start, and 86400 more gives the
    // next midnight. At 14:30:15 that is now - 52215 + 86400, or 34185 seconds ahead.
    const double midnight = now - day.hour * 3600 - day.min * 60 - day.sec + 86400;
    GameModel::instance().setServerTime(midnight);
    // The 100 seconds over three days keep the day count at 3 after the clock has moved on. They
    // also show that the clock part runs to midnight, since the activity's own remainder would
    // read 00:01:40.
    running(DailyRechargeModel::kActivityId, 1, -3600, 3 * 86400 + 100);
    YunYingModel::instance().setTodayTotalCharge(2500);
    auto win = openWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("activtyTime")->getString(), "剩余时间：3天 24:00:00");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("allChargeText")->getString(), "2500");
    // Slightly more than a second, so that one whole tick has surely passed. The full day shown as
    // 24:00:00 then drops to 23:59:59.
    run(1.05f);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("activtyTime")->getString(), "剩余时间：3天 23:59:59");
}

TEST_F(DailyRecharge, TheButtonNeedsTheActivityAndTheFeature) {
    hudUp();
    RoleInfoModel::instance().init();
    const int open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siHunDunMiBao).value_or(0);
    // Starting two levels short makes both later calls real level-ups, one with the activity
    // running but the feature still closed, and one that opens it.
    heroLevel(open - 2);
    running(DailyRechargeModel::kActivityId);
    heroLevel(open - 1);
    EXPECT_FALSE(DailyRechargeModel::instance().button().held());
    heroLevel(open);
    ASSERT_TRUE(DailyRechargeModel::instance().button().held());
    EXPECT_FALSE(DailyRechargeModel::instance().button().widget()->getNoticeVisibleState());
    testsupport::tap(*DailyRechargeModel::instance().button().widget());
    EXPECT_NE(windowOf<DailyRechargeWin>(DailyRechargeModel::kWindowName), nullptr);
}

}  // namespace
}  // namespace rechargetest
