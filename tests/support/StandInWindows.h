// A window under a name a test needs registered or open whatever the name
// has: the stand-in box (common/ui/StandInWin.h) when no class is registered
// under it, the name's own window otherwise. The program declares its
// stand-ins in the features' descriptors; tests use this for the names they
// make up or that another feature would bring.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"

namespace testsupport {

inline void registerStandIn(std::string_view name, WINDOW_TYPE type = WINDOW_TYPE::NORMAL) {
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(name)) ui.registerWindow<StandInWin>(std::string(name), StandInWin::kLayoutPath, type);
}

inline std::shared_ptr<GUIWindow> showStandIn(std::string_view name, std::any param = {}) {
    registerStandIn(name);
    return UIManager::instance().showWindow(name, std::move(param));
}

}  // namespace testsupport
