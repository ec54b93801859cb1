/*
 * Reads item templates and their side tables from JSON on demand and answers queries from the
 * cached records. A template query turns the id into a page number, loads that page if it is not
 * cached and finds the row in it. Side tables share one lazy slot, and equipment stages have
 * another with its own reload. Pointers and references returned by the queries point into these
 * caches, so a reload must not happen while a caller still holds one. Bad rows and unreadable
 * files are tolerated: they lead to empty results or fallbacks.
 */
#include "gamecore/systems/bag/config/ItemConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "engine/render/ResourceFiles.h"
#include "gamecore/config/MonsterConfig.h"

namespace {

using nlohmann::json;

// Tags the log lines and is handed to the table readers as the owner of the file being read.
constexpr const char* kOwner = "ItemConfig:";
constexpr const char* kFallbackIcon = "icon/item/01.png";
constexpr const char* kFallbackBigIcon = "icon/bigitem/1.png";
// Used when there is no id at all; an id without a template gets the folder's own fallback.
constexpr const char* kNoIdIcon = "icon/skill/default.png";

// The fallback covers every case where the reader yields no value. Keyed tables use it to let the
// row's key stand in for an id field the row leaves out.
int intOr(const json& row, std::string_view key, int fallback = 0) { return tablefile::int32(row, key).value_or(fallback); }

// A missing key or a value that is not an array gives an empty list. Elements that are not
// integers are dropped silently, so [1, "x", 3] becomes {1, 3}.
std::vector<int> intList(const json& row, std::string_view key) {
    std::vector<int> out;
    const auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    out.reserve(it->size());
    for (const auto& v : *it) {
        if (v.is_number_integer()) out.push_back(v.get<int>());
    }
    return out;
}

// Entries that are not objects are skipped, but an object that lacks fields still yields a record
// with zeros in their place.
std::vector<AwardRecord> awardList(const json& row, std::string_view key) {
    std::vector<AwardRecord> out;
    const auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& a : *it) {
        if (!a.is_object()) continue;
        AwardRecord r;
        r.type = intOr(a, "type");
        r.id = intOr(a, "id");
        r.count = tablefile::integer(a, "count").value_or(0);
        r.bind = intOr(a, "bind");
        out.push_back(r);
    }
    return out;
}

// Walks the fields present in the JSON instead of asking for each known one, so an absent field
// keeps the default from ItemRow and an unknown key is ignored. A text field of the wrong type
// matches no branch and also keeps its default.
ItemRow readRow(int id, const json& v) {
    ItemRow row;
    row.id = id;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        const json& f = it.value();
        const bool isInt = f.is_number_integer();
        // Fractions are cut toward zero, so 2.7 reads as 2. A value that is no number reads as 0
        // and replaces the default: a "type" given as text becomes 0, not the -1 of a row without
        // one. Optional fields likewise end up set to 0 instead of empty.
        auto asInt = [&] { return isInt ? f.get<int>() : (f.is_number() ? static_cast<int>(f.get<double>()) : 0); };
        if (k == "name" && f.is_string()) {
            row.name = f.get<std::string>();
        } else if (k == "desc" && f.is_string()) {
            row.desc = f.get<std::string>();
        } else if (k == "getPath" && f.is_string()) {
            row.getPath = f.get<std::string>();
        } else if (k == "color") {
            row.color = asInt();
        } else if (k == "icon") {
            row.icon = asInt();
        } else if (k == "type") {
            row.type = asInt();
        } else if (k == "level") {
            row.level = asInt();
        } else if (k == "link") {
            row.link = asInt();
        } else if (k == "dealPrice") {
            row.dealPrice = asInt();
        } else if (k == "dealType") {
            row.dealType = asInt();
        } else if (k == "equipIdentifyPrice") {
            row.equipIdentifyPrice = asInt();
        } else if (k == "sellType") {
            row.sellType = asInt();
        } else if (k == "sellBasePrice") {
            row.sellBasePrice = asInt();
        } else if (k == "sellDefaultPrice") {
            row.sellDefaultPrice = asInt();
        } else if (k == "friendly") {
            row.friendly = asInt();
        } else if (k == "canSmelt") {
            // Accepts both spellings of a flag: true, or any number that does not convert to 0.
            row.canSmelt = f.is_boolean() ? f.get<bool>() : asInt() != 0;
        } else if (k == "specialSmeltGainType") {
            row.specialSmeltGainType = asInt();
        } else if (k == "IdentifyLevel") {
            row.IdentifyLevel = asInt();
        } else if (k == "colGroup") {
            row.colGroup = asInt();
        } else if (k == "time") {
            row.time = asInt();
        } else if (k == "suitId") {
            row.suitId = asInt();
        } else if (k == "dup") {
            row.dup = asInt();
        } else if (k == "dura") {
            row.dura = asInt();
        } else if (k == "endDayFromGetDay") {
            row.endDayFromGetDay = asInt();
        } else if (k == "maxstage") {
            row.maxstage = f.is_boolean() && f.get<bool>();
        } else if (k == "existScenes") {
            row.existScenes = intList(v, k);
        } else if (k == "shape") {
            row.shape = intList(v, k);
        } else if (k == "flags" && f.is_object()) {
            // Each flag name is kept even when its value is not a boolean; it is then stored as
            // false.
            for (auto fl = f.begin(); fl != f.end(); ++fl) row.flags[fl.key()] = fl.value().is_boolean() && fl.value().get<bool>();
        } else if (k == "strongRates" && f.is_array()) {
            // The presence of the array marks the second field set, even when the array is empty.
            row.secondFieldSet = true;
            for (const auto& r : f) {
                if (r.is_number()) row.strongRates.push_back(r.get<double>());
            }
        } else if (k == "conds" && f.is_array()) {
            for (const auto& c : f) {
                if (c.is_object()) row.conds.push_back({intOr(c, "cond"), intOr(c, "value")});
            }
        } else if (k == "staitcAttrs" && f.is_array()) {
            for (const auto& a : f) {
                // Type and value must both be readable. An attribute with only one of them is left
                // out rather than stored with a zero.
                const auto type = a.is_object() ? tablefile::int32(a, "type") : std::nullopt;
                const auto value = a.is_object() ? tablefile::number(a, "value") : std::nullopt;
                if (type && value) row.staitcAttrs.push_back({*type, *value});
            }
        }
    }
    return row;
}

// What reload() drops for templates: the cached pages, keyed by page number and then item id, and
// the record of ids already warned about.
struct Tables {
    std::map<int, std::map<int, ItemRow>> pages;
    // Ids asked for without a template, warned about once each.
    std::set<int> reported;
};

Tables& tables() {
    static Tables t;
    return t;
}

// Returns the cached page or loads it. The pointer survives later page loads, because inserting
// into a std::map does not move its existing elements.
const std::map<int, ItemRow>* page(int number) {
    auto& pages = tables().pages;
    if (auto it = pages.find(number); it != pages.end()) return &it->second;
    bool ok = false;
    auto rows = itemtables::readPage(number, ItemConfig::pagePath(number), &ok);
    // A page that could not be read stays out of the cache: the next query
    // of one of its ids tries the file again.
    if (!ok) return nullptr;
    // A page that was read but holds no valid row is cached too, so its ids miss without another
    // file read.
    return &pages.emplace(number, std::move(rows)).first->second;
}

// The silent search under all template queries; callers choose whether and how to log a miss. An
// absent id is searched as 0, which lies on page 0.
const ItemRow* lookup(std::optional<int> itemId) {
    const int id = itemId.value_or(0);
    // A negative id lies on no page: no file is opened for it.
    if (id < 0) return nullptr;
    // Integer division picks the page: 1234 / 500 is 2, and page 2 covers ids 1000 to 1499. The
    // negative check has to come first, since -3 / 500 is 0 and would open page 0.
    const auto* rows = page(id / ItemConfig::kPageSize);
    if (!rows) return nullptr;
    const auto it = rows->find(id);
    return it == rows->end() ? nullptr : &it->second;
}

// The template, or nothing after the "no such item" log line.
const ItemRow* lookupLogged(int itemId) {
    // Logs on every miss, unlike getItemById, which warns once for each id.
    const ItemRow* row = lookup(itemId);
    if (!row) Log::print(fmt::format("{}{}", ItemConfig::kLogNoItem, itemId));
    return row;
}

// ---- side tables ----

struct SideTables {
    // Position is meaning here: bag type n is element n - 1.
    std::vector<BagPageRow> bags;
    // Item types in display order; getItemTypeSortIndex derives its rank from the position.
    std::vector<int> sortTypes;
    std::map<int, CompoundRecipe> compounds;
    std::map<int, GiftRow> gifts;
    std::map<int, ResolveRow> resolves;
    std::vector<LevelUpItemRow> levelUps;
    std::vector<RefineAttrRow> refines;
    std::vector<WashEffectRow> washes;
};

// Runs fn with the numeric key and the row for each usable entry of an object file. An entry whose
// key does not parse or whose value is no object is logged and skipped, and the rest still load.
// An unreadable file means fn is not called.
template <typename Fn>
void eachKeyed(const char* file, Fn&& fn) {
    const auto t = tablefile::readObject(file, kOwner);
    if (!t) return;
    for (auto it = t->begin(); it != t->end(); ++it) {
        const auto key = tablefile::parseKey(it.key());
        if (!key || !it.value().is_object()) {
            Log::logError(kOwner, file, "row", it.key(), "is no row");
            continue;
        }
        fn(*key, it.value());
    }
}

// The counterpart for array files. Elements are passed on unchecked, so a callback that needs a
// certain JSON type must test for it, as the sort list does.
template <typename Fn>
void eachListed(const char* file, Fn&& fn) {
    const auto t = tablefile::readList(file, kOwner);
    if (!t) return;
    for (const auto& row : *t) fn(row);
}

// Fills all side tables in one go. Each file is handled on its own, so one that cannot be read
// leaves its table empty without stopping the others.
void fillSideTables(SideTables& s) {
    eachListed("res/data/config/bag/BagConfig.json", [&](const json& r) {
        BagPageRow row;
        row.defaultGridNbr = intOr(r, "defaultGridNbr");
        row.maxGridNbr = intOr(r, "maxGridNbr");
        row.itemType = intList(r, "itemType");
        row.openGridPriceType = intOr(r, "openGridPriceType");
        if (const auto f = r.find("openGridPriceFactor"); f != r.end() && f->is_array()) {
            // Takes at most three factors. A shorter array or an element that is no number leaves
            // that factor at 0, which removes its term from the price.
            for (std::size_t i = 0; i < 3 && i < f->size(); ++i) {
                if ((*f)[i].is_number()) row.openGridPriceFactor[i] = (*f)[i].get<double>();
            }
        }
        // A row is added for each element, even one with only defaults, so that later pages keep
        // their bag type.
        s.bags.push_back(std::move(row));
    });
    eachListed("res/data/config/bag/BagItemSortConfig.json", [&](const json& r) {
        if (r.is_number_integer()) s.sortTypes.push_back(r.get<int>());
    });
    eachKeyed("res/data/config/item/CompoundConf.json", [&](int key, const json& r) {
        CompoundRecipe c;
        // The map is keyed by the file's key, while this field may name another id if the row
        // gives one.
        c.needItemId = intOr(r, "needItemId", key);
        c.needItemCount = intOr(r, "needItemCount");
        c.compoundId = intOr(r, "compoundId");
        c.sucPer = intOr(r, "sucPer");
        if (const auto m = r.find("needMoney"); m != r.end() && m->is_object()) {
            c.needMoney.count = tablefile::integer(*m, "count").value_or(0);
            c.needMoney.type = intOr(*m, "type");
        }
        s.compounds[key] = c;
    });
    eachKeyed("res/data/config/item/StaticAwardConfig.json", [&](int key, const json& r) {
        GiftRow g;
        g.item_id = intOr(r, "item_id", key);
        g.award = awardList(r, "award");
        g.conditiontype = intOr(r, "conditiontype");
        g.condition2type = intOr(r, "condition2type");
        g.condition2value = tablefile::integer(r, "condition2value").value_or(0);
        s.gifts[key] = std::move(g);
    });
    eachKeyed("res/data/config/item/ItemResolveConf.json", [&](int key, const json& r) {
        ResolveRow row;
        row.itemId = intOr(r, "itemId", key);
        row.resoleveItemType = intOr(r, "resoleveItemType");
        row.rewards = awardList(r, "rewards");
        s.resolves[key] = std::move(row);
    });
    eachListed("res/data/config/item/LevelUpItemConf.json", [&](const json& r) {
        s.levelUps.push_back({intOr(r, "itemid"), intOr(r, "minlevel"), intOr(r, "maxlevel"), intOr(r, "exp")});
    });
    // The refine rows sit in a list under "addAttrConf" inside an object file, so neither of the
    // two row helpers fits.
    if (const auto refine = tablefile::readObject("res/data/config/equip/EquipJingLianGeneralConf.json", kOwner)) {
        if (const auto list = refine->find("addAttrConf"); list != refine->end() && list->is_array()) {
            for (const auto& r : *list) {
                s.refines.push_back({intOr(r, "attrType"), intOr(r, "attrValue"), intOr(r, "refineStoneId")});
            }
        }
    }
    eachListed("res/data/config/equip/washEffectConfig.json", [&](const json& r) {
        s.washes.push_back({intOr(r, "color"), intOr(r, "stage"), intOr(r, "washCount"), intOr(r, "index")});
    });
}

// One slot holds all side tables, so a query for any of them loads them together. Access goes
// through side(); the slot itself is needed for reset.
LazyTable<SideTables>& sideSlot() {
    static LazyTable<SideTables> t(fillSideTables);
    return t;
}

const SideTables& side() { return sideSlot().get(); }

// Turns a map miss into a null pointer. It does not log, so a missing recipe, gift or resolve row
// is an ordinary answer.
template <typename Row>
const Row* keyed(const std::map<int, Row>& rows, int key) {
    const auto it = rows.find(key);
    return it == rows.end() ? nullptr : &it->second;
}

// Bag types count from 1. Type 1 is the first row; 0, negative types and types past the last row
// give null.
const BagPageRow* bagRow(int bagType) {
    const auto& bags = side().bags;
    if (bagType < 1 || bagType > static_cast<int>(bags.size())) return nullptr;
    return &bags[static_cast<std::size_t>(bagType - 1)];
}

// Kept apart from the side tables, so stage queries do not load those and each group can be reset
// alone.
void fillStagesSlot(std::vector<EquipStageRow>& s) {
    eachListed("res/data/config/equip/EquipStages.json", [&](const json& r) {
        s.push_back({intOr(r, "maxEquipLevel"), intOr(r, "maxStrongLevel"), intOr(r, "stage")});
    });
}

LazyTable<std::vector<EquipStageRow>>& stagesSlot() {
    static LazyTable<std::vector<EquipStageRow>> t(fillStagesSlot);
    return t;
}

const std::vector<EquipStageRow>& stages() { return stagesSlot().get(); }

// Takes the first row in file order that reaches the level, so the result depends on the file
// listing its maxima in ascending order. With maxima 40, 60 and 80, level 41 gets the 60 row and
// level 95 gets the 80 row.
const EquipStageRow* stageRow(int level) {
    const auto& rows = stages();
    if (rows.empty()) return nullptr;
    for (const auto& r : rows) {
        if (r.maxEquipLevel >= level) return &r;
    }
    // A level above every maximum is held at the last row; null is left for an empty table alone.
    return &rows.back();
}

// Shared by the small and the big icons. The three outcomes are the default picture without an id,
// the folder's fallback without a template or image file, and otherwise the path built from the
// template's icon number.
std::string iconPath(std::optional<int> itemId, const char* folder, const char* fallback) {
    if (!itemId) {
        Log::print("ItemConfig warring : getItemIcon - itemId is nil");
        return kNoIdIcon;
    }
    const ItemRow* row = lookup(itemId);
    if (!row) {
        // Comparing with a string_view compares the text; two const char pointers would compare
        // addresses. The folder decides only which message is logged.
        Log::print(fmt::format("{}{}", folder == std::string_view("icon/item/") ? ItemConfig::kLogNoItem
                                                                                  : "There is not this bigitem: ",
                                  *itemId));
        return fallback;
    }
    std::string path = fmt::format("{}{}.png", folder, row->icon);
    // The file is checked on each call, so a template whose picture is not there still gets a path
    // to show.
    return engine::ResourceFiles::exists(path) ? path : fallback;
}

}  // namespace

namespace itemtables {

// The result alone cannot tell an unreadable file from an empty page, which is why ok exists;
// page() relies on it to decide about caching. The caller may pass null for ok.
std::map<int, ItemRow> readPage(int number, const std::string& path, bool* ok) {
    std::map<int, ItemRow> rows;
    auto table = tablefile::readObject(path, kOwner);
    if (ok) *ok = table.has_value();
    if (!table) return rows;
    for (auto it = table->begin(); it != table->end(); ++it) {
        const auto id = tablefile::parseKey(it.key());
        // The sign is tested separately because a small negative id divides to 0 and would pass as
        // a row of page 0. For page 2, key 1499 is accepted and 1500 is logged and skipped.
        if (!id || *id < 0 || *id / ItemConfig::kPageSize != number || !it.value().is_object()) {
            Log::logError(kOwner, path, "row", it.key(), "is no item of this page");
            continue;
        }
        // The end hint makes insertion cheap when ids ascend. JSON keys may come in text order,
        // with "10" before "9", and such a row still lands in its right place. An id already
        // present keeps its earlier row.
        rows.emplace_hint(rows.end(), *id, readRow(*id, it.value()));
    }
    return rows;
}

}  // namespace itemtables

std::string ItemConfig::pagePath(int page) { return fmt::format("{}StdItems{}.json", kPageFolder, page); }

// A miss is warned about once per id until reload() clears the set. The insert runs only when the
// row is missing, so found ids are not recorded.
const ItemRow* ItemConfig::getItemById(std::optional<int> itemId) {
    const ItemRow* row = lookup(itemId);
    const int id = itemId.value_or(0);
    if (!row && tables().reported.insert(id).second) Log::logWarn(kOwner, "no item template for id", id);
    return row;
}

// An empty result means no template; a template without a type gives -1.
std::optional<int> ItemConfig::getItemTypeById(int itemId) {
    const ItemRow* row = lookupLogged(itemId);
    return row ? std::optional<int>(row->type) : std::nullopt;
}

std::optional<int> ItemConfig::getItemsellTypeById(int itemId) {
    const ItemRow* row = lookupLogged(itemId);
    return row ? std::optional<int>(row->sellType) : std::nullopt;
}

std::optional<std::string> ItemConfig::getItemNameByItemId(int itemId) {
    const ItemRow* row = lookupLogged(itemId);
    return row ? std::optional<std::string>(row->name) : std::nullopt;
}

std::optional<std::string> ItemConfig::getItemDescByItemId(int itemId) {
    const ItemRow* row = lookupLogged(itemId);
    return row ? std::optional<std::string>(row->desc) : std::nullopt;
}

// Returns the list by value, so the caller may keep or change it without touching the cached row.
AttributeList ItemConfig::getStaitcAttrsById(int itemId) {
    const ItemRow* row = lookupLogged(itemId);
    return row ? row->staitcAttrs : AttributeList{};
}

std::vector<ItemRow::Cond> ItemConfig::get_conds_info(int itemId) {
    const ItemRow* row = lookupLogged(itemId);
    return row ? row->conds : std::vector<ItemRow::Cond>{};
}

namespace {
// The first entry with the code wins: for {1, 30} followed by {1, 50}, code 1 gives 30. No such
// entry gives an empty result, which differs from a requirement of 0.
std::optional<int> firstCond(const ItemRow& row, int code) {
    for (const auto& c : row.conds) {
        if (c.cond == code) return c.value;
    }
    return std::nullopt;
}
}  // namespace

std::optional<int> ItemConfig::getEquipFeiShengLv(int itemId) {
    const ItemRow* row = lookupLogged(itemId);
    return row ? firstCond(*row, ItemCondition::RideLevel) : std::nullopt;
}

// Works on a row the caller already holds, so it neither searches nor logs.
std::optional<int> ItemConfig::getEquipLevel(const ItemRow& row) { return firstCond(row, ItemCondition::Level); }

// Kinds 22 to 25 inclusive. A missing template is logged and answers false.
bool ItemConfig::get_is_gem(int itemId) {
    const ItemRow* row = lookupLogged(itemId);
    return row && row->type >= 22 && row->type <= 25;
}

// Kinds 1 to 10: the upper bound is exclusive, and the lower one keeps out 0 and the -1 of a row
// without a type.
bool ItemConfig::get_is_equipment(int itemId) {
    const ItemRow* row = lookupLogged(itemId);
    return row && row->type >= 1 && row->type < ITEM_TYPE_EQUIPEND;
}

std::string ItemConfig::getItemIcon(std::optional<int> itemId) { return iconPath(itemId, "icon/item/", kFallbackIcon); }

std::string ItemConfig::getBagItemIcon(std::optional<int> itemId) {
    return iconPath(itemId, "icon/bigitem/", kFallbackBigIcon);
}

// Level 1 is element 0. Level 0, or a level past the end of the list, gives an empty result; a row
// without rates therefore has none for any level.
std::optional<double> ItemConfig::getStrongRate(int itemId, int strongLevel) {
    const ItemRow* row = lookupLogged(itemId);
    if (!row || strongLevel < 1 || strongLevel > static_cast<int>(row->strongRates.size())) return std::nullopt;
    return row->strongRates[static_cast<std::size_t>(strongLevel - 1)];
}

std::optional<engine::Color3B> ItemConfig::getColor(std::optional<int> quality) {
    const int q = quality.value_or(0);
    if (q < 0) return std::nullopt;
    switch (q) {
        case 0:
            return engine::Color3B(255, 255, 255);
        case 1:
            return engine::Color3B(18, 185, 30);
        case 2:
            return engine::Color3B(43, 130, 219);
        case 3:
            return engine::Color3B(197, 58, 218);
        case 4:
            return engine::Color3B(207, 158, 28);
        default:
            return engine::Color3B(255, 0, 0);
    }
}

// The prefixes come from MonsterConfig's entity size settings, not from the item tables, so
// reload() here does not affect them.
std::string ItemConfig::getEqupTextByColor(int quality) {
    const auto& prefixes = MonsterConfig::getEntitySizeConfig().itemPrefixQualityName;
    const auto it = prefixes.find(quality);
    return it == prefixes.end() ? std::string() : it->second;
}

namespace {
struct MoneyRow {
    const char* icon;
    const char* name;
};
// Keyed by money type, a different numbering from the award types in getMoneyNameBytype. The
// number 3 means 元宝 here but 帮贡 there, so the two must not be mixed.
const std::map<int, MoneyRow>& moneyRows() {
    static const std::map<int, MoneyRow> rows = {
        {0, {"s3.png", "仙币"}},   {2, {"s2.png", "绑定元宝"}}, {3, {"s1.png", "元宝"}},      {4, {"s4.png", "帮贡"}},
        {5, {"s7.png", "战功"}},   {7, {"s6.png", "声望"}},     {8, {"s8.png", "资金"}},      {9, {"s35.png", "精魄"}},
        {16, {"s16.png", "荣誉"}}, {17, {"s38.png", "阵营货币"}},
    };
    return rows;
}
}  // namespace

// An unknown type shows the picture of type 3, s1.png, so there is always a path; the matching
// name query returns an empty string instead.
std::string ItemConfig::getMoneyIconByType(int moneyType) {
    const auto it = moneyRows().find(moneyType);
    return std::string("icon/money/") + (it == moneyRows().end() ? "s1.png" : it->second.icon);
}

std::string ItemConfig::getMoneyIconNameByType(int moneyType) {
    const auto it = moneyRows().find(moneyType);
    return it == moneyRows().end() ? std::string() : it->second.name;
}

std::string ItemConfig::getMoneyNameBytype(int awardType) {
    static const std::map<int, const char*> names = {
        {2, "经验"},  {3, "帮贡"},   {4, "法宝"},  {5, "铜钱"},  {7, "绑元"},  {10, "声望"},
        {11, "混沌泪"}, {12, "历练"}, {15, "元宝"}, {24, "战功"}, {27, "资金"}, {35, "精魂"},
    };
    const auto it = names.find(awardType);
    return it == names.end() ? std::string() : it->second;
}

// The views refer to string literals, so they stay valid however long a caller keeps them.
std::string_view ItemConfig::AttStr(int attrType) {
    static const std::map<int, std::string_view> kNames = {{1, "生命"}, {2, "攻击"}, {3, "防御"}, {4, "命中"},
                                                           {5, "闪避"}, {6, "暴击"}, {7, "韧性"}, {8, "法力"}};
    const auto it = kNames.find(attrType);
    return it == kNames.end() ? std::string_view() : it->second;
}

// An unknown bag type has 0 cells, the same answer as a row that gives no maximum.
int ItemConfig::getBagMaxCount(int bagType) {
    const auto* row = bagRow(bagType);
    return row ? row->maxGridNbr : 0;
}

int ItemConfig::getBagDefaultCount(int bagType) {
    const auto* row = bagRow(bagType);
    return row ? row->defaultGridNbr : 0;
}

// With factors 2, 3 and 5, opening 4 cells costs 2 * 16 + 3 * 4 + 5 = 49. The sum is done in
// double, which allows fractional factors and avoids int overflow in n * n, then rounded to the
// nearest whole number with halves away from zero. An unknown bag type costs 0.
std::int64_t ItemConfig::getOpenGridCost(int bagType, int cells) {
    const auto* row = bagRow(bagType);
    if (!row) return 0;
    const double n = cells;
    const auto& f = row->openGridPriceFactor;
    return std::llround(f[0] * n * n + f[1] * n + f[2]);
}

// Types above 3 are refused before the table is consulted, so ITEM_TYPE_BAG_ALL gets null even if
// the file has a fourth row. Callers must handle null.
const std::vector<int>* ItemConfig::getBagItemType(int bagType) {
    const auto* row = bagType <= 3 ? bagRow(bagType) : nullptr;
    if (!row) {
        Log::print("BagConfig error:out of rang");
        return nullptr;
    }
    return &row->itemType;
}

// Ranks count down from the list's length: in a list of five, the first type gets 5 and the last
// gets 1. An unlisted type gets 0 and so ranks below every listed one. If a type is repeated, its
// first place counts.
int ItemConfig::getItemTypeSortIndex(int type) {
    const auto& list = side().sortTypes;
    const auto it = std::find(list.begin(), list.end(), type);
    if (it == list.end()) return 0;
    return static_cast<int>(list.end() - it);
}

const CompoundRecipe* ItemConfig::getCompoundByItemId(int itemId) { return keyed(side().compounds, itemId); }

bool ItemConfig::isCanCompound(int itemId) { return getCompoundByItemId(itemId) != nullptr; }

// Searches the recipes by product, the reverse of their key, so it walks the whole map. The answer
// is the recipe's own needItemId, which can differ from the key it is stored under.
std::optional<int> ItemConfig::getCompoundMaterialOf(int productId) {
    for (const auto& [material, recipe] : side().compounds) {
        if (recipe.compoundId == productId) return recipe.needItemId;
    }
    return std::nullopt;
}

const std::vector<RefineAttrRow>& ItemConfig::getRefineRows() { return side().refines; }

// An item counts as a refine stone when any refine row names it; one stone may appear in several
// rows.
bool ItemConfig::isCanJinglian(int itemId) {
    const auto& rows = side().refines;
    return std::any_of(rows.begin(), rows.end(), [&](const RefineAttrRow& r) { return r.refineStoneId == itemId; });
}

const GiftRow* ItemConfig::getGiftConfig(int itemId) { return keyed(side().gifts, itemId); }

const ResolveRow* ItemConfig::getResolveConf(int itemId) { return keyed(side().resolves, itemId); }

// Collects the rows' itemId fields in ascending key order; no match gives an empty list.
std::vector<int> ItemConfig::getItemIdByResolveType(int resolveType) {
    std::vector<int> ids;
    for (const auto& [id, row] : side().resolves) {
        if (row.resoleveItemType == resolveType) ids.push_back(row.itemId);
    }
    return ids;
}

const std::vector<LevelUpItemRow>& ItemConfig::getLevelUpItems() { return side().levelUps; }

// Qualities above 5 share the rows of quality 5, so 7 is looked up as 5. Stage and wash count must
// match exactly, and the first matching row wins.
std::optional<int> ItemConfig::getWashEffectIndex(int quality, int stage, int washCount) {
    const int q = std::min(quality, 5);
    for (const auto& r : side().washes) {
        if (r.color == q && r.stage == stage && r.washCount == washCount) return r.index;
    }
    return std::nullopt;
}

// Frees the cached template rows, so pointers from getItemById must be fetched again afterwards.
// Clearing the reported ids lets a still missing item be warned about anew. The equipment stages
// are not touched.
void ItemConfig::reload() {
    tables() = Tables{};
    sideSlot().reset();
}

// Zero stands for an empty stage table; levels beyond the last row still get that row's stage.
int EquipStageConfig::getStageByLevel(int level) {
    const auto* row = stageRow(level);
    return row ? row->stage : 0;
}

// Chooses its row exactly as getStageByLevel does, so both answers for one level come from the
// same row.
int EquipStageConfig::getStageMaxLevelByLevel(int level) {
    const auto* row = stageRow(level);
    return row ? row->maxStrongLevel : 0;
}

// Must be called beside ItemConfig::reload() when all configuration is to be read again, as
// neither one resets the other's tables.
void EquipStageConfig::reload() { stagesSlot().reset(); }
