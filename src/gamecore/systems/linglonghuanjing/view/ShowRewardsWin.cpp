/*
 * Stores the claimed awards and lets rewards_ draw them; the constructor creates rewards_, which
 * SetData and destroy use without a check.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/linglonghuanjing/view/ShowRewardsWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

ShowRewardsWin::ShowRewardsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (const char* name : {"btn_ok", "closeBtn"}) {
        requiredWidget<engine::Widget>(name)->addClickEventListenerEx(
            [](engine::Widget*) { UIManager::instance().hide_window(winnames::ShowRewardsWin); });
    }
    rewards_ = std::make_unique<RewardRowOrGrid>(requiredWidget<engine::Widget>("panel_reward"),
                                                 requiredWidget<engine::ScrollView>("scroll_reward"));
}

void ShowRewardsWin::SetData(std::vector<AwardRecord> awards) {
    // The member is shown, not the parameter, whose content is unspecified after the move.
    reward_data_list_ = std::move(awards);
    rewards_->show(reward_data_list_);
}

void ShowRewardsWin::destroy() {
    // The drawn rewards are cleared while the window's widgets still exist, before the base class
    // takes them down.
    rewards_->clear();
    GUIWindow::destroy();
}
