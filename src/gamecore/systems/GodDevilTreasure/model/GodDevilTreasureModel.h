// The god-devil treasure (operational activity 105): draws paid with
// tickets or gold, the treasure warehouse the drawn treasures wait in, the
// five progress rewards for the total number of draws, and the histories of
// the hero's own draws (the newest 100) and of the whole server. The model
// sends the requests of system 175, reads the server's eight messages,
// follows the activity's open and close announcements (button, reset) and
// answers the windows with the variant of ShenMoJianBaoConf
// (res/data/config/yunying/ShenMoJianBaoConf.json) that the activity
// record's conf names (1 without a record).
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "outside/OperationalActivitiesConfig.h"

namespace native {
class NetPacket;
}

// What the model asks of the draw window.
class GodDevilTreasureViews {
public:
    virtual ~GodDevilTreasureViews() = default;
    virtual void updateMyItem() = 0;
    virtual void updateYuanbao() = 0;
    virtual void updateAllMyRecord() = 0;
    virtual void addOneRecord(int itemId) = 0;
    virtual void insertNewData() = 0;
    virtual void flushGetAwardEffect() = 0;
    virtual void updateProgressRewards() = 0;
};

// What the model asks of the warehouse window.
class WarehouseViews {
public:
    virtual ~WarehouseViews() = default;
    virtual void updateItems() = 0;
};

class GodDevilTreasureModel : public ModelSingleton<GodDevilTreasureModel> {
public:
    static constexpr int kSys = 175;
    // The operational activity of the god-devil treasure.
    static constexpr int actId = 105;
    static constexpr const char* kCaption = "神魔鉴宝";
    static constexpr const char* kTableFile = "res/data/config/yunying/ShenMoJianBaoConf.json";
    static constexpr std::size_t kMyRecordMax = 100;
    static constexpr int kProgressCount = 5;
    static constexpr int kMissingTarget = 99999;

    struct ServerRecord {
        std::string name;
        int itemId = 0;
        bool operator==(const ServerRecord&) const = default;
    };
    // A draw option of the table.
    struct Choice {
        int consumeType = 3;
        int consumeCount = 0;
        int consumeItem = 0;
        int itemCount = 0;
        int oneItemForNGold = 0;
        int times = 0;
    };
    struct Progress {
        int value = kMissingTarget;
        std::vector<AwardRecord> reward;
    };
    // One variant row of the table.
    struct Conf {
        std::vector<Choice> choice;
        std::vector<AwardRecord> showreward;
        std::vector<std::pair<int, int>> reward;  // item id, board place
        std::vector<Progress> progressConf;
    };
    // The warehouse, by series read as the same 64 bits whether signed or not.
    using Warehouse = std::map<std::uint64_t, UserItem>;

    // Registers the eight handlers and listens to the activity announcements.
    void init_protocol_cc();
    // Forgets both histories, the last draw, the warehouse and the button;
    // the draw count and progress states stay.
    void fini();
    // fini, and everything else back to the start (as at program start).
    void reset();

    // ---- requests ----
    void requestBuy(int index);
    void requestMyRecord();
    void requestAllServerRecord();
    void requestWarehouseData();
    // Takes the records out in one (175, 79): their count, then each series.
    void requestGetWarehouseItem(const std::vector<UserItem>& items);
    void requestProgerssRewardsInfo();
    void requestGetProgerssReward(int index);

    // ---- state ----
    void setMyRecord(std::vector<int> list) { myRecord_ = std::move(list); }
    const std::optional<std::vector<int>>& getMyRecord() const { return myRecord_; }
    void setServerRecord(std::vector<ServerRecord> list) { serverRecord_ = std::move(list); }
    const std::optional<std::vector<ServerRecord>>& getServerRecord() const { return serverRecord_; }
    void setAwardList(std::vector<AwardRecord> list) { awardList_ = std::move(list); }
    std::vector<AwardRecord> getAwardList() const { return awardList_.value_or(std::vector<AwardRecord>{}); }
    void setWarehouseData(Warehouse data) { warehouseData_ = std::move(data); }
    const Warehouse* getWarehouseData() const { return warehouseData_ ? &*warehouseData_ : nullptr; }
    // The records in warehouse order (empty without a warehouse).
    std::vector<UserItem> warehouseList() const;
    int allTimes() const { return allTimes_; }
    // 0 not met, 1 claimable, 2 claimed; 0 for an index without an entry.
    int getProgressRewardState(int index) const;

    // ---- the table ----
    static int getConfIndex();
    static const Conf* getConfig();
    static const Choice* getChoiceConf(int index);
    static std::vector<AwardRecord> getShowAwardConf();
    // The board place of an item: the first reward row with its id, else 1.
    static int getShowAwardIndex(int itemId);
    static std::vector<AwardRecord> getProgressRewardCfg(int index);
    static int getProgressNumCfg(int index);
    static void reloadTable();

    // ---- the HUD button and the events ----
    void showGodDevilTreasureBtn();
    void hideGodDevilTreasureBtn();
    bool hasButton() const { return btn_.held(); }
    const EventHudButton& button() const { return btn_; }
    void actOpen(const engine::EventCustom* event);
    void actClose(const engine::EventCustom* event);
    void onHeroPropChange(const engine::EventCustom* event);
    void updateItem();
    void updateWarehouseItem();

    // ---- the handlers (public for the dispatcher's lambdas) ----
    void onMyRecord(native::NetPacket& p);
    void onServerRecord(native::NetPacket& p);
    void onMyRecordAdded(native::NetPacket& p);
    void onWarehouse(native::NetPacket& p);
    void onWarehouseChanged(native::NetPacket& p);
    void onDrawResult(native::NetPacket& p);
    void onWarehouseRemoved(native::NetPacket& p);
    void onProgress(native::NetPacket& p);

private:
    friend ModelSingleton;
    GodDevilTreasureModel() = default;

    int allTimes_ = 0;
    std::map<int, int> progressRewardsState_;
    std::optional<std::vector<int>> myRecord_;
    std::optional<std::vector<ServerRecord>> serverRecord_;
    std::optional<std::vector<AwardRecord>> awardList_;
    std::optional<Warehouse> warehouseData_;
    EventHudButton btn_{EventHudButton::Row::Third, OperationalActivitiesConfig::GODEVILTREASURE, kCaption};
    EventListenerHandle openListener_, closeListener_, itemListener_, propListener_;
};
