/*
 * Builds long press and tap from one touch listener and one timer: Began starts the timer, Ended
 * and Cancelled stop it, and a shared flag tells whether the long press has already run.
 */
#include "engine/ui/LongClick.h"

#include <memory>

namespace engine {

namespace {
constexpr const char* kLongClickKey = "longClick";
}  // namespace

void setLongClickEvent(Widget& widget, std::function<void()> longPress, std::function<void()> tap, float delay) {
    widget.setTouchEnabled(true);
    // Shared because the listener and the timer callback are separate closures that must see the
    // same flag.
    auto fired = std::make_shared<bool>(false);
    widget.addTouchEventListener([longPress = std::move(longPress), tap = std::move(tap), fired, delay](
                                     Widget* sender, Widget::TouchEventType type) {
        switch (type) {
            case Widget::TouchEventType::Began:
                *fired = false;
                sender->scheduleOnce(
                    [longPress, fired](float) {
                        *fired = true;
                        if (longPress) longPress();
                    },
                    delay, kLongClickKey);
                break;
            case Widget::TouchEventType::Moved:
                break;
            case Widget::TouchEventType::Ended:
                sender->unschedule(kLongClickKey);
                // With a delay of 1 second, a release at 0.4 finds the flag false and runs tap;
                // one at 1.5 finds it true and does not.
                if (!*fired && tap) tap();
                *fired = false;
                break;
            case Widget::TouchEventType::Cancelled:
                sender->unschedule(kLongClickKey);
                *fired = false;
                break;
        }
    });
}

}  // namespace engine
