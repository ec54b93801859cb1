/*
 * Keeps a sell count in step with a text field and two step buttons. setItemInfo sets the maximum
 * and starts the count there; after that onReduce, onAdd and onTyped change count_ and call
 * setcontent, which writes it back to the field. The count, not the field's text, is what
 * getSellCount gives the callback run by onSure.
 */
#include "gamecore/systems/bag/view/SellConfirmWin.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/bag/view/BagDialog.h"

namespace {

// The text as a whole number of ASCII digits (no sign, nothing else), large
// values saturating; nothing for any other text.
std::optional<long long> wholeNumber(std::string_view text) {
    // The digits are checked first because from_chars alone accepts a leading minus and stops at
    // the first other character: "12a" would come out as 12.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // More digits than a long long holds still mean a large number, so the caller's cap turns them
    // into the maximum.
    if (error == std::errc::result_out_of_range) return std::numeric_limits<long long>::max();
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

SellConfirmWin::SellConfirmWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      field_(requiredWidget<engine::TextField>("sellCount")),
      name_(requiredWidget<engine::Text>("itemName")),
      max_(requiredWidget<engine::Text>("sellMax")) {
    requiredWidget<engine::Button>("sureBtn")->addClickEventListenerEx([this](engine::Widget*) { onSure(); });
    requiredWidget<engine::Button>("cancelBtn")->addClickEventListenerEx([this](engine::Widget*) { onCancel(); });
    requiredWidget<engine::Button>("reduceBtn")->addClickEventListenerEx([this](engine::Widget*) { onReduce(); });
    requiredWidget<engine::Button>("addBtn")->addClickEventListenerEx([this](engine::Widget*) { onAdd(); });
    field_->addEventListener([this](engine::TextField* sender, engine::TextField::EventType event) {
        if (event == engine::TextField::EventType::InsertText || event == engine::TextField::EventType::DeleteBackward)
            onTyped(sender->getString());
    });
}

std::shared_ptr<SellConfirmWin> SellConfirmWin::open() {
    return bagdialog::show<SellConfirmWin>();
}

void SellConfirmWin::setItemInfo(int max, std::string itemName) {
    // A negative maximum counts as 0.
    maxCount_ = std::max(0, max);
    count_ = maxCount_;
    // The field is written directly here, so a maximum of 0 shows "0", where setcontent would
    // leave it empty.
    field_->setString(std::to_string(count_));
    max_->setString(" / " + std::to_string(maxCount_));
    name_->setString(std::move(itemName));
}

void SellConfirmWin::setcontent() {
    field_->setString(count_ == 0 ? std::string() : std::to_string(count_));
}

void SellConfirmWin::setCallBack(std::function<void()> fn) {
    if (fn) callback_ = std::move(fn);
}

void SellConfirmWin::onSure() {
    if (auto fn = callback_) fn();
    UIManager::instance().hide_window(kWindowName);
}

void SellConfirmWin::onCancel() {
    UIManager::instance().hide_window(kWindowName);
}

void SellConfirmWin::onReduce() {
    // With a maximum of 5 the count goes 5, 4, 3, 2, 1 and back to 5; from 0, an emptied field, it
    // also goes to 5.
    count_ = count_ > 1 ? count_ - 1 : maxCount_;
    setcontent();
}

void SellConfirmWin::onAdd() {
    count_ = count_ < maxCount_ ? count_ + 1 : 1;
    setcontent();
}

void SellConfirmWin::onTyped(std::string_view text) {
    // Only a whole number counts (a sign, a point or letters leave the count
    // as it was), clamped to 0..max: the sell request carries it unsigned.
    if (text.empty()) {
        count_ = 0;
    } else if (const auto value = wholeNumber(text)) {
        // The smaller value is taken as long long before the cast, so 3000000000 does not overflow
        // an int: with a maximum of 99 it becomes 99.
        count_ = static_cast<int>(std::min<long long>(*value, maxCount_));
    }
    // The field is rewritten for refused text as well: "12a" after a count of 12 returns to 12,
    // and "007" becomes 7.
    setcontent();
}

