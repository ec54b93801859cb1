// The development world's cross-server hall: the activity list of the GM
// lines, the arena's record, ranking, matching with its fight and result on
// the world's tick, the reward claim, and the ring's bracket, cheers,
// history, reminder, waiting area and fight.
#include <gtest/gtest.h>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevCrossHall.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevCrossHall;

// Every test here starts with the hero already in the village: SetUp logs in, creates the role and
// enters, and the tests then compare exact lists of message pairs.
class CrossHallWorld : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        // An ASSERT that fails in SetUp makes gtest skip the test body, so no test runs on without
        // a hero in the world.
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    // The world's timed frames after `seconds` more on its clock.
    Frames later(int seconds) {
        // The clock moves before the tick, because the tick sends what has fallen due by the time
        // it reads. The hero's buff may run out within the same span, and its removal would upset
        // the exact lists compared below.
        clock += seconds;
        return besidesTheBuffsEnd(world.tick());
    }
    std::int32_t roleId = 0;
};

TEST_F(CrossHallWorld, TheGmLinesSendTheActivityListAndTheEntryNotice) {
    const Frames list = gm("@crosshall");
    ASSERT_EQ(ids(list), (Ids{{26, 36}}));
    Reader r(list[0]);
    // The list is a count and then three numbers per activity, so two activities make seven
    // numbers: 2, then 7 with state 2, then 17 with state 1. The third number of each is read past
    // without a check.
    EXPECT_EQ(r.i32(), 2);
    EXPECT_EQ(r.i32(), 7);
    EXPECT_EQ(r.i32(), 2) << "the arena runs";
    r.i32();
    EXPECT_EQ(r.i32(), 17);
    EXPECT_EQ(r.i32(), 1) << "the ring is ready";
    r.i32();
    EXPECT_TRUE(r.done());
    EXPECT_EQ(ids(gm("@ringremind")), (Ids{{26, 36}, {183, 128}}));
}

TEST_F(CrossHallWorld, AMatchFightsOnTheTickAndTheRecordCounts) {
    Reader record(send(183, 105).at(0));
    record.i32();
    EXPECT_EQ(record.u32(), 60u);
    EXPECT_EQ(ids(send(183, 104, Body().i8(1))), (Ids{{183, 104}}));
    EXPECT_TRUE(later(1).empty());
    // The match falls due on this tick, not on the one a second after the request. The fight's
    // result then needs its own wait, counted from this tick.
    EXPECT_EQ(ids(later(DevCrossHall::kMatchAfter)), (Ids{{0, 13}, {183, 110}}));
    EXPECT_EQ(ids(later(DevCrossHall::kFightSeconds)), (Ids{{183, 109}}));
    Reader again(send(183, 105).at(0));
    EXPECT_EQ(again.i32(), 60) << "the previous score";
    // The won fight adds 20: the score goes from 60 to 80, and the record's first number now holds
    // the 60.
    EXPECT_EQ(again.u32(), 80u);
    EXPECT_EQ(ids(send(26, 33)), (Ids{{0, 13}})) << "back to the village";

    send(183, 104, Body().i8(1));
    const Frames cancel = send(183, 104, Body().i8(-1));
    ASSERT_EQ(ids(cancel), (Ids{{183, 104}}));
    EXPECT_EQ(Reader(cancel[0]).u8(), 0);
    EXPECT_TRUE(later(30).empty()) << "a cancelled match brings no fight";
}

TEST_F(CrossHallWorld, TheRingAnswersItsWindowsAndTakesTheHeroToTheWaitingArea) {
    const Frames bracket = send(183, 120);
    ASSERT_EQ(ids(bracket), (Ids{{183, 120}}));
    Reader b(bracket[0]);
    EXPECT_EQ(b.u8(), 2);
    b.u8();
    EXPECT_EQ(b.u8(), 32);
    const Frames cheer = send(183, 121, Body().i8(1).i8(3));
    Reader c(cheer.at(0));
    EXPECT_EQ(c.u8(), 1);
    EXPECT_EQ(c.u8(), 3);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(ids(send(183, 125, Body().i8(2))), (Ids{{183, 125}}));
    EXPECT_EQ(ids(send(183, 127)), (Ids{{183, 127}}));
    EXPECT_EQ(ids(send(183, 124)), (Ids{{183, 124}}));
    EXPECT_EQ(ids(send(183, 122)), (Ids{{183, 122}}));

    EXPECT_TRUE(send(19, 1, Body().u8(0)).empty());
    // 17 is the ring's number in the activity list that the first test reads.
    EXPECT_EQ(ids(send(174, 213, Body().i32(17))), (Ids{{0, 13}, {183, 126}}));
    EXPECT_EQ(ids(gm("@ringfight")), (Ids{{0, 13}, {183, 123}}));
    EXPECT_EQ(ids(later(12)), (Ids{{183, 119}}));
    // The tick at 12 seconds ends the fight, and the one at 15 sends the same two messages as the
    // entry above: the hero stands in the waiting area again.
    EXPECT_EQ(ids(later(3)), (Ids{{0, 13}, {183, 126}}));
    EXPECT_EQ(ids(send(26, 33)), (Ids{{0, 13}}));
}

}  // namespace
}  // namespace devservertest
