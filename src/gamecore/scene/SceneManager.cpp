#include "gamecore/scene/SceneManager.h"

#include <fmt/format.h>

#include <cmath>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineEventHelper.h"
#include "common/ui/UIManager.h"
#include "config/GameConfig.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FeatureGates.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneEffectManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/struct/SystemIDS.h"
#include "outside/MountModel.h"

SceneManager& SceneManager::instance() {
    static SceneManager manager;
    return manager;
}

// ---- start and stop ----

void SceneManager::init() {
    if (terrain_) {
        Log::print("scene manager has been initialized!");
        return;
    }
    // The login window restores its own frame rate when it sees the flag.
    UIManager::instance().initFPS = true;
    GameConfig::setAnimationInterval(CC_GAME_FPS);
    GameConfig::setDisplayStats(CC_DISPLAY_FPS);

    mapListeners_.clear();
    isFirst_ = true;

    game_ = XGameScene::sharedScene();
    // The logic scene's scene layer carries the camera (SceneCamera moves it).
    game_->setViewFromParent(true);
    terrain_ = &game_->getTileLayer();
    entity_ = &game_->getEntityLayer();
    roleEffect_ = game_->getSceneNode(eEffectLayerID);
    shadow_ = game_->getSceneNode(eShadowLayerID);

    registerTerrainTouch();

    SceneConfig::init();
    SceneCamera::instance().init();

    sceneEffect_ = engine::Node::create();
    sceneEffect_->setName("sceneEffectRoot");
    terrain_->addChild(sceneEffect_, kSceneEffectZOrder);
    SceneEffectManager::instance().init(sceneEffect_);

    TextEffect::init(roleEffect_, UIManager::instance().get_ui_root());
    showEffectName();
    listenEnterSceneFinish();
}

void SceneManager::registerTerrainTouch() {
    // The terrain layer outlives leaveMap: the shared scene comes back with
    // the same layer after a return to the login. Its listener from the last
    // start is still registered then (the scene left the screen without a
    // cleanup), and a second one would run every touch decision twice.
    const auto layer = terrain_->shared_from_this();
    const auto held = touchListener_.lock();
    if (touchLayer_.lock() == layer && held && held->isRegistered()) return;
    auto listener = engineEventHelper::listenTouchOneByOneEvent(
        terrain_,
        [](engine::Touch* touch, engine::EventTouch*) {
            SceneManager::instance().onTerrainTouchBegan(touch->getLocation());
            return true;
        },
        {},
        [](engine::Touch* touch, engine::EventTouch*) {
            SceneManager::instance().onTerrainTouchEnded(touch->getLocation());
        });
    // Neither phase swallows the touch: the entities and the HUD see it too.
    if (listener) listener->setSwallowTouches(false);
    touchLayer_ = layer;
    touchListener_ = listener;
}

void SceneManager::listenEnterSceneFinish() {
    if (finishListener_.isListening()) return;
    finishListener_ = CustomEventHelper::listenEvent(
        CustomEvent::EnterSceneFinish, [](const std::any&) { SceneManager::instance().doEnterSceneCB(); });
}

void SceneManager::fini(bool quitGame) {
    if (quitGame || !terrain_) return;
    startGameCB_.cancel();
    portalNameTimer_.stop();
    finishListener_.reset();
    if (sceneEffect_) sceneEffect_->removeFromParent();
    sceneEffect_.reset();
    game_->leaveMap();
    // Off the screen without a cleanup: the terrain keeps its touch listener
    // (paused) for the next start.
    game_->removeFromParent(false);
    game_.reset();
    terrain_ = nullptr;
    entity_ = nullptr;
    roleEffect_ = nullptr;
    shadow_ = nullptr;
    curFuben_ = 0;
    curScene_ = 0;
    safeAreas_.clear();
    jumpPointCache_.clear();
    teleportScene_ = false;
}

engine::Node* SceneManager::getEntityNode() const {
    return entity_;
}

std::shared_ptr<engine::Node> SceneManager::getSceneRoot() const {
    return game_;
}

void SceneManager::hideAllRoot() {
    for (engine::Node* node : {sceneEffect_.get(), shadow_, roleEffect_}) {
        if (node) node->removeFromParent(false);
    }
}

// ---- coordinates ----

float SceneManager::mapHeight() const {
    return game_ ? static_cast<float>(game_->getMapInfo().getHeightInPixel()) : 0.0f;
}

engine::Size SceneManager::getMapSize() const {
    return game_ ? game_->getMapSize() : engine::Size{};
}

TilePos SceneManager::pixels_to_tile(float mapX, float mapY) {
    return {static_cast<int>(std::floor(mapX / SceneConfig::LOGIC_TILE_WIDTH)),
            static_cast<int>(std::floor(mapY / SceneConfig::LOGIC_TILE_HEIGHT))};
}

engine::Vec2 SceneManager::tile_to_pixels(int tileX, int tileY) {
    return {(static_cast<float>(tileX) + 0.5f) * SceneConfig::LOGIC_TILE_WIDTH,
            (static_cast<float>(tileY) + 0.5f) * SceneConfig::LOGIC_TILE_HEIGHT};
}

bool SceneManager::can_move(int tileX, int tileY) const {
    return game_ && game_->canMove(tileX, tileY);
}

bool SceneManager::is_shield(float x, float y) const {
    if (!game_) return false;
    const engine::Vec2 map = GLPosToMapPos(x, y);
    // A point that is no number, or too far out for a tile number, is on no tile.
    constexpr float kFar = 1.0e8f;
    if (!(std::fabs(map.x) < kFar) || !(std::fabs(map.y) < kFar)) return false;
    const TilePos tile = pixels_to_tile(map.x, map.y);
    return game_->isShield(tile.x, tile.y);
}

engine::Vec2 SceneManager::world_pos_to_view_pos(float x, float y) const {
    return game_ ? game_->mapToScreen(x, y) : engine::Vec2{x, y};
}

engine::Vec2 SceneManager::view_pos_to_world_pos(float x, float y) const {
    return game_ ? game_->screenToMap(x, y) : engine::Vec2{x, y};
}

engine::Vec2 SceneManager::map_pos_to_world_pos(float x, float y) const {
    if (!game_) return {x, y};
    const engine::Vec2 screen = game_->mapToScreen(x, y);
    return game_->screenToGLPosition(screen.x, screen.y);
}

engine::Vec2 SceneManager::opgl_pos_to_map_pos(float x, float y) const {
    if (!game_) return {x, y};
    const engine::Vec2 screen = game_->GLPositionToScreen(x, y);
    return game_->screenToMap(screen.x, screen.y);
}

// ---- map events ----

void SceneManager::register_map_event(MapEventListener listener, std::string_view eventType) {
    if (!listener || eventType.empty()) return;
    mapListeners_.emplace_back(std::string(eventType), std::move(listener));
}

void SceneManager::map_event_notice(std::string_view eventType, engine::Vec2 point) {
    // Copied: a listener may register others while it runs.
    const auto listeners = mapListeners_;
    for (const auto& [type, listener] : listeners) {
        if (type == eventType) listener(point);
    }
}

// ---- touches ----

std::optional<int> SceneManager::nextMountState(int state, bool flyingOpen, bool mountOpen) {
    if (flyingOpen) return (state + 1) % 3;
    if (mountOpen) return (state + 1) % 2;
    return std::nullopt;
}

void SceneManager::onTerrainTouchEnded(engine::Vec2 location) {
    const float d = std::fabs(location.y - touchStart_.y);
    if (d >= kSlideDistance) {
        // A vertical slide never becomes a click, even when nothing is sent.
        auto hero = EntityManager::instance().get_player_avatar();
        if (!hero || !hero->canRide() || !hero->canAddAction() || hero->isJumping()) return;
        const auto* gates = FeatureGates::port.get();
        const auto next = nextMountState(hero->getMountState(), gates && gates->isOpen(SystemIDS::siZunBao),
                                         gates && gates->isOpen(SystemIDS::siMount));
        if (next) MountModel::instance().sendMountState(*next);
        return;
    }
    map_event_notice(MAP_EVENT_CLICK, view_pos_to_world_pos(location.x, location.y));
}

// ---- game speed ----

float SceneManager::getGameSpeed() const {
    return engine::Director::instance().getTimeScale();
}

void SceneManager::setGameSpeed(float speed) {
    engine::Director::instance().setTimeScale(speed);
}

// ---- debug ----

void SceneManager::toggleTileShow() {
    tileShown_ = !tileShown_;
    if (!game_) return;
    if (tileShown_) {
        game_->showTiles();
    } else {
        game_->hideTiles();
    }
    game_->setIsShowTileProp(tileShown_);
}
