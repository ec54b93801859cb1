// The development world's quest book through the world's dispatch: the
// quest lists on request, the daily ring record, a collect and a stop, and
// the story dungeon of the chain.
#include <gtest/gtest.h>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevQuests.h"

namespace devservertest {
namespace {

using Quests = WorldTest;

TEST_F(Quests, TheListsTheRingAndACollectAreServed) {
    logIn("dev01");
    const Frames lists = send(6, 1);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].subId, 1);
    Reader accepted(lists[0]);
    EXPECT_EQ(accepted.u16(), 0) << "nothing accepted at first";
    Reader offer(lists[1]);
    EXPECT_EQ(offer.u16(), 1);
    EXPECT_EQ(offer.u16(), devserver::kQuestKillWolves);
    EXPECT_EQ(lists[2].subId, 13);

    const Frames ring = send(146, 1);
    ASSERT_EQ(ring.size(), 1u);
    Reader record(ring[0]);
    EXPECT_EQ(record.i32(), 20);
    EXPECT_EQ(record.i32(), 1) << "ring 1";
    EXPECT_EQ(record.i32(), devserver::kQuestDaily);

    const Frames collect = send(26, 24, Body().i64(0x901).i32(0).i32(0).i32(0).bytes());
    ASSERT_EQ(collect.size(), 2u) << "started and finished; no collect quest accepted";
    Reader finished(collect[1]);
    finished.u64();
    finished.u16();
    finished.u16();
    EXPECT_EQ(finished.i32(), 2);
    EXPECT_TRUE(send(26, 24, Body().i64(0).i32(0).i32(0).i32(0).bytes()).empty()) << "a stop";
    EXPECT_TRUE(send(179, 28, Body().u16(27).bytes()).empty()) << "no such story dungeon here";
}

}  // namespace
}  // namespace devservertest
