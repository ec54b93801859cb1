/*
 * Turns the JSON object of AI rows into a map by id and serves it from one shared lazy table.
 * Filling goes from the file's keys to rowOf and on to skillsOf, and a row is stored only when
 * whole, so readers need no check for half-filled rows. Lookups and reload all go through table(),
 * so they act on the same data.
 */
#include "gamecore/ai/monsterAI/AiConfig.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

using nlohmann::json;

constexpr const char* kOwner = "AiConfig:";

// None means the list is unusable and costs the whole row, while an empty array is a valid list of
// no skills. One entry without a readable id or level spoils the list; an absent delay is just
// left unset.
std::optional<std::vector<AiConfigRow::Skill>> skillsOf(const json& row) {
    const auto it = row.find("skills");
    if (it == row.end() || !it->is_array()) return std::nullopt;
    std::vector<AiConfigRow::Skill> skills;
    for (const auto& entry : *it) {
        if (!entry.is_object()) return std::nullopt;
        const auto id = tablefile::int32(entry, "id");
        const auto level = tablefile::int32(entry, "level");
        if (!id || !level) return std::nullopt;
        skills.push_back({*id, *level, tablefile::int32(entry, "delay")});
    }
    return skills;
}

std::optional<AiConfigRow> rowOf(int id, const json& value) {
    if (!value.is_object()) return std::nullopt;
    AiConfigRow row;
    row.id = id;
    // Cleared by the readers below at a bad field and not set again, so one test at the end covers
    // them all.
    bool complete = true;
    const auto whole = [&](const char* key, int& out) {
        if (auto v = tablefile::int32(value, key)) {
            out = *v;
        } else {
            complete = false;
        }
    };
    const auto flag = [&](const char* key, bool& out) {
        if (auto v = tablefile::flag(value, key)) {
            out = *v;
        } else {
            complete = false;
        }
    };
    whole("aiType", row.aiType);
    whole("checkenemyInterval", row.checkenemyInterval);
    whole("leftHomeMaxDistance", row.leftHomeMaxDistance);
    flag("neverReturn", row.neverReturn);
    whole("patrolRadius", row.patrolRadius);
    flag("priorityDist", row.priorityDist);
    flag("priorityHP", row.priorityHP);
    whole("pursuitDistance", row.pursuitDistance);
    whole("returnHomeRenewRate", row.returnHomeRenewRate);
    whole("stopMinTime", row.stopMinTime);
    whole("stopMaxTime", row.stopMaxTime);
    whole("watchDistance", row.watchDistance);
    auto skills = skillsOf(value);
    if (!complete || !skills) return std::nullopt;
    row.skills = std::move(*skills);
    return row;
}

using Rows = std::map<int, AiConfigRow>;

void fill(Rows& rows, const json& file) {
    for (const auto& [key, value] : file.items()) {
        const auto id = tablefile::parseKey(key);
        // A key that is not an id and a bad row end alike: logged and skipped, with the other rows
        // still read.
        auto row = id ? rowOf(*id, value) : std::nullopt;
        if (!row) {
            Log::logError(kOwner, "row", key, "is not a complete AI row; left out");
            continue;
        }
        rows[*id] = std::move(*row);
    }
}

LazyTable<Rows>& table() {
    // Built at the first call, then shared by every lookup.
    static auto t = LazyTable<Rows>::object(AiConfig::kFile, kOwner, fill);
    return t;
}

}  // namespace

const std::map<int, AiConfigRow>& AiConfig::rows() {
    return table().get();
}

const AiConfigRow* AiConfig::getRow(int id) {
    const auto& all = rows();
    if (auto it = all.find(id); it != all.end()) return &it->second;
    Log::logWarn(kOwner, "no AI row for id", id);
    return nullptr;
}

void AiConfig::reload() {
    table().reset();
}
