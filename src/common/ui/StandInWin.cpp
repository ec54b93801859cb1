#include "common/ui/StandInWin.h"

#include <typeinfo>
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"

StandInWin::StandInWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The shipped layout has the button; a layout without it leaves the box to the manager to close.
    if (auto close = seekWidgetByName<engine::Button>("Button_close")) {
        close->addClickEventListener([this](engine::Widget*) {
            if (!_windowName.empty()) UIManager::instance().closeWindow(_windowName);
        });
    }
}

bool StandInWin::isStandIn(std::string_view name) {
    // Every registration of this class carries a factory of one type.
    static const std::type_info& standIn = UIManager::classOf<StandInWin>(kLayoutPath).factory.target_type();
    const auto* registered = UIManager::instance().windowClass(name);
    return registered && registered->factory.target_type() == standIn;
}
