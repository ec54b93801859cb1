// The player market: the requests of system 27, the browse caches (listing
// rows per category and item, and one aggregate row per item whose count sums
// the item's listings), the player's own listings and the stall count, and
// the refresh of the market windows, which it finds by name. Every price is
// in money type 3 (unbound yuanbao); the server holds every listing and
// decides every trade. The caches are dropped when the browse or stall
// window closes (destroyData); the model has no reset on leaving the scene.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/CustomEventHelper.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"

namespace native {
class NetPacket;
}

// One listing, read from one entry of a (27, 1) or (27, 6) reply.
struct MarketRow {
    UserItem item;
    int no_type = 0;
    int price = 0;
    int time = 0;
    // Browse rows only: the reply's category, the template's sellType, the
    // quantity (summed in an aggregate row) and the template id.
    int type = 0;
    int paixuType = 0;
    int count = 0;
    int userItemId = 0;
};

class MarketModel : public ModelSingleton<MarketModel> {
public:
    static constexpr int kSys = 27;
    // Every price of the market is in unbound yuanbao.
    static constexpr int kMoneyType = 3;
    static constexpr float kBrowseDelay = 0.1f;

    using ItemRows = std::map<int, std::vector<MarketRow>>;

    // Registers (27,1), (27,3), (27,8), (27,5) and (27,6), in this order.
    void initFriendProtocol();
    // At every creation of the hero: preloads the bag's sprite sheet and
    // listens to the hero's property changes (one listener, however often
    // the hero is created).
    void initEvent();

    // ---- requests ----
    void requestOwnData();
    void requestCancelConsignment(std::int64_t series);
    void requestItemAveragePrice(int itemId);
    void requestReUp(std::int64_t series, int moneyType, int price);
    // Buys a listing; the request carries 1 in its count field whatever
    // `count` is, as the server reads it.
    void responseAuction(std::int64_t series, int price, int count);
    void responseBrowse(int kind, int category, int sort1, int sort2);
    void responseConsignment(std::int64_t series, int moneyType, int price, int count);
    void requestSenderMyStallData();
    // The browse (4, category, 1, 1) kMarketDelay seconds from now; sent even
    // when the window that asked has closed by then.
    void browseSoon(int category);

    // ---- state ----
    // Free stalls: the stall limit less the stalls in use.
    int getMyStallData() const;
    void setMyStallData(int count) { myStallNumber_ = count; }
    const std::optional<std::vector<MarketRow>>& getMyMarketList() const { return myMarketList_; }
    void setMyMarketList(std::vector<MarketRow> list) { myMarketList_ = std::move(list); }
    // The listing rows of one item in one category, or nothing.
    const std::vector<MarketRow>* getMarketDataById(int category, int itemId) const;
    // The aggregate map of one category (template id to its one-element
    // list), or nothing.
    const ItemRows* getMarketDataByType(int category) const;
    void setLookType(int category) { lookType_ = category; }
    int getLookType() const { return lookType_; }
    void destroyData();

    // ---- replies ----
    void onMyList(native::NetPacket& pack);
    void onAveragePrice(int price);
    void onStallCount(int count);
    void onBuyResult();
    void onBrowse(native::NetPacket& pack);
    // A hero property change (the changed properties by name).
    void onHeroPropChange(const std::vector<std::string>& changed);

private:
    friend ModelSingleton;
    MarketModel() = default;
    static std::vector<MarketRow> readRows(native::NetPacket& pack);

    std::optional<std::map<int, ItemRows>> marketData_;
    std::optional<std::map<int, ItemRows>> typeMarketData_;
    std::optional<std::vector<MarketRow>> myMarketList_;
    int myStallNumber_ = 0;
    int lookType_ = 0;
    EventListenerHandle propListener_;
    Callback browse_;
};
