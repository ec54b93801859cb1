// The sect controller and model against a loopback server: what each reply
// stores and asks for next, the checks, the automatic acceptance, the
// countdown, the camp price, the pending rename and the bounded counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Label.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "tests/guild/GuildFixture.h"
#include "tests/support/StandInWindows.h"

namespace {

using namespace guildtest;

// Plays the server for the sect controller: a case sends system-10 messages through send() and
// checks what the model then stores, which requests go out in answer and which notices appear. The
// hero's job in the member list decides part of this, so cases that depend on it send members()
// first. The plain tests at the end need no scene and read GuildConfig's tables directly, for
// sums, fallbacks and absent entries.
class GuildReplies : public GuildInScene {
protected:
    static bool shown(const std::string& text) {
        const auto& all = CenterNotice::shown();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(GuildReplies, InformationWithoutASectStoresWhatItCarriesAndLeavesTheDotAlone) {
    // Emptying the stored dot first lets has_value() tell "never computed" from "computed as off"
    // after each message.
    MenuItemWin::setSysNoticeState(MenuSysNames::guildWin, std::nullopt);
    info(0, 4, 9000);
    EXPECT_EQ(model().getState(), 0);
    EXPECT_EQ(model().getGuildName(), "青云宗");
    EXPECT_EQ(model().getGuildLeaderName(), "宗主甲");
    EXPECT_EQ(model().getGuildMoney(), 9000);
    EXPECT_EQ(model().getBuildingLevels(), (GuildModel::Levels{4, 2, 1}));
    EXPECT_FALSE(MenuItemModel::instance().storedState(MenuSysNames::guildWin).has_value()) << "no red dot computed";
    info(77);
    EXPECT_EQ(model().getState(), 77);
    EXPECT_TRUE(MenuItemModel::instance().storedState(MenuSysNames::guildWin).has_value());
}

TEST_F(GuildReplies, TheMemberListGivesTheJobAndAsksWhatTheJobMaySee) {
    struct Case {
        int job;
        std::vector<int> asked;
    };
    // From job 3 up the list also triggers a request for the applications (11), and from job 4 up
    // one for the buildings (101).
    for (const Case& c : {Case{0, {}}, Case{1, {}}, Case{2, {}}, Case{3, {11}}, Case{4, {11, 101}}, Case{5, {11, 101}}}) {
        SCOPED_TRACE(c.job);
        capture->clearSent();
        if (c.job == 0) {
            members({});
            EXPECT_TRUE(model().getMemberListData().empty());
        } else {
            // Member 8 leads unless the hero does; then it gets 5 - 1 = 4, which keeps a single
            // leader in the list.
            members({{7, 1}, {kHeroId, c.job}, {8, 5 - (c.job == 5)}});
        }
        // An empty list has no entry for the hero, and the job then reads as 1, an ordinary
        // member, not as 0.
        EXPECT_EQ(model().getMyJobPos(), c.job == 0 ? 1 : c.job);
        EXPECT_EQ(sentSubs(), c.asked);
    }
    // The last case arrived as jobs 1, 5, 4, so this order shows that the model sorts on receipt.
    const auto& list = model().getMemberListData();
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_GE(list[i - 1].job, list[i].job) << "job, highest first";
}

TEST_F(GuildReplies, RefreshNoticesAskAgainByKind) {
    testsupport::showStandIn("guildApplyWin");
    struct Case {
        int kind;
        int job;
        std::vector<int> asked;
    };
    for (const Case& c : {Case{0, 3, {}}, Case{5, 3, {}}, Case{1, 1, {1, 2}}, Case{2, 1, {1, 2}}, Case{3, 1, {100}},
                          Case{4, 1, {1, 2, 11}}, Case{4, 3, {1, 2, 11, 11}}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " job " << c.job);
        members({{kHeroId, c.job}});
        // A member list with job 3 asks for the applications by itself, so the capture is emptied
        // after it and the recorded requests belong to the notice alone.
        capture->clearSent();
        send(17, Body().i8(static_cast<std::int8_t>(c.kind)));
        EXPECT_EQ(sentSubs(), c.asked);
    }
}

TEST_F(GuildReplies, AForgedMemberCountFailsTheWholeMessageAndKeepsTheOldList) {
    members({{kHeroId, 5}});
    Body b;
    b.i32(1000000).i32(0);
    member(b, 3, 1, "甲");
    send(2, b);
    ASSERT_EQ(model().getMemberListData().size(), 1u);
    EXPECT_EQ(model().getMyJobPos(), 5);
    // Online and offline counts are bounded together.
    Body both;
    // One online and one offline member are claimed but a single record follows; either count
    // alone would fit, and their sum does not.
    both.i32(1).i32(1);
    member(both, 3, 1, "甲");
    send(2, both);
    EXPECT_EQ(model().getMemberListData().size(), 1u);
}

TEST_F(GuildReplies, ARenameWaitsForTheServersYes) {
    info(77);
    GuildCC::instance().reqEditName("天剑门");
    EXPECT_EQ(model().getGuildName(), "青云宗") << "nothing kept before the answer";
    send(31, Body().i8(0));
    EXPECT_EQ(model().getGuildName(), "青云宗") << "a refused name never shows";
    EXPECT_FALSE(shown("更改仙宗名称成功"));
    GuildCC::instance().reqEditName("天剑门");
    // The reply is a bare flag, 1 for yes, so the new name has to come from what reqEditName()
    // kept pending.
    send(31, Body().i8(1));
    EXPECT_EQ(model().getGuildName(), "天剑门");
    EXPECT_TRUE(shown("更改仙宗名称成功"));
}

TEST_F(GuildReplies, LeavingClearsTheSectOrSaysItFailed) {
    info(77);
    members({{kHeroId, 3}});
    // This reply counts the other way from the rename: 1 is failure and 0 is success.
    send(61, Body().i8(1));
    EXPECT_TRUE(shown("脱离仙宗失败"));
    EXPECT_EQ(model().getState(), 77);
    send(61, Body().i8(0));
    EXPECT_EQ(model().getState(), 0);
    EXPECT_FALSE(model().getGuildName().has_value());
    EXPECT_TRUE(model().getMemberListData().empty());
    // The comparison needs a stored false; an empty state would not equal it.
    EXPECT_EQ(MenuItemModel::instance().storedState(MenuSysNames::guildWin), false);
}

TEST_F(GuildReplies, BuildingInformationWithoutASectStartsNoCountdown) {
    // The values are contribution, seconds left and boxes left. The same message is repeated below
    // with a sect, which is then the sole difference.
    send(101, Body().i32(300).i32(5).i8(2));
    EXPECT_EQ(model().getAttriValue(), 300);
    EXPECT_EQ(model().getBoxLeftNum(), 2);
    EXPECT_FALSE(model().exchangeTimerRunning());
    info(77);
    send(101, Body().i32(300).i32(5).i8(2));
    EXPECT_TRUE(model().exchangeTimerRunning());
    EXPECT_EQ(model().getLeftTime(), 5.0);
}

TEST_F(GuildReplies, TheCountdownReachesZeroAndTheAccumulatedTimeSurvivesARestart) {
    info(77);
    model().startExchangeTimer(100, 5, 1);
    // Eight one-second steps overrun the 5-second countdown, so the time left has to stop at 0 and
    // not run on to -3.
    step(8, 1.0f);
    EXPECT_EQ(model().getLeftTime(), 0.0);
    const double accumulated = model().accumulatedTime();
    EXPECT_GE(accumulated, 5.0);
    model().startExchangeTimer(100, 30, 1);
    EXPECT_EQ(model().accumulatedTime(), accumulated) << "a restart keeps it";
    step(2, 1.0f);
    EXPECT_GT(model().accumulatedTime(), accumulated);
}

TEST_F(GuildReplies, TheShopStockAndContributionFollowTheServer) {
    send(103, Body().i32(2).i32(5).i32(42060).i32(0).i32(42061));
    ASSERT_EQ(model().getStoreList().size(), 2u);
    send(102, Body().i32(3).i32(42061));
    EXPECT_EQ(model().getStoreList()[1].num, 3);
    send(102, Body().i32(9).i32(1));
    EXPECT_EQ(model().getStoreList()[0].num, 5) << "an unknown item changes nothing";
    send(21, Body().i32(777));
    EXPECT_EQ(model().getAttriValue(), 777);
    send(6, Body().u8(4));
    EXPECT_EQ(model().getDonateLeftTime(), 4);
    send(53, Body().i8(15));
    EXPECT_EQ(model().getTickNumLeft(), 15);
}

TEST_F(GuildReplies, TheSectLineOverAPlayerIsSectAndTitleOrNothing) {
    hero()->setGuildCamp(2);
    send(20, Body().i64(hero()->getHandle()).str("青云宗").str("长老"));
    EXPECT_EQ(hero()->getGuildName(), "青云宗");
    EXPECT_EQ(hero()->getGuildTitle(), "长老");
    ASSERT_NE(hero()->getGuildLabel(), nullptr);
    EXPECT_EQ(hero()->getGuildLabel()->getString(), "[仙宗]  青云宗 \u00B7 长老");
    // Without a sect the whole line goes, its bracketed prefix included.
    send(20, Body().i64(hero()->getHandle()).str("").str(""));
    EXPECT_EQ(hero()->getGuildName(), "");
    EXPECT_EQ(hero()->getGuildLabel()->getString(), "");
    send(20, Body().i64(987654).str("某宗").str("成员"));  // no such entity: ignored

    // A camp change rebuilds the hero's line from its stored sect and title.
    hero()->setGuildName("青云宗");
    hero()->setGuildTitle("宗主");
    hero()->setGuildCamp(1);
    GuildCC::instance().getGuildCampChange();
    EXPECT_EQ(hero()->getGuildLabel()->getString(), "[仙宗]  青云宗 \u00B7 宗主");
}

TEST_F(GuildReplies, ApplicationsAreAcceptedByTheSettingsOnceEach) {
    members({{kHeroId, 4}});
    // Settings 1 and 2 in the hero's flags; bits 0 and 1.
    MiscCC::instance().setFlag(0b011);
    capture->clearSent();
    Body b;
    b.i32(3);
    applicant(b, 501, 70, 3, "甲");
    applicant(b, 502, 30, 0, "乙");
    applicant(b, 503, 65, 0, "丙");
    send(11, b);
    const auto decisions = capture->sentOf(10, 10);
    // Applicant 502, at level 30 without vip, meets neither setting. 503 passes on level 65 alone,
    // and 501 has level 70 and vip 3 besides but still gets one decision.
    ASSERT_EQ(decisions.size(), 2u);
    EXPECT_EQ(decisions[0].body, (Body().i32(1).i32(501).bytes()));
    EXPECT_EQ(decisions[1].body, (Body().i32(1).i32(503).bytes()));
    EXPECT_EQ(model().getApplyListData().size(), 3u) << "the list waits for the server";
    EXPECT_TRUE(model().settingOn(1));
    EXPECT_FALSE(model().settingOn(3));
}

TEST_F(GuildReplies, TheCampPriceFollowsTheSwitchesMade) {
    hero()->setGuildCamp(0);
    EXPECT_EQ(model().getSwitchGuildCampNeedMoney(), 0);
    hero()->setGuildCamp(1);
    EXPECT_EQ(model().getSwitchGuildCampNeedMoney(), 100) << "before any answer";
    // The switches made index the prices 100, 200, 500, 999; past the end the last one holds, so 9
    // switches cost 999 just as 3 do.
    for (auto [made, price] : {std::pair{0, 100}, {1, 200}, {2, 500}, {3, 999}, {9, 999}}) {
        send(32, Body().i32(made));
        EXPECT_EQ(model().getSwitchGuildCampNeedMoney(), price) << made;
    }
    // The count lives in the controller and not in the model, so fini() does not touch it; the
    // fixture has to reset it separately to keep the cases apart.
    model().fini();
    EXPECT_EQ(GuildCC::instance().getSwitchGuildCampTimes(), 9) << "kept across the reset";
}

TEST_F(GuildReplies, TheJobAndBuildingChecks) {
    members({});
    EXPECT_EQ(model().getMyJobPos(), 1);
    EXPECT_FALSE(GuildModel::checkIsZhanglao(1));
    members({{kHeroId, 4}});
    model().setBuildingLevels(3, 3, 2);
    EXPECT_FALSE(model().checkBuildUpgradeCond(2)) << "pavilion 4 would pass hall 3";
    // Building 3 would rise to 3, which level 3 of building 1 still allows; building 1 itself is
    // not held to that cap.
    EXPECT_TRUE(model().checkBuildUpgradeCond(3));
    EXPECT_TRUE(model().checkBuildUpgradeCond(1));
    model().setBuildingLevels(10, 3, 2);
    EXPECT_TRUE(model().checkMaxLv(1));
    // Even a billion does not help: at level 10 there is no price, and an absent price counts as
    // not payable.
    model().setGuildMoney(1000000000);
    EXPECT_FALSE(model().checkBuildingMoney(1)) << "no price at the top";
    EXPECT_EQ(GuildModel::getTitlePath(3), "ui/common_/1.png");
    EXPECT_EQ(GuildModel::getTitlePath(4), "ui/common_/2.png");
    EXPECT_FALSE(GuildModel::getTitlePath(0).has_value());
}

TEST_F(GuildReplies, TheSortsOrderByTheirKey) {
    std::vector<MemberStruct> list(3);
    list[0].memberName = "b";
    list[0].offlineTime = 0;
    list[0].atrributeValue = 5;
    list[1].memberName = "a";
    list[1].offlineTime = 90;
    list[1].atrributeValue = 9;
    list[2].memberName = "c";
    list[2].offlineTime = 30;
    list[2].atrributeValue = 1;
    int called = 0;
    // The flag's direction differs between the sorts. Here true orders the times upward: 0, 30,
    // 90.
    GuildModel::sortByOfflineSortFlag(list, [&] { ++called; }, true);
    EXPECT_EQ(list[0].offlineTime, 0) << "online first";
    EXPECT_EQ(list[2].offlineTime, 90);
    // For names true runs downward: c, b, a.
    GuildModel::sortByName(list, [&] { ++called; }, true);
    EXPECT_EQ(list[0].memberName, "c");
    // For contribution false runs upward: 1, 5, 9.
    GuildModel::sortByAttribSortFlag(list, [&] { ++called; }, false);
    EXPECT_EQ(list[0].atrributeValue, 1);
    EXPECT_EQ(called, 3);
}

TEST_F(GuildReplies, TheTerritoryEntryWaitsForItsOpeningDay) {
    // The hero has no sect either, so both refusals would apply; the opening-day check comes first
    // and ends the call.
    GuildModel::openLingdiTab();
    EXPECT_TRUE(shown("开服第3天开启领地战活动"));
    EXPECT_FALSE(shown("您还没有加入仙宗，无法参加领地战")) << "only the opening-day notice";
}

TEST_F(GuildReplies, TheShopAndForgeEntriesRefuseWithoutASect) {
    model().openGuildZhenbao();
    EXPECT_TRUE(shown("仙宗系统未开启"));
    model().openGuildWeapon();
    EXPECT_TRUE(shown("请先加入仙宗"));
    EXPECT_EQ(UIManager::instance().find_window("guildZhenbaoWin"), nullptr);
}

// ---- the tables ----

TEST(GuildTables, DonationsSumUpToTheCountTheLastRowRepeating) {
    struct Case {
        int count;
        GuildConfig::Donation sum;
    };
    // Donations past the table's end repeat its last row: 25 of them give 4000 + 5 x 200 = 5000.
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{1, {200, 300, 50}}, Case{20, {4000, 6000, 1000}},
                          Case{25, {5000, 7500, 1250}}}) {
        EXPECT_EQ(GuildConfig::getDonateInfoByCount(c.count), c.sum) << c.count;
    }
    // No row at the table's last ordinal: no repeat.
    const std::vector<GuildConfig::ContribRow> gap = {{1, 10, 1, 1}, {3, 20, 2, 2}};
    // Counting to 5 adds 10 at ordinal 1 and 20 at ordinal 3, which makes 30; repeating the last
    // row for 4 and 5 would have made 70.
    EXPECT_EQ(GuildConfig::getDonateInfoByCount(5, gap), (GuildConfig::Donation{30, 3, 3}));
}

TEST(GuildTables, LevelsBuildingsAndTexts) {
    EXPECT_EQ(GuildConfig::getBuildingConsumeNum(1, 1).money, 5000);
    EXPECT_EQ(GuildConfig::getBuildingConsumeNum(9, 2).money, 4000000);
    // Level 10 has no next step, so money is empty and shown() supplies the text; callers must
    // test money before taking a number from it.
    const auto top = GuildConfig::getBuildingConsumeNum(10, 3);
    EXPECT_FALSE(top.money.has_value());
    EXPECT_EQ(top.shown(), "已升到最高级");
    // Type 7 is none of the three buildings, yet it gets the same 5000 as type 1 rather than an
    // empty price.
    EXPECT_EQ(GuildConfig::getBuildingConsumeNum(1, 7).money, 5000);
    // The text looks one level ahead: level 2 describes what level 3 brings, and level 5 below has
    // nothing further to announce.
    EXPECT_EQ(GuildConfig::getBuildingCondByLevel(2, 1), "主殿达到3级时，可任命3位长老");
    EXPECT_EQ(GuildConfig::getBuildingCondByLevel(5, 1), "");
    EXPECT_EQ(GuildConfig::getAssistLeaderNum(1), 0);
    EXPECT_EQ(GuildConfig::getAssistLeaderNum(2), 1);
    EXPECT_EQ(GuildConfig::getElderNum(5), 4);
    ASSERT_NE(GuildConfig::getBoxAwardByLevel(10), nullptr);
    EXPECT_EQ(GuildConfig::getBoxAwardByLevel(10)->wItemId, 42048);
    EXPECT_EQ(GuildConfig::getBoxAwardByLevel(11), nullptr);
    ASSERT_NE(GuildConfig::getContentConsumeByIndex(3), nullptr);
    EXPECT_EQ(GuildConfig::getContentConsumeByIndex(3)->limitLen, 5);
    EXPECT_EQ(GuildConfig::getContentConsumeByIndex(3)->costCount, 1000);
    EXPECT_EQ(GuildConfig::getContentConsumeByIndex(6), nullptr);
    EXPECT_EQ(GuildConfig::getOpenLevel(1), 70);
    EXPECT_EQ(GuildConfig::getDemiseTime(), 86400);
    EXPECT_EQ(GuildConfig::getRefuseTime(), 3600);
    EXPECT_EQ(GuildConfig::getDelMemberCount(), 15);
    ASSERT_NE(GuildConfig::getCreateConsume(2), nullptr);
    EXPECT_EQ(GuildConfig::getCreateConsume(2)->needMoney, 50);
    const auto& camp = GuildConfig::getCampConf();
    EXPECT_EQ(camp.ChangeCost, (std::vector<std::int64_t>{100, 200, 500, 999}));
    ASSERT_EQ(camp.ChangeTime.size(), 1u);
    EXPECT_EQ(camp.ChangeTime[0].weekday, std::vector<int>{1});
}

TEST(GuildTables, TheStageListHasAGroupPerStageAndAnEmptyOneIsLocked) {
    const auto stages = GuildConfig::getStageItems();
    ASSERT_FALSE(stages.empty());
    // Group i holds stage 3 + i, the same shift by which position 1 in the forge window is stage
    // 3.
    EXPECT_EQ(stages[0].front()->idx, 3);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        for (const auto* row : stages[i]) EXPECT_EQ(row->idx, 3 + static_cast<int>(i));
    }
    EXPECT_FALSE(GuildConfig::getOpenLevel(0).has_value());
    EXPECT_FALSE(GuildConfig::getOpenLevel(static_cast<int>(stages.size()) + 1).has_value());
}

}  // namespace
