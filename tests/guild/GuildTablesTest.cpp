// The sect, camp-war and territory tables keep the invariants their readers
// rely on.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "outside/XianZongConf.h"

namespace {

// Checks what readers of the territory, fruit and help-task tables count on: keys that match ids,
// lists that are long enough, rows at their index and known prices. Two tables are read as raw
// JSON, the tasks through XianZongConf. read() parses without exceptions, so bad JSON comes back
// as a discarded value, and a missing file fails the case without ending it.
nlohmann::json read(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(GuildDataTables, EveryTerritoryHasFourSpiritStonesAndAScoreAward) {
    const auto conf = read("res/data/config/activity/LingdiWarConf.json");
    // A const nlohmann value must not be indexed by an absent key, so these assertions end the
    // case before the lookups below.
    ASSERT_TRUE(conf.contains("SceneConf"));
    ASSERT_TRUE(conf["SceneConf"].contains("1028"));
    for (const auto& [key, entry] : conf["SceneConf"].items()) {
        EXPECT_EQ(std::to_string(entry["sceneId"].get<int>()), key);
        EXPECT_GE(entry["XianLingConf"].size(), 4u) << key;
        EXPECT_GE(entry["ScoreAward"].size(), 1u) << key;
    }
}

TEST(GuildDataTables, FruitAwardsSitAtTheirIndexWithThreeAwardsAtMost) {
    const auto conf = read("res/data/config/activity/lingdiyiguo/LingDiYiGuoGeneralConf.json");
    const auto& rows = conf["rankAwardConf"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row i must carry index i + 1, so the award with index 1 is row 0.
        EXPECT_EQ(rows[i]["awardIndex"].get<std::size_t>(), i + 1);
        EXPECT_LE(rows[i]["awards"].size(), 3u);
    }
    EXPECT_GE(conf["shenTuConf"].size(), 3u);
}

TEST(GuildDataTables, TheHelpTasksPriceTheirHelp) {
    const auto* first = XianZongConf::getJBTaskList(11);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->needItemId, 42008);
    EXPECT_EQ(first->moneyType, 3);
    EXPECT_EQ(first->moneyValue, 12);
    ASSERT_NE(XianZongConf::getJBTaskList(22), nullptr);
    EXPECT_EQ(XianZongConf::getJBTaskList(22)->moneyValue, 48);
    EXPECT_EQ(XianZongConf::getJBTaskList(23), nullptr);
}

}  // namespace
