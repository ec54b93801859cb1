// Small helpers the chat windows share: a touch-end handler and a widget
// below a row by name.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace chatview {

// Runs the action when a touch ends on the widget.
inline void onEnded(const engine::WidgetPtr& widget, std::function<void()> action) {
    if (!widget) return;
    widget->addTouchEventListener([action = std::move(action)](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) action();
    });
}

template <typename T>
std::shared_ptr<T> child(const engine::WidgetPtr& root, std::string_view name) {
    return root ? engine::seekWidgetByName<T>(root.get(), name) : nullptr;
}

// A face cell of that size (the face's picture of the face sheet) running
// the function on a tap; named "face<n>".
engine::WidgetPtr createFaceItem(int face, float size, std::function<void()> onTap);

}  // namespace chatview
