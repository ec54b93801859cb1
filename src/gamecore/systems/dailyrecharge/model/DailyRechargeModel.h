// The daily cumulative recharge (operational activity 107, "每日充值"): the
// server sends every tier of the day with its claim flag (0 not reached, 1
// claimable, 2 claimed), its rewards and the ingots it needs (175, 55); the
// player picks a tier in "DailyRechargeWin" and claims it (175, 56). The
// model keeps the HUD button on the third row (no red dot) and hands each
// tier list to the open window.
// Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "outside/OperationalActivitiesConfig.h"

namespace native {
class NetPacket;
}

struct DailyRechargeTier {
    // The position in the list, from 1: what a claim sends.
    int index = 0;
    int flag = 0;
    std::int32_t needNum = 0;
    std::vector<AwardRecord> rewards;
};

// What the model asks of the open window.
class DailyRechargeViews {
public:
    virtual ~DailyRechargeViews() = default;
    virtual void updateWin(const std::vector<DailyRechargeTier>& tiers) = 0;
};

class DailyRechargeModel : public ModelSingleton<DailyRechargeModel> {
public:
    static constexpr int kSys = 175;
    static constexpr int kActivityId = 107;
    static constexpr const char* kWindowName = winnames::DailyRechargeWin;
    static constexpr const char* kCaption = "每日充值";

    // Registers the handler of (175, 55).
    void BindProtocol();
    // The level hook: the button while activity 107 runs and its feature is open.
    void checkIsOpen();
    void addBtn();
    void requestInfoData();
    void requestGetReward(int index);

    const EventHudButton& button() const { return btn_; }
    // Reads a tier list (175, 55).
    static std::vector<DailyRechargeTier> readTiers(native::NetPacket& p);

    // Reset: forgets the button; the HUD goes with the scene.
    void fini();

private:
    friend ModelSingleton;
    DailyRechargeModel() = default;
    void onTiers(native::NetPacket& p);

    EventHudButton btn_{EventHudButton::Row::Third, OperationalActivitiesConfig::MRIRICHONGZHI, kCaption};
};
