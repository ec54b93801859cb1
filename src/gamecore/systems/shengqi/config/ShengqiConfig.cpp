/*
 * Turns a JSON table of artifacts into typed rows and answers lookups by artifact id, totem
 * number, star count and player level. The rows come from one lazily loaded table behind cached(),
 * and the lookups go through rows() or row() to reach it. Nested entries are found by their own
 * number field, not by their position in the list. Star totals become levels through a single
 * stars-per-level value taken from the first row. Unknown ids yield an empty result or a fallback
 * value instead of an error.
 */
#include "gamecore/systems/shengqi/config/ShengqiConfig.h"

#include <map>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "ShengqiConfig:";

int intOr(const nlohmann::json& j, std::string_view key, int fallback = 0) {
    return tablefile::int32(j, key).value_or(fallback);
}

// Only the front element counts: if it is not an object, the result is no skill, even when later
// elements are valid.
std::optional<ShengqiConfig::Skill> firstSkill(const nlohmann::json& j) {
    auto list = j.find("skills");
    if (list == j.end() || !list->is_array() || list->empty() || !list->front().is_object()) return std::nullopt;
    return ShengqiConfig::Skill{intOr(list->front(), "skillId"), intOr(list->front(), "skillLevel")};
}

ShengqiConfig::Cost cost(const nlohmann::json& j) { return {intOr(j, "needItemId"), intOr(j, "needItemCount")}; }

template <typename F>
void each(const nlohmann::json& j, std::string_view key, F f) {
    if (auto list = j.find(key); list != j.end() && list->is_array()) {
        for (const auto& e : *list) {
            if (e.is_object()) f(e);
        }
    }
}

// Non-object elements are dropped, while an object with missing fields still becomes a row with
// the fallbacks below. A row without an id therefore gets id 0.
void fill(std::vector<ShengqiConfig::Row>& out, const nlohmann::json& list) {
    for (const auto& j : list) {
        if (!j.is_object()) continue;
        ShengqiConfig::Row r;
        r.id = intOr(j, "id");
        r.name = tablefile::text(j, "name").value_or("");
        r.openLv = intOr(j, "openLv");
        r.attrs = tablefile::attributes(j, "attrs");
        r.skill = firstSkill(j);
        r.activate = cost(j);
        // A missing value becomes the same kNoFuhun that getOpenFuhunNeedTutengNum returns for an
        // unknown id, so callers cannot tell the two cases apart.
        r.openFuhunNeed = intOr(j, "openFuhunNeed", ShengqiConfig::kNoFuhun);
        r.needStarOneLevel = intOr(j, "needStarOneLevel", 1);
        each(j, "tutengConf", [&](const nlohmann::json& t) {
            // The braces fill the struct by position, so these values must stay in the order its
            // fields are declared.
            r.tutengConf.push_back({intOr(t, "tutengNo"), tablefile::attributes(t, "attrs"), firstSkill(t), cost(t)});
        });
        each(j, "starConf", [&](const nlohmann::json& s) {
            r.starConf.push_back({intOr(s, "star"), tablefile::attributes(s, "attrs"), cost(s)});
        });
        each(j, "fuhunConf", [&](const nlohmann::json& l) {
            ShengqiConfig::Level level{intOr(l, "level"), std::nullopt};
            // The pair is taken only if its first two elements are integers. Otherwise the level
            // is still stored, without a special attribute, and getfuhunSpecialAtt passes over it.
            if (auto p = l.find("addAttrsProp"); p != l.end() && p->is_array() && p->size() >= 2 &&
                                                 (*p)[0].is_number_integer() && (*p)[1].is_number_integer()) {
                level.addAttrsProp = ShengqiConfig::Special{(*p)[0].get<int>(), (*p)[1].get<int>()};
            }
            r.fuhunConf.push_back(level);
        });
        out.push_back(std::move(r));
    }
}

// The table object is created on the first call and returned by reference, so reload() resets the
// same instance that rows() reads.
LazyTable<std::vector<ShengqiConfig::Row>>& cached() {
    static auto t = LazyTable<std::vector<ShengqiConfig::Row>>::list(ShengqiConfig::kFile, kOwner, fill);
    return t;
}

const ShengqiConfig::Tuteng* tuteng(int shengqiId, int no) {
    const auto* r = ShengqiConfig::row(shengqiId);
    if (!r) return nullptr;
    for (const auto& t : r->tutengConf) {
        if (t.tutengNo == no) return &t;
    }
    return nullptr;
}

const ShengqiConfig::Star* star(int shengqiId, int n) {
    const auto* r = ShengqiConfig::row(shengqiId);
    if (!r) return nullptr;
    for (const auto& s : r->starConf) {
        if (s.star == n) return &s;
    }
    return nullptr;
}

// The first row's value applies to every artifact. The floor of 1 keeps the division and remainder
// in the star conversions from hitting zero.
int starsPerLevel() {
    const auto& all = ShengqiConfig::rows();
    return all.empty() ? 1 : std::max(1, all.front().needStarOneLevel);
}

}  // namespace

const std::vector<ShengqiConfig::Row>& ShengqiConfig::rows() {
    return cached().get();
}

// Returns the first match in file order, so a later row with a duplicate id is never found here.
// The pointer refers into the cached table.
const ShengqiConfig::Row* ShengqiConfig::row(int shengqiId) {
    for (const auto& r : rows()) {
        if (r.id == shengqiId) return &r;
    }
    return nullptr;
}

std::optional<std::string> ShengqiConfig::getShengqiName(int shengqiId) {
    const auto* r = row(shengqiId);
    return r ? std::optional(r->name) : std::nullopt;
}

int ShengqiConfig::getOpenFuhunNeedTutengNum(int shengqiId) {
    const auto* r = row(shengqiId);
    return r ? r->openFuhunNeed : kNoFuhun;
}

// The level bound is inclusive. The pointers refer into the cached table and must not be kept
// across reload().
std::vector<const ShengqiConfig::Row*> ShengqiConfig::getShowShengqiCfgByLv(int lv) {
    std::vector<const Row*> out;
    for (const auto& r : rows()) {
        if (r.openLv <= lv) out.push_back(&r);
    }
    return out;
}

AttributeList ShengqiConfig::getShengqiBassAtts(int shengqiId) {
    const auto* r = row(shengqiId);
    return r ? r->attrs : AttributeList{};
}

std::optional<AttributeList> ShengqiConfig::getShengqiTutengAtts(int shengqiId, int tutengNum) {
    const auto* t = tuteng(shengqiId, tutengNum);
    return t ? std::optional(t->attrs) : std::nullopt;
}

std::optional<ShengqiConfig::Skill> ShengqiConfig::getShengqiActivateSkillInfo(int shengqiId) {
    const auto* r = row(shengqiId);
    return r ? r->skill : std::nullopt;
}

std::optional<ShengqiConfig::Skill> ShengqiConfig::getShengqiTutengSkillInfo(int shengqiId, int tutengNum) {
    const auto* t = tuteng(shengqiId, tutengNum);
    return t ? t->skill : std::nullopt;
}

std::optional<ShengqiConfig::Cost> ShengqiConfig::getShengqiActivateNeedInfo(int shengqiId) {
    const auto* r = row(shengqiId);
    return r ? std::optional(r->activate) : std::nullopt;
}

// Each entry holds the cost of reaching it, so the next entry is read: with 2 totems the cost
// comes from number 3. After the last one there is no entry and the result is empty.
std::optional<ShengqiConfig::Cost> ShengqiConfig::getShengqiTutengUpNeedInfo(int shengqiId, int tutengNum) {
    const auto* t = tuteng(shengqiId, tutengNum + 1);
    return t ? std::optional(t->cost) : std::nullopt;
}

std::optional<AttributeList> ShengqiConfig::getfuhunStarAtts(int shengqiId, int starNum) {
    const auto* s = star(shengqiId, starNum);
    return s ? std::optional(s->attrs) : std::nullopt;
}

std::optional<ShengqiConfig::Cost> ShengqiConfig::getfuhunStarUpNeed(int shengqiId, int starNum) {
    const auto* s = star(shengqiId, starNum + 1);
    return s ? std::optional(s->cost) : std::nullopt;
}

// Finds the special attribute in force and the one to come. With 10 stars per level and attributes
// at levels 1, 3 and 5, 35 stars give level 3: now is level 3 and next is level 5. Both scans rely
// on fuhunConf being listed in ascending level, as nothing here sorts it.
ShengqiConfig::SpecialAtt ShengqiConfig::getfuhunSpecialAtt(int shengqiId, int starNum) {
    SpecialAtt out;
    const auto* r = row(shengqiId);
    if (!r) return out;
    const int level = getStarNumToLv(starNum);
    const auto& levels = r->fuhunConf;
    std::optional<std::size_t> at;
    for (std::size_t i = levels.size(); i-- > 0;) {
        if (levels[i].level <= level && levels[i].addAttrsProp) {
            at = i;
            out.now = levels[i].addAttrsProp;
            out.nowLevel = levels[i].level;
            break;
        }
    }
    // With nothing reached yet the search starts at the front, so next is the first level that
    // carries an attribute.
    for (std::size_t i = at ? *at + 1 : 0; i < levels.size(); ++i) {
        if (levels[i].addAttrsProp) {
            out.next = levels[i].addAttrsProp;
            out.nextLevel = levels[i].level;
            break;
        }
    }
    return out;
}

int ShengqiConfig::getStarNumToLv(int starNum) { return starNum / starsPerLevel(); }
// Stars left over within the current level: at 10 per level, 35 shows 5, and 30 shows 0 because
// the level has just gone up.
int ShengqiConfig::getShowStarNum(int starNum) { return starNum % starsPerLevel(); }

std::optional<ShengqiConfig::Display> ShengqiConfig::displayOf(int shengqiId) {
    // Artifact 4 shows effect 1009.
    static const std::map<int, int> kModels = {{1, 1005}, {2, 1006}, {3, 1007}, {4, 1009}, {5, 1010},
                                               {6, 1024}, {7, 1025}, {8, 1026}, {9, 1027}};
    auto it = kModels.find(shengqiId);
    if (it == kModels.end()) return std::nullopt;
    return Display{it->second, 100, 100};
}

// Row pointers and references obtained earlier must be fetched again after this.
void ShengqiConfig::reload() { cached().reset(); }
