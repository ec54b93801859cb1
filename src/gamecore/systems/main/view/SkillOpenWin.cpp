/*
 * Greets each newly opened skill with its icon and name, then flies the icon to the skill's button
 * on the HUD. Two shared queues of slots drive it: openBySkill fills both, showSkill takes from
 * one when a greeting appears, and endFlight takes from the other when its flight is over. A tap
 * or the timer leads from showSkill to fly, whose action ends in endFlight, and that asks for the
 * next greeting while slots remain. Destroying the window before any flight has ended empties both
 * queues.
 */
#include "gamecore/systems/main/view/SkillOpenWin.h"

#include <algorithm>
#include <utility>

#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/main/view/MainPanel.h"

// Slots still to be shown, oldest first. The queue is static, so it outlives the window that shows
// them.
std::deque<int>& SkillOpenWin::skillIdxs() {
    static std::deque<int> queue;
    return queue;
}

// Slots whose greeting has not finished, including the one on screen; that makes it longer than
// skillIdxs by one during a show.
std::deque<int>& SkillOpenWin::callBackAction() {
    static std::deque<int> queue;
    return queue;
}

SkillOpenWin::SkillOpenWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    panel_ = requiredWidget<engine::Widget>("Panel_1");
    skillIcon_ = requiredWidget<engine::ImageView>("skillIcon");
    name_ = requiredWidget<engine::Text>("Text_2");
    flyIcon_ = requiredWidget<engine::ImageView>("flyIcon");
    centerPanel_ = requiredWidget<engine::Widget>("centerPanel");
    centerPanel_->setTouchEnabled(false);
    // The whole screen is the greeting's tap area: the tap that flies the
    // icon is its own and reaches nothing under it.
    panel_->setSwallowTouches(true);
    flyIcon_->setVisible(false);
    skillTimer_ = &createCallback();
}

void SkillOpenWin::openWindow() {
    // The greeting opens by itself: in turn with the other such windows.
    SelfOpenQueue::offer(kWindowName, [] {
        if (skillIdxs().empty()) return false;
        auto win = UIManager::instance().showWindowAs<SkillOpenWin>(kWindowName);
        if (!win) return false;
        win->showSkill();
        return true;
    });
}

// True while the window exists or its name still waits its turn in the queue.
bool SkillOpenWin::offered() {
    if (UIManager::instance().find_window(kWindowName)) return true;
    const auto waiting = SelfOpenQueue::waiting();
    return std::find(waiting.begin(), waiting.end(), kWindowName) != waiting.end();
}

void SkillOpenWin::openBySkill(int slot) {
    if (slot < 1 || slot > MainPanel::SKILL_NUM) return;
    // Shows the queue dropped (the game was left while they waited) are not
    // in progress.
    if (!offered()) {
        skillIdxs().clear();
        callBackAction().clear();
    }
    skillIdxs().push_back(slot);
    // Read before the push: only the first slot asks for the window. With slots 2 and 5 in a row,
    // 2 opens it and 5 just waits until endFlight for 2 finds it left over.
    const bool idle = callBackAction().empty();
    callBackAction().push_back(slot);
    if (idle) openWindow();
}

void SkillOpenWin::showSkill() {
    if (skillIdxs().empty()) return;
    slot_ = skillIdxs().front();
    skillIdxs().pop_front();
    // Slots count from 1 and the table from 0. The skill is looked up when the greeting appears,
    // not when the slot was queued.
    skillId_ = SkillConfig::getSkillsByPlayer().slots[static_cast<std::size_t>(slot_ - 1)];
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(skillId_);
    name_->setString(record ? record->name : std::string{});
    skillIcon_->loadTexture(SkillConfig::get_skill_icon(skillId_));
    skillIcon_->ignoreContentAdaptWithSize(true);
    centerPanel_->setVisible(true);
    flyIcon_->setVisible(false);
    flying_ = false;
    panel_->setTouchEnabled(true);
    panel_->addClickEventListener([this](engine::Widget*) { fly(); });
    skillTimer_->start(kShowSeconds, [this](float) { fly(); });
}

void SkillOpenWin::fly() {
    if (flying_) return;
    flying_ = true;
    // The tap and the timer lead here once: the first disables the other.
    panel_->setTouchEnabled(false);
    skillTimer_->cancel();
    auto hud = MainPanel::find();
    if (!hud) {
        UIManager::instance().showWindow(MainPanel::kWindowName);
        hud = MainPanel::find();
    }
    flyIcon_->loadTexture(SkillConfig::get_skill_icon(skillId_));
    flyIcon_->ignoreContentAdaptWithSize(true);
    flyIcon_->setVisible(true);
    centerPanel_->setVisible(false);
    // Without a HUD or a button the target stays the icon's own position: the move goes nowhere,
    // but endFlight still runs and the queue moves on.
    engine::Vec2 target = flyIcon_->getPosition();
    if (hud) {
        const auto& button = hud->getSkillBtnTable()[static_cast<std::size_t>(slot_ - 1)];
        if (button && button->getParent()) {
            const engine::Node* parent = button->getParent();
            // The parent's offset is added and its width taken off: a button at x 60 in a parent
            // at x 1000, 300 wide, gives 760.
            target = button->getPosition() + parent->getPosition();
            target.x -= parent->getContentSize().width;
        }
    }
    flyIcon_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kFlightSeconds, target), engine::CallFunc::create([this] { endFlight(); })}));
}

void SkillOpenWin::endFlight() {
    if (auto hud = MainPanel::find()) hud->updateSkillByStudy(slot_);
    if (!callBackAction().empty()) callBackAction().pop_front();
    // Set before the window is hidden, so that a destroy from here on keeps the slots still
    // waiting.
    flightEnded_ = true;
    UIManager::instance().hide_window(kWindowName);
    if (!callBackAction().empty()) openWindow();
}

void SkillOpenWin::destroy() {
    skillTimer_->cancel();
    MainPanel::updateSkillPanel();
    // Cut short, the greeting would never reach endFlight; a slot left in callBackAction would
    // make the next openBySkill look busy.
    if (!flightEnded_) {
        skillIdxs().clear();
        callBackAction().clear();
    }
    GUIWindow::destroy();
}
