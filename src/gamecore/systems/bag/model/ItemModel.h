// The bag model: the items the hero carries. For now it holds the least: its registration (handlers that only note
// that a message arrived), its reset and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/common/ui/StandInWin.h"

class ItemModel : public ModelSingleton<ItemModel> {
public:
    // Registers the handlers of system 8, sub ids 1 to 4, 6, 9, 10, 14, 22, 35, 36, 38.
    void InitItemProtocol() { registerArrivals("ItemModel", 8, {1, 2, 3, 4, 6, 9, 10, 14, 22, 35, 36, 38}); }

    // Asks for the bag items: (8, 2).
    void initBag() { PacketDispatcher::send_protocol(8, 2); }

    // The icon of the item when its id is above 0, else the icon of the money type.
    static std::string getAwardSrc(int itemId, int moneyType) {
        return itemId > 0 ? ItemConfig::getItemIcon(itemId) : ItemConfig::getMoneyIconByType(moneyType);
    }

    // A money flight: the icon flies from the point (map pixels) towards the
    // bag. The flight comes with the bag; the requests are kept in order.
    struct MoneyEffect {
        std::string icon;
        float x = 0.0f;
        float y = 0.0f;
    };
    void showMoneyEffect(MoneyEffect effect) { moneyEffects_.push_back(std::move(effect)); }
    const std::vector<MoneyEffect>& moneyEffects() const { return moneyEffects_; }

    // Reset: stops the item effect timer, empties the bag and forgets the pending tip dialogs. Nothing of it is held
    // yet.
    void fini() {
        moneyEffects_.clear();
        needLevelUpTips_ = false;
        needJingYanYuTips_ = false;
        lastLevelUpTipsLevel_.reset();
        bagWindowUpdates_ = 0;
        itemCounts_.clear();
        useRequests_.clear();
        itemSeries_.clear();
        xianluInfo_ = {};
    }

    // Offers pending from a dungeon, looked at on the next world-scene entry.
    bool needlevelUpTips() const { return needLevelUpTips_; }
    void setNeedlevelUpTips(bool flag) { needLevelUpTips_ = flag; }
    bool needCheckJingYanYuTips() const { return needJingYanYuTips_; }
    void setNeedCheckJingYanYuTips(bool flag) { needJingYanYuTips_ = flag; }
    // The level-up pill offer for that level; the offer dialog comes with
    // the bag, so only the level asked for is kept.
    void levelUpTips(int level) { lastLevelUpTipsLevel_ = level; }
    std::optional<int> lastLevelUpTipsLevel() const { return lastLevelUpTipsLevel_; }
    // The full experience-jade check; the bag is not held yet, so it finds
    // nothing, and the pending mark is dropped.
    void checkAndShowJingYanYuTip() {
        needJingYanYuTips_ = false;
        ++jingYanYuChecks_;
    }
    int jingYanYuCheckCount() const { return jingYanYuChecks_; }
    // The open bag window redraws its items (the window comes with the bag:
    // only the calls are counted).
    void updateBagWindow() { ++bagWindowUpdates_; }
    int bagWindowUpdateCount() const { return bagWindowUpdates_; }
    // Shows the material dialogs queued in a dungeon, then forgets them (none
    // are queued yet: only the calls are counted).
    void showAllMaterialDialog() { ++materialDialogShows_; }
    int materialDialogShowCount() const { return materialDialogShows_; }
    // How many of the item the bag holds. The bag's messages are not read
    // yet: the counts are those set here (0 for any other item).
    int getItemCountById(int itemId) const {
        auto it = itemCounts_.find(itemId);
        return it == itemCounts_.end() ? 0 : it->second;
    }
    void setItemCount(int itemId, int count) { itemCounts_[itemId] = count; }

    // Opens the bag window "bagWin" on its default page; true.
    static constexpr const char* kBagWindow = "bagWin";
    bool openBagWin() {
        StandInWin::show(kBagWindow);
        return true;
    }

    // The fight value of an attribute list: the floor of the sum of each
    // entry's value times its type's valuation unit (kValuationFile: type ->
    // unit; a type without a unit counts 0); 0 for an empty list.
    static constexpr const char* kValuationFile = "res/data/config/item/attrValuation.json";
    static long long countFightValue(const AttributeList& attrs);

    // Uses `count` of the item of that series: the request (8, 7) comes with
    // the bag's messages; the requests are kept, oldest first. Nothing
    // without a series.
    struct UseRequest {
        std::int64_t series = 0;
        int count = 1;
        bool operator==(const UseRequest&) const = default;
    };
    void useItem(std::optional<std::int64_t> series, int count = 1) {
        if (series) useRequests_.push_back({*series, count});
    }
    const std::vector<UseRequest>& useRequests() const { return useRequests_; }
    // The bag entry (series) that a use of the item takes: the bag's entries
    // are not held yet, so it is the one set here, or none.
    std::optional<std::int64_t> getSeriesById(int itemId) const {
        auto it = itemSeries_.find(itemId);
        if (it == itemSeries_.end()) return std::nullopt;
        return it->second;
    }
    void setItemSeries(int itemId, std::int64_t series) { itemSeries_[itemId] = series; }

    // The restore potions' state from the potion message (8, 38): the cool
    // time, the count of the first potion, its heal, the count of the
    // second, its heal (all 0 before the first message).
    using XianluInfo = std::array<int, 5>;
    const XianluInfo& getXianluInfo() const { return xianluInfo_; }
    // A potion message read: keeps the state and, once the settings are
    // loaded and the HUD is open, refreshes its potion button (a cool time
    // other than 0 starts the button's cooldown first).
    void onXianluInfo(const XianluInfo& info);

    // ---- settings ----
    // Asks for the restore potions' state (8, 37); its answer is (8, 38).
    void reqXianluInfo() { PacketDispatcher::send_protocol(8, 37); }
    // ---- end settings ----

private:
    friend ModelSingleton;
    ItemModel() = default;
    std::vector<MoneyEffect> moneyEffects_;
    bool needLevelUpTips_ = false;
    bool needJingYanYuTips_ = false;
    std::optional<int> lastLevelUpTipsLevel_;
    int jingYanYuChecks_ = 0;
    int materialDialogShows_ = 0;
    int bagWindowUpdates_ = 0;
    std::map<int, int> itemCounts_;
    std::vector<UseRequest> useRequests_;
    std::map<int, std::int64_t> itemSeries_;
    XianluInfo xianluInfo_{};
};
