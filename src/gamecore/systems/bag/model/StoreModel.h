// The warehouse model: the hero's warehouse as the server keeps it, one list
// of item records in the order of the last full list (23.1) with later
// additions at the end. The list changes only on the server's warehouse
// messages; the requests (move to and from the bag, open cells) change
// nothing here. After each single change the open bag window redraws.
// Unlike the bag model it is not reset when the scene is left.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"

namespace native {
class NetPacket;
}

class StoreModel : public ModelSingleton<StoreModel> {
public:
    // The warehouse level shown on the cell-opening dialog.
    static constexpr int kOpenLevel = 10;

    // Registers the handlers of 23.1 to 23.4.
    void InitItemProtocol();
    // Asks for the whole warehouse: (23, 1).
    void initStore();
    // Moves a bag stack into the warehouse (23, 2) / a warehouse stack into
    // the bag (23, 3); the series as decimal text.
    void MoveToStore(const std::string& series);
    void MoveToBag(const std::string& series);
    // Asks to open warehouse cells up to `cellIndex` of page `page` (1 to
    // 3): the confirm dialog with the price, then (23, 5) on confirm when
    // the hero's unbound yuanbao pays it. An index that does not open 1 to
    // 255 cells opens no dialog.
    void requestExpandBagSlot(int cellIndex, int page);
    void clear() { items_.clear(); }

    // ---- queries ----
    // The hero's open cells of a page (1 to 3); nothing for another page or
    // without a hero.
    std::optional<std::int64_t> getBagGirdCount(int page) const;
    const UserItem* getItemBySeries(std::int64_t series) const;
    const UserItem* getItemInfoById(int itemId) const;
    long long getItemCountById(int itemId) const;
    // The template type of the item; 0 without a template.
    static int getItemType(int itemId);
    std::vector<UserItem> getBagData(int templateType) const;
    struct ItemCount {
        int itemId = 0;
        int count = 0;
        bool operator==(const ItemCount&) const = default;
    };
    std::vector<ItemCount> getItemsByType(int templateType) const;
    std::vector<UserItem> getAllEquip() const;
    std::vector<UserItem> getAllUpStep() const;
    // The records whose template type is on the bag page's type list (1 to
    // 3); empty for another bag type.
    std::vector<UserItem> getBagDataByType(int bagType) const;
    // The material page lists the general page's types (no table names a
    // material page of its own).
    std::vector<UserItem> getAllMater() const;
    const std::vector<UserItem>& items() const { return items_; }

    // ---- list updates (the handlers call them) ----
    void setStoreData(std::vector<UserItem> list) { items_ = std::move(list); }
    void add_StroeItem(UserItem item);
    void doDel_StroeItem(std::int64_t series);
    // Sets a field of the first record of that series and refreshes; false
    // (and no refresh) when no record has it or the field is not one the
    // warehouse messages change ("count").
    bool changeItemAttr(std::int64_t series, std::string_view field, int value);

private:
    friend ModelSingleton;
    StoreModel() = default;

    void onFullList(native::NetPacket& pack);
    void refresh();
    void requestRemoveItem(const std::string& series);

    std::vector<UserItem> items_;
};
