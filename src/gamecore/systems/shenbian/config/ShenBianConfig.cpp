#include "gamecore/systems/shenbian/config/ShenBianConfig.h"

#include <map>
#include <set>

#include "common/Log.h"
#include "config/TableFile.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"

namespace {

constexpr const char* kOwner = "ShenBianConfig:";

struct Row {
    std::optional<int> modeId;
    std::map<int, std::vector<ShenBianConfig::SkillEntry>> stars;
};

struct Table {
    std::map<int, Row> rows;
    std::set<int> missLogged;
};

std::optional<Table>& cached() {
    static std::optional<Table> table;
    return table;
}

std::vector<ShenBianConfig::SkillEntry> skillList(const nlohmann::json& star) {
    std::vector<ShenBianConfig::SkillEntry> list;
    auto it = star.find("skillList");
    if (it == star.end() || !it->is_array()) return list;
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        const auto id = tablefile::int32(entry, "skillId");
        if (!id) continue;
        list.push_back({*id, tablefile::flag(entry, "isBeiDong").value_or(false)});
    }
    return list;
}

Table& table() {
    auto& t = cached();
    if (t) return *t;
    t.emplace();
    auto json = tablefile::readObject(ShenBianConfig::kFile, kOwner);
    if (!json) return *t;
    for (const auto& [idKey, row] : json->items()) {
        const auto id = tablefile::parseKey(idKey);
        if (!id || !row.is_object()) {
            Log::logError(kOwner, "row", idKey, "is invalid");
            continue;
        }
        Row r;
        r.modeId = tablefile::int32(row, "modeId");
        if (auto stars = row.find("stars"); stars != row.end() && stars->is_object()) {
            for (const auto& [starKey, star] : stars->items()) {
                const auto level = tablefile::parseKey(starKey);
                if (level && star.is_object()) r.stars[*level] = skillList(star);
            }
        }
        t->rows[*id] = std::move(r);
    }
    return *t;
}

const Row* row(int id) {
    auto& t = table();
    auto it = t.rows.find(id);
    if (it != t.rows.end()) return &it->second;
    if (t.missLogged.insert(id).second) Log::logWarn(kOwner, "no transformation", id);
    return nullptr;
}

}  // namespace

std::optional<int> ShenBianConfig::getModelIDByTransId(int id) {
    const Row* r = row(id);
    return r ? r->modeId : std::nullopt;
}

std::vector<ShenBianConfig::SkillEntry> ShenBianConfig::getSkill(int id) {
    const Row* r = row(id);
    if (!r) return {};
    const int star = ShenBianModel::instance().getStar(id).value_or(1);
    auto it = r->stars.find(star);
    return it == r->stars.end() ? std::vector<SkillEntry>{} : it->second;
}

std::optional<int> ShenBianConfig::getSkillIdByTransId(int id) {
    const auto skills = getSkill(id);
    if (skills.empty()) return std::nullopt;
    return skills.front().skillId;
}

void ShenBianConfig::reload() {
    cached().reset();
}
