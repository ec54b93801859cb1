// The claimed-rewards window "ShowRewardsWin" of the linglong illusion: the
// awards a claim of the board or the pavilion hunt granted, in the reward
// layout of the draw-result window (one centred row up to four, a grid from
// five). A second claim while it is open replaces what it shows.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/act_reward_display/view/RewardRowOrGrid.h"
#include "gamecore/systems/linglonghuanjing/model/linglonghuanjingModel.h"

class ShowRewardsWin : public GUIWindow, public LinglongClaimView {
public:
    static constexpr const char* kLayout = "linglonghuanjing/ShowRewardsWin";

    ShowRewardsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    void SetData(std::vector<AwardRecord> awards) override;
    const std::vector<AwardRecord>& reward_data_list() const { return reward_data_list_; }
    const RewardRowOrGrid& rewards() const { return *rewards_; }

    void destroy() override;

private:
    std::vector<AwardRecord> reward_data_list_;
    std::unique_ptr<RewardRowOrGrid> rewards_;
};
