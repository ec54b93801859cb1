// The world map window "mapWin". For now only its refresh for the current
// scene and the hiding of its destination flag are known: they are counted
// while the window is open; the window itself comes with the map feature.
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
    // The hero's walk has ended: the open window hides its destination flag.
    static void onMoveFinish() {
        if (UIManager::instance().find_window(kWindowName)) ++flagHides();
    }
    static int flagHideCount() { return flagHides(); }

private:
    static int& flagHides() {
        static int n = 0;
        return n;
    }
    static int& updates() {
        static int n = 0;
        return n;
    }
};
