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

#include "engine/base/Types.h"

struct ItemRow {
    int id = 0;
    std::string name;
    // The quality level (0 to 5).
    int color = 0;
    int icon = 0;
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

    static void reload();
};
