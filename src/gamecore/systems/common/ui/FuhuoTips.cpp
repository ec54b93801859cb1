/*
 * Lets the player choose a way to revive: the safe one by the left button or by a one-second
 * countdown running out, the one in place by the right button, paid with an item or money.
 * initView fills the window, resets its state and starts the countdown. The button and the last
 * tick both end in onSafeRevive, where done_ lets a single request through; once set, it also
 * makes the right button do nothing.
 */
#include "gamecore/systems/common/ui/FuhuoTips.h"

#include <cstdio>
#include <utility>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/ui/Toast.h"

FuhuoTips::FuhuoTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      title_(requiredWidget<engine::Text>("Text_title")),
      gap_(requiredWidget<engine::Text>("Text_gap")),
      contentPanel_(requiredWidget<engine::Widget>("Panel_content")),
      left_(requiredWidget<engine::Button>("Button_left")),
      right_(requiredWidget<engine::Button>("Button_right")),
      countdown_(&createTimer()) {
    left_->addClickEventListenerEx([this](engine::Widget*) { onSafeRevive(); });
    right_->addClickEventListenerEx([this](engine::Widget*) { onReviveInPlace(); });
}

void FuhuoTips::registerIfAbsent() {
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(kWindowName)) ui.registerWindow<FuhuoTips>(kWindowName, kLayout, WINDOW_TYPE::DIALOG);
}

void FuhuoTips::initView(const RichLabel& text, const std::string& title, int gap, int seconds, int type,
                         int waitFlag) {
    title_->setString(title);
    gap_->setString("战力差距：" + std::to_string(gap));
    gap_->setVisible(type != kTypeWithoutGap);

    // The window can be filled again, so the old text leaves the panel first; otherwise both would
    // stay on it.
    if (content_) content_->removeFromParent();
    const engine::Size area = contentPanel_->getContentSize();
    content_ = RichTextHelper::create(text, area.width);
    content_->setAnchorPoint({0.0f, 1.0f});
    // With the top left corner as anchor and y growing upward, the text hangs down from the
    // panel's top edge.
    content_->setPosition(0.0f, area.height);
    contentPanel_->addChild(content_);
    plain_ = RichTextHelper::plainText(text.markup);

    // A negative time counts as 0, and the safe revive then comes with the first tick.
    seconds_ = std::max(0, seconds);
    waiting_ = waitFlag == 1;
    done_ = false;
    left_->setEnabled(!waiting_);
    left_->setBright(!waiting_);
    showLeftButton();
    countdown_->start(1.0f, [this](float) { tick(); });
}

void FuhuoTips::showLeftButton() {
    if (waiting_) {
        left_->setTitleText("等待复活");
        return;
    }
    char caption[48];
    std::snprintf(caption, sizeof caption, "安全复活(%d)", seconds_);
    left_->setTitleText(caption);
}

// From 2 seconds, the first tick shows 1; the second shows 0 and revives in the same call.
void FuhuoTips::tick() {
    if (seconds_ > 0) --seconds_;
    showLeftButton();
    if (seconds_ == 0) onSafeRevive();
}

void FuhuoTips::onSafeRevive() {
    // The countdown and the button may both end the window; one request.
    if (done_) return;
    done_ = true;
    countdown_->stop();
    MiscCC::instance().requestfuhuo(MiscCC::kReviveSafe);
    UIManager::instance().hide_window(kWindowName);
}

// Money is looked at when no revive item is held; a missing hero or an unknown balance counts as
// unable to pay. Nothing is deducted here.
void FuhuoTips::onReviveInPlace() {
    if (done_) return;
    bool can = ItemModel::instance().getItemCountById(kReviveItemId) > 0;
    if (!can) {
        if (auto hero = EntityManager::instance().get_player_avatar()) {
            can = hero->getMoneyByType(kReviveMoneyType).value_or(0) >= kReviveMoneyCost;
        }
    }
    if (!can) {
        toast(kNotEnough);
        return;
    }
    MiscCC::instance().requestfuhuo(MiscCC::kReviveInPlace);
}
