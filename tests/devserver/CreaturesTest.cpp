// The development world's creatures: the village head and the monsters of
// scene 1001 as a client entering the game receives them (names, levels and
// models those of the client's tables, standing on walkable tiles of the
// shipped map inside their refresh boxes), the village head's quest mark, the
// hero's buff list and the monsters' speech lines now and then.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "gamecore/entity/EntityEnums.h"
#include "native/scene/MapFile.h"
#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

class Creatures : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        entry = send(255, 5, Body().i32(roleId).str("corvel"));
    }
    // The heartbeat's answer without the strolls that may come with it
    // (tests/devserver/RobotsTest.cpp).
    Frames heartbeat() {
        Frames answer = send(0, 2, Body().u32(1));
        std::erase_if(answer, [](const native::Frame& f) { return f.systemId == 0 && f.subId == 9; });
        return answer;
    }

    std::int32_t roleId = 0;
    Frames entry;
};

TEST_F(Creatures, EnteringTheGameBringsTheVillageHeadAndTheMonstersOnWalkableTilesOfTheirBoxes) {
    const auto map = native::MapFile::readFile("res/map/1001.mmap");
    ASSERT_TRUE(map.map.has_value()) << map.error;
    const auto npcs = table("res/data/config/npc/NpcConfig.json");
    const auto monsters = table("res/data/config/monster/MonsterConf100.json");

    // The scene's own creatures: those without a master (the hero's pet and
    // child have one, tests/devserver/PetsTest.cpp).
    std::vector<Appeared> seen;
    for (const auto& f : entry) {
        if (f.systemId == 0 && f.subId == 2 && readAppearance(f).master == 0) seen.push_back(readAppearance(f));
    }
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(devserver::kVillageCreatureCount));

    const Appeared& head = seen.front();
    EXPECT_EQ(head.type, 2);
    EXPECT_EQ(head.id, devserver::kVillageHeadId);
    EXPECT_EQ(head.name, npcs.at("1").at("npcName").get<std::string>());
    EXPECT_EQ(head.model, npcs.at("1").at("modelID").get<int>());
    EXPECT_EQ(head.x, 28 * 32 + 16);
    EXPECT_EQ(head.y, 22 * 32 + 16);

    std::set<std::uint64_t> handles;
    std::set<std::pair<int, int>> tiles;
    std::map<std::int32_t, int> counts;
    for (const auto& a : seen) {
        handles.insert(a.handle);
        EXPECT_EQ(a.x % 32, 16) << a.name << " stands on a tile centre";
        EXPECT_EQ(a.y % 32, 16) << a.name;
        const int tx = a.x / 32, ty = a.y / 32;
        tiles.emplace(tx, ty);
        EXPECT_TRUE(map.map->grid.canMove(tx, ty)) << a.name << " at (" << tx << ", " << ty << ")";
        EXPECT_TRUE(devserver::walkableTile(tx, ty)) << "the server's own idea of the map agrees";
        EXPECT_NE(a.showType, MoveType::mtMove) << "they stand still";
        EXPECT_EQ(a.targetX, a.x);
        EXPECT_EQ(a.targetY, a.y);
        EXPECT_EQ(a.master, 0u);
        EXPECT_EQ(a.buffs, 0);
        EXPECT_EQ(a.effects, 0);
        EXPECT_GT(a.hp, 0u);
        EXPECT_EQ(a.hp, a.maxHp);
        EXPECT_GT(a.moveSpeed, 0);
        if (a.type == 12) {  // a collectable: the collect quest's 灵芝
            ++counts[a.id];
            const devserver::TileBox& box = devserver::kLingzhiBox;
            EXPECT_TRUE(tx >= box.x0 && tx <= box.x1 && ty >= box.y0 && ty <= box.y1) << a.name << " in its box";
            continue;
        }
        if (a.type != 1) continue;
        ++counts[a.id];
        const auto& row = monsters.at(std::to_string(a.id));
        EXPECT_EQ(a.name, row.at("name").get<std::string>());
        EXPECT_EQ(a.level, row.at("level").get<int>());
        EXPECT_EQ(a.model, row.at("modelid").get<int>());
        const devserver::TileBox box = a.id == devserver::kWolfId    ? devserver::kWolfBox
                                       : a.id == devserver::kDemonId ? devserver::kDemonBox
                                                                     : devserver::kGolemBox;
        EXPECT_TRUE(tx >= box.x0 && tx <= box.x1 && ty >= box.y0 && ty <= box.y1) << a.name << " in its box";
    }
    EXPECT_EQ(counts[devserver::kWolfId], devserver::kWolfCount);
    EXPECT_EQ(counts[devserver::kGolemId], devserver::kGolemCount);
    EXPECT_EQ(counts[devserver::kLingzhiId], devserver::kLingzhiCount);
    EXPECT_EQ(counts[devserver::kDemonId], devserver::kDemonCount) << "the weekly ring's demon";
    EXPECT_EQ(handles.size(), seen.size()) << "one handle each";
    EXPECT_EQ(tiles.size(), seen.size()) << "one tile each";
    EXPECT_EQ(handles.count(devserver::DevWorld::heroHandle(roleId)), 0u);

    // After the creatures: the village head's quest mark, the hero's buffs.
    const auto at = [&](int sys, int sub) {
        for (const auto& f : entry) {
            if (f.systemId == sys && f.subId == sub) return f;
        }
        ADD_FAILURE() << "no (" << sys << ", " << sub << ")";
        return native::Frame{};
    };
    Reader mark(at(0, 33));
    EXPECT_EQ(mark.u64(), head.handle);
    EXPECT_EQ(mark.u8(), 1);
    EXPECT_TRUE(mark.done());

    const auto buffTable = table("res/data/config/buff/BuffConf.json");
    Reader buffs(at(4, 4));
    EXPECT_EQ(buffs.u8(), 1);
    const std::int32_t buffId = buffs.i32();
    EXPECT_TRUE(buffTable.contains(std::to_string(buffId))) << buffId;
    EXPECT_EQ(buffs.i32(), 1);
    EXPECT_EQ(buffs.u32(), devserver::kHeroBuffMilliseconds);
    EXPECT_EQ(buffs.u32(), kNow - devserver::kServerTimeBase);
    EXPECT_EQ(buffs.u8(), 0);
    EXPECT_TRUE(buffs.done());
}

TEST_F(Creatures, EveryEntryShowsTheSameCreaturesInTheSamePlaces) {
    const Ids first = ids(entry);
    std::vector<Bytes> bodies;
    for (const auto& f : entry) {
        if (f.systemId == 0 && f.subId == 2) bodies.push_back(f.body);
    }
    // The transport point enters the scene again.
    send(9, 1, Body().u8(7).u8(0).str("@goto 57 40"));
    const Frames again = send(1, 2, Body().u16(58).u16(40).u8(255));
    ASSERT_EQ(ids(again), withCreatures({{0, 13}}));
    for (std::size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(again[1 + i].body, bodies[i]) << i;
    for (std::size_t i = 1; i < again.size(); ++i) EXPECT_EQ(again[i].series, again[i - 1].series + 1);
}

// The scene tables place every monster the world shows there inside its
// refresh box, the valley's as the village's (both show the village's
// monsters): the map window's list and the idle hunt's walk go by these
// boxes, and a box where its monster does not stand (the valley's once put
// the level-20 黑风妖 beside its entry point, where the wolves stand) sends
// the player to another.
TEST_F(Creatures, EachSceneTablePlacesTheMonstersWhereTheWorldShowsThem) {
    const devserver::DevCreatures creatures(7);
    for (const int sceneId : {devserver::kSceneId, devserver::kValleySceneId}) {
        SCOPED_TRACE(sceneId);
        const auto scene = table("res/data/config/scene/scene" + std::to_string(sceneId) + ".json");
        // What stands there: the monsters, and the herbs of the village (the
        // valley shows none).
        std::vector<devserver::Creature> shown;
        for (const auto& c : creatures.creaturesOf(sceneId)) {
            if (c.type == 1) shown.push_back(c);
        }
        if (sceneId == devserver::kSceneId) {
            const auto& herbs = creatures.collectablesOf(sceneId);
            shown.insert(shown.end(), herbs.begin(), herbs.end());
        }
        std::set<std::int32_t> listed;
        for (const auto& box : scene.at("refresh")) {
            const std::int32_t id = box.at("entityid").get<std::int32_t>();
            listed.insert(id);
            int inBox = 0;
            for (const auto& c : shown) {
                inBox += c.id == id && c.tileX >= box.at("mapx1").get<int>() && c.tileX <= box.at("mapx2").get<int>() &&
                         c.tileY >= box.at("mapy1").get<int>() && c.tileY <= box.at("mapy2").get<int>();
            }
            EXPECT_GE(inBox, 1) << id << " in its box";
        }
        for (const auto& c : shown) EXPECT_TRUE(listed.count(c.id)) << "the table lists " << c.name;
    }
}

// The hero's buff ends on the world's side when its time is over: the
// world's tick removes it (4, 2) once, at its end and not before, so the
// client's buff strip empties rather than reading no time left.
TEST_F(Creatures, TheHerosBuffEndsWhenItsTimeIsOver) {
    const auto removals = [](const Frames& frames) {
        return std::count_if(frames.begin(), frames.end(),
                             [](const native::Frame& f) { return f.systemId == 4 && f.subId == 2; });
    };
    const std::int64_t started = clock;
    clock = started + devserver::kHeroBuffMilliseconds / 1000 - 1;
    EXPECT_EQ(removals(world.tick()), 0) << "a second before its end";
    clock = started + devserver::kHeroBuffMilliseconds / 1000;
    const Frames ended = world.tick();
    ASSERT_EQ(removals(ended), 1);
    for (const auto& f : ended) {
        if (f.systemId != 4) continue;
        Reader r(f);
        EXPECT_EQ(r.u64(), devserver::DevWorld::heroHandle(roleId));
        EXPECT_EQ(r.i32(), devserver::kHeroBuffId);
        EXPECT_EQ(r.i32(), 1) << "its level";
        EXPECT_EQ(r.u32(), 0u) << "no time left";
        EXPECT_EQ(r.u32(), static_cast<std::uint32_t>(started - devserver::kServerTimeBase)) << "its start";
        EXPECT_EQ(r.i8(), 0);
        EXPECT_TRUE(r.done());
    }
    clock += 60;
    EXPECT_EQ(removals(world.tick()), 0) << "once";
}

// The buff's time left, which its tip counts down, is the time its row of
// the buff table describes ("使主人增加50%点攻击，持续\n10秒"): a tip of that
// row never counts from more. "@buff" gives it again, counted from then, and
// it ends as the one of the entry does.
TEST_F(Creatures, TheHerosBuffLastsTheTimeItsTipDescribesAndTheGmLineGivesItAgain) {
    const auto row = table("res/data/config/buff/BuffConf.json").at(std::to_string(devserver::kHeroBuffId));
    std::string desc = row.at("levels").at(0).at("desc").get<std::string>();
    std::erase(desc, '\n');
    const std::string lasts = "持续";
    const auto from = desc.find(lasts);
    const auto to = desc.find("秒", from);
    ASSERT_NE(from, std::string::npos) << desc;
    ASSERT_NE(to, std::string::npos) << desc;
    const std::uint32_t describedMs = 1000u * std::stoul(desc.substr(from + lasts.size(), to - from - lasts.size()));
    const auto timeLeft = [](const Frames& frames) {
        for (const auto& f : frames) {
            if (f.systemId != 4 || f.subId != 4) continue;
            Reader r(f);
            EXPECT_EQ(r.u8(), 1);
            EXPECT_EQ(r.i32(), devserver::kHeroBuffId);
            EXPECT_EQ(r.i32(), 1) << "its level";
            return std::optional<std::uint32_t>(r.u32());
        }
        return std::optional<std::uint32_t>();
    };
    EXPECT_EQ(timeLeft(entry), describedMs) << "the entry's buff, whose tip reads " << desc;

    // Over, then given again by the GM line, with the whole time from then.
    clock += describedMs / 1000;
    world.tick();
    const std::int64_t givenAt = clock;
    const Frames again = send(9, 1, Body().u8(7).u8(0).str("@buff"));
    EXPECT_EQ(timeLeft(again), describedMs);
    for (const auto& f : again) {
        if (f.systemId != 4 || f.subId != 4) continue;
        Reader r(f);
        r.u8();
        r.i32();
        r.i32();
        r.u32();
        EXPECT_EQ(r.u32(), static_cast<std::uint32_t>(givenAt - devserver::kServerTimeBase)) << "its start";
    }
    clock = givenAt + describedMs / 1000;
    const Frames ended = world.tick();
    EXPECT_EQ(std::count_if(ended.begin(), ended.end(),
                            [](const native::Frame& f) { return f.systemId == 4 && f.subId == 2; }),
              1)
        << "the buff given again ends at its time";
}

TEST_F(Creatures, AMonsterSpeaksEveryTwentySeconds) {
    EXPECT_EQ(ids(heartbeat()), (Ids{{0, 10}}));
    clock = kNow + devserver::kSpeechInterval - 1;
    EXPECT_EQ(ids(heartbeat()), (Ids{{0, 10}}));
    clock = kNow + devserver::kSpeechInterval;
    const Frames first = heartbeat();
    ASSERT_EQ(ids(first), (Ids{{0, 10}, {9, 4}}));
    clock += 5;
    EXPECT_EQ(ids(heartbeat()), (Ids{{0, 10}})) << "not again before another twenty seconds";
    clock += devserver::kSpeechInterval;
    const Frames second = heartbeat();
    ASSERT_EQ(ids(second), (Ids{{0, 10}, {9, 4}}));

    std::set<std::uint64_t> monsters;
    for (const auto& f : entry) {
        if (f.systemId == 0 && f.subId == 2 && readAppearance(f).type == 1) monsters.insert(readAppearance(f).handle);
    }
    Reader a(first[1]);
    Reader b(second[1]);
    const std::uint64_t speakerA = a.u64();
    const std::uint64_t speakerB = b.u64();
    EXPECT_TRUE(monsters.count(speakerA)) << "a monster speaks, not the village head";
    EXPECT_TRUE(monsters.count(speakerB));
    EXPECT_NE(speakerA, speakerB) << "they take turns";
    EXPECT_FALSE(a.str().empty());
    EXPECT_TRUE(a.done());
}

TEST_F(Creatures, NobodySpeaksToASessionWithoutAHero) {
    newConnection();
    clock = kNow + 10 * devserver::kSpeechInterval;
    EXPECT_EQ(ids(heartbeat()), (Ids{{0, 10}}));
}

}  // namespace
}  // namespace devservertest
