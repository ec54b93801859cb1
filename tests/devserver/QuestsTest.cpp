// The development world's quest book through the world's dispatch: the
// quest lists on request, the daily ring record, a gather and a stop, and
// the story dungeon refused without its quest.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevQuests.h"

namespace devservertest {
namespace {

using Quests = WorldTest;

// The herbs an entry shows: (0, 2) of collectables (entity type 12).
std::vector<std::uint64_t> herbsOf(const Frames& entry) {
    std::vector<std::uint64_t> out;
    for (const auto& f : entry) {
        if (f.systemId == 0 && f.subId == 2 && readAppearance(f).type == 12) out.push_back(readAppearance(f).handle);
    }
    return out;
}

TEST_F(Quests, TheListsTheRingAndAGatherAreServed) {
    logIn("dev01");
    EXPECT_TRUE(send(6, 1).empty()) << "no role in the world: no quest book";
    const std::int32_t roleId = create("青云子").first;
    const Frames entry = send(255, 5, Body().i32(roleId).str("corvel"));
    const Frames lists = send(6, 1);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].subId, 1);
    Reader accepted(lists[0]);
    EXPECT_EQ(accepted.u16(), 0) << "nothing accepted at first";
    Reader offer(lists[1]);
    EXPECT_EQ(offer.u16(), 1);
    EXPECT_EQ(offer.u16(), devserver::kQuestKillWolves);
    EXPECT_EQ(lists[2].subId, 13);
    EXPECT_EQ(Reader(lists[2]).u8(), 0) << "nothing waits";

    const Frames ring = send(146, 1);
    ASSERT_EQ(ring.size(), 1u);
    Reader record(ring[0]);
    EXPECT_EQ(record.i32(), 20);
    EXPECT_EQ(record.i32(), 1) << "ring 1";
    EXPECT_EQ(record.i32(), devserver::kQuestDaily);

    const auto herbs = herbsOf(entry);
    ASSERT_EQ(herbs.size(), static_cast<std::size_t>(devserver::kLingzhiCount));
    const Frames collect = send(26, 24, Body().i64(static_cast<std::int64_t>(herbs[0])).i32(0).i32(0).i32(0).bytes());
    ASSERT_EQ(collect.size(), 2u) << "started and finished; no gather quest accepted";
    Reader finished(collect[1]);
    finished.u64();
    finished.u16();
    finished.u16();
    EXPECT_EQ(finished.i32(), 2);
    finished.i32();
    EXPECT_EQ(finished.u16(), devserver::kLingzhiId) << "the herb of that handle";
    EXPECT_TRUE(send(26, 24, Body().i64(0).i32(0).i32(0).i32(0).bytes()).empty()) << "a stop";
    EXPECT_TRUE(send(26, 24, Body().i64(2000001).i32(0).i32(0).i32(0).bytes()).empty()) << "the village head is no herb";
    EXPECT_TRUE(send(179, 28, Body().u16(27).bytes()).empty()) << "no such story dungeon here";
    EXPECT_TRUE(send(179, 28, Body().u16(devserver::kStoryDungeonId).bytes()).empty()) << "its quest is not accepted";
    EXPECT_NE(logText().find("story dungeon 26: no accepted quest plays in it"), std::string::npos) << logText();
}

// The daily rings: "@dailydone" through the world's GM channel lists the
// ring's quest as done; its hand-in brings the next ring's quest and record;
// a collect counts the herb ring; after ring 20 the record says all are done.
TEST_F(Quests, TheDailyRingsAreHandedInOneAfterAnother) {
    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    const auto herbs = herbsOf(send(255, 5, Body().i32(roleId).str("corvel")));
    const Frames done = send(9, 1, Body().u8(7).u8(0).str("@dailydone"));
    ASSERT_EQ(done.size(), 3u);
    Reader lists(done[0]);
    ASSERT_EQ(lists.u16(), 1);
    EXPECT_EQ(lists.u16(), devserver::kQuestDaily);
    lists.u16();
    EXPECT_EQ(lists.i32(), 5) << "five wolves: the ring's target is reached";

    using Ids = std::vector<std::pair<int, int>>;
    const auto idsOf = [](const std::vector<native::Frame>& frames) {
        Ids out;
        for (const auto& f : frames) out.emplace_back(f.systemId, f.subId);
        return out;
    };
    EXPECT_TRUE(send(146, 6, Body().u16(devserver::kQuestDailyHerbs).bytes()).empty()) << "not the ring's quest";
    const Frames next = send(146, 6, Body().u16(devserver::kQuestDaily).bytes());
    ASSERT_EQ(idsOf(next), (Ids{{6, 3}, {6, 2}, {146, 1}}));
    EXPECT_EQ(Reader(next[1]).u16(), devserver::kQuestDailyHerbs);
    Reader record(next[2]);
    EXPECT_EQ(record.i32(), 20);
    EXPECT_EQ(record.i32(), 2) << "ring 2";
    EXPECT_EQ(record.i32(), devserver::kQuestDailyHerbs);
    EXPECT_TRUE(send(146, 6, Body().u16(devserver::kQuestDailyHerbs).bytes()).empty()) << "the herb is still to pick";
    const Frames picked =
        send(26, 24, Body().i64(static_cast<std::int64_t>(herbs.at(0))).i32(0).i32(0).i32(0).bytes());
    ASSERT_EQ(idsOf(picked), (Ids{{26, 24}, {26, 24}, {6, 8}})) << "the herb ring counts the collect";

    devserver::DevQuests book;
    for (int ring = 1; ring <= devserver::kDailyRings; ++ring) {
        const int quest = ring % 2 == 1 ? devserver::kQuestDaily : devserver::kQuestDailyHerbs;
        ASSERT_TRUE(book.gm("@dailydone").has_value());
        const auto answer = book.onRequest(native::Frame{0, 146, 6, Body().u16(static_cast<std::uint16_t>(quest)).bytes()});
        ASSERT_TRUE(answer.has_value());
        ASSERT_FALSE(answer->frames.empty()) << "ring " << ring << ": " << answer->log;
        if (ring < devserver::kDailyRings) continue;
        ASSERT_EQ(idsOf(answer->frames), (Ids{{6, 3}, {146, 1}})) << "no ring after the last";
        Reader last(answer->frames[1]);
        last.i32();
        EXPECT_EQ(last.i32(), devserver::kDailyRings + 1) << "every ring done";
    }
    EXPECT_TRUE(book.gm("@dailydone")->frames.empty());
}

// The first ring's quest is taken when the daily rings open (level 86 in the
// feature table), once; a role made above that level has it from the start,
// and a level-up through the world sends it with the ring record.
TEST_F(Quests, TheFirstDailyRingIsTakenWhenTheRingsOpen) {
    using Ids = std::vector<std::pair<int, int>>;
    const auto idsOf = [](const std::vector<native::Frame>& frames) {
        Ids out;
        for (const auto& f : frames) out.emplace_back(f.systemId, f.subId);
        return out;
    };
    devserver::DevQuests book(85);
    EXPECT_FALSE(book.isAccepted(devserver::kQuestDaily)) << "closed below level 86";
    EXPECT_FALSE(book.levelReached(85).has_value());
    const auto open = book.levelReached(86);
    ASSERT_TRUE(open.has_value());
    ASSERT_EQ(idsOf(open->frames), (Ids{{6, 2}, {146, 1}})) << open->log;
    EXPECT_EQ(Reader(open->frames[0]).u16(), devserver::kQuestDaily);
    EXPECT_TRUE(book.isAccepted(devserver::kQuestDaily));
    EXPECT_EQ(book.accepted().at(devserver::kQuestDaily), (std::vector<std::int32_t>{0}));
    EXPECT_FALSE(book.levelReached(90).has_value()) << "taken once";
    EXPECT_TRUE(devserver::DevQuests(90).isAccepted(devserver::kQuestDaily));

    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    send(255, 5, Body().i32(roleId).str("corvel"));
    const Frames up = send(9, 1, Body().u8(7).u8(0).str("@level 86"));
    const auto taken = std::find_if(up.begin(), up.end(), [](const native::Frame& f) { return f.systemId == 6 && f.subId == 2; });
    ASSERT_NE(taken, up.end()) << "the level-up takes the ring's quest";
    EXPECT_EQ(Reader(*taken).u16(), devserver::kQuestDaily);
    Reader accepted(send(6, 1).at(0));
    ASSERT_EQ(accepted.u16(), 1);
    EXPECT_EQ(accepted.u16(), devserver::kQuestDaily) << "listed as accepted";
}

}  // namespace
}  // namespace devservertest
