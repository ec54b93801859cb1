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

// A take is confirmed with the quest accepted when the book has it on offer;
// a quest not on offer (quest 2 before quest 1 is handed in, an id no page
// holds) is refused: flag 0 and nothing accepted.
TEST_F(Talk, ATakeOfAQuestOnOfferIsConfirmedAndAcceptedAndAnyOtherRefused) {
    EXPECT_TRUE(operation(900, 1, 2).empty()) << "no hero in the world yet";
    enter();
    for (const std::uint32_t quest : {2u, 4u, 60000u}) {
        SCOPED_TRACE(quest);
        const Frames refused = operation(900, 1, quest);
        ASSERT_EQ(ids(refused), (Ids{{0, 11}}));
        EXPECT_EQ(Reader(refused[0]).u8(), 0);
    }
    const Frames answer = operation(900, 1, devserver::kQuestKillWolves);
    ASSERT_GE(answer.size(), 2u);
    EXPECT_EQ(ids(Frames(answer.begin(), answer.begin() + 2)), (Ids{{0, 11}, {6, 2}}));
    Reader r(answer[0]);
    EXPECT_EQ(r.u8(), 1);
    EXPECT_EQ(static_cast<std::int64_t>(r.u64()), 900);
    EXPECT_EQ(r.u8(), 1);
    EXPECT_EQ(r.u32(), static_cast<std::uint32_t>(devserver::kQuestKillWolves));
    EXPECT_TRUE(r.done());
    Reader accepted(answer[1]);
    EXPECT_EQ(accepted.u16(), devserver::kQuestKillWolves);
    EXPECT_TRUE(accepted.done());
    EXPECT_EQ(Reader(operation(900, 1, devserver::kQuestKillWolves).at(0)).u8(), 0) << "taken once";
}

// The village head's quest mark (0, 33) follows the book: a quest to take
// (1) at the entry, one under way (3) once it is taken.
TEST_F(Talk, ATakeOfTheChainsQuestMovesItIntoTheQuestBook) {
    enter();
    const Frames taken = operation(2000001, 1, devserver::kQuestKillWolves);
    ASSERT_EQ(ids(taken), (Ids{{0, 11}, {6, 2}, {0, 33}}));
    Reader mark(taken[2]);
    EXPECT_EQ(mark.u64(), 2000001u);
    EXPECT_EQ(mark.u8(), static_cast<std::uint8_t>(devserver::NpcMark::UnderWay));
    const Frames lists = send(6, 1, Body());
    ASSERT_EQ(ids(lists), (Ids{{6, 1}, {6, 5}, {6, 13}}));
    Reader accepted(lists[0]);
    EXPECT_EQ(accepted.u16(), 1) << "one accepted quest";
    EXPECT_EQ(accepted.u16(), devserver::kQuestKillWolves);
    Reader offer(lists[1]);
    EXPECT_EQ(offer.u16(), 0) << "no longer on offer";
    // Its target is not reached: the hand-in is confirmed and nothing more.
    EXPECT_EQ(ids(operation(2000001, 2, devserver::kQuestKillWolves)), (Ids{{0, 11}}));
}

// The branch quest of the treasure waves counts the entry into that dungeon.
TEST_F(Talk, TheTreasureQuestCountsTheEntryIntoTheTreasureWaves) {
    enter();
    const Ids level = ids(send(9, 1, Body().u8(7).u8(0).str("@level 40")));
    EXPECT_NE(std::find(level.begin(), level.end(), std::pair<int, int>{6, 9}), level.end());
    const Ids entered = ids(send(20, 17));
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(std::find(entered.begin(), entered.end(), std::pair<int, int>{6, 8}), entered.end())
        << "entered; no quest to count";
    send(26, 33);
    ASSERT_EQ(ids(operation(900, 1, devserver::kQuestTreasureDungeon)), (Ids{{0, 11}, {6, 2}}));
    const Frames in = send(20, 17);
    // The quest's progress, before the first wave's monsters come.
    const auto counted =
        std::find_if(in.begin(), in.end(), [](const native::Frame& f) { return f.systemId == 6 && f.subId == 8; });
    ASSERT_NE(counted, in.end());
    Reader progress(*counted);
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
