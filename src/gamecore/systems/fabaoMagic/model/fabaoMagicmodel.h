// The treasure temple draw: the time-limited draw of operational activity
// 27. While the activity runs and feature 185 is open the HUD carries its
// second-row button "法宝神殿", which asks for the temple's data (151, 45);
// the answer opens the temple window "fabaoMagic" or refreshes it. The model
// keeps the pool and the cumulative targets of the last answer, the indexes
// of the last draw (151, 46), the skip-animation flag, and reads the
// temple table (res/data/config/fabaoMagic/fabaoshendianConf.json, a list
// of rows; the running activity's record names the row in use).
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/utils/AwardRecord.h"
#include "engine/scene/Node.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}
namespace engine {
class Widget;
}

class fabaoMagicmodel : public ModelSingleton<fabaoMagicmodel> {
public:
    static constexpr int kActivityId = 27;
    static constexpr int kSysId = 185;  // feature id of the temple
    static constexpr int kSys = 151;
    static constexpr const char* kTableFile = "res/data/config/fabaoMagic/fabaoshendianConf.json";
    static constexpr const char* kButtonText = "法宝神殿";
    static constexpr const char* kNotRunning = "活动未开启";
    static constexpr float kButtonDelay = 0.5f;

    struct PoolEntry {
        int isBigReward = 0;
        std::vector<AwardRecord> awards;
    };
    struct Target {
        int target = 0;
        std::vector<AwardRecord> awards;
    };
    struct Price {
        int type = 0;
        long long count = 0;
    };
    // One row of the temple table.
    struct ConfRow {
        std::vector<std::optional<AwardRecord>> chouConf;  // the prize of each pool index, from 1 at 0
        std::vector<AwardRecord> giveRewards1, giveRewards10, giveRewards50;
        std::vector<Price> consumeMoney1, consumeMoney10, consumeMoney50;
        std::optional<int> voucherItem;
        std::optional<int> showModelId;
    };

    // Sets the skip flag, registers the handlers of (151, 45) and (151, 46)
    // and the temple window.
    void initfabaoMagicProtocol();
    void setAction(std::optional<bool> flag) { action_ = flag; }
    // The skip flag: true shows a draw's result at once; empty after a reset.
    std::optional<bool> getAction() const { return action_; }

    // The level hook: 0.5 s later, adds the HUD button when the rule allows.
    void showBtn();
    // Link 58: while activity 27 runs and the HUD button is held, asks for
    // the temple's data and answers true; else "活动未开启" and false.
    bool showActivityWin();
    // Reset: forgets the skip flag, the button, the pool and the targets and
    // removes the HUD button; the last draw's indexes stay.
    void fini();

    // ---- requests ----
    static void requestfabaoMagicData();
    static void requestchoujiang(int cishu, int isUser);
    static void requestlingqu(int index);
    static void requestlingqufabao();

    // ---- state ----
    const std::vector<PoolEntry>& getreWardData() const { return reWardData_; }
    const std::vector<Target>& getmorereWardData() const { return morereWardData_; }
    const std::optional<std::vector<int>>& getRewardIndexs() const { return rewardIndexs_; }
    void setreWardData(std::vector<PoolEntry> data) { reWardData_ = std::move(data); }
    void setmorereWardData(std::vector<Target> data) { morereWardData_ = std::move(data); }
    void SetRewardIndexs(std::vector<int> indexs) { rewardIndexs_ = std::move(indexs); }
    bool hasButton() const { return btn_ != nullptr; }
    // Drops the HUD button (the temple's time ran out in the open window).
    void removeButton();

    // ---- the temple table ----
    // The row in use: the running activity's row, row 1 when it does not run.
    static const ConfRow* currentConf();
    static const ConfRow* confRow(int row);
    // The item the 1-, 10- or 50-draw purchase gives (lottery types 1, 2, 3;
    // any other counts as 1); nothing without a type or a row.
    static std::optional<AwardRecord> GetBuyItem(std::optional<int> lotteryType);
    // The prize of pool index `index` (from 1).
    static std::optional<AwardRecord> GetRewardCfgByIndex(int index);
    // The prizes of the last draw, indexes without a prize skipped; nothing before the first draw.
    std::optional<std::vector<AwardRecord>> GetRewardDataList() const;
    static void reloadTable();

    // ---- replies ----
    void receivefabaoMagicData(native::NetPacket& p);
    void receiveResultData(native::NetPacket& p);

private:
    friend ModelSingleton;
    fabaoMagicmodel() = default;
    void applyButtonRule();

    std::optional<bool> action_;
    std::shared_ptr<engine::Widget> btn_;
    std::vector<PoolEntry> reWardData_;
    std::vector<Target> morereWardData_;
    std::optional<std::vector<int>> rewardIndexs_;
    // One pending button rule per level change.
    std::vector<std::unique_ptr<Callback>> pending_;
};
