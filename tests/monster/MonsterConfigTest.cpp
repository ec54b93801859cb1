// The monster table by pages of 100 ids, the entity-size table and the NPC
// table: read as data from their files, bad rows and missing files logged and
// left out, and the shipped tables read without a complaint.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/ResourcePaths.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/config/NpcConfig.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "native/system/SystemHelpers.h"
#include "tests/native/TempDir.h"

namespace monstertest {
namespace {

// The tables read from a temporary resource root.
class TableFiles : public ::testing::Test {
protected:
    // The root is switched before the reloads, so the first lookup of a case reads from the
    // temporary folder and not from rows kept in memory by an earlier one. The two folders are
    // made here because the cases write their files straight into them.
    void SetUp() override {
        old = ResourcePaths::root();
        ResourcePaths::setRoot(dir.path());
        std::filesystem::create_directories(dir.path() / "res/data/config/monster");
        std::filesystem::create_directories(dir.path() / "res/data/config/npc");
        MonsterConfig::reload();
        NpcConfig::reload();
    }
    // The old root goes back before the reloads, so whatever is read next comes from the usual
    // place. The temporary folder still exists at this point, since the member holding it is
    // destroyed only with the fixture.
    void TearDown() override {
        ResourcePaths::setRoot(old);
        MonsterConfig::reload();
        NpcConfig::reload();
    }
    void write(const std::string& relative, const std::string& text) {
        nativetest::writeAll((dir.path() / relative).string(), text);
    }

    nativetest::TempDir dir;
    std::filesystem::path old;
};

// A row belongs to the page numbered id / 100 in whole numbers: 300 and 399 both give 3 and are
// accepted from MonsterConf3.json, while 400 gives 4 and is refused there.
TEST_F(TableFiles, RowsComeFromThePageOfTheirHundred) {
    write("res/data/config/monster/MonsterConf3.json", R"({
        "300": {"name": "a", "level": 3, "modelid": 11, "monsterType": 1, "entityTypeClient": 70,
                "DenyHitBack": 1, "DenyAttackedByActor": true, "entityType": 1},
        "399": {"name": "b"},
        "400": {"name": "wrong page"},
        "x1": {"name": "no id"},
        "301": 5
    })");
    // The capture must start before the first lookup, because that lookup reads the page and logs
    // its bad rows.
    native::ScopedLogCapture log;
    const MonsterRow* a = MonsterConfig::getMonsterById(300);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "a");
    EXPECT_EQ(a->level, 3);
    EXPECT_EQ(a->modelid, 11);
    EXPECT_EQ(a->monsterType, 1);
    EXPECT_EQ(a->entityTypeClient, 70);
    // The column is written as the number 1 and still reads as true. It is optional so that a row
    // without it, such as 399, can be told from a row that says false.
    EXPECT_EQ(a->DenyHitBack, std::optional<bool>(true));
    EXPECT_TRUE(a->DenyAttackedByActor);
    const MonsterRow* b = MonsterConfig::getMonsterById(399);
    ASSERT_NE(b, nullptr);
    // A row needs no more than an object under a numeric id: columns left out keep their defaults,
    // here model 0.
    EXPECT_EQ(b->modelid, 0);
    EXPECT_FALSE(b->DenyHitBack.has_value());
    EXPECT_EQ(MonsterConfig::getMonsterModelId(300), std::optional<int>(11));
    EXPECT_EQ(MonsterConfig::getMonsterName(399), std::optional<std::string>("b"));
    // Rows of another page and bad rows are left out, with a log line each.
    EXPECT_TRUE(log.contains("MonsterConf3.json holds row 400"));
    EXPECT_TRUE(log.contains("row x1"));
    EXPECT_TRUE(log.contains("row 301 is not an object"));
    // Id 400 is looked up on page 4, which has no file here, so the stray row on page 3 cannot
    // answer for it.
    EXPECT_EQ(MonsterConfig::getMonsterById(400), nullptr);
    EXPECT_EQ(MonsterConfig::getMonsterById(std::nullopt), nullptr);
    EXPECT_EQ(MonsterConfig::getMonsterById(-5), nullptr);
    // The argument is a page number and not a monster id: page 123 would hold the ids 12300 to
    // 12399.
    EXPECT_EQ(MonsterConfig::pagePath(123), "res/data/config/monster/MonsterConf123.json");
}

TEST_F(TableFiles, APageIsReadOnceAndKeptForTheRun) {
    write("res/data/config/monster/MonsterConf0.json", R"({"7": {"name": "first"}})");
    ASSERT_NE(MonsterConfig::getMonsterById(7), nullptr);
    // The file changes on disk, but page 0 is already in memory and keeps answering "first" until
    // reload() drops it.
    write("res/data/config/monster/MonsterConf0.json", R"({"7": {"name": "second"}})");
    EXPECT_EQ(MonsterConfig::getMonsterName(7), std::optional<std::string>("first"));
    // A missing page is reported once, its ids once each.
    native::ScopedLogCapture log;
    // Ids 150 and 151 share page 1, so three rounds make six lookups of one missing file.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(MonsterConfig::getMonsterById(150), nullptr);
        EXPECT_EQ(MonsterConfig::getMonsterById(151), nullptr);
    }
    const std::string text = log.text();
    // Equal first and last positions mean that the text does not occur a second time in the log.
    EXPECT_EQ(text.find("MonsterConf1.json"), text.rfind("MonsterConf1.json"));
    EXPECT_EQ(text.find("id 150"), text.rfind("id 150"));
    EXPECT_NE(text.find("id 151"), std::string::npos);
    MonsterConfig::reload();
    EXPECT_EQ(MonsterConfig::getMonsterName(7), std::optional<std::string>("second"));
}

TEST_F(TableFiles, TheSizeTableKeysAndTheirDefaults) {
    write("res/data/config/monster/entitySizeConfig.json", R"({
        "size": {"11": {"width": 40, "height": 70}, "12": {"width": 40}},
        "cannotAttack": {"13": true},
        "upstepScaleShow": {"4": {"1013": 0.8}},
        "collectableAnchorPoint": {"1002": {"x": 0.5, "y": 0.25}},
        "otherFeature": [1, 2, 3]
    })");
    native::ScopedLogCapture log;
    // This first call reads the file, which is why the capture is opened above it. The reference
    // is used to the end of the case, so no reload may come in between.
    const auto& c = MonsterConfig::getEntitySizeConfig();
    EXPECT_EQ(MonsterConfig::getEntitySize(11), std::optional<engine::Size>(engine::Size{40, 70}));
    // An entry without a height is dropped whole instead of being read with height 0, and its
    // neighbour 11 is kept.
    EXPECT_EQ(MonsterConfig::getEntitySize(12), std::nullopt);
    EXPECT_TRUE(log.contains("size entry 12 is invalid"));
    EXPECT_TRUE(MonsterConfig::getNoAttack(13));
    EXPECT_FALSE(MonsterConfig::getNoAttack(11));
    // The keys are text in the file and whole numbers in the maps, on both levels here: "4" and
    // then "1013".
    EXPECT_EQ(c.upstepScaleShow.at(4).at(1013), 0.8f);
    EXPECT_EQ(c.collectableAnchorPoint.at(1002), (engine::Vec2{0.5f, 0.25f}));
    // The file does not give this key, so the default stays. The unknown key otherFeature does not
    // stop the other keys from being read.
    EXPECT_EQ(c.hpBarDelayShowLevel, EntitySizeConfig::kDefaultHpBarDelayShowLevel);
}

TEST_F(TableFiles, MissingOrMalformedFilesLeaveDefaults) {
    write("res/data/config/monster/entitySizeConfig.json", "[1, 2");
    // The model is required and the name is not: row 1 is refused although it has a name, and row
    // 2 is kept with an empty one.
    write("res/data/config/npc/NpcConfig.json", R"({"1": {"npcName": "no model"}, "2": {"modelID": 5}})");
    native::ScopedLogCapture log;
    EXPECT_EQ(MonsterConfig::getEntitySizeConfig().hpBarDelayShowLevel, 50);
    EXPECT_TRUE(MonsterConfig::getEntitySizeConfig().size.empty());
    EXPECT_TRUE(log.contains("entitySizeConfig.json is not a JSON object"));
    EXPECT_EQ(NpcConfig::getNpcById(1), nullptr);
    ASSERT_NE(NpcConfig::getNpcById(2), nullptr);
    EXPECT_EQ(NpcConfig::getNpcById(2)->modelID, 5);
    EXPECT_EQ(NpcConfig::getNpcById(2)->npcName, "");
    EXPECT_TRUE(log.contains("row 1 has no NPC id or no modelID"));
}

// The tables the client ships, read from the repository.
TEST(ShippedTables, ReadWithoutAComplaint) {
    // Reloading before the capture makes the lookups below read the files again, so their
    // complaints land in this log and not in an earlier one.
    MonsterConfig::reload();
    NpcConfig::reload();
    ItemConfig::reload();
    native::ScopedLogCapture log;
    for (int id = 10001; id <= 10010; ++id) EXPECT_NE(MonsterConfig::getMonsterById(id), nullptr) << id;
    // The wolf's height is the one its drawn picture stands (res/ui/frame_res/csb/make_creatures.py).
    EXPECT_EQ(MonsterConfig::getEntitySize(1001), std::optional<engine::Size>(engine::Size{100, 72}));
    EXPECT_EQ(MonsterConfig::getEntitySizeConfig().hpBarDelayShowLevel, 50);
    EXPECT_NE(NpcConfig::getNpcById(1), nullptr);
    for (int id = 101; id <= 104; ++id) EXPECT_NE(ItemConfig::getItemById(id), nullptr) << id;
    // These checks stand after the lookups because the tables are read on demand; earlier, the log
    // would hold nothing to find.
    EXPECT_FALSE(log.contains("[ERROR]")) << log.text();
    EXPECT_FALSE(log.contains("[WARN]")) << log.text();
    MonsterConfig::reload();
    NpcConfig::reload();
    ItemConfig::reload();
}

// Every boss of the shipped tables wears a figure no other boss wears, drawn
// by the creature script, with its size in the size table (over which its
// name and health bar stand): a boss in a field monster's figure or another
// boss's cannot be told from it where the player meets it.
TEST(ShippedTables, EveryBossWearsAFigureOfItsOwn) {
    MonsterConfig::reload();
    constexpr int kBoss = 3;
    std::map<int, int> wornBy;  // figure -> the first boss that wears it
    int bosses = 0;
    // The folder is walked instead of a list of ids, so a new page file is covered without a
    // change here.
    for (const auto& file : std::filesystem::directory_iterator(ResourcePaths::root() / MonsterConfig::kPageFolder)) {
        const std::string name = file.path().filename().string();
        if (!name.starts_with("MonsterConf")) continue;
        std::ifstream in(file.path());
        // With exceptions turned off, broken JSON yields a discarded value. That is not an object,
        // so the assertion below fails with the name of the file.
        const auto page = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(page.is_object()) << name;
        for (const auto& [key, row] : page.items()) {
            // A row without the column counts as kind 0 and is passed over.
            if (row.value("monsterType", 0) != kBoss) continue;
            const int id = std::stoi(key);
            SCOPED_TRACE(fmt::format("boss {} of {}", id, name));
            // The raw row is looked up again through the table, which also proves that it stands
            // on the page of its id.
            const auto* boss = MonsterConfig::getMonsterById(id);
            ASSERT_NE(boss, nullptr);
            ++bosses;
            // emplace does not overwrite: for a figure already in the map, own is false and first
            // points at the boss entered before. If 10003 and 10004 both had figure 5, the second
            // would fail and name 10003.
            const auto [first, own] = wornBy.emplace(boss->modelid, id);
            EXPECT_TRUE(own) << "figure " << boss->modelid << " worn by boss " << first->second << " too";
            EXPECT_TRUE(std::filesystem::exists(ResourcePaths::root() /
                                                fmt::format("res/ui/frame_res/csb/monster/{}/act_all.json", boss->modelid)));
            EXPECT_TRUE(MonsterConfig::getEntitySize(boss->modelid).has_value()) << "figure " << boss->modelid;
        }
    }
    // Without this check a folder with no boss rows would pass, since the loop would have nothing
    // to test.
    EXPECT_GT(bosses, 0) << "the bosses of the shipped tables were read";
    MonsterConfig::reload();
}

}  // namespace
}  // namespace monstertest
