// Item templates by id, the quality colours and the item and money icons.
// For now it holds the least its callers need: the templates' name, quality
// and icon number from the pages "res/data/config/item/StdItems<n>.json"
// (page n holds ids 500 n to 500 n + 499; a JSON object keyed by the item id
// as text), read on first use and kept. The feature completes it.
//
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

struct ItemRow {
    int id = 0;
    std::string name;
    // The quality level (0 to 5).
    int color = 0;
    int icon = 0;
    // The template type; -1 when the row gives none. Types 1 up to the end
    // of the equipment types are equipment, 22 to 25 gems.
    int type = -1;
    std::string desc;
    // The link id of the item's way to obtain it (0 none, -1 direct use).
    int link = 0;
    // The base attributes, as (attribute type, value).
    struct Attr {
        int type = 0;
        int value = 0;
        bool operator==(const Attr&) const = default;
    };
    std::vector<Attr> attrs;
    // ---- slot queries ----
    // The template level (0 when the row gives none), the lifetime in
    // seconds (0 none) and the requirements as (condition code, value).
    int level = 0;
    int time = 0;
    struct Cond {
        int cond = 0;
        int value = 0;
        bool operator==(const Cond&) const = default;
    };
    std::vector<Cond> conds;
    // ---- end of slot queries ----
};

class ItemConfig {
public:
    ItemConfig() = delete;

    static constexpr int kPageSize = 500;

    // The template of the id, or nothing (logged once per id); the pointer
    // stays valid until reload().
    static const ItemRow* getItemById(int itemId);
    // The text colour of a quality: white for none and 0, then green, blue,
    // purple, yellow, and red from 5 on; nothing for a negative level.
    static std::optional<engine::Color3B> getColor(std::optional<int> quality);
    // "icon/item/<icon>.png"; "icon/item/01.png" without a template or when
    // that file is not there.
    static std::string getItemIcon(int itemId);
    // The currency's icon in "icon/money/" ("s1.png" for unknown types).
    static std::string getMoneyIconByType(int moneyType);

    // The first type past the equipment types.
    static constexpr int ITEM_TYPE_EQUIPEND = 20;
    static bool get_is_equipment(int itemId);
    static bool get_is_gem(int itemId);
    // The template's base attributes; empty without a template.
    static std::vector<ItemRow::Attr> getStaitcAttrsById(int itemId);
    // The display name of an attribute type; empty for an unknown type.
    static std::string_view AttStr(int attrType);

    static void reload();

    // ---- slot queries ----
    // The price of opening n cells of a bag page (bag type 1 to 3): a n^2 +
    // b n + c with the page's price factors; nothing for another bag type.
    static std::optional<long long> getOpenGridCost(int bagType, int cells);
    // The template types that a bag page (1 to 3) shows; nothing for another
    // bag type (logged).
    static std::optional<std::vector<int>> getBagItemType(int bagType);
    // ---- end of slot queries ----
};
