// The advancement dungeons' kill goals ("res/data/config/jinjiefuben/StageFbConf.json"):
// a list of difficulty rows {index, fbid, minLevel, maxLevel, goals: [{count, desc}]},
// one or more per advancement dungeon index, each for a band of hero levels
// (both ends included). Read once on first use; a row without a whole-number
// index or level band is left out (logged), and so is a goal without a count.
//
// Game thread only.
#pragma once

#include <string>
#include <vector>

struct StageGoal {
    int count = 0;
    std::string desc;
};

class StageFbConfig {
public:
    StageFbConfig() = delete;

    static constexpr const char* kFile = "res/data/config/jinjiefuben/StageFbConf.json";

    // The goals of the first difficulty row of dungeon `index` whose level band
    // holds `heroLevel`; empty when there is none (logged once per pair).
    static const std::vector<StageGoal>& getGoalByConds(int index, int heroLevel);

    // The dungeon ids of the advancement dungeons: position n (from 0 here,
    // dungeon index n + 1) holds the `fbid` of the last row of index n + 1,
    // 0 for an index without a row or without an id.
    static std::vector<int> getSceneFbId();

    static void reload();
};
