// The mechanism treasury (operational activity 71): five treasuries on a
// route, a hunt in the one the hero stands in (sold as an item bought with
// gold, or bound gold where the server allows it), moves along the route
// that the server decides, and the wins of all servers. The model keeps the
// own treasury's data and its full reward list, the all-server records, the
// HUD button and the activity countdown; it sends the three requests of
// system 151 (131 to 133) and reads their replies. Treasury-data replies are
// matched to the indices asked for, in the order they were sent, so a
// preview asked for while the own treasury's reply is on its way cannot take
// its place. Rows of JiGuanBaoKuConf (res/data/config/yunying/) by treasury.
// Game thread only.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "outside/OperationalActivitiesConfig.h"

class Callback;
class Timer;
namespace native {
class NetPacket;
}

class LimitmachineModel : public ModelSingleton<LimitmachineModel> {
public:
    static constexpr int kSys = 151;
    static constexpr int kActivityId = 71;
    static constexpr const char* kCaption = "机关宝库";
    static constexpr const char* kTableFile = "res/data/config/yunying/JiGuanBaoKuConf.json";
    static constexpr int kTreasuries = 5;

    struct Reward {
        int index = 0;
        int id = 0;
        int count = 0;
        bool operator==(const Reward&) const = default;
    };
    struct StoreData {
        int newTreasure = 1;
        int needBindNum = 0;
        int needYuanbaoNum = 0;
        int treasureNum = 0;
        // The display list: an entry whose item id came earlier is left out.
        std::vector<Reward> dataList;
        // The preview index the reply answered.
        int selId = 0;
    };
    struct ServerRecord {
        int serverId = 0;
        std::string roleName;
        int itemId = 0;
    };
    struct ConfRow {
        std::string BaoKuName;
        int NeedYB = 0;
        std::vector<AwardRecord> UseYBAward;
    };

    // What the model asks of the treasury window.
    class Views {
    public:
        virtual ~Views() = default;
        virtual void updateWin(const StoreData& storeList) = 0;
        virtual void updateSelect(int index, bool isRandEnd) = 0;
        virtual void showRewardDisplayWin(int rewardIndex) = 0;
        virtual void insertNewData(const std::vector<ServerRecord>& list) = 0;
    };

    // Registers the handlers of system 151, sub ids 131 to 133.
    void init_protocol_cc();
    // Forgets the HUD button; the data, the records and the countdown stay.
    void fini();
    // Everything back to the state at program start.
    void reset();

    // ---- requests ----
    void requestWinData(int id);
    void requestAllServerData();
    void requestTanBao();

    // ---- the HUD button and the countdown ----
    void showLimitBtn();
    void hideLimitBtn();
    bool hasButton() const { return btn_.held(); }
    // The activity countdown on the model's timer: the text at once and
    // every second; at the end of the server day the end action runs when
    // the activity's end has passed, else the count starts on the next day.
    void createActivityTimer(std::function<void(const std::string&)> beginFunc, std::function<void()> endFunc);
    bool activityTimerRunning() const;

    // ---- lookups ----
    static const std::vector<ConfRow>& getConf();
    static std::string getBaokuName(int index);
    std::optional<AwardRecord> GetBuyItem() const;
    std::optional<Reward> GetRewardItemByIndex(int index) const;
    static void reloadTable();

    std::optional<int> curSelId() const { return curSelId_; }
    const std::optional<StoreData>& storeList() const { return storeList_; }
    const std::optional<std::vector<Reward>>& rewardList() const { return reward_list_; }
    void setServerRecord(std::vector<ServerRecord> list) { serverRecord_ = std::move(list); }
    const std::vector<ServerRecord>& getServerRecord() const { return serverRecord_; }

    // ---- the handlers ----
    void onWinData(native::NetPacket& p);
    void onServerData(native::NetPacket& p);
    void onTanBao(native::NetPacket& p);

private:
    friend ModelSingleton;
    LimitmachineModel();
    ~LimitmachineModel();

    std::optional<int> curSelId_;
    std::deque<int> sentIds_;
    std::optional<StoreData> storeList_;
    std::optional<std::vector<Reward>> reward_list_;
    std::vector<ServerRecord> serverRecord_;
    EventHudButton btn_{EventHudButton::Row::Third, OperationalActivitiesConfig::LIMITMACHINE, kCaption};
    std::unique_ptr<Timer> activityTimer_;
    std::function<void(const std::string&)> beginFunc_;
    std::function<void()> endFunc_;
    std::vector<std::shared_ptr<Callback>> recordAsks_;
};
