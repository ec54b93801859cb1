// The development world's main line played through the world's messages, as
// a client plays it: the quest lists say what is on offer, under way or
// waiting; each quest is taken at its giver, its targets are reached where
// the shipped quest page puts them (the village's and the wood's monsters and
// herbs, the forester, the cave's boss), and it is handed in at its taker.
// From level 1 the line reaches level 15, where the mount opens; the lists
// never stand empty, the line waits for level 12 once, and the village head's
// mark follows what he has to give.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gamecore/struct/PlayerPropertyRows.h"
#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

constexpr int kVillage = 1001;
constexpr int kWood = 1005;
constexpr int kCave = 521;
constexpr std::uint64_t kHeadHandle = 2000001;

// One quest's row of the shipped page, as this test reads it.
struct Row {
    int type = 0;
    int level = 1;
    int fbid = 0;
    int giver = 0, giverScene = 0, taker = 0, takerScene = 0;
    struct Target {
        int type, id, count, scene;
    };
    std::vector<Target> targets;
};

Row rowOf(const nlohmann::json& page, int id) {
    const auto& r = page.at(std::to_string(id));
    Row row;
    row.type = r.at("type").get<int>();
    for (const auto& c : r.at("conds")) {
        if (c.at("type").get<int>() == 0) row.level = c.at("count").get<int>();
    }
    row.fbid = r.at("fbid").get<int>();
    row.giver = r.at("prom").at("npcId").get<int>();
    row.giverScene = r.at("prom").at("sceneId").get<int>();
    row.taker = r.at("comp").at("npcId").get<int>();
    row.takerScene = r.at("comp").at("sceneId").get<int>();
    for (const auto& t : r.at("target")) {
        row.targets.push_back({t.at("type").get<int>(), t.at("id").get<int>(), t.at("count").get<int>(),
                               t.at("sceneid").get<int>()});
    }
    return row;
}

class MainLine : public WorldTest {
protected:
    MainLine() : WorldTest(false), page(table("res/data/config/quest/Quest0.json")) {}

    // Sends and watches what comes back: scene entries, who stands in the
    // scene, the quest marks, the level and the open words.
    Frames play(std::uint8_t sys, std::uint8_t sub, Bytes body = {}) {
        Frames out = send(sys, sub, std::move(body));
        watch(out);
        return out;
    }
    void watch(const Frames& frames) {
        for (const auto& f : frames) {
            if (f.systemId == 0 && f.subId == 13) {
                Reader r(f);
                fuben = r.u16();
                scene = r.u16();
                present.clear();
                scenesEntered.push_back({fuben, scene});
            } else if (f.systemId == 0 && f.subId == 2) {
                const Appeared a = readAppearance(f);
                present[a.handle] = a;
            } else if (f.systemId == 0 && f.subId == 5) {
                present.erase(Reader(f).u64());
            } else if (f.systemId == 0 && f.subId == 33) {
                Reader r(f);
                const std::uint64_t handle = r.u64();
                marks[handle].push_back(r.u8());
            } else if (f.systemId == 0 && f.subId == 3) {
                const auto hero = readHeroMessage(f);
                level = static_cast<int>(hero.at("level"));
                openLow = static_cast<std::uint32_t>(hero.at("systemOpenL"));
            } else if (f.systemId == 0 && f.subId == 7) {
                for (const auto& [field, value] : readPropertyList(f)) {
                    if (field == "level") level = static_cast<int>(value);
                    if (field == "systemOpenL") {
                        if ((value & 1 << 6) && !(openLow & 1u << 6)) mountOpenedAt = level;
                        openLow = static_cast<std::uint32_t>(value);
                    }
                }
            } else if (f.systemId == 6 && f.subId == 13) {
                Reader r(f);
                if (r.u8() == 1) waited.insert(r.u16());
            }
        }
    }
    Frames gm(const std::string& line) { return play(9, 1, Body().u8(7).u8(0).str(line)); }
    // The clock moves on: the world's timed frames (deaths shown, respawns).
    void later(int seconds) {
        clock += seconds;
        watch(world.tick());
    }

    // The first creature of that id standing in the scene (alive), or nothing.
    std::optional<Appeared> standing(int id) const {
        for (const auto& [handle, a] : present) {
            if (a.id == id) return a;
        }
        return std::nullopt;
    }
    // Walks through the scenes' teleports into the scene.
    void goTo(int target) {
        for (int hop = 0; hop < 3 && scene != target; ++hop) {
            // The village's east gate leads to the wood; the wood's west
            // portal and the cave's mouth to the village.
            const std::pair<int, int> gate = scene == kVillage ? std::pair{60, 24}
                                             : scene == kWood  ? std::pair{4, 24}
                                                               : std::pair{56, 39};
            gm(fmt::format("@goto {} {}", gate.first, gate.second));
            play(1, 2, Body().u16(static_cast<std::uint16_t>(gate.first)).u16(static_cast<std::uint16_t>(gate.second)).u8(0));
        }
        ASSERT_EQ(scene, target);
    }
    void stand(const Appeared& a) { gm(fmt::format("@goto {} {}", a.x / 32, a.y / 32)); }
    // Beats the monster down where it stands; waits for it to come back first.
    // The blows are the hero's first skill (5, 2), or, given the hero's
    // child, the child's attack (188, 25) after it walked up to the monster.
    void killOne(int id, std::optional<std::uint64_t> childHandle = std::nullopt) {
        for (int wait = 0; wait < 4 && !standing(id); ++wait) later(10);
        const auto monster = standing(id);
        ASSERT_TRUE(monster) << "no " << id << " in scene " << scene;
        stand(*monster);
        const bool child = childHandle.has_value();
        if (child) {
            const auto from = present.find(*childHandle);
            ASSERT_NE(from, present.end()) << "the child stands in the scene";
            play(1, 4,
                 Body()
                     .i64(static_cast<std::int64_t>(*childHandle))
                     .i32(from->second.x)
                     .i32(from->second.y)
                     .i32(monster->x)
                     .i32(monster->y + 40));
        }
        for (int blow = 0; blow < 60 && present.count(monster->handle); ++blow) {
            const Frames hit = play(child ? 188 : 5, child ? 25 : 2,
                                    Body()
                                        .u16(static_cast<std::uint16_t>(child ? devserver::kChildSkillId : 1))
                                        .i64(static_cast<std::int64_t>(monster->handle))
                                        .u16(static_cast<std::uint16_t>(monster->x))
                                        .u16(static_cast<std::uint16_t>(monster->y))
                                        .u8(2));
            const bool dead = std::any_of(hit.begin(), hit.end(), [](const native::Frame& f) {
                return f.systemId == 0 && f.subId == 56 &&
                       (readResults(f).hits.at(0).state & devserver::kResultDead) != 0;
            });
            if (dead) {
                present.erase(monster->handle);
                break;
            }
        }
        later(2);
    }
    std::uint64_t npc(int id) const {
        for (const auto& [handle, a] : present) {
            if (a.id == id && a.type == 2) return handle;
        }
        ADD_FAILURE() << "NPC " << id << " is not in scene " << scene;
        return 0;
    }
    Frames npcOperation(int npcId, int op, int quest) {
        return play(0, 5, Body().i64(static_cast<std::int64_t>(npc(npcId))).u8(static_cast<std::uint8_t>(op))
                              .u32(static_cast<std::uint32_t>(quest)));
    }

    struct Lists {
        std::map<int, std::vector<std::int32_t>> accepted;
        std::vector<int> canTake;
        std::optional<int> waiting;
    };
    Lists lists() {
        const Frames frames = play(6, 1);
        EXPECT_EQ(ids(frames), (std::vector<std::pair<int, int>>{{6, 1}, {6, 5}, {6, 13}}));
        Lists out;
        Reader accepted(frames.at(0));
        for (int n = accepted.u16(); n > 0; --n) {
            const int id = accepted.u16();
            std::vector<std::int32_t> values(accepted.u16());
            for (auto& v : values) v = accepted.i32();
            out.accepted[id] = values;
        }
        Reader offer(frames.at(1));
        for (int n = offer.u16(); n > 0; --n) out.canTake.push_back(offer.u16());
        Reader waiting(frames.at(2));
        if (waiting.u8() == 1) out.waiting = waiting.u16();
        return out;
    }

    // One step of a player who follows the quest lists: a quest done is
    // handed in, a quest under way is worked on, else one on offer is taken.
    void step() {
        const Lists now = lists();
        const auto isLine = [&](int id) {
            const int type = rowOf(page, id).type;
            return type == 0 || type == 1;
        };
        int questId = 0;
        for (const auto& [id, values] : now.accepted) {
            if (isLine(id)) questId = id;
        }
        if (questId == 0) {
            for (const int id : now.canTake) {
                if (isLine(id) && questId == 0) questId = id;
            }
            ASSERT_NE(questId, 0) << "the lists name the next step at level " << level;
            const Row row = rowOf(page, questId);
            goTo(row.giverScene);
            ASSERT_EQ(Reader(npcOperation(row.giver, 1, questId).at(0)).u8(), 1) << "quest " << questId << " taken";
            taken.push_back(questId);
            return;
        }
        const Row row = rowOf(page, questId);
        const auto& values = now.accepted.at(questId);
        for (std::size_t i = 0; i < row.targets.size(); ++i) {
            const auto& t = row.targets[i];
            if (i < values.size() && values[i] >= t.count) continue;
            if (row.fbid > 0) {
                // Into the story dungeon, its boss down: the dungeon ends and
                // brings the hero back to the village.
                play(179, 28, Body().u16(static_cast<std::uint16_t>(row.fbid)));
                ASSERT_EQ(std::pair(fuben, scene), std::pair(row.fbid, t.scene)) << "the dungeon's scene";
                killOne(t.id);
                later(devserver::DevStoryDungeon::kEndDelayMs / 1000);
                EXPECT_EQ(std::pair(fuben, scene), std::pair(0, kVillage)) << "the beaten dungeon's way out";
                return;
            }
            goTo(t.scene);
            if (t.type == 6) {
                npcOperation(t.id, 3, questId);
            } else if (t.id == 10011 || t.id == 10013) {
                const auto herb = standing(t.id);
                ASSERT_TRUE(herb) << "no " << t.id << " in scene " << scene;
                play(26, 24, Body().i64(static_cast<std::int64_t>(herb->handle)).i32(0).i32(0).i32(0));
            } else {
                killOne(t.id);
            }
            return;
        }
        // Every target reached: handed in where it is taken back.
        if (row.type == 1) {
            play(6, 2, Body().u16(static_cast<std::uint16_t>(questId)));
        } else {
            goTo(row.takerScene);
            npcOperation(row.taker, 2, questId);
        }
        handedIn.push_back(questId);
    }

    nlohmann::json page;
    int fuben = 0;
    int scene = kVillage;
    int level = 1;
    std::uint32_t openLow = 0;
    std::optional<int> mountOpenedAt;
    std::map<std::uint64_t, Appeared> present;
    std::map<std::uint64_t, std::vector<int>> marks;
    std::vector<std::pair<int, int>> scenesEntered;
    std::set<int> waited;
    std::vector<int> taken, handedIn;
};

TEST_F(MainLine, ANewRoleFollowsTheListsFromLevelOneToTheMountAtFifteen) {
    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    watch(send(255, 5, Body().i32(roleId).str("corvel")));
    ASSERT_EQ(level, 1);
    EXPECT_FALSE(openLow & 1u << 6) << "a new role has no mount";
    ASSERT_EQ(marks[kHeadHandle], (std::vector<int>{1})) << "the village head has the first quest to give";

    for (int steps = 0; steps < 200 && level < 15; ++steps) {
        ASSERT_NO_FATAL_FAILURE(step());
    }
    ASSERT_EQ(level, 15) << "after " << handedIn.size() << " quests handed in";
    EXPECT_EQ(mountOpenedAt, 15) << "the mount opens with level 15";

    // The whole line, in its order, with the branch quests where it waits.
    EXPECT_EQ(handedIn, (std::vector<int>{1, 2, 3, 19, 20, 21, 22, 23, 24, 30, 31, 32, 25, 26, 27}));
    EXPECT_EQ(waited, (std::set<int>{25, 4})) << "the line waits for level 12, then for level 60";
    // The cave: entered as story dungeon 26 and left for the village when its boss fell.
    const auto cave = std::find(scenesEntered.begin(), scenesEntered.end(), std::pair{26, kCave});
    ASSERT_NE(cave, scenesEntered.end());
    ASSERT_NE(cave + 1, scenesEntered.end());
    EXPECT_EQ(*(cave + 1), (std::pair{0, kVillage}));
    // The wood was reached through the village's east gate.
    EXPECT_NE(std::find(scenesEntered.begin(), scenesEntered.end(), std::pair{0, kWood}), scenesEntered.end());

    // Nothing left to give, the village head's mark is gone; it came back in
    // between whenever he had something again.
    const auto& head = marks[kHeadHandle];
    ASSERT_FALSE(head.empty());
    EXPECT_EQ(head.back(), 0) << "quest 4 waits for level 60: nothing to give";
    const auto cleared = std::find(head.begin(), head.end(), 0);
    ASSERT_NE(cleared, head.end());
    EXPECT_NE(std::find_if(cleared, head.end(), [](int m) { return m != 0; }), head.end()) << "the mark returned";
    const Lists end = lists();
    EXPECT_EQ(end.waiting, 4) << "the tracker names the line's next step";
    EXPECT_TRUE(end.accepted.empty());
}

// The cave of quest 3: the quest's entry request brings the hero to the
// dungeon table's entry tile with the boss in its refresh range and nobody
// else; a second request inside is refused; the cave's mouth, the leave
// request (179, 29) and the dungeon exit (26, 33) each lead back to the
// village, and every run finds the boss whole again; the boss's fall, also
// by the hero's child, counts the quest and ends the dungeon; a done quest's
// dungeon is not entered.
TEST_F(MainLine, TheCaveIsEnteredForItsQuestAndLeftByEveryWayOut) {
    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    watch(send(255, 5, Body().i32(roleId).str("corvel")));
    for (int steps = 0; steps < 60 && !lists().accepted.count(devserver::kQuestStoryDungeon); ++steps) {
        ASSERT_NO_FATAL_FAILURE(step());
    }
    ASSERT_TRUE(lists().accepted.count(devserver::kQuestStoryDungeon));
    const auto enterCave = [&] {
        const Frames in = play(179, 28, Body().u16(devserver::kStoryDungeonId));
        EXPECT_EQ(std::pair(fuben, scene), std::pair(devserver::kStoryDungeonId, kCave));
        Reader entry(in.at(0));
        entry.u16();
        entry.u16();
        EXPECT_EQ(entry.i32(), 51 * 32 + 16) << "the dungeon table's entry tile";
        EXPECT_EQ(entry.i32(), 35 * 32 + 16);
        EXPECT_EQ(std::count_if(in.begin(), in.end(), [](const auto& f) { return f.systemId == 0 && f.subId == 4; }), 0)
            << "no robot player in the cave";
        const auto boss = standing(devserver::kCaveBossId);
        EXPECT_TRUE(boss);
        if (!boss) return Appeared{};
        EXPECT_EQ(boss->hp, boss->maxHp) << "the boss stands whole";
        EXPECT_TRUE(boss->x / 32 >= 24 && boss->x / 32 <= 25 && boss->y / 32 >= 12 && boss->y / 32 <= 13);
        EXPECT_EQ(present.size(), 3u) << "the boss, the hero's pet and child";
        return *boss;
    };
    enterCave();
    EXPECT_TRUE(play(179, 28, Body().u16(devserver::kStoryDungeonId)).empty()) << "inside already";
    gm("@goto 56 39");
    play(1, 2, Body().u16(56).u16(39).u8(0));
    EXPECT_EQ(std::pair(fuben, scene), std::pair(0, kVillage)) << "the cave's mouth";

    const Appeared boss = enterCave();
    stand(boss);
    play(5, 2, Body().u16(1).i64(static_cast<std::int64_t>(boss.handle)).u16(static_cast<std::uint16_t>(boss.x))
                   .u16(static_cast<std::uint16_t>(boss.y)).u8(2));
    play(179, 29);
    EXPECT_EQ(std::pair(fuben, scene), std::pair(0, kVillage)) << "the leave request";
    const Appeared again = enterCave();
    EXPECT_NE(again.handle, boss.handle) << "a new run, a new boss";
    play(26, 33);
    EXPECT_EQ(std::pair(fuben, scene), std::pair(0, kVillage)) << "the dungeon exit";

    enterCave();
    killOne(devserver::kCaveBossId, devserver::DevPets::childHandle(roleId));
    const Lists now = lists();
    EXPECT_EQ(now.accepted.at(devserver::kQuestStoryDungeon), (std::vector<std::int32_t>{1})) << "the boss the child felled counted";
    EXPECT_EQ(std::pair(fuben, scene), std::pair(devserver::kStoryDungeonId, kCave)) << "the dead boss's cave for a while";
    later(devserver::DevStoryDungeon::kEndDelayMs / 1000);
    EXPECT_EQ(std::pair(fuben, scene), std::pair(0, kVillage)) << "the beaten dungeon ends";
    EXPECT_TRUE(play(179, 28, Body().u16(devserver::kStoryDungeonId)).empty()) << "its quest is done";
    EXPECT_EQ(scene, kVillage);
}

// Each target of the line and of the rings stands in the world where the quest page says:
// its scene's table places it and the world has enough of it there; the
// givers and takers stand in their scenes.
TEST_F(MainLine, EveryTargetGiverAndTakerOfTheLineIsInItsScene) {
    const auto npcs = table("res/data/config/npc/NpcConfig.json");
    const devserver::DevCreatures world(7);
    const auto sceneTable = [](int id) { return table("res/data/config/scene/scene" + std::to_string(id) + ".json"); };
    // The line, its branch quests, the daily and the weekly rings' quests.
    for (const int quest : {1, 2, 3, 19, 20, 21, 22, 23, 24, 25, 26, 27, 4, 30, 31, 32, 18, 6, 15, 8, 16}) {
        SCOPED_TRACE(quest);
        const Row row = rowOf(page, quest);
        for (const auto& [npc, sceneId] : {std::pair{row.giver, row.giverScene}, std::pair{row.taker, row.takerScene}}) {
            ASSERT_TRUE(npcs.contains(std::to_string(npc))) << "NPC " << npc;
            bool listed = false;
            const auto listing = sceneTable(sceneId);
            for (const auto& n : listing.at("npc")) listed = listed || n.at("id").get<int>() == npc;
            EXPECT_TRUE(listed) << "NPC " << npc << " in scene " << sceneId;
            const auto& standing = world.creaturesOf(sceneId);
            EXPECT_TRUE(std::any_of(standing.begin(), standing.end(), [&](const auto& c) { return c.id == npc && c.type == 2; }))
                << "the world has NPC " << npc << " in scene " << sceneId;
        }
        for (const auto& t : row.targets) {
            if (t.type == 6) continue;  // the NPCs above
            if (t.type == 7) continue;  // a dungeon's entry: the dungeon's own tests
            const auto scene = sceneTable(t.scene);
            const nlohmann::json* box = nullptr;
            for (const auto& r : scene.at("refresh")) {
                if (r.at("entityid").get<int>() == t.id) box = &r;
            }
            ASSERT_NE(box, nullptr) << "the scene table places " << t.id;
            std::vector<devserver::Creature> all = world.creaturesOf(t.scene);
            const auto& herbs = world.collectablesOf(t.scene);
            all.insert(all.end(), herbs.begin(), herbs.end());
            int inBox = 0;
            for (const auto& c : all) {
                inBox += c.id == t.id && c.tileX >= box->at("mapx1").get<int>() && c.tileX <= box->at("mapx2").get<int>() &&
                         c.tileY >= box->at("mapy1").get<int>() && c.tileY <= box->at("mapy2").get<int>();
            }
            // A kill target's monsters come back; one is enough to count them all.
            EXPECT_GE(inBox, 1) << t.id << " stands in its box of scene " << t.scene;
            const auto monsters = table(fmt::format("res/data/config/monster/MonsterConf{}.json", t.id / 100));
            EXPECT_TRUE(monsters.contains(std::to_string(t.id))) << "the monster table has " << t.id;
        }
        if (row.fbid > 0) {
            const auto dungeon = table("res/data/config/fuben/questfubenconf.json").at(std::to_string(row.fbid));
            EXPECT_EQ(dungeon.at("sceneid").get<int>(), row.targets.at(0).scene);
            EXPECT_EQ(dungeon.at("MonIds").at(0).get<int>(), row.targets.at(0).id) << "the dungeon's boss is the target";
        }
    }
}

// From level 34 the weekly rings, played through the world: the first ring's
// quest is on offer at the village head and taken there; each ring's
// monsters, the village's golems and its 黑风妖, are killed where they stand;
// the client's hand-in (146, 9) of a ring done brings the next ring's quest
// and record and the awards: the quest's experience and copper and the ring
// table's yuanbao.
TEST_F(MainLine, FromLevelThirtyFourTheWeeklyRingsArePlayedInTheVillage) {
    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    watch(send(255, 5, Body().i32(roleId).str("corvel")));
    gm("@level 33");
    const Frames open = gm("@level 34");
    const auto offer = std::find_if(open.begin(), open.end(), [](const native::Frame& f) { return f.systemId == 6 && f.subId == 9; });
    ASSERT_NE(offer, open.end()) << "the level puts the first ring on offer";
    Reader offered(*offer);
    ASSERT_EQ(offered.u16(), 1);
    ASSERT_EQ(offered.u16(), devserver::kQuestWeeklyGolems);

    const Frames take = npcOperation(devserver::kVillageHeadId, 1, devserver::kQuestWeeklyGolems);
    ASSERT_EQ(ids(take), (std::vector<std::pair<int, int>>{{0, 11}, {6, 2}, {146, 7}}));
    EXPECT_EQ(Reader(take[0]).u8(), 1) << "taken at the village head";

    const auto weekly = table(devserver::kWeeklyRingTableFile);
    const auto monsters = table("res/data/config/monster/MonsterConf100.json");
    const int rings = weekly.at("maxLoopId").get<int>();
    std::int64_t yuanbao = -1;
    std::int64_t heroExp = 0;
    std::int64_t earned = 0;  // what the tables give: each kill's and each quest's experience
    for (int ring = 1; ring <= rings; ++ring) {
        SCOPED_TRACE(ring);
        const int quest = ring % 2 == 1 ? devserver::kQuestWeeklyGolems : devserver::kQuestWeeklyDemon;
        const Row row = rowOf(page, quest);
        for (const auto& t : row.targets) {
            ASSERT_EQ(t.scene, kVillage);
            for (int n = 0; n < t.count; ++n) ASSERT_NO_FATAL_FAILURE(killOne(t.id));
            earned += std::int64_t{t.count} * devserver::kExpPerMonsterLevel *
                      monsters.at(std::to_string(t.id)).at("level").get<int>();
        }
        for (const auto& award : page.at(std::to_string(quest)).at("awards")) {
            if (award.at("type").get<int>() == devserver::kAwardExp) earned += award.at("count").get<std::int64_t>();
        }
        const Frames done = play(146, 9, Body().i32(quest));
        ASSERT_GE(done.size(), 2u);
        EXPECT_EQ(std::pair(int{done[0].systemId}, int{done[0].subId}), std::pair(6, 3)) << "quest " << quest << " handed in";
        const auto record = std::find_if(done.begin(), done.end(), [](const native::Frame& f) { return f.systemId == 146 && f.subId == 7; });
        ASSERT_NE(record, done.end());
        Reader r(*record);
        r.i32();
        EXPECT_EQ(r.i32(), ring + 1);
        const int next = quest == devserver::kQuestWeeklyGolems ? devserver::kQuestWeeklyDemon : devserver::kQuestWeeklyGolems;
        EXPECT_EQ(r.i32(), ring < rings ? next : 0);
        std::int64_t ringYuanbao = -1;
        for (const auto& f : done) {
            if (f.systemId != 0 || f.subId != 7) continue;
            for (const auto& [field, value] : readPropertyList(f)) {
                if (field == "noBindYuanBao") ringYuanbao = value;
                if (field == "expL") heroExp = value;
            }
        }
        const std::int64_t extra =
            weekly.at("loopExtraAwards").at(std::to_string(ring)).at("extraAwards").at(0).at("count").get<std::int64_t>();
        ASSERT_GE(ringYuanbao, 0) << "the ring's yuanbao";
        if (yuanbao >= 0) {
            EXPECT_EQ(ringYuanbao - yuanbao, extra);
        }
        yuanbao = ringYuanbao;
    }
    EXPECT_TRUE(play(146, 9, Body().i32(devserver::kQuestWeeklyGolems)).empty()) << "every ring done";
    // Far less than level 34 needs: the hero stays at 34 with what the rings gave.
    EXPECT_EQ(level, 34);
    EXPECT_EQ(heroExp, earned);
}

}  // namespace
}  // namespace devservertest
