// The shop table GameStore (res/data/config/mall/GameStore.json): a list of
// shop rows, numbered from 1 in table order. A row's number is its label id,
// which both mall messages carry as a signed 8-bit value, so the table keeps
// at most 127 rows; rows past that are refused when the table loads (logged).
// Each row is one sub-tab of the mall window under its top tab `subType`.
//
// Loaded on first use, read-only afterwards. Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

class MallConfig {
public:
    MallConfig() = delete;

    static constexpr const char* kPath = "res/data/config/mall/GameStore.json";
    // The most rows a signed 8-bit label id can name.
    static constexpr int kMaxRows = 127;
    // What a price lookup answers for an item that no row sells.
    static constexpr int kUnsoldPrice = 10;

    struct Price {
        int type = 0;
        int price = 0;
        int oldPrice = 0;
        bool operator==(const Price&) const = default;
    };
    struct Goods {
        int id = 0;
        int itemId = 0;
        // Only the first entry is ever read.
        std::vector<Price> price;
        int discount = 0;
        int singleBuyLimit = 0;
        int openLevel = 0;
        const Price& firstPrice() const;
        bool operator==(const Goods&) const = default;
    };
    struct StoreRow {
        std::string name;
        int subType = 0;
        std::vector<Goods> items;
    };
    // The rows of one top tab, in table order, and their label ids.
    struct SubTypes {
        std::vector<const StoreRow*> rows;
        std::vector<int> labelIds;
    };
    // A price lookup's answer: the unit price, and, for an item that some row
    // sells, the goods id, the label id and the goods row.
    struct PriceInfo {
        int price = kUnsoldPrice;
        std::optional<int> goodsId;
        std::optional<int> labelId;
        const Goods* goods = nullptr;
    };

    static SubTypes getSubTypes(int topTab);
    // The number of goods of the row; 0 for an unknown label.
    static int getOneTypeItemNum(int labelId);
    // The goods selling the item, the first priced in the money type, else
    // the last that sells it; 10 alone when none does.
    static PriceInfo getItemByMoneyType(int itemId, int moneyType);
    static std::optional<std::string> getStoreTypeName(int labelId);
    // The row's goods; nothing for an unknown label.
    static const std::vector<Goods>* getItems(int labelId);
    static const std::vector<StoreRow>& getGameStoreConfig();

    // Forgets the table: the next lookup reads it again.
    static void reload();
};

// The ways-to-get table mallgetload (res/data/config/activity/mallGetLoad.json):
// rows {name, items}, each entry an activity or feature that yields the
// row's currency and the link that leads there. Loaded on first use.
class MallGetLoadConfig {
public:
    MallGetLoadConfig() = delete;

    static constexpr const char* kPath = "res/data/config/activity/mallGetLoad.json";

    struct Entry {
        std::string title;
        std::string desc;
        int linkid = 0;
    };
    struct Row {
        std::string name;
        std::vector<Entry> items;
    };
    // Row n (from 1); nothing outside the table.
    static const Row* getRow(int n);
    static int rowCount();
    static void reload();
};
