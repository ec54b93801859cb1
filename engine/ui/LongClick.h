// The long-press extension of the widgets: a press held for the delay runs
// the long-press handler (the release that follows does nothing more); a
// release before it, inside the widget, runs the tap handler. A touch that
// moves away or is cancelled runs neither. The extension takes the widget's
// touch listener slot and turns touch on.
// Game thread only.
#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {

inline constexpr float kLongClickDelay = 1.0f;

void setLongClickEvent(Widget& widget, std::function<void()> longPress, std::function<void()> tap,
                       float delay = kLongClickDelay);

}  // namespace engine
