// The scene manager: the current map, its layers (entities, scene effects)
// and the scene-wide settings such as the game speed. It lives for the
// application; `init` and `fini` bound one stay in the game scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

class SceneManager {
public:
    static SceneManager& instance();

    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Once until fini: makes the scene's layers; does nothing when already
    // initialised.
    void init();
    // Unless quitting: leaves the map and forgets the scene roots. Quitting:
    // nothing (the objects stay until the process ends).
    void fini(bool quitGame);
    bool isInitialised() const { return initialised_; }

    // The layer under which entities are drawn; none before init.
    engine::Node* getEntityNode() const { return entityNode_.get(); }
    // The root of the scene effects; none before init.
    engine::Node* getSceneEffectRoot() const { return effectRoot_.get(); }
    // The root of both layers; none before init. The scene state adds it to
    // the running scene.
    std::shared_ptr<engine::Node> getSceneRoot() const { return root_; }

    // The time scale of the frame scheduler (1 is normal speed).
    float getGameSpeed() const;
    void setGameSpeed(float speed);

    // The map size in pixels; 0 x 0 while no map is loaded.
    engine::Size getMapSize() const { return mapSize_; }
    void setMapSize(engine::Size size) { mapSize_ = size; }

    // Scene pixels (y up) to map pixels (y down from the map's top-left).
    engine::Vec2 GLPosToMapPos(float x, float y) const { return {x, mapSize_.height - y}; }
    // Map pixels to scene pixels: x unchanged, y = map height - map y.
    engine::Vec2 mapPosToGLPos(float mapX, float mapY) const { return {mapX, mapSize_.height - mapY}; }

    // The current dungeon id, 0 outside dungeons.
    int get_cur_fuben() const { return curFuben_; }
    void set_cur_fuben(int fubenId) { curFuben_ = fubenId; }
    bool isFuben() const { return curFuben_ != 0; }

    // Map events: listeners by event name. MAP_EVENT_CLICK listeners get every
    // tap on the map as a point in the map layer's coordinates (y up). The
    // listeners are dropped each time the scene manager starts.
    static constexpr std::string_view MAP_EVENT_CLICK = "MAP_EVENT_CLICK";
    using MapEventListener = std::function<void(engine::Vec2 point)>;
    void register_map_event(MapEventListener listener, std::string_view eventName);
    // Hands the point to every listener of the event, in registration order.
    void dispatch_map_event(std::string_view eventName, engine::Vec2 point);

    // The current map's logic grids: per 32 x 32 logic tile (column, row from
    // the map's top-left corner) whether it is walkable and whether it is a
    // shield tile (actors standing there are drawn see-through). The map
    // loader sets them with the map; without a map the grid is empty.
    struct LogicGrid {
        static constexpr std::uint8_t kWalkable = 1;
        static constexpr std::uint8_t kShield = 2;
        int columns = 0;
        int rows = 0;
        // columns * rows flags, row by row from the top-left tile.
        std::vector<std::uint8_t> cells;

        // Whether the tile is inside the grid and has the flag.
        bool has(int column, int row, std::uint8_t flag) const;
        void set(int column, int row, std::uint8_t flag, bool on);
        // A grid of the given size whose every tile has the flags.
        static LogicGrid filled(int columns, int rows, std::uint8_t flags);
    };
    // A grid whose cell count is not columns * rows is refused with a log
    // line and leaves no map grid (nothing walkable).
    void setLogicGrid(LogicGrid grid);
    const LogicGrid& logicGrid() const { return grid_; }

    // Whether a logic tile of the current map is walkable; a tile outside the
    // map, or any tile without a map, is not.
    bool can_move(int column, int row) const { return grid_.has(column, row, LogicGrid::kWalkable); }
    // Whether the logic tile under a scene point is a shield tile of the
    // current map; without a map no tile is.
    bool is_shield(float x, float y) const;

    // Shows or hides the map's tile grid, alternately.
    void toggleTileShow() { tileShown_ = !tileShown_; }
    bool isTileShown() const { return tileShown_; }

private:
    SceneManager() = default;

    bool initialised_ = false;
    bool tileShown_ = false;
    int curFuben_ = 0;
    std::vector<std::pair<std::string, MapEventListener>> mapListeners_;
    engine::Size mapSize_{};
    LogicGrid grid_;
    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> entityNode_;
    std::shared_ptr<engine::Node> effectRoot_;
};
