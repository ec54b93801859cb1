// The world map window "mapWin". For now only its refresh for the current
// scene is known: it is counted while the window is open; the window itself
// comes with the map feature.
// Game thread only.
#pragma once

#include "common/ui/UIManager.h"

class MapWin {
public:
    MapWin() = delete;

    static constexpr const char* kWindowName = "mapWin";

    // Redraws the open map window for the current scene and the hero's position.
    static void updateCurrentMap() {
        if (UIManager::instance().find_window(kWindowName)) ++updates();
    }
    static int updateCount() { return updates(); }

private:
    static int& updates() {
        static int n = 0;
        return n;
    }
};
