// What the windows of the road into the game share: finding the widgets a
// window needs, touch-end handlers and the server-state marks.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/ui/GUIWindow.h"
#include "engine/ui/Widget.h"

namespace engine {
class RichText;
}  // namespace engine

namespace loginview {

// The widget of that name and kind; a layout without it gives no window
// (the window manager logs the constructor's error).
template <typename T>
std::shared_ptr<T> required(const GUIWindow& window, std::string_view name) {
    return window.requiredWidget<T>(name);
}

// Any node of that name below the window's view (layout trees hold plain nodes too).
inline engine::NodePtr requiredNode(const GUIWindow& window, std::string_view name) {
    auto node = window.findNodeByName(name);
    if (!node) throw std::runtime_error("the layout has no node " + std::string(name));
    return node;
}

// Runs fn when a touch of the widget ends on it (the touch phase "ended").
// The handler lives in the widget, which lives in the window's view.
inline void onTouchEnded(engine::Widget& widget, std::function<void()> fn) {
    widget.setTouchEnabled(true);
    widget.addTouchEventListener([fn = std::move(fn)](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) fn();
    });
}

// The sprite frame of a server-state mark (1, 2 or 3).
std::string serverStateFrame(int mark);

// The mark the login window shows for a server state: 1 busy; 2 recommended,
// smooth and new; 3 for every other state (not open, maintenance, review,
// opening soon, unknown).
int loginStateMark(int state);

// The mark a cell of the server selection window shows: the same, except
// that an unknown state shows 1.
int serverListStateMark(int state);

// "<index>服 <decoded name>": how both windows name a server.
std::string serverTitle(int index, std::string_view encodedName);

// One paragraph of plain text laid out at the width (the height follows the
// text), as the agreement and notice lists show them.
std::shared_ptr<engine::RichText> paragraph(const std::string& text, float width,
                                            engine::Color3B colour = engine::Color3B(0x32, 0x37, 0x3B));

// The wall clock in whole seconds (the click guards count in them).
std::int64_t wallSecond();

}  // namespace loginview
