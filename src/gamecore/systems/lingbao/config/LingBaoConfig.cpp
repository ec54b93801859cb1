/*
 * Loads the spirit treasure table from JSON and answers lookups by treasure position, and by class
 * and stage for skills. The first lookup of any kind loads everything into one shared constant
 * object, so returned references and row pointers stay valid while the program runs.
 */
#include "gamecore/systems/lingbao/config/LingBaoConfig.h"

#include <map>

#include "config/TableFile.h"

namespace {

struct LingBaoTables {
    std::vector<LingBaoConfig::Row> rows;
    std::map<int, std::vector<LingBaoConfig::Skill>> skills;
};

// Reads what it can: a missing file gives empty tables, entries that are not objects are skipped,
// and missing numbers become 0. File order is kept and nothing is sorted.
LingBaoTables loadLingBao() {
    LingBaoTables t;
    auto doc = tablefile::readObject(LingBaoConfig::kFile, "LingBaoConfig:");
    if (!doc) return t;
    if (auto it = doc->find("LingbaoConf"); it != doc->end() && it->is_array()) {
        for (const auto& r : *it) {
            // A skipped entry takes up no position, so the rows after it move up by one in row().
            if (!r.is_object()) continue;
            LingBaoConfig::Row row;
            row.lingbaoId = tablefile::int32(r, "lingbaoId").value_or(0);
            row.name = tablefile::text(r, "name").value_or("");
            row.cls = tablefile::int32(r, "class").value_or(0);
            row.zeroAttrs = tablefile::attributes(r, "zeroAttrs");
            if (auto s = r.find("stageConf"); s != r.end() && s->is_array()) {
                for (const auto& st : *s) {
                    if (!st.is_object()) continue;
                    row.stageConf.push_back({tablefile::attributes(st, "attrs"), tablefile::int32(st, "maxExp").value_or(0),
                                             tablefile::int32(st, "needItem").value_or(0),
                                             tablefile::int32(st, "needItemCount").value_or(0)});
                }
            }
            t.rows.push_back(std::move(row));
        }
    }
    if (auto it = doc->find("skillConf"); it != doc->end() && it->is_object()) {
        for (const auto& [key, entry] : it->items()) {
            const auto cls = tablefile::parseKey(key);
            if (!cls || !entry.is_object()) continue;
            // Creates the class's list even if the entry has no skills, which then reads as empty.
            auto& list = t.skills[*cls];
            if (auto s = entry.find("skills"); s != entry.end() && s->is_array()) {
                for (const auto& k : *s) {
                    if (!k.is_object()) continue;
                    list.push_back({tablefile::int32(k, "stage").value_or(0), tablefile::int32(k, "skillId").value_or(0),
                                    tablefile::int32(k, "skillLevel").value_or(0)});
                }
            }
        }
    }
    return t;
}

// Loaded once on first use. Empty tables after a failed read are kept as well; there is no second
// attempt.
const LingBaoTables& lingbaoTables() {
    static const LingBaoTables t = loadLingBao();
    return t;
}

}  // namespace

const std::vector<LingBaoConfig::Row>& LingBaoConfig::rows() { return lingbaoTables().rows; }

// Positions count from 1: with ten rows, 1 and 10 are valid, while 0 and 11 give null.
const LingBaoConfig::Row* LingBaoConfig::row(int index) {
    const auto& r = rows();
    if (index < 1 || index > static_cast<int>(r.size())) return nullptr;
    return &r[static_cast<std::size_t>(index - 1)];
}

const std::vector<LingBaoConfig::Skill>& LingBaoConfig::getLingbaoSkillConfByType(int cls) {
    // Static, so the reference returned for an unknown class does not dangle.
    static const std::vector<Skill> none;
    const auto& s = lingbaoTables().skills;
    auto it = s.find(cls);
    return it == s.end() ? none : it->second;
}

// With rows at stages 3, 6 and 9, stage 3 gives the row for 6, and stage 9 gives nothing. The
// result is the nearest one only if the file lists the stages in rising order.
std::optional<LingBaoConfig::Skill> LingBaoConfig::getLBNextSkillByTypeAndStage(int cls, int stage) {
    for (const auto& k : getLingbaoSkillConfByType(cls)) {
        if (k.stage > stage) return k;
    }
    return std::nullopt;
}

// With the same rows, stage 7 gives the row for 6 and stage 2 gives nothing. This too relies on
// rising order.
std::optional<LingBaoConfig::Skill> LingBaoConfig::getLingbaoSkillByTypeAndStage(int cls, int stage) {
    const auto& list = getLingbaoSkillConfByType(cls);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->stage <= stage) return *it;
    }
    return std::nullopt;
}

// Takes the first row whatever its stage.
std::optional<LingBaoConfig::Skill> LingBaoConfig::getLingbaoSkillOne(int cls) {
    const auto& list = getLingbaoSkillConfByType(cls);
    if (list.empty()) return std::nullopt;
    return list.front();
}
