/*
 * Keeps the countdown, health text and award slot of a boss fight. A one-second timer counts left_
 * down and rewrites the time text, while upDateInfo and upDateBossHp take the values handed in.
 * The idle timer and the empty slot_ are the guards that let upDateInfo be called again without
 * restarting a running count or adding a second slot.
 */
#include "gamecore/systems/personal_boss/view/PersonalBossWin.h"

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/personal_boss/model/PersonalBossModel.h"

PersonalBossWin::PersonalBossWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    hp_ = requiredWidget<engine::Text>("text_hp");
    time_ = requiredWidget<engine::Text>("text_cur_time");
    hp_->setString("100%");
}

std::shared_ptr<PersonalBossWin> PersonalBossWin::find() {
    return std::dynamic_pointer_cast<PersonalBossWin>(UIManager::instance().find_window(PersonalBossModel::kWindowName));
}

void PersonalBossWin::destroy() {
    // The timer's function holds a bare this, so it must not run on after the window is torn down.
    timer_.stop();
    if (slot_) slot_->view->removeFromParent();
    slot_.reset();
    GUIWindow::destroy();
}

void PersonalBossWin::upDateInfo(std::optional<int> time, std::optional<int> key, std::optional<int> bossIndex) {
    if (!time || !key || !bossIndex) return;
    if (timer_.isIdle()) {
        left_ = *time;
        auto tick = [this](float) {
            --left_;
            time_->setString(Utils::second_to_24time_str2(left_ > 0 ? left_ : 0, true));
            if (left_ <= 0) timer_.stop();
        };
        // Started before the first tick, because that tick may already stop it: a time of 1 drops
        // left_ to 0 at once. A time of 90 shows as 89 seconds straight away.
        timer_.start(1.0f, tick);
        tick(0.0f);
    }
    // Stays empty when the award or the button is missing, so a later call tries again.
    if (!slot_) {
        const auto award = PersonalBossModel::getAwards(*key, *bossIndex);
        auto button = seekWidgetByName("Button_reward");
        if (award && button && button->getParent()) {
            slot_ = BagSlot::create();
            slot_->setAwardData(*award);
            slot_->view->setAnchorPoint({0.5f, 0.5f});
            slot_->view->setScale(kSlotScale);
            slot_->view->setPosition(button->getPosition());
            button->getParent()->addChild(slot_->view);
        }
    }
}

void PersonalBossWin::upDateBossHp(std::optional<int> percent) { hp_->setString(std::to_string(percent.value_or(100)) + "%"); }
