// The single recharge (单笔充值): the tier states and reward lists (152, 55),
// kept in shown order (claimable, then not reached, then claimed), the
// claim (152, 56); the pages of the national-day, wonderful and daily
// containers are refreshed after each reply. The tiers' thresholds come
// from the table jisujiangliConf, configuration by record 53's conf.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingPageHooks.h"

namespace native {
class NetPacket;
}

class GuoQingRapidAwardModel : public ModelSingleton<GuoQingRapidAwardModel> {
public:
    static constexpr int kSettingId = 53;
    struct State {
        std::optional<bool> state;
        std::vector<std::vector<AwardRecord>> reward;
        std::vector<RapidTier> data;
    };

    void initRapidAwardProtocol();
    void fini() { state_ = {}; }

    void requestInfoData();
    void requestGetReward(int tierIndex);
    std::optional<bool> getState() const { return state_.state; }
    const std::vector<std::vector<AwardRecord>>& getReward() const { return state_.reward; }
    const std::vector<RapidTier>& sorted() const { return state_.data; }
    // The configuration in use (record 53's conf, else 1) and its tier thresholds in tier order.
    static int getConf();
    static std::vector<int> getRechargeList();

    void onData(native::NetPacket& pack);

private:
    friend ModelSingleton;
    GuoQingRapidAwardModel() = default;

    State state_;
};
