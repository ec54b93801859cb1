/*
 * Reads the two transformation tables from JSON on first use and answers lookups by id, by
 * position in the list and by star. Each accessor goes through tables(), whose cache is filled by
 * fillCached; readStars and readStar put defaults in place of fields that are absent or of the
 * wrong type. The pointers and references handed out lead into that cache, so they must not be
 * kept across reload(). getSkill also asks ShenBianModel for the hero's star, so its answer
 * changes with the model's state.
 */
#include "gamecore/systems/shenbian/config/ShenBianConfig.h"

#include <set>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"

namespace {

constexpr const char* kOwner = "ShenBianConfig:";

struct Tables {
    std::vector<ShenBianConfig::Row> rows;
    std::vector<ShenBianConfig::EquipRow> equips;
    // Shared by both tables: an id looked up without success in each of them is still logged once.
    std::set<int> missLogged;
};

int intOr(const nlohmann::json& j, std::string_view key) { return tablefile::int32(j, key).value_or(0); }

// Any element gives an entry. One that is no object, or lacks its item, leaves itemId and count at
// 0.
ShenBianConfig::StarEntry readStar(const nlohmann::json& j) {
    ShenBianConfig::StarEntry e;
    if (!j.is_object()) return e;
    if (auto item = j.find("item"); item != j.end() && item->is_object()) {
        // The integer test comes after the empty test because front() on an empty array has no
        // element to give.
        if (auto ids = item->find("ids"); ids != item->end() && ids->is_array() && !ids->empty() &&
                                          ids->front().is_number_integer()) {
            e.itemId = ids->front().get<int>();
        }
        e.count = intOr(*item, "count");
    }
    e.attrs = tablefile::attributes(j, "attrs");
    if (auto list = j.find("skillList"); list != j.end() && list->is_array()) {
        for (const auto& s : *list) {
            if (!s.is_object()) continue;
            const auto id = tablefile::int32(s, "skillId");
            // A skill without an id is dropped, while one without a level stays in the list at
            // level 0.
            if (!id) continue;
            e.skillList.push_back({*id, intOr(s, "level"), tablefile::flag(s, "isBeiDong").value_or(false)});
        }
    }
    return e;
}

std::vector<ShenBianConfig::StarEntry> readStars(const nlohmann::json& row, std::string_view key) {
    std::vector<ShenBianConfig::StarEntry> out;
    if (auto list = row.find(key); list != row.end() && list->is_array()) {
        // Pushes an entry even for a malformed element, because the place in the list is the star:
        // dropping element 2 would make star 3's data answer for star 2.
        for (const auto& s : *list) out.push_back(readStar(s));
    }
    return out;
}

// The files are read independently, so one that cannot be read leaves its own list empty and the
// other still loads.
void fillCached(Tables& t) {
    if (auto list = tablefile::readList(ShenBianConfig::kShenBianFile, kOwner)) {
        for (const auto& j : *list) {
            if (!j.is_object()) continue;
            ShenBianConfig::Row r;
            r.id = intOr(j, "id");
            r.modeId = tablefile::int32(j, "modeId");
            r.skillId = tablefile::int32(j, "skillId");
            r.desc = tablefile::text(j, "desc").value_or("");
            r.huashenconf = readStars(j, "huashenconf");
            t.rows.push_back(std::move(r));
        }
    }
    if (auto list = tablefile::readList(ShenBianConfig::kHuanZhuangFile, kOwner)) {
        for (const auto& j : *list) {
            if (!j.is_object()) continue;
            ShenBianConfig::EquipRow r;
            r.id = intOr(j, "id");
            r.desc = tablefile::text(j, "desc").value_or("");
            if (auto pos = j.find("posconf"); pos != j.end() && pos->is_array()) {
                for (const auto& p : *pos) {
                    if (!p.is_object()) {
                        // The empty entry holds the place: position k is read at posconf[k - 1],
                        // so skipping it would shift the positions behind it.
                        r.posconf.emplace_back();
                        continue;
                    }
                    r.posconf.push_back({intOr(p, "equipId"), readStars(p, "huanzhuangstarconf")});
                }
            }
            t.equips.push_back(std::move(r));
        }
    }
}

LazyTable<Tables>& cached() {
    static LazyTable<Tables> t(fillCached);
    return t;
}

Tables& tables() { return cached().get(); }

void logMiss(int id) {
    if (tables().missLogged.insert(id).second) Log::logWarn(kOwner, "no transformation", id);
}

}  // namespace

const std::vector<ShenBianConfig::Row>& ShenBianConfig::getShenBianConf() { return tables().rows; }
const std::vector<ShenBianConfig::EquipRow>& ShenBianConfig::getHuanZhuangConf() { return tables().equips; }

// Scans from the front, so the first of two rows with the same id wins. A null answer has already
// been logged and must be handled by the caller.
const ShenBianConfig::Row* ShenBianConfig::getShenBianConfByTransId(int id) {
    for (const auto& r : tables().rows) {
        if (r.id == id) return &r;
    }
    logMiss(id);
    return nullptr;
}

const ShenBianConfig::EquipRow* ShenBianConfig::getEquipConfByTransId(int id) {
    for (const auto& r : tables().equips) {
        if (r.id == id) return &r;
    }
    logMiss(id);
    return nullptr;
}

const ShenBianConfig::StarEntry* ShenBianConfig::starEntry(const std::vector<StarEntry>& table, int star) {
    // Callers use the null as the end mark by asking for star + 1. In a table of 10 entries star
    // 10 reads index 9, while stars 0 and 11 give null.
    if (star < 1 || star > static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(star - 1)];
}

std::optional<int> ShenBianConfig::getModelIDByTransId(int id) {
    const Row* r = getShenBianConfByTransId(id);
    // Nothing has two causes here: no row for the id, which is logged, or a row without a modeId,
    // which is not.
    return r ? r->modeId : std::nullopt;
}

std::optional<int> ShenBianConfig::getSkillIdByTransId(int id) {
    const Row* r = getShenBianConfByTransId(id);
    return r ? r->skillId : std::nullopt;
}

std::vector<ShenBianConfig::SkillEntry> ShenBianConfig::getSkill(int id) {
    // Other players' transformations reach here too: an id without a row gives an empty list.
    const Row* r = getShenBianConfByTransId(id);
    if (!r) return {};
    const auto* own = ShenBianModel::instance().GetShenBianInfoById(id);
    const auto* entry = starEntry(r->huashenconf, own ? own->star : 1);
    return entry ? entry->skillList : std::vector<SkillEntry>{};
}

void ShenBianConfig::reload() { cached().reset(); }
