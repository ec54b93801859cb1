/*
 * Holds at most one button on a HUD activity row, and the widget pointer is the whole state:
 * ensure() fills it, the labels and the red dot work through it, and remove() clears it so that a
 * later ensure() can add again.
 */
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"

#include <utility>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/main/view/MainPanel.h"

EventHudButton::EventHudButton(Row row, int key, std::string caption, bool withTime)
    : row_(row), key_(key), caption_(std::move(caption)), withTime_(withTime) {}

bool EventHudButton::ensure(std::function<void()> onClick) {
    // A held button keeps its first click handler; the new one is dropped.
    if (widget_) return true;
    // Only the third row takes withTime_, so a second-row button ignores it.
    widget_ = row_ == Row::Second ? MainPanel::addSecondRowMenu(key_, caption_, std::move(onClick))
                                  : MainPanel::addThirdRowMenu(key_, caption_, std::move(onClick), withTime_);
    return widget_ != nullptr;
}

std::shared_ptr<engine::Text> EventHudButton::timeLabel() const {
    if (!widget_) return nullptr;
    return std::dynamic_pointer_cast<engine::Text>(widget_->getChildByName("timeText"));
}

std::shared_ptr<engine::Text> EventHudButton::captionLabel() const {
    if (!widget_) return nullptr;
    return std::dynamic_pointer_cast<engine::Text>(widget_->getChildByTag(key_));
}

void EventHudButton::setRedPoint(bool on, std::optional<engine::Vec2> pos) {
    if (!widget_) return;
    widget_->setNoticeVisibleState(on);
    // The position is applied only when the dot is switched on.
    if (on && pos) widget_->setNoticePos(pos->x, pos->y);
}

void EventHudButton::remove() {
    // Only this button stands under its key.
    if (!widget_) return;
    if (row_ == Row::Second) {
        MainPanel::removeSecondRowMenu(key_);
    } else {
        MainPanel::removeThirdRowMenu(key_);
    }
    widget_.reset();
}
