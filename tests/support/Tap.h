// A tap on a widget: a touch that begins and ends in the middle of it, taken
// by the widget's own touch handling (hidden, disabled or untouchable
// widgets take none, and then nothing happens).
#pragma once

#include <cstdint>

#include "engine/input/Event.h"
#include "engine/ui/Widget.h"

namespace testsupport {

inline void tap(engine::Widget& target) {
    const engine::Size size = target.getContentSize();
    const engine::Vec2 at = target.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
    static std::uint64_t serial = 0;
    engine::Touch touch(1, ++serial, at);
    engine::EventTouch began(engine::EventTouch::EventCode::Began, {&touch});
    if (!target.onTouchBegan(&touch, &began)) return;
    engine::EventTouch ended(engine::EventTouch::EventCode::Ended, {&touch});
    target.onTouchEnded(&touch, &ended);
}

}  // namespace testsupport
