// The welfare model: the server-open day and the server-opening buttons, the
// sign, month-box, online, level and seven-day predicates, the online timer,
// the award sound, the offline records, the boss-gift lists and the reset.
#include <gtest/gtest.h>

#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/fuli/config/FuLiConfig.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/YunYingModel.h"
#include "tests/fuli/FuliTest.h"

namespace {

using fulitest::Body;
using Fuli = fulitest::Fuli;

// No value means that the server has not named a day yet, which callers can tell apart from any
// real day. The reset has to return to that state and not to zero.
TEST_F(Fuli, TheOpenDayIsNoneBeforeTheFirstValueAndAfterTheReset) {
    EXPECT_EQ(model().getServerOpenDay(), std::nullopt);
    model().setServerOpenDay(3);
    EXPECT_EQ(model().getServerOpenDay(), std::optional<int>(3));
    model().fini();
    EXPECT_EQ(model().getServerOpenDay(), std::nullopt);
}

// Day 7 still belongs to the opening week and day 8 is the first past it, so the test stands on
// both sides of the limit.
TEST_F(Fuli, APastOpeningWeekTakesTheOpeningButtonsOffTheHudOnEveryCall) {
    using Keys = OperationalActivitiesConfig;
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    // Puts both buttons on the HUD and stores them in their models. Removal must undo both halves,
    // or a model would keep an icon that the HUD no longer has.
    auto addBoth = [&] {
        YunYingModel::instance()._menuIcon = MainPanel::addSecondRowMenu(Keys::OPENSERVER_ACTIVITY, "开服活动");
        OpenServerActivityModel::instance()._menuIcon = MainPanel::addSecondRowMenu(Keys::OPENSERVER_RANK, "开服冲榜");
    };
    addBoth();
    model().setServerOpenDay(7);
    EXPECT_TRUE(hud->findSecondRowBtn(Keys::OPENSERVER_ACTIVITY));
    EXPECT_TRUE(hud->findSecondRowBtn(Keys::OPENSERVER_RANK));
    EXPECT_NE(YunYingModel::instance()._menuIcon, nullptr);

    // The sign state carries the day without the removal.
    signState(2, 0, 0, 8);
    EXPECT_EQ(model().getServerOpenDay(), std::optional<int>(8));
    EXPECT_TRUE(hud->findSecondRowBtn(Keys::OPENSERVER_ACTIVITY));

    // The sign state has already stored 8, so this call changes no value and must remove the
    // buttons all the same.
    model().setServerOpenDay(8);
    EXPECT_FALSE(hud->findSecondRowBtn(Keys::OPENSERVER_ACTIVITY));
    EXPECT_FALSE(hud->findSecondRowBtn(Keys::OPENSERVER_RANK));
    EXPECT_EQ(YunYingModel::instance()._menuIcon, nullptr);
    EXPECT_EQ(OpenServerActivityModel::instance()._menuIcon, nullptr);
    // The buttons are put back to show that the removal is no one-time step: a later call with day
    // 9 takes them off again.
    addBoth();
    model().setServerOpenDay(9);
    EXPECT_FALSE(hud->findSecondRowBtn(Keys::OPENSERVER_RANK));
    EXPECT_EQ(OpenServerActivityModel::instance()._menuIcon, nullptr);
}

TEST_F(Fuli, TheServerTimeReplyHandsItsThirdFieldToTheWelfareModel) {
    // The reply on system 26 is handled by the mail model, which passes the day on. The four
    // fields hold 12 only in third place, so reading a neighbour would fail.
    MailModel::instance().registerProtocol();
    send(26, 8, Body().i32(86400).i32(0).i32(12).i32(0));
    EXPECT_EQ(model().getServerOpenDay(), std::optional<int>(12));
}

TEST_F(Fuli, TheVipSecondSignNeedsTheDaysVipLevel) {
    // Day 10 of the shipped sign-in table doubles from VIP 3.
    ASSERT_EQ(FuLiConfig::getAllSignConf().size(), 28u);
    // The table counts from zero, so index 9 is day 10.
    ASSERT_EQ(FuLiConfig::getAllSignConf()[9].vip, 3);
    EXPECT_FALSE(model().isCanSign().can) << "no sign state yet";
    // The second argument is today's state: 0 not signed, 1 signed once, 2 nothing left. In state
    // 1 the slot is the day already signed (10), as the VIP signs it a second time.
    signState(10, 1, 0, 10);
    VIPModel::instance().setVIPLevel(3);
    EXPECT_TRUE(model().isCanSign().can);
    EXPECT_EQ(model().isCanSign().slot, 10);
    VIPModel::instance().setVIPLevel(2);
    EXPECT_FALSE(model().isCanSign().can);
    signState(0, 1, 0, 10);
    VIPModel::instance().setVIPLevel(9);
    EXPECT_FALSE(model().isCanSign().can) << "no day signed, no second sign";
    signState(4, 0, 0, 10);
    // Not signed today after four signed days, so the slot is the next one, 4 + 1 = 5, and no VIP
    // level is needed.
    EXPECT_EQ(model().isCanSign().slot, 5);
    signState(4, 2, 0, 10);
    EXPECT_FALSE(model().isCanSign().can);
}

TEST_F(Fuli, MonthBoxProgressFollowsTheBoxDays) {
    // percent is the progress from the last reached box to the next, and has no value once there
    // is no next box.
    struct Case {
        int signDay;
        int reached;
        std::optional<double> percent;
    };
    // The first box is at 3 days, so 2 days give 2/3 of the way. At 3 it is reached and progress
    // restarts at 0. On day 10 two boxes are reached, and 3 of the 7 days between day 7 and day 14
    // are done.
    for (const Case& c : {Case{0, 0, 0.0}, Case{2, 0, 200.0 / 3}, Case{3, 1, 0.0}, Case{10, 2, 300.0 / 7},
                          Case{28, 5, std::nullopt}}) {
        SCOPED_TRACE(c.signDay);
        const auto p = FuLiConfig::getMonthRewardByDay(c.signDay);
        EXPECT_EQ(p.reached, c.reached);
        ASSERT_EQ(p.percent.has_value(), c.percent.has_value());
        if (c.percent) {
            EXPECT_DOUBLE_EQ(*p.percent, *c.percent);
        }
    }
    EXPECT_FALSE(model().isCanGetSignAward());
    // Bit 0 is box 1. Seven days reach boxes 1 and 2, so 0b01 leaves box 2 to claim and 0b11
    // leaves nothing.
    signState(7, 2, 0b01, 7);
    EXPECT_TRUE(model().isCanGetSignAward()) << "box 2 (7 days) unclaimed";
    signState(7, 2, 0b11, 7);
    EXPECT_FALSE(model().isCanGetSignAward());
}

// The second message replaces both the time and the timer. Three seconds later the value is 500 +
// 3 = 503; a first timer still running would have added its own seconds.
TEST_F(Fuli, TwoOnlineTimesLeaveOneTimerCountingFromTheSecond) {
    onlineTime(100, 0);
    onlineTime(500, 0);
    EXPECT_TRUE(model().onlineTimerRunning());
    pass(3.0f);
    ASSERT_TRUE(model().getOnlineData());
    EXPECT_EQ(model().getOnlineData()->seconds, 503);
    model().fini();
    // Time goes on after the reset to show that no leftover tick brings the data back.
    pass(2.0f);
    EXPECT_FALSE(model().getOnlineData());
    EXPECT_FALSE(model().onlineTimerRunning());
}

TEST_F(Fuli, AnUnclaimedOnlineAwardPastItsTimeLightsTheHudDotAtTheNextTick) {
    // 10 minutes is the first row; claimed, it lights nothing.
    onlineTime(700, 0b1);
    pass(1.25f);
    EXPECT_FALSE(hudDot());
    onlineTime(700, 0);
    EXPECT_FALSE(hudDot()) << "the hall is closed: the reply does not light it";
    pass(1.25f);
    EXPECT_TRUE(hudDot());
    EXPECT_EQ(hall(), nullptr);
}

TEST_F(Fuli, LevelAndSevenDayPredicatesReadTheirBits) {
    hero()->setLevel(25);
    // The level is past two rows, yet nothing is offered until the server has sent the claim bits.
    EXPECT_FALSE(model().isCanGetLevelAward());
    send(150, 4, Body().i32(0b11));  // levels 10 and 20 claimed
    EXPECT_FALSE(model().isCanGetLevelAward());
    hero()->setLevel(30);
    EXPECT_TRUE(model().isCanGetLevelAward());
    send(150, 6, Body().i32(3).i32(0b111));
    EXPECT_FALSE(model().isCanGetSevenDay());
    // The same three bits are used with day 4 instead of day 3, so only the new day's award is
    // open.
    send(150, 6, Body().i32(4).i32(0b111));
    EXPECT_TRUE(model().isCanGetSevenDay());
    const auto flags = model().checkShowRedPoint();
    EXPECT_TRUE(flags.at(FuliModel::kTabLevel));
    EXPECT_TRUE(flags.at(FuliModel::kTabSeven));
    EXPECT_FALSE(flags.at(FuliModel::kTabBoss));
    // Tab 5 must be absent from the map, not merely false.
    EXPECT_FALSE(flags.contains(5));
    EXPECT_TRUE(hudDot());
}

TEST_F(Fuli, AClaimSoundsOnceAtItsFirstAnswerAndSigningNever) {
    model().requestSign();
    signState(1, 1, 0, 1);
    EXPECT_EQ(awardSounds(), 0);
    model().requestOnlineAward(1);
    // The online claim arms the sound and the first answer uses it up, whatever it says. The level
    // message that follows finds nothing armed.
    send(150, 3, Body().u8(0));  // even a refusal
    EXPECT_EQ(awardSounds(), 1);
    send(150, 4, Body().i32(0));
    EXPECT_EQ(awardSounds(), 1);
    const auto sent = capture->sentOf(150, 3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().u8(1).bytes());
}

TEST_F(Fuli, AMonthBoxClaimsAnswerClosesItsWindowAndSoundsOnce) {
    signState(3, 2, 0, 3);
    auto box = std::dynamic_pointer_cast<BoxTipsWin>(UIManager::instance().showWindow(BoxTipsViews::kWindowName));
    ASSERT_NE(box, nullptr);
    box->setData(3, 1, 2);
    box->onGetClick();
    EXPECT_EQ(capture->bytesOf(150, 7), std::vector<int>{1});
    // Bit 0 now marks the box as claimed. This answer closes the window and plays the sound; the
    // identical state sent again must do neither.
    signState(3, 2, 0b1, 3);
    EXPECT_EQ(UIManager::instance().find_window(BoxTipsViews::kWindowName), nullptr);
    EXPECT_EQ(awardSounds(), 1);
    signState(3, 2, 0b1, 3);
    EXPECT_EQ(awardSounds(), 1);
}

TEST_F(Fuli, TheOfflineResultKeepsTheTimeLeftAndFailsWholeOnAForgedCount) {
    send(26, 119, Body().i32(3700).u8(1));
    // A count of zero items gives a list that is present but empty. The time left came with
    // message 119 and must survive this one.
    send(26, 120, Body().i32(5000).i32(40).i32(42).i32(59).i32(0).u32(300).i32(2));
    const auto& info = model().getOfflineInfo();
    ASSERT_TRUE(info.itemInfo);
    EXPECT_TRUE(info.itemInfo->empty());
    EXPECT_EQ(info.leftTime, std::optional<int>(3700));
    EXPECT_EQ(info.isEnabled, std::optional<int>(1));
    EXPECT_EQ(info.newlv, std::optional<int>(42));
    send(26, 120, Body().i32(1).i32(1).i32(1).i32(1).i32(2).i32(39000).i32(3).i32(50007).i32(1).u32(0).i32(0));
    ASSERT_EQ(model().getOfflineInfo().itemInfo->size(), 2u);
    EXPECT_EQ(model().getOfflineInfo().itemInfo->at(1), (FuliModel::OfflineItem{50007, 1}));
    // A count the bytes cannot hold: the message fails, the record stays.
    send(26, 120, Body().i32(9).i32(9).i32(9).i32(9).i32(100000).i32(1).i32(1));
    EXPECT_EQ(model().getOfflineInfo().exp, std::optional<int>(1));
    model().fini();
    EXPECT_FALSE(model().getOfflineInfo().leftTime);
}

TEST_F(Fuli, BossGiftListsSetTheCategoryFlagsAndTheLookups) {
    auto& boss = shouLingLiBaoModel::instance();
    EXPECT_EQ(boss.getLiBaoState(1, 1, 1), 0);
    EXPECT_FALSE(boss.getLiBaoRedByCeng(1, 1));
    // Tower: gift 1 of floor 1 claimed, gift 2 claimable; altar empty; field boss 2 claimable.
    send(150, 10, Body().u8(2).i8(1).u8(2).u8(1).i8(2).u8(1).u8(1).u8(0).u8(1).i8(2).u8(1));
    EXPECT_EQ(boss.getLiBaoState(1, 1, 1), 2);
    EXPECT_EQ(boss.getLiBaoState(1, 1, 2), 1);
    EXPECT_TRUE(boss.getLiBaoRedByCeng(1, 1));
    EXPECT_FALSE(boss.getLiBaoRedByCeng(2, 1));
    EXPECT_TRUE(boss.getLiBaoRedByCeng(3, 2));
    EXPECT_TRUE(boss.getShouLingRed());
    EXPECT_TRUE(hudDot());
    send(150, 10, Body().u8(0).u8(0).u8(0));
    EXPECT_FALSE(boss.getShouLingRed());
    EXPECT_FALSE(hudDot());
    // A forged count fails the whole message.
    send(150, 10, Body().u8(200).i8(1).u8(1).u8(1));
    EXPECT_FALSE(boss.getShouLingRed());
    model().requestSign();
    boss.requestGetShoulingLiBaoByIndex(1, 3);
    EXPECT_EQ(capture->sentOf(150, 11).back().body, Body().u8(1).u8(3).bytes());
}

TEST_F(Fuli, OpeningTheOfflinePageNeedsTheFeature) {
    offlineOpen(false);
    model().openGuaJiWin();
    EXPECT_EQ(hall(), nullptr);
    offlineOpen(true);
    send(26, 120, Body().i32(5000).i32(40).i32(42).i32(3600).i32(0).u32(300).i32(2));
    model().openGuaJiWin();
    auto win = hall();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->tabs().currentId(), FuliModel::kTabOffline);
    // Pages are built when they are needed: going to the offline tab builds the sign-in page on
    // the way but leaves page 2 unbuilt.
    EXPECT_NE(win->tabs().page(1), nullptr) << "the sign-in page is built first";
    EXPECT_EQ(win->tabs().page(2), nullptr);
}

// The page opens by itself only to show a hang-up that happened: a new
// role has no offline result, and a result of no time spent shows nothing.
TEST_F(Fuli, WithoutOfflineTimeTheOfflinePageDoesNotOpen) {
    offlineOpen(true);
    model().openGuaJiWin();
    EXPECT_EQ(hall(), nullptr) << "no offline result";
    // The fourth field is the time spent, 3600 in the test above and 0 here.
    send(26, 120, Body().i32(0).i32(1).i32(1).i32(0).i32(0).u32(0).i32(0));
    model().openGuaJiWin();
    EXPECT_EQ(hall(), nullptr) << "no time spent";
    send(26, 119, Body().i32(3600).u8(1));
    model().openGuaJiWin();
    EXPECT_EQ(hall(), nullptr) << "the time left is no hang-up";
}

}  // namespace
