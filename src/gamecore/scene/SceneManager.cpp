#include "gamecore/scene/SceneManager.h"

#include <fmt/format.h>

#include <cmath>

#include "common/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/SceneEffectManager.h"

SceneManager& SceneManager::instance() {
    static SceneManager manager;
    return manager;
}

void SceneManager::init() {
    if (initialised_) return;
    initialised_ = true;
    mapListeners_.clear();
    root_ = engine::Node::create();
    root_->setName("sceneRoot");
    entityNode_ = engine::Node::create();
    entityNode_->setName("entityNode");
    effectRoot_ = engine::Node::create();
    effectRoot_->setName("sceneEffectRoot");
    root_->addChild(entityNode_, 1);
    root_->addChild(effectRoot_, 2);
    // The scene tables, the camera and the scene effects start with the manager.
    SceneConfig::init();
    SceneCamera::instance().init();
    SceneEffectManager::instance().init(effectRoot_);
}

void SceneManager::fini(bool quitGame) {
    if (quitGame || !initialised_) return;
    initialised_ = false;
    if (root_) root_->removeFromParent();
    root_.reset();
    entityNode_.reset();
    effectRoot_.reset();
    mapSize_ = {};
    grid_ = {};
    curFuben_ = 0;
}

float SceneManager::getGameSpeed() const {
    return engine::Director::instance().getTimeScale();
}

void SceneManager::setGameSpeed(float speed) {
    engine::Director::instance().setTimeScale(speed);
}

bool SceneManager::LogicGrid::has(int column, int row, std::uint8_t flag) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return false;
    return (cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                  static_cast<std::size_t>(column)] &
            flag) != 0;
}

void SceneManager::LogicGrid::set(int column, int row, std::uint8_t flag, bool on) {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return;
    auto& cell =
        cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)];
    cell = on ? static_cast<std::uint8_t>(cell | flag) : static_cast<std::uint8_t>(cell & ~flag);
}

SceneManager::LogicGrid SceneManager::LogicGrid::filled(int columns, int rows, std::uint8_t flags) {
    LogicGrid grid;
    if (columns <= 0 || rows <= 0) return grid;
    grid.columns = columns;
    grid.rows = rows;
    grid.cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), flags);
    return grid;
}

void SceneManager::setLogicGrid(LogicGrid grid) {
    const bool sized =
        grid.columns >= 0 && grid.rows >= 0 &&
        grid.cells.size() == static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows);
    if (!sized) {
        Log::logError(fmt::format("SceneManager.setLogicGrid: {} cells for {} x {} tiles; the map has no grid",
                                  grid.cells.size(), grid.columns, grid.rows));
        grid_ = {};
        return;
    }
    grid_ = std::move(grid);
}

bool SceneManager::is_shield(float x, float y) const {
    const engine::Vec2 map = GLPosToMapPos(x, y);
    if (!(map.x >= 0.0f) || !(map.y >= 0.0f)) return false;
    const float column = std::floor(map.x / SceneConfig::LOGIC_TILE_WIDTH);
    const float row = std::floor(map.y / SceneConfig::LOGIC_TILE_HEIGHT);
    if (column >= static_cast<float>(grid_.columns) || row >= static_cast<float>(grid_.rows)) return false;
    return grid_.has(static_cast<int>(column), static_cast<int>(row), LogicGrid::kShield);
}

void SceneManager::register_map_event(MapEventListener listener, std::string_view eventName) {
    if (listener) mapListeners_.emplace_back(std::string(eventName), std::move(listener));
}

void SceneManager::dispatch_map_event(std::string_view eventName, engine::Vec2 point) {
    // Copied: a listener may register others while it runs.
    const auto listeners = mapListeners_;
    for (const auto& [name, listener] : listeners) {
        if (name == eventName) listener(point);
    }
}
