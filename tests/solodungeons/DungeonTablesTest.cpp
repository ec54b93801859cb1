// The dungeon tables the client ships without reading them: each parses,
// holds its own table, and the two demon-tower tables keep their values.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

// Loads one dungeon table by name, relative to the working directory, for the tests to check.
// Parsing runs without exceptions, so malformed or absent content comes back as a discarded value
// that the caller has to test for.
nlohmann::json table(const std::string& name) {
    std::ifstream in("res/data/config/fuben/" + name + ".json", std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(DungeonTables, EveryTableParses) {
    for (const char* name : {"BDTGeneralConf", "Conf", "bogyDefenderTowerConf", "SuraGeneralConf", "XMZCConf",
                             "XMZCQuestConf", "fengmoconf", "tongtianluConf", "xianzongslConf"}) {
        const auto t = table(name);
        EXPECT_FALSE(t.is_discarded()) << name;
        EXPECT_TRUE(t.is_object() || t.is_array()) << name;
    }
}

TEST(DungeonTables, TheTwoDemonTowerTablesKeepTheirOwnValues) {
    const auto conf = table("Conf");
    const auto tower = table("bogyDefenderTowerConf");
    // Both files use the same keys, so only the values can tell them apart: 100 against 50 here,
    // 1799 against 1200 for fbTime.
    EXPECT_EQ(conf["rankNum"], 100);
    EXPECT_EQ(tower["rankNum"], 50);
    EXPECT_EQ(conf["BogyDefenderTowerConf"][0]["fbTime"], 1799);
    EXPECT_EQ(tower["BogyDefenderTowerConf"][0]["fbTime"], 1200);
    EXPECT_EQ(conf["BogyDefenderTowerConf"][0]["killAward"].size(), 5u);
    EXPECT_EQ(tower["BogyDefenderTowerConf"][0]["killAward"].size(), 11u);
    EXPECT_FALSE(tower["BogyDefenderTowerConf"][0].contains("showReward"));
}

TEST(DungeonTables, TheStarWeightsAddUp) {
    int sum = 0;
    const auto road = table("tongtianluConf");
    // `road` must be a named variable: looping over table(...)["zjQuality"] directly would leave
    // the reference pointing into a destroyed temporary.
    for (const auto& row : road["zjQuality"]) sum += row["weights"].get<int>();
    EXPECT_EQ(sum, 12000);
}

}  // namespace
