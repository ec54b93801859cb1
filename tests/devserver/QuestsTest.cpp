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

}  // namespace
}  // namespace devservertest
