#include "gamecore/systems/bag/config/ItemConfig.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "common/Log.h"
#include "engine/render/ResourceFiles.h"
#include "gamecore/config/TableFile.h"

namespace {

constexpr const char* kOwner = "ItemConfig:";
constexpr const char* kFallbackIcon = "icon/item/01.png";

struct Tables {
    std::map<int, std::map<int, ItemRow>> pages;
    std::set<int> reported;
};

Tables& tables() {
    static Tables t;
    return t;
}

const std::map<int, ItemRow>& page(int number) {
    auto& pages = tables().pages;
    if (auto it = pages.find(number); it != pages.end()) return it->second;
    auto& rows = pages[number];
    const std::string path = fmt::format("res/data/config/item/StdItems{}.json", number);
    auto json = tablefile::readObject(path, kOwner);
    if (!json) return rows;
    for (const auto& [key, value] : json->items()) {
        auto id = tablefile::parseKey(key);
        if (!id || *id < 0 || *id / ItemConfig::kPageSize != number || !value.is_object()) {
            Log::logError(kOwner, path, "row", key, "is no item of this page");
            continue;
        }
        ItemRow row;
        row.id = *id;
        row.name = tablefile::text(value, "name").value_or("");
        row.color = tablefile::int32(value, "color").value_or(0);
        row.icon = tablefile::int32(value, "icon").value_or(0);
        row.type = tablefile::int32(value, "type").value_or(-1);
        row.desc = tablefile::text(value, "desc").value_or("");
        row.link = tablefile::int32(value, "link").value_or(0);
        if (const auto attrs = value.find("attrs"); attrs != value.end() && attrs->is_array()) {
            for (const auto& a : *attrs) {
                const auto type = a.is_object() ? tablefile::int32(a, "type") : std::nullopt;
                const auto v = a.is_object() ? tablefile::int32(a, "value") : std::nullopt;
                if (!type || !v) {
                    Log::logError(kOwner, path, "row", key, "has an attribute without type or value");
                    continue;
                }
                row.attrs.push_back({*type, *v});
            }
        }
        // ---- slot queries ----
        row.level = tablefile::int32(value, "level").value_or(0);
        row.time = tablefile::int32(value, "time").value_or(0);
        if (const auto conds = value.find("conds"); conds != value.end() && conds->is_array()) {
            for (const auto& c : *conds) {
                const auto code = c.is_object() ? tablefile::int32(c, "cond") : std::nullopt;
                const auto v = c.is_object() ? tablefile::int32(c, "value") : std::nullopt;
                if (code && v) row.conds.push_back({*code, *v});
            }
        }
        // ---- end of slot queries ----
        rows[*id] = std::move(row);
    }
    return rows;
}

}  // namespace

const ItemRow* ItemConfig::getItemById(int itemId) {
    if (itemId >= 0) {
        const auto& rows = page(itemId / kPageSize);
        if (auto it = rows.find(itemId); it != rows.end()) return &it->second;
    }
    if (tables().reported.insert(itemId).second) Log::logWarn(kOwner, "no item template for id", itemId);
    return nullptr;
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

std::string ItemConfig::getItemIcon(int itemId) {
    const ItemRow* row = getItemById(itemId);
    if (!row) return kFallbackIcon;
    std::string path = fmt::format("icon/item/{}.png", row->icon);
    return engine::ResourceFiles::exists(path) ? path : kFallbackIcon;
}

std::string ItemConfig::getMoneyIconByType(int moneyType) {
    static const std::map<int, const char*> icons = {
        {0, "s3.png"}, {2, "s2.png"}, {3, "s1.png"},  {4, "s4.png"},   {5, "s7.png"},
        {7, "s6.png"}, {8, "s8.png"}, {9, "s35.png"}, {16, "s16.png"}, {17, "s38.png"},
    };
    auto it = icons.find(moneyType);
    return std::string("icon/money/") + (it == icons.end() ? "s1.png" : it->second);
}

void ItemConfig::reload() {
    tables() = Tables{};
}

bool ItemConfig::get_is_equipment(int itemId) {
    const ItemRow* row = getItemById(itemId);
    return row && row->type >= 1 && row->type < ITEM_TYPE_EQUIPEND;
}

bool ItemConfig::get_is_gem(int itemId) {
    const ItemRow* row = getItemById(itemId);
    return row && row->type >= 22 && row->type <= 25;
}

std::vector<ItemRow::Attr> ItemConfig::getStaitcAttrsById(int itemId) {
    const ItemRow* row = getItemById(itemId);
    return row ? row->attrs : std::vector<ItemRow::Attr>{};
}

std::string_view ItemConfig::AttStr(int attrType) {
    static const std::map<int, std::string_view> kNames = {{1, "生命"}, {2, "攻击"}, {3, "防御"}, {4, "命中"},
                                                           {5, "闪避"}, {6, "暴击"}, {7, "韧性"}, {8, "法力"}};
    const auto it = kNames.find(attrType);
    return it == kNames.end() ? std::string_view() : it->second;
}

// ---- slot queries ----
namespace {

// The bag pages 1 (general), 2 (equipment) and 3 (advancement) as shipped.
struct BagPage {
    std::vector<int> itemTypes;
    double a, b, c;
};

std::vector<int> typeRange(std::vector<int> types, int low, int high) {
    for (int t = low; t <= high; ++t) types.push_back(t);
    return types;
}

const BagPage* bagPage(int bagType) {
    static const BagPage kPages[3] = {
        {typeRange(typeRange(typeRange({18, 82, 87, 90}, 1, 10), 111, 117), 214, 220), 1.0, 1.0, 1.0},
        {typeRange({18, 87, 181, 182, 183}, 1, 10), 1.0, 1.0, 2.0},
        {typeRange({50, 51, 52, 55, 56, 57, 60, 61, 62, 65, 66, 67, 197, 198, 199, 202, 203, 204, 208, 209, 210}, 214,
                   220),
         1.0, 1.0, 3.0},
    };
    return bagType >= 1 && bagType <= 3 ? &kPages[bagType - 1] : nullptr;
}

}  // namespace

std::optional<long long> ItemConfig::getOpenGridCost(int bagType, int cells) {
    const BagPage* page = bagPage(bagType);
    if (!page) return std::nullopt;
    const double n = cells;
    return static_cast<long long>(page->a * n * n + page->b * n + page->c);
}

std::optional<std::vector<int>> ItemConfig::getBagItemType(int bagType) {
    const BagPage* page = bagPage(bagType);
    if (!page) {
        Log::logError("BagConfig error:out of rang", bagType);
        return std::nullopt;
    }
    return page->itemTypes;
}
// ---- end of slot queries ----
