// The marriage tables and the marriage model over the loopback peer: the
// partner, banquet, bond, ring and red-point replies, replies shorter than
// the tables require, the couple trial's data, invitations and results, and
// the advert button's rule.
#include <gtest/gtest.h>

#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/marryrecord/model/MarryRecordModel.h"
#include "tests/marry/MarryTest.h"
#include "tests/support/BagItems.h"

namespace marrytest {
namespace {

// Works at two levels: the MarryTables cases query MarryConfig directly after a reload, while the
// Marry cases push a packed reply through send() and then read the MarryModel singleton. State
// carries over from one reply to the next inside a test, so the order of the sends is part of what
// is checked; the fixture resets it between tests. Where a result shows on screen, the test finds
// the window that the reply opened and reads its widgets. Frame timers are moved with pass() and
// the invitation throttle with wall, which are separate clocks.
TEST(MarryTables, BondGradesFollowTheThresholds) {
    MarryConfig::reload();
    ASSERT_EQ(MarryConfig::getMaxQungYuanLevel(), 3);
    // The pairs stand on both sides of each threshold (9 and 10, 49 and 50, 199 and 200), so a
    // strict comparison in place of an inclusive one fails. 500 stays at 3, the maximum asserted
    // above.
    for (const auto& [friendLy, grade] : {std::pair{0, 0}, {9, 0}, {10, 1}, {49, 1}, {50, 2}, {199, 2}, {200, 3}, {500, 3}}) {
        EXPECT_EQ(MarryConfig::getQingYuanGradeByFriendLy(friendLy), grade) << friendLy;
    }
}

TEST(MarryTables, BanquetGradesByTastingsAndTheOtherAccessors) {
    MarryConfig::reload();
    // Unlike the bond grades, these start at 1: 0, 5 and 7 tastings all give grade 1, 8 opens
    // grade 2 and 12 opens grade 3.
    for (const auto& [count, grade] : {std::pair{5, 1}, {8, 2}, {12, 3}, {7, 1}, {0, 1}}) {
        EXPECT_EQ(MarryConfig::gethunYanGradeByTaseFood(count), grade) << count;
    }
    EXPECT_EQ(MarryConfig::getHunyanCount(), 4);
    EXPECT_EQ(MarryConfig::getHunyanNameByType(2), "比翼双飞");
    // Type 5 lies past the four banquets and must give no name at all, rather than an empty one.
    EXPECT_EQ(MarryConfig::getHunyanNameByType(5), std::nullopt);
    EXPECT_EQ(MarryConfig::getHunYanFbId(), 63);
    EXPECT_EQ(MarryConfig::getOnClickNpcId(), 29);
    EXPECT_EQ(MarryConfig::getHunYanPlayGoPos1(), std::make_pair(102, 59));
    EXPECT_EQ(MarryConfig::getHunYanPlayGoPos2(), std::make_pair(104, 57));
    EXPECT_GE(MarryConfig::getHuanXingCount(), 2);
    EXPECT_EQ(MarryConfig::getHuanXingSkillId(0), 0);
    EXPECT_EQ(MarryConfig::getHuanXingModelId(0), 0);
    EXPECT_EQ(MarryConfig::getHuanXingModelId(2), 2);
    EXPECT_EQ(MarryConfig::getParthnerNeedDesc().size(), 3u);
    // A fractional count is cut down to whole steps: 2.9 is worth two steps of 10, so 20.0, and
    // 0.5 is worth none, so 0.0. Having no value yet is different from having no table entry,
    // which is nullopt.
    const auto twice = MarryConfig::getJieZhiQiuAddAttr(1, 1, 2.9);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->value, 20.0);
    EXPECT_EQ(MarryConfig::getJieZhiQiuAddAttr(1, 1, 0.5)->value, 0.0);
    EXPECT_EQ(MarryConfig::getJieZhiQiuAddAttr(99, 1, 3.0), std::nullopt);
    EXPECT_EQ(MarryConfig::getJieZhiQiuMaxExp(1), 27);
    EXPECT_EQ(MarryConfig::getJieZhiQiuMaxExp(99), 0);
    EXPECT_EQ(MarryConfig::getShiLianFbId(), 64);
    EXPECT_EQ(MarryConfig::getShiLianStar(1, 3)->throughTime, 360);
    EXPECT_EQ(MarryConfig::getShiLianStar(1, 4), nullptr);
    // The position is one of four, so the test accepts any of them. Each pair is checked as a
    // unit: an x from one place with the y of another fails.
    const auto [x, y] = MarryConfig::getMonPos();
    EXPECT_TRUE((x == 40 && y == 40) || (x == 47 && y == 43) || (x == 58 && y == 32) || (x == 65 && y == 35));
}

// One model takes three replies in a row. Flag 2 sets the chosen partner, flag 0 arrives with id 0
// and an empty name and must leave that choice standing, and flag 1 fills getPartnerName too. A
// handler that copied each field unconditionally would pass the first step and fail the second.
TEST_F(Marry, PartnerFlagZeroKeepsTheChosenPartnerAndStatusesFollowTheGrades) {
    send(148, 2, partner(2, 880003, "林婉儿", 1300));
    EXPECT_EQ(model().getPartnerFlag(), 2);
    EXPECT_EQ(model().getPartnerId(), 880003);
    EXPECT_EQ(model().getChoicePartnerName(), "林婉儿");
    EXPECT_EQ(model().getPartnerName(), "") << "only a married partner has a name";
    send(148, 2, partner(0, 0, "", 0, {1, 0, 0, 0}));
    EXPECT_EQ(model().getPartnerFlag(), 0);
    EXPECT_EQ(model().getPartnerId(), 880003);
    EXPECT_EQ(model().getChoicePartnerName(), "林婉儿");
    // Statuses are asked for by grade, counted from 1, so {1, 0, 0, 0} answers 1 for grade 1 and 0
    // for grade 2. Grade 5 is past the end and answers 0 instead of reading outside the list.
    EXPECT_EQ(model().getHaveDoneHunyan(1), 1);
    EXPECT_EQ(model().getHaveDoneHunyan(2), 0);
    EXPECT_EQ(model().getHaveDoneHunyan(5), 0);
    send(148, 2, partner(1, 880003, "林婉儿", 300));
    EXPECT_EQ(model().getPartnerName(), "林婉儿");
    EXPECT_EQ(model().getFriendLy(), 300);
}

// A reply is taken whole or not at all. The short replies carry a flag, id, bond value, level and
// transformation that differ from the good ones sent first, so a field stored before the read ran
// out would show up in the checks.
TEST_F(Marry, RepliesShorterThanTheTablesAreRefusedAndChangeNothing) {
    send(148, 2, partner(2, 880003, "林婉儿", 1300, {1, 0, 0, 0}));
    send(148, 10, ring(1, 2, {3, 3, 3}, 1, {1, 0, 0}));
    native::ScopedLogCapture log;
    send(148, 2, partner(1, 7, "别人", 5, {1, 1, 1}));  // one status byte short
    EXPECT_TRUE(log.contains(banner(148, 2))) << log.text();
    EXPECT_EQ(model().getPartnerFlag(), 2);
    EXPECT_EQ(model().getPartnerId(), 880003);
    EXPECT_EQ(model().getFriendLy(), 1300);
    EXPECT_EQ(model().getHaveDoneHunyan(2), 0);
    send(148, 10, ring(1, 5, {9, 9, 9}, 2, {1, 1}));  // one transformation short
    EXPECT_TRUE(log.contains(banner(148, 10))) << log.text();
    EXPECT_EQ(model().getJieZhiLevel(), 2);
    EXPECT_EQ(model().getJieZhiHxId(), 1);
    // A candidate count larger than the bytes left.
    send(148, 1, Body().u8(9).i32(1));
    EXPECT_TRUE(log.contains(banner(148, 1))) << log.text();
    // The count claims 400 rows but a single byte follows, so the read runs out inside the first
    // row. getCiShu then still has no value, which means no trial data have been taken.
    send(20, 76, Body().u8(1).i32(400).u8(1));
    EXPECT_TRUE(log.contains(banner(20, 76))) << log.text();
    EXPECT_EQ(model().getCiShu(), std::nullopt);
}

// The two points have different sources. Kind 1 of message (148, 11) switches the evolve point,
// which getIsNeedRed follows. The transformation point is worked out by updateJieZhiHxRedPoint
// from the held items and the last ring reply, so the test calls it after each change before
// reading the flag.
TEST_F(Marry, RingRedPointsAndTheTransformationPoint) {
    send(148, 11, Body().u8(1).u8(1));
    EXPECT_TRUE(model().getJinHuaRedPointFlag());
    EXPECT_TRUE(model().getIsNeedRed());
    send(148, 11, Body().u8(2).u8(1));
    EXPECT_FALSE(model().getHxRedPointFlag()) << "kind 2 changes nothing";
    send(148, 11, Body().u8(1).u8(0));
    EXPECT_FALSE(model().getIsNeedRed());
    // Unmarried: item changes leave the transformation point as it is.
    testsupport::holdItems(42183, 1);
    model().updateJieZhiHxRedPoint();
    EXPECT_FALSE(model().getHxRedPointFlag());
    // The item has been held since the step above; this reply adds the marriage and ring level 1
    // that were lacking, and the point comes on.
    send(148, 10, ring(1, 1, {0, 0, 0}));
    model().updateJieZhiHxRedPoint();
    EXPECT_TRUE(model().getHxRedPointFlag()) << "transformation 1 needs level 1 and its item";
    // The first list entry now says that transformation 1 is activated. The item is still held, so
    // the point goes out because of the reply and not for want of the item.
    send(148, 10, ring(1, 1, {0, 0, 0}, 1, {1, 0, 0}));
    model().updateJieZhiHxRedPoint();
    EXPECT_FALSE(model().getHxRedPointFlag()) << "an activated transformation shows none";
    testsupport::holdItems(42183, 0);
}

// Equal notices are not merged: the same one sent twice makes two entries. Clearing the list
// leaves the tip flag up, and fini is what lowers it. The single entry at the end shows both that
// fini emptied the old state and that the handler stays registered after it.
TEST_F(Marry, BanquetNoticesAreListedTwiceAndClearedAndFiniForgetsThem) {
    const Body notice = Body().str("云天河").str("韩菱纱").u32(7001);
    send(148, 6, notice);
    send(148, 6, notice);
    ASSERT_EQ(model().getHunYanList().size(), 2u);
    EXPECT_EQ(model().getHunYanList()[0], (HunYanNotice{"云天河", "韩菱纱", 7001}));
    EXPECT_TRUE(model().getNeedHunYanTip());
    model().clearHunYanList();
    EXPECT_TRUE(model().getHunYanList().empty());
    EXPECT_TRUE(model().getNeedHunYanTip());
    model().fini();
    EXPECT_FALSE(model().getNeedHunYanTip());
    send(148, 6, notice);
    EXPECT_EQ(model().getHunYanList().size(), 1u);
}

// Answer 0 to either message gives its own toast, and the 7 sent in between adds none. The list is
// compared whole and in order, so an extra toast fails the test as surely as a missing one.
TEST_F(Marry, RefusalsToastAndOtherAnswersDoNothing) {
    send(148, 4, Body().u8(0));
    send(148, 4, Body().u8(7));
    send(148, 7, Body().u8(0));
    EXPECT_EQ(toasts(), (std::vector<std::string>{MarryModel::kProposalRefused, MarryModel::kHunYanRefused}));
}

TEST_F(Marry, BanquetDataOutsideTheBanquetDungeonStartsNoWalk) {
    // The first name is the hero's own, so the absence of a walk cannot be put down to the banquet
    // belonging to somebody else. The first three numbers are the tastings so far, the limit and a
    // u16 that this test leaves unchecked.
    send(172, 142, Body().u16(0).u16(8).u16(600).str(hero()->getName().value_or("")).str("韩菱纱").u8(0));
    EXPECT_FALSE(model().walkPending());
    EXPECT_EQ(model().getMaxTasteCount(), 8);
    auto win = HunYanFbWin::find();
    ASSERT_NE(win, nullptr);
    // The title is derived from the limit: 8 tastings give grade 2, and type 2 is the name
    // expected here.
    EXPECT_EQ(textOf(win->seekWidgetByName<engine::Text>("text_tip_0")), "比翼双飞");
    EXPECT_EQ(textOf(win->seekWidgetByName<engine::Text>("text_hunyan_count")), "(0/8)");
    // This message carries the new tasting count alone. The 8 after the slash has to be kept from
    // the data reply, giving (3/8).
    send(172, 144, Body().u16(3));
    EXPECT_EQ(textOf(win->seekWidgetByName<engine::Text>("text_hunyan_count")), "(3/8)");
}

// The label and the release do not end together. At 30 s the label already reads 0 while touch is
// still off, and the button comes back within the next 1.25 s. Code that released it when the
// label reached 0 would fail the first check.
TEST_F(Marry, TheBlessingStaysOffForThirtyToThirtyOneSeconds) {
    send(172, 142, Body().u16(0).u16(12).u16(600).str("云天河").str("韩菱纱").u8(2));
    auto win = HunYanFbWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(textOf(win->seekWidgetByName<engine::Text>("text_tip_0")), "天作之合") << "12 tastings name grade 3";
    capture->clearSent();
    win->onBless();
    auto button = win->seekWidgetByName<engine::Button>("btn_send_zhufu");
    EXPECT_EQ(button->getTitleText(), "(倒计时30秒)");
    // The handler is called directly, which passes by the button's disabled touch. The count of
    // one sent frame therefore shows that onBless itself refuses during the cooldown.
    win->onBless();
    EXPECT_EQ(sentOf(172, 145).size(), 1u);
    pass(30.0f);
    EXPECT_FALSE(button->isTouchEnabled()) << "still cooling at 30 s";
    EXPECT_EQ(button->getTitleText(), "(倒计时0秒)");
    pass(1.25f);
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getTitleText(), HunYanFbWin::kBless);
}

// The highest open row wins even across a gap: with 1 and 3 open and 2 and 4 closed the answer is
// 3. With no row open it falls back to 1. The cases feed the same model in turn, so going from 3
// to 2 also shows that a new reply can lower the selection.
TEST_F(Marry, TrialDataSelectsTheHighestOpenDifficulty) {
    struct Case {
        std::vector<std::array<int, 2>> rows;  // difficulty, open
        int nandu;
    };
    for (const auto& c : {Case{{{1, 0}, {2, 0}}, 1}, Case{{{1, 1}, {2, 0}, {3, 1}, {4, 0}}, 3}, Case{{{1, 1}, {2, 1}}, 2}}) {
        Body b;
        b.u8(1).i32(static_cast<std::int32_t>(c.rows.size()));
        // A row is four bytes: the difficulty, its open flag and two that stay fixed here. The i32
        // count written before the loop has to equal the number of rows, or the fields after them
        // would be read from the wrong place.
        for (auto [d, open] : c.rows) b.u8(static_cast<std::uint8_t>(d)).u8(static_cast<std::uint8_t>(open)).u8(0).u8(1);
        b.i32(0).u8(0);
        send(20, 76, b);
        EXPECT_EQ(model().getNandu(), c.nandu);
        EXPECT_EQ(model().getShiLianData().size(), c.rows.size());
    }
    EXPECT_EQ(MarryModel::getShiLianCiShu(), 1);
    EXPECT_EQ(MarryModel::getMaxShiLianCiShu(), 1);
}

// Asking has a side effect: a yes stamps the time for that id, a no does not. Traced from the
// first yes at 0 s: refused at 4, allowed at 5, refused at 9, which is only 4 s after the second
// yes. Had the refusal at 4 stamped the time, the question at 5 would have been refused too.
// Exactly 5 s is enough.
TEST_F(Marry, AnInvitationIsThrottledForFiveWallClockSeconds) {
    EXPECT_TRUE(model().iscanInviteById(880001));
    model().setInviteData(880001, 1);
    EXPECT_EQ(model().getInviteDataBy(880001), 1);
    EXPECT_EQ(model().getInviteDataBy(880002), 0);
    wall += 4;
    EXPECT_FALSE(model().iscanInviteById(880001));
    wall += 1;
    EXPECT_TRUE(model().iscanInviteById(880001)) << "5 s after";
    wall += 4;
    EXPECT_FALSE(model().iscanInviteById(880001)) << "the 5 s start again";
    model().fini();
    EXPECT_EQ(model().getInviteDataBy(880001), 0);
}

// Message (20, 78) carries the id, the name and an answer. Answer 2 is just recorded as invite
// data, while answer 1 also makes the sender the teammate. Message (20, 80) from that same id
// clears the teammate again.
TEST_F(Marry, TrialTeamMessagesFollowTheTeammate) {
    send(20, 78, Body().i32(880002).str("叶知秋").i32(2));
    EXPECT_EQ(model().getInviteDataBy(880002), 2);
    EXPECT_EQ(model().getTeamerId(), 0);
    send(20, 78, Body().i32(880002).str("叶知秋").i32(1));
    EXPECT_EQ(model().getTeamerId(), 880002);
    send(20, 80, Body().i32(880002).str("叶知秋"));
    EXPECT_EQ(model().getTeamerId(), 0);
    // A join while the marriage window is closed opens it on the trial page.
    send(20, 79, Body().i32(880003).str("林婉儿"));
    EXPECT_EQ(model().getTeamerId(), 880003);
    auto win = MarryRoleWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->currentIndex(), 3);
    // Progress outside the trial dungeon opens nothing.
    send(20, 81, Body().i32(100).u8(1).u8(3).u8(1).i32(20).i32(10).i32(1));
    EXPECT_EQ(ShiLianFuBen::find(), nullptr);
}

// The reply carries the difficulty and the stars. Three stars list their own rewards, 38053 and
// 38051, followed by the one-star list, 38051 and the type 2 award. The two entries of 38051 stay
// separate slots and are not added up. Two stars get the shorter list alone.
TEST_F(Marry, TrialResultsAddTheOneStarRewardsToThreeStars) {
    // Turns the slots into comparable numbers: 0 for a slot without data, -1 for an award of type
    // 2 whatever its id, and the id otherwise. Without a window the list is empty, so the
    // comparison fails instead of the test crashing.
    auto awardIds = [] {
        std::vector<int> ids;
        if (auto win = ResultWin::find()) {
            for (const auto& slot : win->slots()) {
                const auto& a = slot->getAwardData();
                ids.push_back(!a ? 0 : a->type == 2 ? -1 : a->id);
            }
        }
        return ids;
    };
    send(20, 82, Body().u8(1).u8(3));
    pass(1.25f);
    EXPECT_EQ(awardIds(), (std::vector<int>{38053, 38051, 38051, -1}));
    // Each result window is hidden before the next reply. Left open, it would let awardIds read
    // the old slots, and the final check that no window exists could not hold.
    UIManager::instance().hide_window(ResultWin::kWindowName);
    pass(0.5f);
    send(20, 82, Body().u8(1).u8(2));
    pass(1.0f);
    EXPECT_EQ(awardIds(), (std::vector<int>{38051, -1}));
    UIManager::instance().hide_window(ResultWin::kWindowName);
    pass(0.5f);
    native::ScopedLogCapture log;
    send(20, 82, Body().u8(9).u8(3));
    pass(1.0f);
    EXPECT_EQ(ResultWin::find(), nullptr) << "no table row, no result";
    EXPECT_TRUE(log.contains("trial table has no rewards")) << log.text();
}

// Two independent rules meet on one button. It is visible while the partner flag is 0 and the
// level is below 80, so 79 shows it and 80 does not. Its red point is on at level 72 exactly: 73
// turns it off again, and flags 1 and 2 hide the button without touching the point.
TEST_F(Marry, TheAdvertButtonShowsBelowTheEndLevelWithoutAPartner) {
    // The advert table: the red point at level 72, the button up to level 79.
    const auto& conf = MarryConfig::getRecordConf();
    ASSERT_EQ(conf.level, 72);
    ASSERT_EQ(conf.endlevel, 80);
    // Both words of opened systems are cleared, so the isSysEnabled check in the loop can succeed
    // by level and not through a bit left set.
    hero()->openWords().setSystemOpenH(0);
    hero()->openWords().setSystemOpenL(0);
    // The feature opens by level in the tables; the rule reads its gate.
    struct Case {
        int level;
        int flag;
        bool shown;
        bool red;
    };
    for (const auto& c : {Case{conf.endlevel, 0, false, false}, Case{conf.endlevel - 1, 0, true, false},
                          Case{conf.level, 0, true, true}, Case{conf.level + 1, 0, true, false},
                          Case{conf.level, 2, false, true}, Case{conf.level, 1, false, true}}) {
        hero()->setLevel(c.level);
        model().setPartnerFlag(c.flag);
        // The test runs both refreshes itself after changing the level and flag, so the checks do
        // not depend on whether the setters trigger them.
        MarryRecordModel::instance().showMarryRecordBtnRedPoint();
        MarryRecordModel::instance().showMarryRecordBtn();
        ASSERT_TRUE(GameSysModel::instance().isSysEnabled(SystemIDS::siMarryRecord))
            << "the advert feature is open at level " << c.level << " in the shipped tables";
        auto hud = MainPanel::find();
        ASSERT_NE(hud, nullptr);
        auto button = hud->seekWidgetByName("btn_marry_record");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), c.shown) << c.level << " flag " << c.flag;
        EXPECT_EQ(button->getNoticeVisibleState(), c.red) << c.level;
    }
}

}  // namespace
}  // namespace marrytest
