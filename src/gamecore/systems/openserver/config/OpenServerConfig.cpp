/*
 * Turns the JSON tier tables into lists of plain structs. Each getter picks a file and an array in
 * it, and rankTiers(), stageTiers() or gradeRows() copies the usable rows in file order. The
 * parsed files stay cached inside file(), while the tier lists are built anew on each call; the
 * equipment grades are built once and handed out by reference.
 */
#include "gamecore/systems/openserver/config/OpenServerConfig.h"

#include <map>
#include <string>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "OpenServerConfig:";

// Each file read once; a missing file stays missing.
const nlohmann::json& file(const std::string& name) {
    // Adding to a std::map does not move its other elements, so the references returned here, and
    // row pointers taken from them, stay valid while more files are read.
    static std::map<std::string, nlohmann::json> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    auto read = tablefile::readObject(std::string(OpenServerConfig::kDir) + name + ".json", kOwner);
    // A failed read is stored as an empty object, so it is not tried again and member() finds
    // nothing in it.
    return cache.emplace(name, read ? std::move(*read) : nlohmann::json::object()).first->second;
}

const nlohmann::json* member(const nlohmann::json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it != obj.end() && it->is_array() ? &*it : nullptr;
}

// Rows that are not objects are skipped and a missing bound reads as 0, while pos stays unset when
// absent, so that 0 can be told from none. A row with min 3 and max 10 stands for ranks 4 to 10.
std::vector<OpenServerTier> rankTiers(const nlohmann::json* rows) {
    std::vector<OpenServerTier> out;
    if (!rows) return out;
    for (const auto& row : *rows) {
        if (!row.is_object()) continue;
        OpenServerTier t;
        t.min = tablefile::int32(row, "min").value_or(0);
        t.max = tablefile::int32(row, "max").value_or(0);
        t.pos = tablefile::int32(row, "pos");
        t.rewards = tablefile::awards(row, "rewards");
        out.push_back(std::move(t));
    }
    return out;
}

// Whatever column stageKey names ends up in the tier's stage field; min and max keep 0 and pos
// stays unset.
std::vector<OpenServerTier> stageTiers(const nlohmann::json* rows, const char* stageKey) {
    std::vector<OpenServerTier> out;
    if (!rows) return out;
    for (const auto& row : *rows) {
        if (!row.is_object()) continue;
        OpenServerTier t;
        t.stage = tablefile::int32(row, stageKey).value_or(0);
        t.rewards = tablefile::awards(row, "rewards");
        out.push_back(std::move(t));
    }
    return out;
}

const nlohmann::json* stageRankRow(int day) {
    const auto* rows = member(file("StageRankConf"), "rows");
    if (!rows) return nullptr;
    for (const auto& row : *rows) {
        // A row without a day gives an empty optional, which equals no int, so it is passed over;
        // the first row for the day wins.
        if (row.is_object() && tablefile::int32(row, "day") == day) return &row;
    }
    return nullptr;
}

std::vector<EquipGradeRow> gradeRows(const nlohmann::json* rows) {
    std::vector<EquipGradeRow> out;
    if (!rows) return out;
    for (const auto& row : *rows) {
        if (!row.is_object()) continue;
        out.push_back({tablefile::int32(row, "min").value_or(0), tablefile::int32(row, "max").value_or(0),
                       tablefile::text(row, "name").value_or("")});
    }
    return out;
}

}  // namespace

std::vector<OpenServerTier> OpenServerConfig::getUpsetRankConf(int day) {
    const auto* row = stageRankRow(day);
    return row ? rankTiers(member(*row, "rank")) : std::vector<OpenServerTier>{};
}

std::optional<UpsetTarget> OpenServerConfig::getUpsetRankTarget(int day) {
    const auto* row = stageRankRow(day);
    if (!row) return std::nullopt;
    // A row that lacks targetStage still gives a target, with stage 0; only a day without a row
    // gives none.
    return UpsetTarget{tablefile::int32(*row, "targetStage").value_or(0), tablefile::awards(*row, "targetRewards")};
}

std::vector<OpenServerTier> OpenServerConfig::getUpsetReturnConf(int day, int confId) {
    const auto* rows = member(file("stagereturnconf"), "actconf");
    if (!rows) return {};
    for (const auto& row : *rows) {
        if (!row.is_object()) continue;
        // Both keys must match, and the search ends at the first such row even if its reward list
        // is absent.
        if (tablefile::int32(row, "actday") == day && tablefile::int32(row, "configIndex") == confId) {
            return stageTiers(member(row, "rewardconf"), "stage");
        }
    }
    return {};
}

std::vector<OpenServerTier> OpenServerConfig::getXianZongConf() {
    return rankTiers(member(file("ShidaxianzongConf"), "GuildAward"));
}

std::vector<OpenServerTier> OpenServerConfig::getTuJianConf() { return rankTiers(member(file("tujianRankConf"), "rank")); }

std::vector<OpenServerTier> OpenServerConfig::getLevelRankConf() {
    return rankTiers(member(file("LevelRankConf"), "rank"));
}

std::vector<OpenServerTier> OpenServerConfig::getPowerRankConf() {
    return rankTiers(member(file("powerRankConf"), "rank"));
}

std::vector<OpenServerTier> OpenServerConfig::getWDXMRankConf() {
    return stageTiers(member(file("WDXMRankConf"), "rows"), "layer");
}

const std::array<std::vector<EquipGradeRow>, 4>& OpenServerConfig::getEquipGrades() {
    static const std::array<std::vector<EquipGradeRow>, 4> grades = [] {
        const auto& conf = file("EquipRankConf");
        return std::array<std::vector<EquipGradeRow>, 4>{
            gradeRows(member(conf, "equipGrade")), gradeRows(member(conf, "qianghuaGrade")),
            gradeRows(member(conf, "xiangqianGrade")), gradeRows(member(conf, "jinglianGrade"))};
    }();
    return grades;
}
