/*
 * Turns key presses into a limited count and writes it into a label owned by another window.
 * createByLabel shows the pad first and then hands it the label and the limits. The digit and
 * delete keys both build a candidate text and pass it to accept, which reads, limits, stores and
 * announces it. The event goes out after the label is set, so a listener can read the new count
 * from the label.
 */
#include "gamecore/systems/mall/view/InputBuyNumWin.h"

#include <algorithm>
#include <utility>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"

namespace {

// Marks the pulse on the label, so accept can stop its own earlier pulse and leave other actions
// running.
constexpr int kPulseTag = 0x7a11;

}  // namespace

InputBuyNumWin::InputBuyNumWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (int d = 0; d <= 9; ++d) {
        requiredWidget<engine::Widget>("num_" + std::to_string(d))->addClickEventListenerEx(
            [this, d](engine::Widget*) { onDigit(d); });
    }
    requiredWidget<engine::Widget>("del_btn")->addClickEventListenerEx([this](engine::Widget*) { onDelete(); });
    requiredWidget<engine::Widget>("ok_btn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName, false); });
}

std::shared_ptr<InputBuyNumWin> InputBuyNumWin::createByLabel(const std::shared_ptr<engine::Text>& label,
                                                              std::optional<int> maximum, std::int64_t price,
                                                              std::optional<std::string> notice,
                                                              std::optional<int> moneyType) {
    auto& ui = UIManager::instance();
    auto pad = ui.showWindowAs<InputBuyNumWin>(kWindowName);
    if (!pad) return nullptr;
    // Each setting is written on each call, so nothing from an earlier caller remains if the
    // manager returns a pad that was already in use.
    pad->label_ = label;
    // A maximum below 0 (a limit already passed) takes only 0, as 0 does.
    pad->maximum_ = maximum ? std::optional<int>(std::max(0, *maximum)) : std::nullopt;
    pad->price_ = price;
    pad->notice_ = std::move(notice);
    pad->moneyType_ = moneyType;
    // Typing starts afresh and does not extend the label's number: with 1 in the label, pressing 5
    // gives 5, not 15.
    pad->numString_.clear();
    return pad;
}

void InputBuyNumWin::destroy() {
    label_.reset();
    GUIWindow::destroy();
}

void InputBuyNumWin::onDigit(int digit) {
    // '0' + digit is a digit character only for 0 to 9, so other values are ignored.
    if (digit < 0 || digit > 9) return;
    accept(numString_ + static_cast<char>('0' + digit));
}

void InputBuyNumWin::onDelete() {
    std::string candidate = numString_;
    // pop_back on an empty string is undefined, hence the test. Deleting the only digit leaves an
    // empty text, which accept stores as "0".
    if (!candidate.empty()) candidate.pop_back();
    accept(std::move(candidate));
}

// Leading zeros disappear in the reading: a stored "0" followed by 5 is "05" and counts as 5.
long long InputBuyNumWin::readCount(const std::string& candidate) {
    long long v = 0;
    for (const char c : candidate) {
        if (c < '0' || c > '9') continue;
        // Saturates before the next digit could pass the ceiling.
        if (v > (kMaxValue - (c - '0')) / 10) return kMaxValue;
        // 9,999,999 followed by 9 still fits and gives 99,999,999; one more digit is cut to that
        // same ceiling by the test above.
        v = v * 10 + (c - '0');
    }
    return v;
}

void InputBuyNumWin::accept(std::string candidate) {
    long long count = readCount(candidate);
    const std::string notice = notice_.value_or(kDefaultNotice);
    auto& chat = ChatModel::instance();
    if (moneyType_) {
        const auto hero = EntityManager::instance().get_player_avatar();
        const auto balance = hero ? hero->purse().getMoneyByType(*moneyType_) : std::nullopt;
        // Returns before anything is stored, so the typed text and the label keep their last count
        // and no event goes out.
        if (!balance) {
            chat.showText(kNoMoneyType);
            return;
        }
        // The price test also guards the division. At a price of 30 and a balance of 100, a typed
        // 5 would cost 150 and is cut to 3.
        if (price_ > 0 && count * price_ > *balance) {
            count = *balance > 0 ? *balance / price_ : 0;
            chat.showText(notice);
        }
    }
    // Works on the count already cut by the balance, so the smaller of the two limits wins.
    if (maximum_ && *maximum_ != 0 && count > *maximum_) {
        count = *maximum_;
        chat.showText(notice);
    }
    if (maximum_ && *maximum_ == 0) {
        count = 0;
        chat.showText(kDefaultNotice);
    }
    // The limited count becomes the typed text, so the next digit extends it: 5 cut to 3 and then
    // a 2 gives 32 as the next candidate.
    numString_ = std::to_string(count);
    if (label_) {
        label_->setString(numString_);
        using namespace engine;
        label_->stopActionByTag(kPulseTag);
        auto pulse = Sequence::create({ScaleTo::create(0.03f, 1.5f), ScaleTo::create(0.05f, 1.0f)});
        pulse->setTag(kPulseTag);
        // A pulse stopped halfway leaves the label enlarged, so the scale is put back before the
        // new one starts.
        label_->setScale(1.0f);
        label_->runAction(pulse);
    }
    CustomEventHelper::dispatchEvent(CustomEvent::InputNumEvent, static_cast<int>(count));
}
