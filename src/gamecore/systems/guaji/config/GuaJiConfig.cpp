/*
 * Loads the hunting limits and monster ranges from JSON on first use and picks a monster for a
 * level. The loader skips bad rows instead of failing the whole table, and getMonster chooses
 * among the rows that fit.
 */
#include "gamecore/systems/guaji/config/GuaJiConfig.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/model/GameModel.h"

namespace {

constexpr const char* kOwner = "LimitGuaji:";

void fillConf(GuaJiConfig::Conf& conf, const nlohmann::json& json) {
    // A missing number becomes 0, here and in the rows below.
    conf.reductionStartCount = tablefile::int32(json, "reductionStartCount").value_or(0);
    conf.noGainStartCount = tablefile::int32(json, "noGainStartCount").value_or(0);
    const auto rows = json.find("targetMonsterTable");
    // Without the array the target list stays empty, and getMonster then finds no row for any
    // level.
    if (rows == json.end() || !rows->is_array()) return;
    for (const auto& row : *rows) {
        if (!row.is_object()) continue;
        GuaJiConfig::Target target;
        const auto range = tablefile::text(row, "level").value_or("");
        // Both numbers must be read: "10,20" gives 10 and 20, while "10" yields one and the row is
        // skipped.
        if (std::sscanf(range.c_str(), "%d,%d", &target.min, &target.max) != 2) {
            Log::logError(kOwner, "a level range that is not \"min,max\":", range, "; left out");
            continue;
        }
        target.monsterID = tablefile::int32(row, "monsterID").value_or(0);
        target.sceneID = tablefile::int32(row, "sceneID").value_or(0);
        conf.targetMonsterTable.push_back(target);
    }
}

LazyTable<GuaJiConfig::Conf>& table() {
    static auto t = LazyTable<GuaJiConfig::Conf>::object(GuaJiConfig::kFile, kOwner, fillConf);
    return t;
}

}  // namespace

const GuaJiConfig::Conf& GuaJiConfig::getAllConf() {
    return table().get();
}

std::optional<GuaJiConfig::Choice> GuaJiConfig::getMonster(int level) {
    const double now = GameModel::instance().getServerTimeStamp();
    return getMonster(level, static_cast<long long>(std::floor(now)));
}

std::optional<GuaJiConfig::Choice> GuaJiConfig::getMonster(int level, long long second) {
    // Points into the loaded table, so the pointers are good only until reset; the result is
    // therefore returned as a copy.
    std::vector<const Target*> fits;
    for (const auto& t : getAllConf().targetMonsterTable) {
        if (t.min <= level && level <= t.max) fits.push_back(&t);
    }
    // Must come before the draw: with no rows, size() - 1 would wrap around to a huge index.
    if (fits.empty()) {
        Log::logError("guajiconfig error -", level);
        return std::nullopt;
    }
    // A new generator per call, so the result depends only on the level, the table and the second.
    std::mt19937 random(static_cast<std::uint32_t>(second));
    std::uniform_int_distribution<std::size_t> pick(0, fits.size() - 1);
    const auto* chosen = fits[pick(random)];
    return Choice{chosen->monsterID, chosen->sceneID};
}

void GuaJiConfig::reset() { table().reset(); }
