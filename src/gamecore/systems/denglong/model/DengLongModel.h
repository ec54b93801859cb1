// The lantern-hanging draw (operational activity 65): one or ten hangings
// at a time, the single one free while free hangings remain, otherwise the
// event's purchase item bought for gold with one or ten hangings; each
// hanging wins a lantern, traded in an exchange shop. The model keeps the
// free hangings, the exchange rows and the last hanging's lantern numbers,
// owns the HUD button and its red dot, sends the three requests (system
// 151, sub ids 124 to 126) and answers the window with the rows of the
// lantern table (res/data/config/yunying/GaoGuaDengLongConf.json) that the
// activity record's conf names (row 1 without a record).
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "outside/OperationalActivitiesConfig.h"

namespace native {
class NetPacket;
}

// What the model asks of the lantern window.
class DengLongViews {
public:
    virtual ~DengLongViews() = default;
    virtual void updateView() = 0;
    // A hanging result arrived: the draw-result window.
    virtual void ShowReward() = 0;
};

class DengLongModel : public ModelSingleton<DengLongModel> {
public:
    static constexpr int kSys = 151;
    static constexpr int kActivityId = 65;
    static constexpr const char* kCaption = "高挂灯笼";
    static constexpr const char* kTableFile = "res/data/config/yunying/GaoGuaDengLongConf.json";

    struct ExchangeRow {
        int exchangeCiShu = 0;
        int index = 0;
        std::vector<AwardRecord> awards;
    };
    // One row of the lantern table.
    struct ConfRow {
        std::optional<int> oneTimeNeedYB, tenTimeNeedYB;
        std::vector<AwardRecord> oneTimeAwards, tenTimeAwards;
        std::vector<int> dengLong;  // lantern item ids, lantern 1 first
        std::vector<int> xiyou;     // rare rewards shown
        // Per shop row: pairs of lantern item id and count.
        std::vector<std::vector<int>> exchangeNeeds;
    };

    // Registers the handlers of (151, 124) to (151, 126).
    void registerProtocol();
    // Removes the button, forgets the free hangings, the rows and the button; the last result stays.
    void fini();
    // fini, and the last result forgotten too.
    void reset();

    // The level hook: the button while activity 65 runs.
    void checkShowBtn();
    void addActivityBtn();
    void hideDengLong();
    void updateMainPanelRedPoint();
    bool hasButton() const { return btn_.held(); }
    const EventHudButton& button() const { return btn_; }

    void requestDengLongWinData();
    void requestGuaDengLong(int kind);
    void requestDuiHuan(int row);

    std::optional<int> freeCiShu() const { return freeCiShu_; }
    const std::vector<ExchangeRow>& exchangeData() const { return exchangeData_; }
    const std::optional<std::vector<int>>& rewardIndices() const { return rewardIndices_; }

    // The row of the record's conf (row 1 without a record), or of a given row number.
    static const ConfRow* rowInUse();
    static const ConfRow* row(int number);
    std::optional<AwardRecord> GetBuyItem(int kind) const;
    std::optional<int> GetNeedGold(int kind) const;
    std::optional<std::vector<AwardRecord>> GetRewardsResult() const;
    // Forgets the table: the next lookup reads it again.
    static void reloadTable();

private:
    friend ModelSingleton;
    DengLongModel() = default;

    void recvceDengLongWinData(native::NetPacket& p);
    void recvceGuaDengResult(native::NetPacket& p);
    void recvceDuiHuanResult(native::NetPacket& p);

    std::optional<int> freeCiShu_;
    std::vector<ExchangeRow> exchangeData_;
    std::optional<std::vector<int>> rewardIndices_;
    EventHudButton btn_{EventHudButton::Row::Third, OperationalActivitiesConfig::DENGLONG, kCaption};
};
