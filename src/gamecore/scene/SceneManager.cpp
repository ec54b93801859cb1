#include "gamecore/scene/SceneManager.h"

#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "gamecore/scene/SceneConfig.h"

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
}

void SceneManager::fini(bool quitGame) {
    if (quitGame || !initialised_) return;
    initialised_ = false;
    if (root_) root_->removeFromParent();
    root_.reset();
    entityNode_.reset();
    effectRoot_.reset();
    mapSize_ = {};
    walkable_ = nullptr;
    shield_ = nullptr;
    curFuben_ = 0;
}

float SceneManager::getGameSpeed() const { return engine::Director::instance().getTimeScale(); }

void SceneManager::setGameSpeed(float speed) { engine::Director::instance().setTimeScale(speed); }

bool SceneManager::can_move(int column, int row) const { return walkable_ ? walkable_(column, row) : false; }

bool SceneManager::is_shield(float x, float y) const {
    if (!shield_) return false;
    const engine::Vec2 map = GLPosToMapPos(x, y);
    if (map.x < 0.0f || map.y < 0.0f) return false;
    const int column = static_cast<int>(std::floor(map.x / SceneConfig::LOGIC_TILE_WIDTH));
    const int row = static_cast<int>(std::floor(map.y / SceneConfig::LOGIC_TILE_HEIGHT));
    return shield_(column, row);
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
