#include "common/ui/StandInWin.h"

#include <string>
#include <utility>

#include "common/ui/UIManager.h"

void StandInWin::registerIfAbsent(std::string_view name, WINDOW_TYPE type) {
    auto& ui = UIManager::instance();
    if (ui.isRegistered(name)) return;
    ui.registerWindow<StandInWin>(std::string(name), kLayoutPath, type);
}

std::shared_ptr<GUIWindow> StandInWin::show(std::string_view name, std::any param) {
    registerIfAbsent(name);
    return UIManager::instance().showWindow(name, std::move(param));
}
