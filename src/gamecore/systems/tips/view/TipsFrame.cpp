/*
 * Lets a tip's body take touches and runs the given close when a separate frame widget around it
 * is clicked.
 */
#include "gamecore/systems/tips/view/TipsFrame.h"

#include <memory>
#include <utility>

#include "common/ui/GUIWindow.h"
#include "engine/ui/Widget.h"

namespace tipsframe {

void closeOnTouchBeside(GUIWindow& window, std::function<void()> close) {
    if (auto body = std::dynamic_pointer_cast<engine::Widget>(window.view)) body->setTouchEnabled(true);
    // Without a separate frame, the listener would sit on the body and close the tip on clicks
    // inside it.
    if (window.windowView == window.view) return;
    if (auto frame = std::dynamic_pointer_cast<engine::Widget>(window.windowView)) {
        frame->addClickEventListenerEx([close = std::move(close)](engine::Widget*) { close(); });
    }
}

}  // namespace tipsframe
