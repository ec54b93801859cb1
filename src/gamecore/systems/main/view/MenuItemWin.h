// The menu items of the main HUD. For now it holds what the hero's
// properties call: the realm window's red dot, worked out again whenever the
// realm's experience changes. The realm's star table and the menu's widgets
// come with the menus' feature; until then the dot stays off and only the
// calls are counted.
// Game thread only.
#pragma once

class MenuItemWin {
public:
    MenuItemWin() = delete;

    // Sets the realm window's red dot when the realm feature is open and the
    // hero has the level and the realm experience the next star needs.
    static void solveXianjie() { ++counter(); }
    static int solveXianjieCount() { return counter(); }
    static void resetForTests() { counter() = 0; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
};
