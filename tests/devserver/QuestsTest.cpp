// The development world's quest book through the world's dispatch: the
// quest lists on request, the daily ring record, a collect and a stop, and
// the story dungeon of the chain.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevCreatures.h"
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

// The main chain as the client's quest page names it: each kill or collect
// target stands in its scene's refresh box, in the world, of the kind the
// monster table gives; the dungeon quest's dungeon is served.
TEST_F(Quests, EveryTargetOfTheMainChainIsInItsScene) {
    const auto quests = table("res/data/config/quest/Quest0.json");
    const auto monsters = table("res/data/config/monster/MonsterConf100.json");
    const devserver::DevCreatures world(7);
    for (const int quest : {devserver::kQuestKillWolves, devserver::kQuestCollect}) {
        SCOPED_TRACE(quest);
        const auto& target = quests.at(std::to_string(quest)).at("target").at(0);
        const int id = target.at("id").get<int>();
        const int sceneId = target.at("sceneid").get<int>();
        ASSERT_EQ(sceneId, devserver::kSceneId);
        const auto scene = table("res/data/config/scene/scene" + std::to_string(sceneId) + ".json");
        const nlohmann::json* box = nullptr;
        for (const auto& r : scene.at("refresh")) {
            if (r.at("entityid").get<int>() == id) box = &r;
        }
        ASSERT_NE(box, nullptr) << "the scene table places " << id;
        int inBox = 0;
        std::vector<devserver::Creature> standing = world.creatures();
        standing.insert(standing.end(), world.collectables().begin(), world.collectables().end());
        for (const auto& c : standing) {
            if (c.id != id) continue;
            EXPECT_EQ(c.type, monsters.at(std::to_string(id)).at("entityType").get<int>());
            inBox += c.tileX >= box->at("mapx1").get<int>() && c.tileX <= box->at("mapx2").get<int>() &&
                     c.tileY >= box->at("mapy1").get<int>() && c.tileY <= box->at("mapy2").get<int>();
        }
        EXPECT_GE(inBox, target.at("count").get<int>()) << "enough of " << id << " stand in the box";
    }
    EXPECT_EQ(quests.at(std::to_string(devserver::kQuestStoryDungeon)).at("fbid").get<int>(),
              devserver::kStoryDungeonId);
    devserver::DevQuests book;
    const auto entry = book.onRequest(native::Frame{0, 179, 28, Body().u16(devserver::kStoryDungeonId).bytes()});
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->log.find("not in this world"), std::string::npos) << entry->log;
}

// The daily rings: "@dailydone" through the world's GM channel lists the
// ring's quest as done; its hand-in brings the next ring's quest and record;
// a collect counts the herb ring; after ring 20 the record says all are done.
TEST_F(Quests, TheDailyRingsAreHandedInOneAfterAnother) {
    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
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
    const Frames picked = send(26, 24, Body().i64(0x901).i32(0).i32(0).i32(0).bytes());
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

}  // namespace
}  // namespace devservertest
