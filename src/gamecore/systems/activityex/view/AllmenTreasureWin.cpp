/*
 * Supplies the shared damage-box panel with its tiers and its claim request, and adds an end
 * countdown that a one-second timer redraws until it runs out or the window is destroyed.
 */
#include "gamecore/systems/activityex/view/AllmenTreasureWin.h"

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"

AllmenTreasureWin::AllmenTreasureWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : DamageBoxWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    endPanel_ = requiredWidget<engine::Widget>("Panel_end_tips");
    endText_ = requiredWidget<engine::Text>("Text_time");
    endPanel_->setVisible(false);
}

std::shared_ptr<AllmenTreasureWin> AllmenTreasureWin::find() {
    return std::dynamic_pointer_cast<AllmenTreasureWin>(UIManager::instance().find_window(kWindowName));
}

const std::vector<DamageTier>& AllmenTreasureWin::tiers() const { return ActivityExConfig::getHurtBossConf(); }

void AllmenTreasureWin::claim(int tier) { ActivityExModel::instance().requestGetHurtAward(1, tier); }

void AllmenTreasureWin::showEndTime(int seconds) {
    endPanel_->setVisible(true);
    endCount_ = seconds;
    auto tick = [this] {
        endText_->setString(std::to_string(endCount_));
        if (endCount_ < 1) {
            endPanel_->setVisible(false);
            endTimer_.stop();
        }
        --endCount_;
    };
    // The timer starts before the first tick, so that a count of 0 or less is stopped by that tick
    // and does not keep running. From 10 the text reads 10 at once and 9 a second later, and the
    // panel hides on reaching 0.
    endTimer_.start(1.0f, [tick](float) { tick(); });
    tick();
}

bool AllmenTreasureWin::endShown() const { return endPanel_->isVisible(); }
std::string AllmenTreasureWin::endText() const { return endText_->getString(); }

void AllmenTreasureWin::destroy() {
    // The tick writes to this window's widgets, so it is stopped before the base's own teardown.
    endTimer_.stop();
    DamageBoxWin::destroy();
}
