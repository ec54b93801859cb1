// A tap on a widget: a touch that begins and ends in the middle of it, taken
// by the widget's own touch handling (hidden, disabled or untouchable
// widgets take none, and then nothing happens). The engine's tap
// (engine/ui/Tap.h); engine::tapAt taps a point through the hit test, as a
// finger would.
#pragma once

#include "engine/ui/Tap.h"
#include "engine/ui/Widget.h"

namespace testsupport {

inline void tap(engine::Widget& target) {
    engine::tapWidget(target);
}

}  // namespace testsupport
