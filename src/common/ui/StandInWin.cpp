#include "common/ui/StandInWin.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"

StandInWin::StandInWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Layouts of older builds had no button: the box then closes by the manager only.
    if (auto close = seekWidgetByName<engine::Button>("Button_close")) {
        close->addClickEventListener([this](engine::Widget*) {
            if (!_windowName.empty()) UIManager::instance().closeWindow(_windowName);
        });
    }
}

void StandInWin::registerIfAbsent(std::string_view name, WINDOW_TYPE type) {
    auto& ui = UIManager::instance();
    if (ui.isRegistered(name)) return;
    ui.registerWindow<StandInWin>(std::string(name), kLayoutPath, type);
}

bool StandInWin::isStandIn(std::string_view name) {
    // Every registration of this class carries a factory of one type.
    static const std::type_info& standIn = UIManager::classOf<StandInWin>(kLayoutPath).factory.target_type();
    const auto* registered = UIManager::instance().windowClass(name);
    return registered && registered->factory.target_type() == standIn;
}

std::shared_ptr<GUIWindow> StandInWin::show(std::string_view name, std::any param) {
    registerIfAbsent(name);
    return UIManager::instance().showWindow(name, std::move(param));
}
