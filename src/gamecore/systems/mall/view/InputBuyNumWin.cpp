#include "gamecore/systems/mall/view/InputBuyNumWin.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"

namespace {

// Entries stop growing long before they could overflow.
constexpr std::int64_t kEntryLimit = 100'000'000'000LL;

}  // namespace

InputBuyNumWin::InputBuyNumWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (int digit = 0; digit <= 9; ++digit) {
        requiredWidget<engine::Button>("btn_" + std::to_string(digit))
            ->addClickEventListenerEx([this, digit](engine::Widget*) { onDigit(digit); });
    }
    requiredWidget<engine::Button>("btn_del")->addClickEventListenerEx([this](engine::Widget*) { onDelete(); });
    requiredWidget<engine::Button>("btn_ok")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
}

void InputBuyNumWin::registerWindow() {
    UIManager::instance().registerWindow<InputBuyNumWin>(kWindowName, kLayout, WINDOW_TYPE::NONE);
}

std::shared_ptr<InputBuyNumWin> InputBuyNumWin::createByLabel(std::shared_ptr<engine::Text> label,
                                                              std::int64_t maximum, std::int64_t unitPrice,
                                                              std::optional<std::string> notice,
                                                              std::optional<int> moneyType) {
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(kWindowName)) registerWindow();
    if (ui.find_window(kWindowName)) ui.hide_window(kWindowName);
    auto pad = ui.showWindowAs<InputBuyNumWin>(kWindowName);
    if (!pad) return nullptr;
    pad->label_ = std::move(label);
    pad->maximum_ = maximum;
    pad->unitPrice_ = unitPrice;
    pad->notice_ = std::move(notice);
    pad->moneyType_ = moneyType;
    pad->entry_ = 0;
    return pad;
}

void InputBuyNumWin::onDigit(int digit) {
    apply(entry_ >= kEntryLimit ? entry_ : entry_ * 10 + digit);
}

void InputBuyNumWin::onDelete() {
    apply(entry_ / 10);
}

void InputBuyNumWin::apply(std::int64_t value) {
    if (moneyType_ && unitPrice_ > 0) {
        auto hero = EntityManager::instance().get_player_avatar();
        const auto held = hero ? hero->getMoneyByType(*moneyType_).value_or(0) : 0;
        value = std::min(value, held / unitPrice_);
    }
    if (maximum_ == 0) {
        value = 0;
        ChatModel::instance().showText(kDefaultNotice);
    } else if (value > maximum_) {
        value = maximum_;
        ChatModel::instance().showText(notice_.value_or(kDefaultNotice));
    }
    entry_ = value;
    if (!label_) return;
    label_->setString(std::to_string(entry_));
    CustomEventHelper::dispatchEvent(CustomEvent::InputNumEvent, entry_);
    label_->stopAllActions();
    label_->setScale(1.0f);
    label_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.03f, 1.5f), engine::ScaleTo::create(0.05f, 1.0f)}));
}
