/*
 * Turns the `InlayConf` list of a JSON table into slot rows, each with its attributes, skills and
 * star rows, and answers lookups on them. All queries go through one shared `LazyTable`, which
 * `reload` resets. Row lookups return pointers into that table or null, and the value getters
 * built on them return copies, with an empty result for an unknown slot or star.
 */
#include "gamecore/systems/infiniteGloves/config/InfiniteGlovesConfig.h"

#include <algorithm>

#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "InfiniteGlovesConfig:";

// A key that gives no integer reads as 0, so a row lacking `slot` is stored under slot 0.
int intOr(const nlohmann::json& j, std::string_view key) { return tablefile::int32(j, key).value_or(0); }

// Tolerates gaps: without an `InlayConf` array nothing is added, and entries that are not objects
// are skipped while the rest still load.
void fill(std::vector<InfiniteGlovesConfig::SlotRow>& out, const nlohmann::json& json) {
    auto list = json.find("InlayConf");
    if (list == json.end() || !list->is_array()) return;
    for (const auto& j : *list) {
        if (!j.is_object()) continue;
        InfiniteGlovesConfig::SlotRow r;
        r.slot = intOr(j, "slot");
        r.needItem = intOr(j, "needItem");
        r.attrs = tablefile::attributes(j, "attrs");
        if (auto skills = j.find("skills"); skills != j.end() && skills->is_array()) {
            for (const auto& s : *skills) {
                if (s.is_object()) r.skills.push_back({intOr(s, "skillId"), intOr(s, "level")});
            }
        }
        if (auto stars = j.find("StarConf"); stars != j.end() && stars->is_array()) {
            for (const auto& s : *stars) {
                if (!s.is_object()) continue;
                r.StarConf.push_back({intOr(s, "star"), tablefile::attributes(s, "attrs"), intOr(s, "needItem"),
                                      intOr(s, "needItemNum")});
            }
        }
        out.push_back(std::move(r));
    }
}

LazyTable<std::vector<InfiniteGlovesConfig::SlotRow>>& cached() {
    static auto t =
        LazyTable<std::vector<InfiniteGlovesConfig::SlotRow>>::object(InfiniteGlovesConfig::kFile, kOwner, fill);
    return t;
}

}  // namespace

const std::vector<InfiniteGlovesConfig::SlotRow>& InfiniteGlovesConfig::getInlayConf() {
    return cached().get();
}

// One less than the number of rows, so 6 rows give 5. The max keeps an empty table at 0 instead of
// -1.
int InfiniteGlovesConfig::getConfMaxHole() { return std::max(0, static_cast<int>(getInlayConf().size()) - 1); }

// Searches by the `slot` value, not by position in the list; with duplicates the first row wins.
const InfiniteGlovesConfig::SlotRow* InfiniteGlovesConfig::getSoltConf(int slotIndex) {
    for (const auto& r : getInlayConf()) {
        if (r.slot == slotIndex) return &r;
    }
    return nullptr;
}

// An unknown slot and a slot without attributes both give an empty list, so callers can't tell
// them apart here.
AttributeList InfiniteGlovesConfig::getGlovesBaseAttrConf(int slotIndex) {
    const auto* r = getSoltConf(slotIndex);
    return r ? r->attrs : AttributeList{};
}

std::optional<int> InfiniteGlovesConfig::getActiveNeedItem(int slotIndex) {
    const auto* r = getSoltConf(slotIndex);
    return r ? std::optional(r->needItem) : std::nullopt;
}

// Only the first listed skill is reported, even when the row holds more.
std::optional<InfiniteGlovesConfig::Skill> InfiniteGlovesConfig::getSoltSkill(int slotIndex) {
    const auto* r = getSoltConf(slotIndex);
    if (!r || r->skills.empty()) return std::nullopt;
    return r->skills.front();
}

const InfiniteGlovesConfig::StarRow* InfiniteGlovesConfig::getCurrentStarConf(int slotIndex, int star) {
    const auto* r = getSoltConf(slotIndex);
    if (!r) return nullptr;
    for (const auto& s : r->StarConf) {
        if (s.star == star) return &s;
    }
    return nullptr;
}

std::optional<AttributeList> InfiniteGlovesConfig::getCurrentStarAttr(int slotIndex, int star) {
    const auto* s = getCurrentStarConf(slotIndex, star);
    return s ? std::optional(s->attrs) : std::nullopt;
}

std::optional<int> InfiniteGlovesConfig::getCurrentStarNeedItem(int slotIndex, int star) {
    const auto* s = getCurrentStarConf(slotIndex, star);
    return s ? std::optional(s->needItem) : std::nullopt;
}

std::optional<int> InfiniteGlovesConfig::getCurrentStarNeedItemNum(int slotIndex, int star) {
    const auto* s = getCurrentStarConf(slotIndex, star);
    return s ? std::optional(s->needItemNum) : std::nullopt;
}

// Caps the star at the number of star rows before the lookup: with 5 rows, star 7 is looked up as
// 5. The result is still empty when no row carries that star number.
std::optional<int> InfiniteGlovesConfig::getNextStarNeedItemNum(int slotIndex, int star) {
    return getCurrentStarNeedItemNum(slotIndex, std::min(star, getMaxStarNum(slotIndex)));
}

// Counts the star rows and does not read their `star` values, so it equals the highest star only
// if they are numbered 1 upwards without gaps.
int InfiniteGlovesConfig::getMaxStarNum(int slotIndex) {
    const auto* r = getSoltConf(slotIndex);
    return r ? static_cast<int>(r->StarConf.size()) : 0;
}

// Row pointers and references obtained earlier belong to the table being reset, so look them up
// again afterwards.
void InfiniteGlovesConfig::reload() { cached().reset(); }
