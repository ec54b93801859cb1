// The national-day seven-day consecutive recharge (国庆连充): today's
// recharge, the recharge days and the tier states (152, 20), the tiers
// (152, 53), the claim by the tier's place in that list (152, 21); the
// pages of the national-day, wonderful and daily containers are refreshed
// after each reply, and the award sound plays once after a claim.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingPageHooks.h"

namespace native {
class NetPacket;
}

class GuoQingRechargeModel : public ModelSingleton<GuoQingRechargeModel> {
public:
    struct State {
        std::optional<std::int32_t> money;
        int day = 0;
        std::optional<std::vector<int>> data;
        bool pendingSound = false;
    };

    void InitProtocol();
    // Start-up: asks for the states.
    void init() { requestSevenCharge(); }
    void fini() { state_ = {}; }

    void requestSevenCharge();
    void requestSevenRechargeAward();
    // Claims the tier at that place (from 1) of the last tier list.
    void requestGetSevenCharge(int position);
    const State& getSevenRechargeData() const { return state_; }
    // True when a tier is claimable.
    bool checkRedPoint() const;

    void onStates(native::NetPacket& pack);
    void onTiers(native::NetPacket& pack);

private:
    friend ModelSingleton;
    GuoQingRechargeModel() = default;

    State state_;
};
