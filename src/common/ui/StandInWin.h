// An empty window for the window names that the world opens and closes
// before their feature is built ("fubenWin", "climbTowerWin" and the like):
// the window manager can show, find and close it by name, so the callers
// behave as they will with the real window. A feature that comes later
// registers its own class under the name, which replaces this one.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "common/ui/GUIWindow.h"

class StandInWin : public GUIWindow {
public:
    using GUIWindow::GUIWindow;

    static constexpr const char* kLayoutPath = "common/standInWin";

    // Registers the stand-in under the name unless a class is registered for it.
    static void registerIfAbsent(std::string_view name, WINDOW_TYPE type = WINDOW_TYPE::NORMAL);
    // Shows the window of the name, registering the stand-in first when no
    // class is registered for it; the window, or nothing when the manager
    // gave none.
    static std::shared_ptr<GUIWindow> show(std::string_view name, std::any param = {});
    // True while the name is registered to this stand-in (no feature
    // registered its own window under it yet).
    static bool isStandIn(std::string_view name);
};
