// The mall model: the jump into the mall window that other features use to
// offer an item or open a currency exchange, the price lookup, the buy
// request (12, 1) and the bought-count request (12, 11) with their replies,
// and what a purchase reply refreshes. The server performs every purchase
// and keeps the bought counts; the model keeps no copy of them: each reply
// goes straight to the open windows.
//
// Its state is `curBuyItem`, the goods row of the last getItemInfo lookup
// (none when that lookup found nothing, and before the first), never reset,
// not even on logout.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/mall/config/MallConfig.h"

namespace native {
class NetPacket;
}

// One record of the bought-count reply.
struct MallItemStruct {
    std::int32_t id = 0;
    std::int32_t buyCount = 0;
    bool operator==(const MallItemStruct&) const = default;
};

class MallModel : public ModelSingleton<MallModel> {
public:
    static constexpr const char* kWindowName = winnames::mallWin;
    static constexpr int kSys = 12;

    // Registers the raw handlers of (12, 1) and (12, 11).
    void initMallProtocol();

    // Shows "mallWin" on top tab `index`, built again even when it shows that
    // tab already; the sub-tab is `subIndex` (1 when none), or with `itemId`
    // the last sub-tab of the tab whose goods sell it, and the item's cell is
    // selected when listed.
    void openWin(int index, std::optional<int> itemId = std::nullopt, std::optional<int> subIndex = std::nullopt);

    // The unit price, goods id and label id of the goods selling the item
    // (MallConfig::getItemByMoneyType); keeps the goods row as curBuyItem.
    // `buyNum` does not change the answer.
    struct ItemInfo {
        int price = MallConfig::kUnsoldPrice;
        std::optional<int> goodsId;
        std::optional<int> labelId;
    };
    ItemInfo getItemInfo(int itemId, int buyNum, int moneyType);
    const std::optional<MallConfig::Goods>& curBuyItem() const { return curBuyItem_; }

    // (12, 1) label id, goods id, count; (12, 11) label id.
    void requesBuyStoreItem(int labelId, int goodsId, int count);
    void requestTabTypeInfo(int labelId);

    // The hero's balance for a price type: 1 and 3 unbound yuanbao, 2 bound
    // yuanbao, 5 war merit, 7 renown, 9 精魄, 16 honour, 17 camp currency;
    // none for any other type and without a hero.
    static std::optional<std::int64_t> getMoneyType(int priceType);

    // Makes an open "mallWin" show the hero's balance again; the role model
    // calls it on every change of the hero's yuanbao or bound yuanbao.
    void updateMoney();

    // The replies (raw packets at their first body byte).
    void onBuyResult(native::NetPacket& pack);
    void onBoughtCounts(native::NetPacket& pack);

private:
    friend ModelSingleton;
    MallModel() = default;

    std::optional<MallConfig::Goods> curBuyItem_;
};
