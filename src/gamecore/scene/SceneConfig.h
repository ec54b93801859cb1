// Fixed numbers of the scene: the server's map grid.
#pragma once

struct SceneConfig {
    // A logic tile of the server's map grid, in map pixels.
    static constexpr int LOGIC_TILE_WIDTH = 32;
    static constexpr int LOGIC_TILE_HEIGHT = 32;
};
