#include "gamecore/systems/jinjiefuben/config/StageFbConfig.h"

#include <set>
#include <utility>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "StageFbConfig:";

struct Row {
    int index = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int fbid = 0;
    std::vector<StageGoal> goals;
};

struct Table {
    bool loaded = false;
    std::vector<Row> rows;
    std::set<std::pair<int, int>> reported;
};

Table& table() {
    static Table t;
    return t;
}

Table& loaded() {
    auto& t = table();
    if (t.loaded) return t;
    t.loaded = true;
    auto json = tablefile::readList(StageFbConfig::kFile, kOwner);
    if (!json) return t;
    for (std::size_t i = 0; i < json->size(); ++i) {
        const auto& row = (*json)[i];
        const auto index = tablefile::int32(row, "index");
        const auto minLevel = tablefile::int32(row, "minLevel");
        const auto maxLevel = tablefile::int32(row, "maxLevel");
        if (!index || !minLevel || !maxLevel) {
            Log::logError(kOwner, "row", i + 1, "has no index or level band");
            continue;
        }
        Row parsed{*index, *minLevel, *maxLevel, tablefile::int32(row, "fbid").value_or(0), {}};
        const auto goals = row.find("goals");
        if (goals != row.end() && goals->is_array()) {
            for (const auto& goal : *goals) {
                const auto count = tablefile::int32(goal, "count");
                if (!count) {
                    Log::logError(kOwner, "row", i + 1, "has a goal without a count");
                    continue;
                }
                parsed.goals.push_back(StageGoal{*count, tablefile::text(goal, "desc").value_or("")});
            }
        }
        t.rows.push_back(std::move(parsed));
    }
    return t;
}

}  // namespace

const std::vector<StageGoal>& StageFbConfig::getGoalByConds(int index, int heroLevel) {
    static const std::vector<StageGoal> none;
    auto& t = loaded();
    for (const auto& row : t.rows) {
        if (row.index == index && heroLevel >= row.minLevel && heroLevel <= row.maxLevel) return row.goals;
    }
    if (t.reported.insert({index, heroLevel}).second) {
        Log::logWarn(kOwner, "no goals for dungeon", index, "at level", heroLevel);
    }
    return none;
}

std::vector<int> StageFbConfig::getSceneFbId() {
    std::vector<int> ids;
    for (const auto& row : loaded().rows) {
        if (row.index < 1) continue;
        if (static_cast<int>(ids.size()) < row.index) ids.resize(static_cast<std::size_t>(row.index), 0);
        ids[static_cast<std::size_t>(row.index - 1)] = row.fbid;
    }
    return ids;
}

void StageFbConfig::reload() {
    table() = Table{};
}
