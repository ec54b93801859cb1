// The advancement dungeons' stage table ("res/data/config/jinjiefuben/StageFbConf.json"):
// a list of seven rows, row n describing dungeon index n (its fbIndex equals
// its position). A row names the dungeon, its dungeon id, the challenges a
// day, the resets and their price, and its difficulty rows: the hero level
// from which each applies (the first row's is the dungeon's sort key), its
// dungeon and scene, its kill goals and its pass, first-clear and reset
// awards. Read once on first use; a row whose fbIndex is not its position
// is kept but logged, a goal without a count or monster is left out
// (logged).
//
// Every lookup by index is checked: an index without a row answers nothing
// (or an empty list) and is logged once per index.
//
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/AwardRecord.h"

struct StageGoal {
    int mid = 0;
    int count = 0;
    std::string desc;
};

struct StageDifficulty {
    int openLevel = 0;
    int fbid = 0;
    int sceneid = 0;
    int gameTime = 0;
    int reserveTime = 0;
    int delayTime = 0;
    std::vector<StageGoal> goals;
    std::vector<AwardRecord> passRewards;
    std::vector<AwardRecord> firstRewards;
    std::vector<AwardRecord> resetRewards;
};

struct StageFbRow {
    int fbIndex = 0;
    std::string fbName;
    int fbid = 0;
    int challengeCount = 0;
    int maxBuyCnt = 0;
    int buyCntMoneyType = 0;
    int buyCntMoneyValue = 0;
    std::vector<StageDifficulty> difficulty;
};

class StageFbConfig {
public:
    StageFbConfig() = delete;

    static constexpr const char* kFile = "res/data/config/jinjiefuben/StageFbConf.json";

    // A copy of the rows sorted by their first difficulty row's openLevel,
    // rising (rows of equal level keep their table order).
    static std::vector<StageFbRow> sortFb();
    // The row whose fbIndex is `fbIndex`, or none.
    static const StageFbRow* getDataByFbIndex(int fbIndex);
    static int getFbCount();
    static std::optional<std::string> getFbNames(int index);

    // The difficulty row a hero of `level` plays in dungeon `index`: the
    // fitting row (openLevel reached) with the highest openLevel; the first
    // row without a level or when none fits. None for an index without a row
    // or a row without difficulty rows.
    static const StageDifficulty* difficultyFor(int index, std::optional<int> level);
    // The pass rewards and the goals of that row (empty without one).
    static const std::vector<AwardRecord>& getAwardsByConds(int index, std::optional<int> level = std::nullopt);
    static const std::vector<StageGoal>& getGoalByConds(int index, std::optional<int> level = std::nullopt);
    // The first difficulty row's reset and first-clear rewards.
    static const std::vector<AwardRecord>& getResetRewards(int index);
    static const std::vector<AwardRecord>& getFirstRewards(int index);

    static std::optional<int> getBuyCntMoneyValue(int index);
    static std::optional<int> getBuyCntMoneyType(int index);
    static std::optional<int> getChallengeCountById(int index);
    static std::optional<int> getMaxBuyCnt(int index);
    static std::optional<int> getFbId(int index);
    // The first difficulty row's openLevel (both names serve the same value).
    static std::optional<int> getFbOpenLevel(int index);
    static std::optional<int> getSysOpenLevel(int index) { return getFbOpenLevel(index); }

    // The dungeon ids of the advancement dungeons: position n (from 0 here,
    // dungeon index n + 1) holds the fbid of the last difficulty row of row
    // n + 1 (0 for a row without difficulty rows).
    static std::vector<int> getSceneFbId();

    static void reload();
    // Reads the rows from the JSON text instead of the file (the tools).
    static void loadFromText(std::string_view json);
};
