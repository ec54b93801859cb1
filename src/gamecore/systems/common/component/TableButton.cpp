/*
 * Turns touches on a row of buttons into one selection: each button's listener carries its own
 * position to a shared handler, which reports first and repaints after.
 */
#include "gamecore/systems/common/component/TableButton.h"

#include <utility>

#include "engine/ui/Button.h"

TableButton::TableButton(std::vector<std::shared_ptr<engine::Button>> buttons, Callback callback)
    : buttons_(std::move(buttons)), callback_(std::move(callback)) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        buttons_[i]->setTouchEnabled(true);
        buttons_[i]->addTouchEventListener([this, position](engine::Widget*, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::Ended) onTouchEnded(position);
        });
    }
    if (buttons_.empty()) return;
    buttons_[0]->setBright(false);
    if (callback_) callback_(1);
}

TableButton::~TableButton() {
    // The buttons may outlive the group: their handlers point at it.
    for (auto& b : buttons_) b->addTouchEventListener({});
}

void TableButton::onTouchEnded(int position) {
    // Runs before selected_ changes, so selected() still gives the old position inside the
    // callback.
    if (callback_) callback_(position);
    if (position == selected_) return;
    // With 1 selected and a touch on 3, buttons_[0] turns bright and buttons_[2] stops being so;
    // listeners exist only for real buttons, which keeps both indices in range.
    buttons_[static_cast<std::size_t>(selected_ - 1)]->setBright(true);
    buttons_[static_cast<std::size_t>(position - 1)]->setBright(false);
    selected_ = position;
}
