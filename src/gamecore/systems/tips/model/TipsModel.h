// The item tips and item use. For now it holds the least the quick-use
// prompts and the item slots call: the use of an item by its link and the
// opening of an item's tooltip, both kept in order (the rules by link value
// and the tooltip windows come with the feature).
// Game thread only.
#pragma once

#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"

class TipsModel : public ModelSingleton<TipsModel> {
public:
    // Opens the tooltip of an owned item record (a worn piece with its
    // slot's upgrades); the series of the records are kept in order.
    void openTips(const UserItem& item) { openedRecords_.push_back(item.series); }
    const std::vector<std::int64_t>& openedRecordTips() const { return openedRecords_; }

    struct Use {
        int itemId = 0;
        int bindFlag = 0;
        int count = 0;
        bool operator==(const Use&) const = default;
    };

    // Uses `count` of the item of that bind flag.
    void onUse(int itemId, int bindFlag, int count) { uses_.push_back({itemId, bindFlag, count}); }
    const std::vector<Use>& uses() const { return uses_; }
    // Opens the tooltip of the item.
    void openTipsByItemId(int itemId) { opened_.push_back(itemId); }
    const std::vector<int>& openedTips() const { return opened_; }

    void fini() {
        openedRecords_.clear();
        uses_.clear();
        opened_.clear();
    }

private:
    friend ModelSingleton;
    TipsModel() = default;
    std::vector<std::int64_t> openedRecords_;
    std::vector<Use> uses_;
    std::vector<int> opened_;
};
