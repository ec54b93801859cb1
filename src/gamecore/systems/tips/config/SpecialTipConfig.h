// The special-item table (res/data/config/special/specialItem.json, a list
// of rows {"itemId", "itemType", "modelId": [ids]}): the items that stand for
// a look or an advancement and show the special tooltip with a preview.
// Read once, on first use; a missing or malformed file is logged and gives
// no rows, a malformed row is logged and left out. Game thread only.
#pragma once

#include <optional>
#include <vector>

// The kinds of special items (2 is not used).
enum class SPECIAL_ITEM_TYPE {
    suit = 1,
    zhishengdan = 3,
    fabao = 4,
    title = 5,
    mount = 6,
    wing = 7,
    shenbing = 8,
    pet = 9,
    faqi = 10,
    zhanqi = 11,
    yingji = 12,
};

class SpecialTipConfig {
public:
    SpecialTipConfig() = delete;

    static constexpr const char* kFile = "res/data/config/special/specialItem.json";

    struct Row {
        int itemId = 0;
        int itemType = 0;
        std::vector<int> modelId;
    };

    // The first row of the item, or nothing.
    static const Row* getContentByItemId(int itemId);
    static const std::vector<Row>& rows();
    // Forgets the table so that the next call reads the file again.
    static void reload();
};
