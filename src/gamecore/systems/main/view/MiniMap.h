// The mini map of the main HUD. For now it keeps what it was last told: the
// scene it shows and the view and hero points (layer pixels); its picture and
// marks come with the HUD's map.
// Game thread only.
#pragma once

#include <optional>

#include "engine/base/Types.h"

class MiniMap {
public:
    MiniMap() = delete;

    struct State {
        std::optional<int> sceneId;
        std::optional<engine::Vec2> view;
        std::optional<engine::Vec2> hero;
    };

    // Rebuilds the mini map for the scene.
    static void resetMap(int sceneId) { state().sceneId = sceneId; }
    // Centres the mini map on the view point with the hero marker at the hero point.
    static void lookAt(float viewX, float viewY, float heroX, float heroY) {
        state().view = engine::Vec2{viewX, viewY};
        state().hero = engine::Vec2{heroX, heroY};
    }
    static const State& current() { return state(); }
    static void resetForTests() { state() = {}; }

private:
    static State& state() {
        static State s;
        return s;
    }
};
