// The scene tables, the dungeon lists and the dungeon names: the shipped
// development world (scene 1001) as the other parts of the client rely on it,
// lookups and their misses (logged once, answered with nothing), bad rows left
// out without hiding the rest, and tables read once per id.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/ResourcePaths.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/config/fbAutoFightConf.h"
#include "gamecore/scene/config/fbfindpathConf.h"
#include "gamecore/systems/fuben/config/FuBenConfig.h"
#include "native/system/SystemHelpers.h"
#include "tests/native/TempDir.h"

namespace {

// Counts overlapping matches too, because each search resumes one character after the last hit:
// "aa" is found twice in "aaa". The log checks use it to tell a message written once from one
// repeated on every lookup.
std::size_t occurrences(const std::string& text, const std::string& needle) {
    std::size_t count = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
    return count;
}

// The four table classes keep what they have read in static state that outlives a test, so both
// fixtures drop it before and after each test. The next lookup then reads from the resource root
// in force at that moment.
void reloadAll() {
    SceneConfig::reload();
    FuBenConfig::reload();
    fbAutoFightConf::reload();
    fbfindpathConf::reload();
}

// The shipped tables, read from the repository's res/.
class ShippedSceneTables : public ::testing::Test {
protected:
    void SetUp() override { reloadAll(); }
    void TearDown() override { reloadAll(); }
};

TEST_F(ShippedSceneTables, TheDevelopmentWorldIsScene1001) {
    // Stands before the first lookup because the tables are read on demand. Anything the reading
    // reports therefore lands in this capture and fails the empty-log check at the end.
    native::ScopedLogCapture log;
    const SceneVisual* visual = SceneConfig::getSceneVisualBySceneID(1001);
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->mmap, "1001.mmap");

    const SceneTable* scene = SceneConfig::getSceneConfig(1001);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->scenceid, 1001);
    EXPECT_EQ(SceneConfig::getSceneName(1001), std::optional<std::string>("青石村"));
    EXPECT_EQ(scene->level, 1);
    EXPECT_EQ(scene->minScene, 1);

    EXPECT_EQ(SceneConfig::getNpcPos(1001, 1), (TilePos{28, 22}));
    EXPECT_EQ(SceneConfig::getNpcName(1001, 1), std::optional<std::string>("村长"));
    // The size is asserted before the rows are indexed, so a shorter list ends the test instead of
    // reading past its end.
    ASSERT_EQ(SceneConfig::getTeleport(1001).size(), 2u);
    EXPECT_EQ(SceneConfig::getTeleport(1001)[0].name, "回城点");
    // A teleport is looked up by the scene it leads to, not by its row. The first row leads back
    // into scene 1001 itself, so both arguments are 1001 here.
    EXPECT_EQ(SceneConfig::getTeleportPos(1001, 1001), (TilePos{58, 40}));
    // The east gate to the wolf wood.
    EXPECT_EQ(SceneConfig::getTeleport(1001)[1].name, "苍狼林");
    EXPECT_EQ(SceneConfig::getTeleportPos(1001, 1005), (TilePos{60, 24}));
    // Monster boxes (40, 26)-(50, 34) and (8, 8)-(16, 16).
    EXPECT_EQ(SceneConfig::getMonsterPos(1001, 10001), (engine::Vec2{45, 30}));
    // A monster's position is the centre of its box: (40 + 50) / 2 = 45 and (26 + 34) / 2 = 30 for
    // the first monster, (8 + 16) / 2 = 12 on both axes for this one.
    EXPECT_EQ(SceneConfig::getMonsterPos(1001, 10006), (engine::Vec2{12, 12}));
    EXPECT_EQ(SceneConfig::getToFubenPointPos(1001), (TilePos{32, 40}));

    // The eight numbers are four corners as x, y pairs, going round the rectangle: (26, 18), (38,
    // 18), (38, 30), (26, 30). Its middle is (32, 24), the same tile as the centre of the first
    // area below.
    const auto safe = SceneConfig::getSafeAreaRanges(1001);
    ASSERT_EQ(safe.size(), 1u);
    EXPECT_EQ(safe[0], (std::array<int, 8>{26, 18, 38, 18, 38, 30, 26, 30}));
    ASSERT_FALSE(scene->area.empty());
    EXPECT_EQ(scene->area[0].center, (TilePos{32, 24})) << "the centre the world-map teleport sends";

    // Every position lies on the 64 x 48 tile map, inside the 2-tile wall.
    auto onMap = [](TilePos p) { return p.x >= 2 && p.x < 62 && p.y >= 2 && p.y < 46; };
    // The bounds let x run from 2 to 61 and y from 2 to 45. The gate at (60, 24) is thus one tile
    // from the limit, and moving it two tiles east would fail here.
    for (const auto& npc : scene->npc) EXPECT_TRUE(onMap(npc.pos)) << "NPC " << npc.id;
    for (const auto& t : scene->teleport) EXPECT_TRUE(onMap(t.pos)) << "teleport " << t.name;
    for (const auto& box : scene->refresh) {
        // Two opposite corners are enough: the permitted region is itself a rectangle, so a box
        // with both of them inside lies inside as a whole.
        EXPECT_TRUE(onMap({box.mapx1, box.mapy1}) && onMap({box.mapx2, box.mapy2})) << "box of " << box.entityid;
    }
    // The camera sections lie on the map and are wider than the camera's 1135 pixels.
    ASSERT_GE(scene->section.size(), 2u);
    for (const auto& section : scene->section) {
        EXPECT_GE(section.left, 0);
        EXPECT_LT(section.right, 64);
        // The right end belongs to the section, hence the + 1. With tiles of 32 pixels a section
        // needs at least 36 of them: 36 * 32 = 1152 passes, 35 * 32 = 1120 does not.
        EXPECT_GT((section.right - section.left + 1) * SceneConfig::LOGIC_TILE_WIDTH, 1135);
    }
    // Compares addresses, so the lookup has to hand out the row held in the table rather than a
    // copy of it.
    EXPECT_EQ(SceneConfig::getSceneSectionInfo(1001, 0), &scene->section[0]) << "section ids count from 0";
    EXPECT_EQ(log.text(), "") << "the shipped tables read without a complaint";
}

TEST_F(ShippedSceneTables, DungeonListsAndNames) {
    native::ScopedLogCapture log;
    const std::vector<int> autoFight = {1,  2,  4,  6,  7,  8,  9,  10, 11, 18, 21, 22, 23,
                                        28, 29, 30, 31, 32, 33, 39, 40, 41, 42, 43, 48, 52};
    // The whole vector is compared, so the order of the ids counts as well as their presence.
    EXPECT_EQ(fbAutoFightConf::ids(), autoFight);
    EXPECT_TRUE(fbAutoFightConf::isAutoFight(52));
    EXPECT_FALSE(fbAutoFightConf::isAutoFight(3));

    // Groups the dungeons that share one route, so that a route is written down once and checked
    // for each of its ids.
    struct Case {
        std::vector<int> dungeons;
        std::vector<TilePos> points;
    };
    const std::vector<TilePos> six = {{49, 10}, {20, 14}, {32, 40}, {31, 55}, {83, 86}, {127, 45}};
    // The repeated points are part of the route. A reader that merged equal neighbours would
    // return three points instead of nine and fail the comparison.
    const std::vector<TilePos> nine = {{123, 13}, {123, 13}, {71, 44}, {71, 44}, {71, 44},
                                       {19, 16},  {19, 16},  {19, 16}, {19, 16}};
    const std::vector<Case> cases = {
        {{2, 6, 7, 8, 9, 10, 11}, six},        {{12, 13, 14, 15, 16, 17}, {{76, 48}}},
        {{22, 39, 40, 41, 42, 43}, nine},      {{26, 31}, {{34, 21}}},
        {{27, 29, 32}, {{44, 34}}},            {{28, 30}, {{46, 38}}},
    };
    for (const auto& c : cases) {
        for (int id : c.dungeons) {
            // The answer is a pointer because a dungeon may have no route at all. Dungeon 1 below
            // is such a case: it gives null and, as the log check after it shows, no message.
            const auto* points = fbfindpathConf::getPoints(id);
            ASSERT_NE(points, nullptr) << "dungeon " << id;
            EXPECT_EQ(*points, c.points) << "dungeon " << id;
        }
    }
    EXPECT_EQ(fbfindpathConf::getPoints(1), nullptr);

    EXPECT_EQ(SceneConfig::getFuBenName(35), std::optional<std::string>("隐名幻境"));
    EXPECT_TRUE(SceneConfig::getFuBenDesc(1).has_value());
    EXPECT_EQ(log.text(), "");
    // The unknown dungeon is asked for after the log check, so nothing this miss may write can
    // disturb that check.
    EXPECT_EQ(SceneConfig::getFuBenName(9999), std::nullopt);
}

// Tables written to a temporary resource root.
class SceneTableFiles : public ::testing::Test {
protected:
    // The current root is saved before it is replaced. Dropping the tables at the end makes the
    // first lookup of a test read from the temporary directory, not answer from an earlier root.
    void SetUp() override {
        old = ResourcePaths::root();
        ResourcePaths::setRoot(dir.path());
        std::filesystem::create_directories(dir.path() / "res/data/config/scene");
        std::filesystem::create_directories(dir.path() / "res/data/config/fuben");
        reloadAll();
    }
    // The root goes back before the tables are dropped, so no later lookup can read from the
    // temporary directory or answer with a table that came from it.
    void TearDown() override {
        ResourcePaths::setRoot(old);
        reloadAll();
    }
    // Paths are given relative to the resource root, starting with "res/", in the form the table
    // classes use for their own file constants.
    void write(const std::string& relative, const std::string& text) {
        nativetest::writeAll((dir.path() / relative).string(), text);
    }
    // The id must be positive: sceneTablePath() answers nothing for zero or a negative id, and the
    // result is dereferenced without a check.
    void writeScene(int id, const std::string& text) { write(*SceneConfig::sceneTablePath(id), text); }

    nativetest::TempDir dir;
    // The resource root in force before the test, put back by TearDown().
    std::filesystem::path old;
};

TEST_F(SceneTableFiles, ATableIsReadOnceAndAMissingOneIsTriedOnce) {
    EXPECT_EQ(SceneConfig::sceneTablePath(7), std::optional<std::string>("res/data/config/scene/scene7.json"));
    writeScene(7, R"({"scenceid": 7, "scencename": "first"})");
    const SceneTable* first = SceneConfig::getSceneConfig(7);
    ASSERT_NE(first, nullptr);
    // The file changes after its first read. The same pointer and the old name below show that the
    // lookup answers from memory; the pointer alone would not rule out a refill in place.
    writeScene(7, R"({"scenceid": 7, "scencename": "second"})");
    EXPECT_EQ(SceneConfig::getSceneConfig(7), first);
    EXPECT_EQ(SceneConfig::getSceneName(7), std::optional<std::string>("first"));

    native::ScopedLogCapture log;
    // Seven different lookups ask for the absent scene 8 and share one message between them. Each
    // answers with its own form of nothing: null, no value or an empty list.
    EXPECT_EQ(SceneConfig::getSceneConfig(8), nullptr);
    EXPECT_EQ(SceneConfig::getSceneName(8), std::nullopt);
    EXPECT_TRUE(SceneConfig::getNpcs(8).empty());
    EXPECT_TRUE(SceneConfig::getTeleport(8).empty());
    EXPECT_EQ(SceneConfig::getToFubenPoint(8), std::nullopt);
    EXPECT_EQ(SceneConfig::getMapSize(8), std::nullopt);
    EXPECT_TRUE(SceneConfig::getSafeAreaRanges(8).empty());
    EXPECT_EQ(occurrences(log.text(), "scene config can't find!!! sceneId = 8"), 1u) << log.text();
    EXPECT_EQ(occurrences(log.text(), "cannot read"), 0u) << "a scene without a table is no read error";
    // Its table arriving later is not read: the miss is kept for the run.
    writeScene(8, R"({"scenceid": 8})");
    EXPECT_EQ(SceneConfig::getSceneConfig(8), nullptr);

    // Ids that are not positive never form a path.
    for (int id : {0, -3}) {
        // No path also means no file access, so these ids take the same null answer as a scene
        // without a table.
        EXPECT_EQ(SceneConfig::sceneTablePath(id), std::nullopt);
        EXPECT_EQ(SceneConfig::getSceneConfig(id), nullptr);
    }
}

TEST_F(SceneTableFiles, LookupsFindTheFirstRowAndLogTheirMissOnce) {
    // NPC 3 and monster 11 each appear twice with different values, so the checks below can tell
    // which row a lookup took. The two sections overlap from 30 to 39, and both are kept.
    writeScene(5, R"({
        "scenceid": 5, "scencename": "five",
        "npc": [{"id": 3, "name": "a", "posx": 4, "posy": 5}, {"id": 3, "name": "b", "posx": 9, "posy": 9}],
        "teleport": [{"toSceneid": 6, "posx": 1, "posy": 2, "name": "to six"}],
        "refresh": [{"entityid": 11, "mapx1": 10, "mapy1": 20, "mapx2": 13, "mapy2": 25},
                    {"entityid": 11, "mapx1": 0, "mapy1": 0, "mapx2": 2, "mapy2": 2}],
        "section": [{"left": 0, "right": 39}, {"left": 30, "right": 70}],
        "area": [{"id": 1, "range": [10, 20, 30, 20, 30, 40, 10, 40], "center": [20, 30]}]
    })");
    EXPECT_EQ(SceneConfig::getNpcPos(5, 3), (TilePos{4, 5}));
    EXPECT_EQ(SceneConfig::getNpcName(5, 3), std::optional<std::string>("a"));
    EXPECT_EQ(SceneConfig::getTeleportPos(5, 6), (TilePos{1, 2}));
    // The centre of the first box of the monster, fractions kept.
    EXPECT_EQ(SceneConfig::getMonsterPos(5, 11), (engine::Vec2{11.5f, 22.5f}));
    // The halves above come from (10 + 13) / 2 = 11.5 and (20 + 25) / 2 = 22.5, which whole-number
    // division would cut to 11 and 22. The second box of the same monster would have given (1, 1).
    ASSERT_NE(SceneConfig::getSceneSectionInfo(5, 1), nullptr);
    EXPECT_EQ(SceneConfig::getSceneSectionInfo(5, 1)->left, 30);
    // The first area spans (30 - 10) x (40 - 20) tiles.
    EXPECT_EQ(SceneConfig::getMapSize(5), (engine::Size{640, 640}));
    // The size above is 20 tiles of 32 pixels each way, 640 by 640. The same area does not count
    // as safe, because being listed with a range is not enough without the attribute.
    EXPECT_TRUE(SceneConfig::getSafeAreaRanges(5).empty()) << "an area without the safe attribute";

    native::ScopedLogCapture log;
    // The second round repeats each miss, and the count of one afterwards shows that it stays
    // silent. Sections 2 and -1 are misses of their own, so each gets its own line.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(SceneConfig::getNpcPos(5, 99), std::nullopt);
        EXPECT_EQ(SceneConfig::getMonsterPos(5, 99), std::nullopt);
        EXPECT_EQ(SceneConfig::getTeleportPos(5, 99), std::nullopt);
        EXPECT_EQ(SceneConfig::getSceneSectionInfo(5, 2), nullptr);
        EXPECT_EQ(SceneConfig::getSceneSectionInfo(5, -1), nullptr);
        EXPECT_EQ(SceneConfig::getSceneVisualBySceneID(5), nullptr);
    }
    // These texts are matched character by character, spacing included, so rewording a message in
    // the table classes means changing it here too.
    for (const char* line : {"SceneConfig:getNpcPos: can not get NpcPos, 5", "SceneConfig:getMonsterPos: can not get MonsterPos, 5 99",
                             "SceneConfig:getTeleportPos  error,can not find teleteport", "has no section 2",
                             "has no section -1", "no scene visual row for scene 5"}) {
        EXPECT_EQ(occurrences(log.text(), line), 1u) << line << "\n" << log.text();
    }
    EXPECT_EQ(SceneConfig::getNpcConfig(5, 99), nullptr);
}

TEST_F(SceneTableFiles, BadRowsAreLeftOutWithoutHidingTheRest) {
    // Each list mixes bad rows with good ones. NPC row 1 lacks posy, row 2 is a bare number and
    // row 4 has its posx as a string, while row 3 is accepted although its 4.0 is written with a
    // fraction.
    writeScene(9, R"({
        "scenceid": 9, "scencename": "nine",
        "npc": [{"id": 1, "name": "no y", "posx": 4}, 17, {"id": 2, "name": "kept", "posx": 4.0, "posy": 6},
                {"id": 3, "posx": "4", "posy": 6}],
        "teleport": {"toSceneid": 1},
        "refresh": [{"entityid": 11, "mapx1": 1, "mapy1": 1, "mapx2": 2}, {"entityid": 12, "mapx1": 1, "mapy1": 1, "mapx2": 3, "mapy2": 3}],
        "section": [{"left": 10, "right": 5}, {"left": 5, "right": 50}],
        "area": [{"id": 1, "range": [1, 2, 3, 4, 5, 6, 7], "attri": [{"type": 50, "value": [0]}]},
                 {"id": 2, "range": [1, 1, 9, 1, 9, 9, 1, 9, 99], "attri": [{"type": 50, "value": [0]}]},
                 {"id": 3, "range": [1, 1, 9, 1, 9, 9, 1, 9], "attri": [{"type": 50, "value": [1]}]},
                 {"range": [1, 1, 9, 1, 9, 9, 1, 9]}],
        "toFubenPoint": {"posx": 3}
    })");
    native::ScopedLogCapture log;
    const SceneTable* scene = SceneConfig::getSceneConfig(9);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->npc.size(), 1u);
    EXPECT_EQ(scene->npc[0].name, "kept");
    // An object where a list belongs leaves the whole list empty; it is not read as a single row.
    EXPECT_TRUE(scene->teleport.empty());
    // The first box lacks mapy2. Its entity 11 is gone, so the one row left must be entity 12.
    ASSERT_EQ(scene->refresh.size(), 1u);
    EXPECT_EQ(scene->refresh[0].entityid, 12);
    ASSERT_EQ(scene->section.size(), 1u) << "a section whose right end lies left of its left end";
    EXPECT_EQ(scene->section[0].left, 5);
    // A point with only one coordinate counts as no point, not as one with a zero filled in.
    EXPECT_EQ(scene->toFubenPoint, std::nullopt);

    // The short range keeps its row without a range: no safe area and no map size.
    ASSERT_EQ(scene->area.size(), 3u);
    EXPECT_FALSE(scene->area[0].range.has_value());
    // The row does carry type 50 with value 0, the pair that makes the second area safe. Without a
    // range it is still not a safe area.
    EXPECT_FALSE(scene->area[0].isSafeArea());
    // The size comes from the first area only. The second area has a usable range, but the lookup
    // does not move on to it.
    EXPECT_EQ(SceneConfig::getMapSize(9), std::nullopt);
    // Eight numbers are read from a longer range; type 50 with first value 1 is no safe area.
    EXPECT_EQ(SceneConfig::getSafeAreaRanges(9), (std::vector<std::array<int, 8>>{{1, 1, 9, 1, 9, 9, 1, 9}}));

    // Rows are numbered from 1 in these messages, counting the ones left out, so a number leads
    // straight to the row in the file. The short range is reported by the area's id instead.
    for (const char* line : {"scene 9 npc row 1 is incomplete", "scene 9 npc row 2 is incomplete",
                             "scene 9 npc row 4 is incomplete", "scene 9 teleport is not a list",
                             "scene 9 refresh row 1 is incomplete", "scene 9 section row 1 is incomplete",
                             "scene 9 area 1 has a short range 7 of 8 numbers", "scene 9 area row 4 is incomplete",
                             "scene 9 toFubenPoint has no posx or posy"}) {
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.text();
    }
}

TEST_F(SceneTableFiles, BrokenFilesGiveNothing) {
    writeScene(4, "{ not json");
    // The file name says 6 and the content says 60, which sets up the check of which of the two
    // wins.
    writeScene(6, R"({"scenceid": 60, "scencename": "six"})");
    // The visual table is keyed by scene id. Row 4 has no mmap and row x has no number for a key,
    // so only row 6 is usable.
    write(SceneConfig::kVisualFile, R"({"4": {"layer": 1}, "x": {"mmap": "x.mmap"}, "6": {"mmap": "6.mmap", "layer": 2, "url": "u"}})");
    write(FuBenConfig::kFile, R"([{"fbname": "no id"}, {"fbid": 3, "fbname": "three", "fbDesc": "d"}, 5])");
    // Only whole numbers count as dungeon ids: the string "2" and the fraction 3.5 are left out
    // rather than converted.
    write(fbAutoFightConf::kFile, R"([1, "2", 3.5, 4])");
    write(fbfindpathConf::kFile, R"({"2": [{"x": 1, "y": 2}, {"x": 1}], "x": [], "3": 5})");

    native::ScopedLogCapture log;
    EXPECT_EQ(SceneConfig::getSceneConfig(4), nullptr);
    EXPECT_TRUE(log.contains("scene4.json is not a JSON object"));
    // A table naming another scene is kept under the id its file carries.
    ASSERT_NE(SceneConfig::getSceneConfig(6), nullptr);
    EXPECT_EQ(SceneConfig::getSceneConfig(6)->scenceid, 6);

    EXPECT_EQ(SceneConfig::getSceneVisualBySceneID(4), nullptr);
    ASSERT_NE(SceneConfig::getSceneVisualBySceneID(6), nullptr);
    EXPECT_EQ(SceneConfig::getSceneVisualBySceneID(6)->layer, 2);
    EXPECT_EQ(SceneConfig::getSceneVisualBySceneID(6)->url, "u");
    EXPECT_TRUE(log.contains("scene_set row 4 has no scene id or no mmap"));
    EXPECT_TRUE(log.contains("scene_set row x has no scene id or no mmap"));

    EXPECT_EQ(SceneConfig::getFuBenName(3), std::optional<std::string>("three"));
    EXPECT_EQ(FuBenConfig::rows().size(), 1u);
    EXPECT_TRUE(log.contains("row 1 has no fbid"));

    EXPECT_EQ(fbAutoFightConf::ids(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(log.contains("entry 2 is not a dungeon id"));
    ASSERT_NE(fbfindpathConf::getPoints(2), nullptr);
    // A bad point costs only itself; the good one before it stays in the route.
    EXPECT_EQ(*fbfindpathConf::getPoints(2), (std::vector<TilePos>{{1, 2}}));
    EXPECT_TRUE(log.contains("dungeon 2 point 2 has no x or y"));
    EXPECT_TRUE(log.contains("entry 3 is not a dungeon id with a list of points"));

    // init() reads the visual table again at its next lookup.
    write(SceneConfig::kVisualFile, R"({"4": {"mmap": "4.mmap"}})");
    // The file is already rewritten here, yet the lookup still misses: the earlier table, with its
    // unusable row 4, stays in memory until init() drops it.
    EXPECT_EQ(SceneConfig::getSceneVisualBySceneID(4), nullptr) << "still the table read first";
    SceneConfig::init();
    ASSERT_NE(SceneConfig::getSceneVisualBySceneID(4), nullptr);
    EXPECT_EQ(SceneConfig::getSceneVisualBySceneID(4)->mmap, "4.mmap");
}

}  // namespace
