#include "common/ui/StandInWin.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "common/ui/UIManager.h"

namespace {

// The type of the factory the stand-in is registered with: any other class
// registered under a name brings a factory of another type.
const std::type_info*& standInFactory() {
    static const std::type_info* type = nullptr;
    return type;
}

}  // namespace

void StandInWin::registerIfAbsent(std::string_view name, WINDOW_TYPE type) {
    auto& ui = UIManager::instance();
    if (ui.isRegistered(name)) return;
    ui.registerWindow<StandInWin>(std::string(name), kLayoutPath, type);
    if (const auto* registered = ui.windowClass(name)) standInFactory() = &registered->factory.target_type();
}

bool StandInWin::isStandIn(std::string_view name) {
    const auto* registered = UIManager::instance().windowClass(name);
    return registered && standInFactory() && registered->factory.target_type() == *standInFactory();
}

std::shared_ptr<GUIWindow> StandInWin::show(std::string_view name, std::any param) {
    registerIfAbsent(name);
    return UIManager::instance().showWindow(name, std::move(param));
}
