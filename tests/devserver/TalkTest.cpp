// The development world's NPC operations: (0, 5) is answered with (0, 11),
// a take also with the quest accepted (6, 2); what cannot be carried is refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevQuests.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

class Talk : public WorldTest {
protected:
    void enter() {
        logIn("dev01");
        const std::int32_t roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames operation(std::int64_t npc, int op, std::uint32_t quest) {
        return send(0, 5, Body().i64(npc).u8(static_cast<std::uint8_t>(op)).u32(quest));
    }
};

TEST_F(Talk, ATakeIsConfirmedAndTheQuestAccepted) {
    EXPECT_TRUE(operation(900, 1, 2).empty()) << "no hero in the world yet";
    enter();
    const Frames answer = operation(900, 1, 2);
    ASSERT_EQ(ids(answer), (Ids{{0, 11}, {6, 2}}));
    Reader r(answer[0]);
    EXPECT_EQ(r.u8(), 1);
    EXPECT_EQ(static_cast<std::int64_t>(r.u64()), 900);
    EXPECT_EQ(r.u8(), 1);
    EXPECT_EQ(r.u32(), 2u);
    EXPECT_TRUE(r.done());
    Reader accepted(answer[1]);
    EXPECT_EQ(accepted.u16(), 2);
    EXPECT_TRUE(accepted.done());
}

TEST_F(Talk, ATakeOfTheChainsQuestMovesItIntoTheQuestBook) {
    enter();
    ASSERT_EQ(ids(operation(900, 1, devserver::kQuestKillWolves)), (Ids{{0, 11}, {6, 2}}));
    const Frames lists = send(6, 1, Body());
    ASSERT_EQ(ids(lists), (Ids{{6, 1}, {6, 5}, {6, 13}}));
    Reader accepted(lists[0]);
    EXPECT_EQ(accepted.u16(), 1) << "one accepted quest";
    EXPECT_EQ(accepted.u16(), devserver::kQuestKillWolves);
    Reader offer(lists[1]);
    EXPECT_EQ(offer.u16(), 0) << "no longer on offer";
    // Its target is not reached: the hand-in is confirmed and nothing more.
    EXPECT_EQ(ids(operation(900, 2, devserver::kQuestKillWolves)), (Ids{{0, 11}}));
}

// The branch quest of the treasure waves counts the entry into that dungeon.
TEST_F(Talk, TheTreasureQuestCountsTheEntryIntoTheTreasureWaves) {
    enter();
    const Ids level = ids(send(9, 1, Body().u8(7).u8(0).str("@level 40")));
    EXPECT_NE(std::find(level.begin(), level.end(), std::pair<int, int>{6, 9}), level.end());
    ASSERT_EQ(ids(send(20, 17)).size(), 2u) << "entered; no quest to count";
    send(26, 33);
    ASSERT_EQ(ids(operation(900, 1, devserver::kQuestTreasureDungeon)), (Ids{{0, 11}, {6, 2}}));
    const Frames in = send(20, 17);
    ASSERT_FALSE(in.empty());
    Reader progress(in.back());
    ASSERT_EQ(in.back().systemId, 6);
    ASSERT_EQ(in.back().subId, 8);
    EXPECT_EQ(progress.u16(), devserver::kQuestTreasureDungeon);
    progress.u8();
    EXPECT_EQ(progress.i32(), 1);
    send(26, 33);
    const Ids handIn = ids(operation(900, 2, devserver::kQuestTreasureDungeon));
    ASSERT_GE(handIn.size(), 2u);
    EXPECT_EQ(handIn[1], (std::pair<int, int>{6, 3})) << "handed in; its awards follow";
}

TEST_F(Talk, OtherOperationsAreConfirmedAloneAndBadOnesRefused) {
    enter();
    struct Case {
        int op;
        std::uint32_t quest;
        int flag;
    };
    for (const Case c : {Case{2, 2, 1}, Case{3, 10, 1}, Case{4, 2, 0}, Case{1, 70000, 0}}) {
        SCOPED_TRACE(c.op);
        const Frames answer = operation(900, c.op, c.quest);
        ASSERT_EQ(ids(answer), (Ids{{0, 11}}));
        Reader r(answer[0]);
        EXPECT_EQ(r.u8(), c.flag);
    }
    // Too short to read: logged, answered with nothing.
    EXPECT_TRUE(send(0, 5, Body().i64(900)).empty());
    EXPECT_NE(logText().find("cannot be read"), std::string::npos) << logText();
}

}  // namespace
}  // namespace devservertest
