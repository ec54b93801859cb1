/*
 * Runs the revive dialog as a race between a one-second countdown and two buttons. initView fills
 * the texts, resets the state and starts the timer, so it has to run before the dialog is of use.
 * The timer and the left button both end in onSafeRevive, the right button in onReviveInPlace.
 * Whichever succeeds first sets done_, stops the timer, sends its request and hides the window;
 * done_ then turns later calls away.
 */
#include "gamecore/systems/role/view/FuhuoTips.h"

#include <algorithm>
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
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/role/view/ConfirmTipsWin.h"

namespace {

constexpr float kTextFontSize = 20.0f;
constexpr float kTextHeightShare = 0.8f;
constexpr float kCostWidth = 420.0f;
constexpr int kCostFontSize = 17;
constexpr int kCostColour = 0x384962;  // (56,73,98)
constexpr float kCostLineSpace = 5.0f;
constexpr engine::Vec2 kCostPosition{170.0f, 100.0f};

const char* covered(bool enough) {
    return enough ? "{c=2c863f}" : "{c=b91d11}";
}

}  // namespace

FuhuoTips::FuhuoTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      bg_(requiredWidget<engine::Widget>("Panel_1")),
      closeWin_(requiredWidget<engine::Button>("Button_closewin")),
      title_(requiredWidget<engine::Text>("Text_titile")),
      gap_(requiredWidget<engine::Text>("Text_fight_distance")),
      leftCaption_(requiredWidget<engine::Text>("Text_close")),
      rightCaption_(requiredWidget<engine::Text>("Text_confirm")),
      contentPanel_(requiredWidget<engine::Widget>("Panel_text")),
      left_(requiredWidget<engine::Button>("Button_close")),
      right_(requiredWidget<engine::Button>("Button_confirm")),
      countdown_(&createTimer()) {
    left_->addClickEventListenerEx([this](engine::Widget*) { onSafeRevive(); });
    right_->addClickEventListenerEx([this](engine::Widget*) { onReviveInPlace(); });
}

// May be called again on the same window: the old content is handed to placeTipsText, the old cost
// line is replaced, done_ is cleared and the countdown starts afresh.
void FuhuoTips::initView(const RichLabel& text, const std::string& title, int gap, int seconds, int type,
                         int waitFlag) {
    title_->setString(title);
    gap_->setString("战力差距：" + std::to_string(gap));
    gap_->setVisible(type != kTypeWithoutGap);

    content_ = placeTipsText(*contentPanel_, text.markup, kTextFontSize, kTextHeightShare, content_);
    plain_ = RichTextHelper::plainText(text.markup);

    // seconds_ and waiting_ must be set before showLeftButton, which builds the caption from them.
    seconds_ = seconds;
    waiting_ = waitFlag == 1;
    done_ = false;
    rightCaption_->setString("原地复活");
    showLeftButton();
    showCost();
    // Waiting blocks only the player's tap. The timer calls onSafeRevive directly, so the revive
    // still happens when the seconds run out.
    left_->setTouchEnabled(!waiting_);
    bg_->setTouchEnabled(false);
    closeWin_->setVisible(false);
    countdown_->stop();
    countdown_->start(1.0f, [this](float) { tick(); });
}

// The amounts are read once per initView, so the colours do not follow a later change in the bag
// or purse. With 0 pills and 25 gold the line shows (0/1) in red and 10 in green. Without a hero
// the gold counts as 0.
void FuhuoTips::showCost() {
    const int pills = ItemModel::instance().getItemCountById(kReviveItemId);
    std::int64_t gold = 0;
    if (auto hero = EntityManager::instance().get_player_avatar()) gold = hero->purse().getNoBindYuanBao().value_or(0);
    char pillPart[64];
    std::snprintf(pillPart, sizeof pillPart, "%s复活丹(%d/%d)", covered(pills >= 1), pills, 1);
    costMarkup_ = std::string("{c=32373b}原地复活：优先使用消耗") + pillPart + "{c=32373b}或者消耗" +
                  covered(gold >= kReviveMoneyCost) + std::to_string(kReviveMoneyCost);
    // The line is a child of the left button, so the previous one has to be taken off or the two
    // would be drawn over each other.
    if (cost_) cost_->removeFromParent();
    // The gold icon ends the line.
    cost_ = RichTextHelper::create(
        RichTextHelper::label(costMarkup_ + RichTextHelper::image(kGoldIcon), kCostFontSize, kCostColour, 255),
        kCostWidth);
    cost_->setVerticalSpace(kCostLineSpace);
    cost_->setAnchorPoint({0.5f, 0.5f});
    cost_->setPosition(kCostPosition);
    left_->addChild(cost_);
}

void FuhuoTips::showLeftButton() {
    char caption[48];
    // The clamp keeps a negative count out of the caption when the window was opened with 0
    // seconds or fewer.
    std::snprintf(caption, sizeof caption, waiting_ ? "等待复活%d" : "安全复活(%d)", std::max(0, seconds_));
    leftCaption_->setString(caption);
}

// Opened with 3 seconds, the caption goes 3, 2, 1, 0 and the request leaves on the third tick.
// Opened with 0, the first tick already sends it.
void FuhuoTips::tick() {
    --seconds_;
    showLeftButton();
    if (seconds_ <= 0) onSafeRevive();
}

void FuhuoTips::onSafeRevive() {
    // The countdown and the button may both end the window; one request.
    if (done_) return;
    done_ = true;
    countdown_->stop();
    MiscCC::instance().requestfuhuo(MiscCC::kReviveSafe);
    UIManager::instance().hide_window(kWindowName);
}

void FuhuoTips::onReviveInPlace() {
    if (done_) return;
    // The pill comes first: the gold check, which can open the recharge box, runs only when the
    // bag holds none.
    bool can = ItemModel::instance().getItemCountById(kReviveItemId) > 0;
    if (!can) {
        // The gold check offers the recharge box itself when the gold is short.
        auto hero = EntityManager::instance().get_player_avatar();
        can = hero && hero->purse().checkMoneyEnough(kReviveMoneyType, kReviveMoneyCost);
    }
    if (!can) {
        ChatModel::instance().showText(kNotEnough);
        return;
    }
    // Set only after the cost check has passed, so a refused press leaves both buttons and the
    // countdown working.
    done_ = true;
    countdown_->stop();
    MiscCC::instance().requestfuhuo(MiscCC::kReviveInPlace);
    UIManager::instance().hide_window(kWindowName);
}

// The timer's callback holds a bare this, so it is stopped before the window is torn down,
// whichever way the window closes.
void FuhuoTips::destroy() {
    countdown_->stop();
    GUIWindow::destroy();
}
