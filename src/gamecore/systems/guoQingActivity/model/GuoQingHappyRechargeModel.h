// The national-day cumulative recharge (国庆累充): the gold recharged during
// the event and the state of each reward tier (152, 109), the tier claim
// (152, 110); the shown page of the national-day, wonderful or flower
// container is refreshed after each reply, and the award sound plays once
// after a claim.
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

class GuoQingHappyRechargeModel : public ModelSingleton<GuoQingHappyRechargeModel> {
public:
    struct TierState {
        std::int16_t id = 0;
        int state = 0;
    };
    struct State {
        std::optional<std::int32_t> money;
        std::optional<std::vector<TierState>> data;
        std::vector<RechargeTier> tiers;
        bool pendingSound = false;
    };

    void InitProtocol();
    // Start-up: asks for the data.
    void init() { requestHappyCharge(); }
    void fini() { state_ = {}; }

    void requestHappyCharge();
    // Claims the tier of that id; the next reply plays the award sound.
    void requestGetHappyCharge(std::int16_t tierId);
    const State& getHappyRechargeData() const { return state_; }
    // True when a tier is claimable.
    bool checkRedPoint() const;

    void onData(native::NetPacket& pack);

private:
    friend ModelSingleton;
    GuoQingHappyRechargeModel() = default;

    State state_;
};
