// The dungeon-name banner shown in the scene when the hero enters a dungeon.
// For now it holds the least: the dungeon whose banner was asked for last
// and how many were asked for; the dungeon framework draws it.
// Game thread only.
// stand-in: 23
#pragma once

#include <optional>

class FbNameLayer {
public:
    FbNameLayer() = delete;

    // Shows the banner of the dungeon in the current scene.
    static void showNameAction(int fbid) {
        state().last = fbid;
        ++state().shown;
    }
    static std::optional<int> lastShown() { return state().last; }
    static int shownCount() { return state().shown; }

private:
    struct State {
        std::optional<int> last;
        int shown = 0;
    };
    static State& state() {
        static State s;
        return s;
    }
};
