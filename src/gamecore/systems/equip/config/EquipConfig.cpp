/*
 * Reads the equipment JSON tables on first use and answers lookups from memory. Getters fill
 * optionals in two function-local statics, one for the paged strengthen rows and one for the other
 * tables, and later calls read those. An optional is engaged even when its file cannot be read, so
 * a failed read leaves an empty table that is not tried again until reload() clears both holders.
 * Entries that are not objects are skipped, except in the per-slot strengthen list, where position
 * carries meaning.
 */
#include "gamecore/systems/equip/config/EquipConfig.h"

#include "outside/ItemType.h"

#include <map>
#include <optional>
#include <algorithm>
#include <array>
#include <string>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "EquipConfig:";

using json = nlohmann::json;
using ItemCost = EquipConfig::ItemCost;
using MoneyCost = EquipConfig::MoneyCost;

std::string path(const std::string& name) { return std::string(EquipConfig::kDir) + name + ".json"; }

// A field that yields no int becomes the fallback instead of rejecting the row, so a row without
// its id is still kept, under 0.
int intOr(const json& row, const char* key, int fallback = 0) { return tablefile::int32(row, key).value_or(fallback); }

// {id, count} as a two-number list; none for an empty or malformed list.
std::optional<ItemCost> itemCost(const json& row, const char* key) {
    const auto it = row.find(key);
    // Elements after the second are ignored: [1201, 5] and [1201, 5, 9] both give item 1201 with
    // count 5, while [1201] and [1201, 5.5] give none.
    if (it == row.end() || !it->is_array() || it->size() < 2) return std::nullopt;
    const auto& a = *it;
    if (!a[0].is_number_integer() || !a[1].is_number_integer()) return std::nullopt;
    return ItemCost{a[0].get<int>(), a[1].get<int>()};
}

std::vector<MoneyCost> moneyList(const json& row, const char* key) {
    std::vector<MoneyCost> out;
    const auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& m : *it) {
        if (!m.is_object()) continue;
        // The count takes the wider integer reader because MoneyCost keeps it as long long; the
        // type is a plain int.
        out.push_back({intOr(m, "type"), tablefile::integer(m, "count").value_or(0)});
    }
    return out;
}

EquipConfig::StrongRow strongRow(const json& r) {
    EquipConfig::StrongRow row;
    row.strengthenLevel = intOr(r, "strengthenLevel");
    row.scussRate = intOr(r, "scussRate");
    row.GemHoldNum = intOr(r, "GemHoldNum");
    if (const auto it = r.find("typeConf"); it != r.end() && it->is_array()) {
        for (const auto& t : *it) {
            if (!t.is_object()) {
                // An empty entry holds the place, because typeConfOf finds a slot type by
                // position. With [a, null, c], slot type 3 must still reach c at index 2; dropping
                // the null would hand c to slot type 2.
                row.typeConf.emplace_back();
                continue;
            }
            row.typeConf.push_back(
                {tablefile::attributes(t, "attrs"), itemCost(t, "needItemId"), moneyList(t, "money"), itemCost(t, "tupoNeedItemId")});
        }
    }
    return row;
}

// An empty optional means the page was never read, an empty map that it was read and gave no rows.
// The load counts live beside the pages so that reload() resets both together.
struct StrongPages {
    std::array<std::optional<std::map<int, EquipConfig::StrongRow>>, EquipConfig::kStrongPages> pages;
    std::array<int, EquipConfig::kStrongPages> loads{};
};

StrongPages& strongPages() {
    static StrongPages pages;
    return pages;
}

// Page 0 is a list (level n at position n), the others are keyed by level;
// either way the rows are kept by their own level.
const std::map<int, EquipConfig::StrongRow>& loadStrongConfig(int page) {
    auto& cache = strongPages();
    auto& slot = cache.pages[static_cast<std::size_t>(page)];
    if (slot) return *slot;
    // Engaged before the file is opened, so the early return below has a map to refer to and a
    // page that fails to load is neither read nor counted a second time.
    slot.emplace();
    ++cache.loads[static_cast<std::size_t>(page)];
    const std::string file = path("StrengthenLevel" + std::to_string(page));
    const auto table = page == 0 ? tablefile::readList(file, kOwner) : tablefile::readObject(file, kOwner);
    if (!table) return *slot;
    for (const auto& r : *table) {
        if (!r.is_object()) continue;
        auto row = strongRow(r);
        // emplace keeps the first row when two on a page carry the same level.
        slot->emplace(row.strengthenLevel, std::move(row));
    }
    return *slot;
}

// Each optional is filled by its own getter, so asking for one table does not read the others.
struct Tables {
    std::optional<std::vector<EquipConfig::GemSuitRow>> gemSuit;
    std::optional<std::map<int, MoneyCost>> wash;
    std::optional<std::vector<EquipConfig::GrowthRow>> quality;
    std::optional<std::vector<EquipConfig::GrowthRow>> stage;
    std::optional<std::vector<EquipConfig::MaterialPathRow>> materialPath;
    struct Guard {
        int addTime = 0;
        int needYB = 0;
        int modelId = EquipConfig::kDefaultLingqiModel;
    };
    std::optional<std::map<int, Guard>> guard;
    std::optional<std::vector<EquipConfig::LegendAttrRow>> legend;
    // The whole-body strengthen suit.
    std::optional<std::vector<EquipConfig::StrongSuitRow>> strongSuit;
};

Tables& tables() {
    static Tables t;
    return t;
}

// The quality-up and stage-up tables share one shape and differ in the name of the list and of the
// target item's column, hence the two key parameters. A failed read returns an empty vector.
std::vector<EquipConfig::GrowthRow> growthRows(const char* file, const char* listKey, const char* toKey) {
    std::vector<EquipConfig::GrowthRow> out;
    const auto table = tablefile::readObject(path(file), kOwner);
    if (!table) return out;
    const auto list = table->find(listKey);
    if (list == table->end() || !list->is_array()) return out;
    for (const auto& r : *list) {
        if (!r.is_object()) continue;
        EquipConfig::GrowthRow row{intOr(r, "itemId"), intOr(r, toKey), std::nullopt};
        // Only the first material of the first cost entry counts.
        const auto cost = r.find("cost");
        // Every level of the nesting is checked before it is indexed. A cost of [{takeItem: [{id:
        // 5, count: 2}, {id: 6, count: 1}]}] gives material {5, 2}; a row with no such cost is
        // kept with no material.
        if (cost != r.end() && cost->is_array() && !cost->empty() && (*cost)[0].is_object()) {
            const auto take = (*cost)[0].find("takeItem");
            if (take != (*cost)[0].end() && take->is_array() && !take->empty() && (*take)[0].is_object()) {
                const auto& m = (*take)[0];
                row.material = ItemCost{intOr(m, "id"), intOr(m, "count")};
            }
        }
        out.push_back(std::move(row));
    }
    return out;
}

const std::vector<EquipConfig::GrowthRow>& quality() {
    auto& t = tables();
    // Assigning the result engages the optional even when the vector is empty, so the file is not
    // read again on the next call.
    if (!t.quality) t.quality = growthRows("EquipQualityUpGeneralConf", "EquipQualityUpConf", "qualityUpItemId");
    return *t.quality;
}

const std::vector<EquipConfig::GrowthRow>& stage() {
    auto& t = tables();
    if (!t.stage) t.stage = growthRows("EquipStageUpGeneralConf", "EquipStageUpConf", "stageUpItemId");
    return *t.stage;
}

// Scans in table order, so the first of several rows for an item wins. The pointer leads into the
// cached vector, which does not change between its filling and reload().
const EquipConfig::GrowthRow* firstOf(const std::vector<EquipConfig::GrowthRow>& rows, int itemId) {
    for (const auto& r : rows) {
        if (r.itemId == itemId) return &r;
    }
    return nullptr;
}

const std::map<int, Tables::Guard>& guard() {
    auto& t = tables();
    if (t.guard) return *t.guard;
    t.guard.emplace();
    const auto table = tablefile::readObject(path("ShouHuEquipConf"), kOwner);
    if (!table) return *t.guard;
    // Iterates with items() because the item id is the row's key, not a field inside it.
    for (const auto& [key, r] : table->items()) {
        const auto id = tablefile::parseKey(key);
        if (!id || !r.is_object()) {
            Log::logError(kOwner, "ShouHuEquipConf row", key, "is invalid");
            continue;
        }
        (*t.guard)[*id] = {intOr(r, "ShouHuEquipXuFeiAddTime"), intOr(r, "ShouHuEquipXuFeiNeedYB"),
                           intOr(r, "lingqiModelId", EquipConfig::kDefaultLingqiModel)};
    }
    return *t.guard;
}

// The guardian getters below all look up through here, so an item counts as guardian gear exactly
// when this table has a valid row for it.
const Tables::Guard* guardRow(int itemId) {
    const auto& rows = guard();
    const auto it = rows.find(itemId);
    return it == rows.end() ? nullptr : &it->second;
}

}  // namespace

const EquipConfig::StrongTypeConf* EquipConfig::StrongRow::typeConfOf(int slotType) const {
    // Slot types start at 1 and the vector at 0: type 1 reads index 0. A row with 8 entries
    // answers null for types 9 and 10.
    if (slotType < 1 || slotType > static_cast<int>(typeConf.size())) return nullptr;
    return &typeConf[static_cast<std::size_t>(slotType - 1)];
}

const EquipConfig::StrongRow* EquipConfig::getStrongConf(std::optional<int> level) {
    const int lv = level.value_or(0);
    // Negative levels must go before the division, which rounds towards zero: -5 / 10 is 0 and
    // would load page 0. Level 37 falls on page 3 and level 180 on page 18, the last one.
    if (lv < 0) return nullptr;
    const int page = lv / 10;
    // Pages beyond the last do not exist: no table, no row.
    if (page >= kStrongPages) return nullptr;
    const auto& rows = loadStrongConfig(page);
    const auto it = rows.find(lv);
    return it == rows.end() ? nullptr : &it->second;
}

int EquipConfig::strongPageLoads(int page) {
    // Guards the array index. Asking for the count does not load the page.
    if (page < 0 || page >= kStrongPages) return 0;
    return strongPages().loads[static_cast<std::size_t>(page)];
}

const std::vector<EquipConfig::GemSuitRow>& EquipConfig::getGemSuitConf() {
    auto& t = tables();
    if (t.gemSuit) return *t.gemSuit;
    t.gemSuit.emplace();
    const auto table = tablefile::readObject(path("EquipInlayConf"), kOwner);
    if (!table) return *t.gemSuit;
    const auto list = table->find("GemSuitLevel");
    if (list == table->end() || !list->is_array()) return *t.gemSuit;
    for (const auto& r : *list) {
        if (!r.is_object()) continue;
        // Rows keep the order of the file; nothing here sorts them by level. Missing texts become
        // empty strings.
        t.gemSuit->push_back({intOr(r, "level"), intOr(r, "needGemLevel"), intOr(r, "needGemNbr"),
                              tablefile::text(r, "desc").value_or(""), tablefile::attributes(r, "addAttrs")});
    }
    return *t.gemSuit;
}

// The strengthen suit table, a list of rows in suit level order.
const std::vector<EquipConfig::StrongSuitRow>& EquipConfig::getStrongSuitConf() {
    auto& t = tables();
    if (t.strongSuit) return *t.strongSuit;
    t.strongSuit.emplace();
    const auto table = tablefile::readList(path("StrongSuitLevel"), kOwner);
    if (!table) return *t.strongSuit;
    for (const auto& r : *table) {
        if (!r.is_object()) continue;
        t.strongSuit->push_back({intOr(r, "level"), intOr(r, "needLevel"), intOr(r, "needStrongCount"),
                                 tablefile::text(r, "desc").value_or(""), tablefile::attributes(r, "attrs")});
    }
    return *t.strongSuit;
}

std::optional<EquipConfig::MoneyCost> EquipConfig::getWashMoney(int stageNo) {
    auto& t = tables();
    if (!t.wash) {
        t.wash.emplace();
        const auto table = tablefile::readList(path("EquipRefineConf"), kOwner);
        // The costs sit in the consumeNum list of the table's first row; further rows are not
        // read.
        if (table && !table->empty() && (*table)[0].is_object()) {
            const auto list = (*table)[0].find("consumeNum");
            if (list != (*table)[0].end() && list->is_array()) {
                for (const auto& r : *list) {
                    // Plain assignment lets the last entry of a stage win, unlike the strengthen
                    // pages, where the first is kept.
                    if (r.is_object()) (*t.wash)[intOr(r, "stage")] = {intOr(r, "type"), tablefile::integer(r, "consume").value_or(0)};
                }
            }
        }
    }
    const auto it = t.wash->find(stageNo);
    if (it == t.wash->end()) return std::nullopt;
    return it->second;
}

const EquipConfig::GrowthRow* EquipConfig::getEquipUpQualityConf(int itemId) { return firstOf(quality(), itemId); }

const EquipConfig::GrowthRow* EquipConfig::getEquipUpStageConf(int itemId) { return firstOf(stage(), itemId); }

std::vector<EquipConfig::MaterialPathRow> EquipConfig::getMaterialPathConf(int itemId) {
    auto& t = tables();
    if (!t.materialPath) {
        t.materialPath.emplace();
        if (const auto table = tablefile::readList(path("GetMaterialPath"), kOwner)) {
            for (const auto& r : *table) {
                if (!r.is_object()) continue;
                t.materialPath->push_back({intOr(r, "itemId"), intOr(r, "linkId"), tablefile::text(r, "title").value_or(""),
                                           tablefile::text(r, "desc").value_or("")});
            }
        }
    }
    // One material can have several sources, so the matches are copied into a new list, which is
    // empty when there are none. The caller may change it without touching the cache.
    std::vector<MaterialPathRow> out;
    for (const auto& r : *t.materialPath) {
        if (r.itemId == itemId) out.push_back(r);
    }
    return out;
}

bool EquipConfig::isLingqiId(int itemId) { return guardRow(itemId) != nullptr; }

int EquipConfig::getLingqiModelId(int itemId) {
    const auto* row = guardRow(itemId);
    return row ? row->modelId : kDefaultLingqiModel;
}

std::optional<int> EquipConfig::getEquipXuFeiNeedYB(int itemId) {
    const auto* row = guardRow(itemId);
    // None tells an item without a guardian row from one whose row gives 0, which is also what a
    // missing field becomes. getShouhuAddTime keeps the same distinction.
    if (!row) return std::nullopt;
    return row->needYB;
}

std::optional<int> EquipConfig::getShouhuAddTime(int itemId) {
    const auto* row = guardRow(itemId);
    if (!row) return std::nullopt;
    return row->addTime;
}

const std::vector<EquipConfig::LegendAttrRow>& EquipConfig::getLegendAttrs() {
    auto& t = tables();
    if (t.legend) return *t.legend;
    t.legend.emplace();
    const auto table = tablefile::readObject(path("EquipLegencyAttrConf"), kOwner);
    if (!table) return *t.legend;
    const auto list = table->find("attrs");
    if (list == table->end() || !list->is_array()) return *t.legend;
    for (const auto& r : *list) {
        if (!r.is_object()) continue;
        // The row is kept even if attrValue is absent or not a list; its values are then empty.
        LegendAttrRow row{intOr(r, "attrType"), {}, intOr(r, "posType"), intOr(r, "stage")};
        if (const auto v = r.find("attrValue"); v != r.end() && v->is_array()) {
            for (const auto& n : *v) {
                if (n.is_number()) row.attrValue.push_back(n.get<double>());
            }
        }
        t.legend->push_back(std::move(row));
    }
    return *t.legend;
}

// Assigning fresh holders destroys the cached rows, so pointers and references handed out earlier
// must not be used after this call. Nothing is read here; each table loads again when next asked
// for.
void EquipConfig::reload() {
    strongPages() = StrongPages{};
    tables() = Tables{};
}

std::string EquipConfig::GetEquipTextByItemType(int type) {
    static constexpr const char* kNames[] = {"武器", "衣服", "头盔", "护腕", "裤子",
                                             "戒指", "项链", "饰品", "腰带", "鞋子"};
    // Guardian gear is worn beside the ten under a type of its own.
    if (type == ItemType::Lingqi) return "灵器";
    if (type < 1 || type > 10) return {};
    // Type 1 is index 0, "武器", and type 10 is index 9, "鞋子".
    return kNames[type - 1];
}

bool EquipConfig::hasLegendStage(int stage) {
    const auto& rows = getLegendAttrs();
    // The first call may read the legend file through getLegendAttrs; an empty table answers
    // false.
    return std::any_of(rows.begin(), rows.end(), [stage](const LegendAttrRow& row) { return row.stage == stage; });
}
