// The scene manager: the one holder of the map scene (XGameScene) and its
// layers for the client. It hands the layers to the entity registry and the
// effect code, converts between map pixels, layer pixels and tiles, turns
// touches on the terrain into a mount toggle or a map click, keeps the
// current scene and dungeon ("fuben") ids, enters scenes and dungeons, and
// sets the game speed. It lives for the application; `init` and `fini`
// bound one stay in the game scene.
//
// Coordinates: map pixels have their origin at the map's top-left with y
// down (the server's positions, paths, tiles); layer pixels have their
// origin at the bottom-left with y up (node positions of entities, effects
// and the camera); layer y = map height - map y, x is shared. A logic tile
// is 32 x 32 map pixels.
//
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "gamecore/scene/JumpPoint.h"
#include "gamecore/scene/SceneConfig.h"

namespace engine {
class Node;
class EventListener;
class EventListenerCustom;
}  // namespace engine
class Entity;
class XGameScene;
class XSceneLayer;
class XSceneObject;

class SceneManager {
public:
    static SceneManager& instance();

    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // ---- start and stop ----

    // Takes the shared map scene and its layers, registers the terrain's
    // touch handling, starts the scene tables, the camera, the scene effects
    // and the floating combat text. A second call while started only logs.
    void init();
    // Unless quitting: leaves the map, takes the map scene off the screen and
    // forgets it and its layers, so that the next init runs again. Quitting:
    // nothing (everything stays until the process ends).
    void fini(bool quitGame);
    bool isInitialised() const { return terrain_ != nullptr; }

    // ---- layers (none before init) ----

    // The entity layer: entity roots are placed on it at layer pixels, and
    // the registry tells it where they stand.
    engine::Node* getEntityNode() const;
    XSceneLayer* getEntityLayer() const { return entity_; }
    // The shadow node (entity shadows).
    engine::Node* getEntityShadowRoot() const { return shadow_; }
    // The effect layer (role effects, floating combat text).
    engine::Node* getRoleEffectRoot() const { return roleEffect_; }
    // The scene-effect node on the terrain (ground effects, the tap marker,
    // skill and missile effects), in layer pixels.
    engine::Node* getSceneEffectRoot() const { return sceneEffect_.get(); }
    // The map scene itself: the scene state puts it on the logic scene's
    // scene layer.
    std::shared_ptr<engine::Node> getSceneRoot() const;
    XGameScene* getGameScene() const { return game_.get(); }
    // Detaches the scene-effect node, the shadow node and the effect layer
    // from their parents.
    void hideAllRoot();
    static constexpr int kSceneEffectZOrder = 253;

    // ---- coordinates ----

    // The current map's size in pixels; 0 x 0 while no map is shown.
    engine::Size getMapSize() const;
    // Layer pixels to map pixels and back: x, H - y with H the map height.
    engine::Vec2 GLPosToMapPos(float x, float y) const { return {x, mapHeight() - y}; }
    engine::Vec2 mapPosToGLPos(float mapX, float mapY) const { return {mapX, mapHeight() - mapY}; }
    // The tile of a map point: floor(x / 32), floor(y / 32).
    static TilePos pixels_to_tile(float mapX, float mapY);
    // The centre of a tile in map pixels.
    static engine::Vec2 tile_to_pixels(int tileX, int tileY);
    // Whether the tile of the current map is walkable; no tile is without a map.
    bool can_move(int tileX, int tileY) const;
    // Whether the tile under a layer point is a shield tile (actors there are
    // drawn see-through); no tile is without a map.
    bool is_shield(float x, float y) const;
    // The native scene's conversions: layer pixels to the screen and back,
    // and through the frame buffer's pixels.
    engine::Vec2 world_pos_to_view_pos(float x, float y) const;
    engine::Vec2 view_pos_to_world_pos(float x, float y) const;
    engine::Vec2 map_pos_to_world_pos(float x, float y) const;
    engine::Vec2 map_pos_to_opgl_pos(float x, float y) const { return map_pos_to_world_pos(x, y); }
    engine::Vec2 opgl_pos_to_map_pos(float x, float y) const;

    // ---- map events ----

    // MAP_EVENT_CLICK listeners get every tap on the terrain as a point in
    // layer pixels. The table is emptied at every start, so listeners
    // register again after each start.
    static constexpr std::string_view MAP_EVENT_CLICK = "MAP_EVENT_CLICK";
    using MapEventListener = std::function<void(engine::Vec2 point)>;
    // Appends the listener to the list of the event type; an empty
    // function or an empty type is ignored.
    void register_map_event(MapEventListener listener, std::string_view eventType);
    // Calls every listener of the type in registration order.
    void map_event_notice(std::string_view eventType, engine::Vec2 point);

    // ---- touches on the terrain ----

    // A touch ending this many design units above or below its start is a
    // vertical slide (the mount toggle); anything shorter is a map click.
    static constexpr float kSlideDistance = 100.0f;
    // The touch decision for a touch that began at the stored start point and
    // ended at `location` (screen points): a vertical slide asks the mount
    // model for the hero's next mount state, anything else is a map click at
    // the layer point under `location`.
    void onTerrainTouchBegan(engine::Vec2 location) { touchStart_ = location; }
    void onTerrainTouchEnded(engine::Vec2 location);
    // The next mount state after `state` (0 on foot, 1 riding, 2 flying)
    // with the flying-mount and mount features open or not; none when
    // neither is open.
    static std::optional<int> nextMountState(int state, bool flyingOpen, bool mountOpen);

    // ---- the current place ----

    int get_cur_scene() const { return curScene_; }
    // The current dungeon id, 0 in a world scene.
    int get_cur_fuben() const { return curFuben_; }
    bool isFuben() const { return curFuben_ != 0; }
    bool is_in_fuben_by_fbid(int fbid) const { return curFuben_ == fbid; }
    // Nothing sets these: an empty name, no lord, never a no-fight area.
    std::string get_current_scene_name() const { return {}; }
    std::optional<std::int64_t> get_cur_tyc_lord() const { return std::nullopt; }
    bool is_forbid_pk_area() const { return false; }
    // Application and HUD hooks that have nothing to do here.
    void onPause() {}
    void onResume() {}
    void update_ui() {}
    void update_sky_info() {}
    void leave_scene() {}

    // ---- game speed ----

    // The time scale of the frame scheduler (1 is normal speed): every timer,
    // tween and animation runs at that rate.
    float getGameSpeed() const;
    void setGameSpeed(float speed);

    // ---- debug ----

    // Shows or hides the tile grid with the tile properties, alternately.
    void toggleTileShow();
    bool isTileShown() const { return tileShown_; }

    // ---- entering scenes and dungeons ----

    static constexpr int kHiddenIdentityFuben = 35;
    static constexpr int kSectTerritoryScene = 703;
    // The camera looks this far above the hero's feet at an entry.
    static constexpr float DEFAULT_MODEL_HALF_HEIGHT = 60.0f;
    // The first-game greeting waits this long after the scene has loaded.
    static constexpr float kStartGameDialogDelay = 2.0f;
    // The sprite sheets loaded at the first entry after the start.
    static constexpr std::array<const char*, 6> kSharedSheets = {"ui/icon_color/0",  "ui/common_/0", "ui/common_2/0",
                                                                 "ui/fabao_skill/0", "ui/poem/0",    "ui/fonteffect/0"};

    // Enters the scene: `tollId` is the dungeon id (0 for a world scene),
    // (x, y) the hero's map pixels, `enterType` is not used. Loads the map,
    // places the camera, updates the HUD's map name and mini map (unless
    // `hideMap`), switches the hidden-identity look, rebuilds the safe areas
    // and scene effects and runs the dungeon hooks.
    void enter_scene(int tollId, int sceneId, float x, float y, int enterType, bool hideMap = false);
    // The end of a scene load ("enter_scene_finish"): the first-game
    // greeting, the stored callback, auto fight in listed dungeons, the
    // music and the feature hooks.
    void doEnterSceneCB();
    // Whether a new role's greeting is still to come: from the end of its
    // first entry until the greeting is offered, kStartGameDialogDelay later
    // (the windows that open by themselves wait for it).
    bool greetingDue() const;
    // Stores the callback for the next finished entry, replacing one that has
    // not run yet.
    // True from the start until the first entry.
    bool isFirstEntry() const { return isFirst_; }

    // The hero started a world-map teleport: the next world-scene entry keeps
    // its actions and shows no loading window.
    bool isTeleportScene() const { return teleportScene_; }
    void setTeleportScene(bool flag) { teleportScene_ = flag; }

    // The music of the current place, while the settings exist and music is on.
    void playSceneMusic();
    // The hidden-identity dungeon (35): players wear the mask look.
    bool needHideIdentity() const { return curFuben_ == kHiddenIdentityFuben; }
    static bool needHideIdentityByFBID(int fbId) { return fbId == kHiddenIdentityFuben; }

    // The current scene's safe areas: the ranges (corners top-left,
    // top-right, bottom-right, bottom-left as tile x, y pairs) of its areas
    // with a type-50 attribute whose first value is 0.
    void updateSafeArea();
    const std::vector<std::array<int, 8>>& getSafeArea() const { return safeAreas_; }
    // Whether the entity's tile lies in a safe area, edges included; false
    // without safe areas or without a position.
    bool isInSafeArea(const Entity& entity) const;
    bool isTileInSafeArea(TilePos tile) const;

    // The dungeon hooks of an entry: entering one, and leaving `fubenId` for
    // a world scene.
    void enterFuben(int fubenId);
    void quiteFuben(int fubenId);

    // ---- map objects, jump points and the world-map teleport ----
    // (SceneManagerObjects.cpp)

    // Every object of every object layer of the current map: layer by layer
    // in the group's order, objects in their layer's order. Empty without a
    // map. The objects belong to the map: keep none across a scene entry.
    std::vector<XSceneObject*> getMapObjects() const;
    // The first object named "object_" + name, or none.
    XSceneObject* getSceneEffectByName(std::string_view effectName) const;

    // The jump points of the current map by id, parsed from the objects of
    // type above 0 at the first request after an entry and then served from
    // the cache (a map without jump points is parsed again next time).
    const JumpPointTable& getMapJumpPoints();
    void setCurrSceneJumpPoints(JumpPointTable info) { jumpPointCache_ = std::move(info); }
    // Reads a jump point's data text (see JumpPointData); none, with the log
    // line "跳跃点数据格式错误---<text>", when it cannot be one.
    static std::optional<JumpPointData> parseJumpPointData(std::string_view text);

    // The jump point whose centre lies less than 7 tiles from the tile of the
    // map point on both axes (the first in id order), or none.
    static constexpr float kNearJumpPointTiles = 7.0f;
    std::optional<JumpPointArgs> getJumpPointArgs(float mapX, float mapY);
    // The native route over the current map's jump points between two map
    // points: tile pairs, one per jump point to take; none without a map or
    // a route.
    std::optional<std::vector<int>> findPathByJumpPoint(float fromX, float fromY, float toX, float toY) const;
    // Every map object updates its visibility.
    void updateSceneObjects();

    // The portal names: every 0.5 s each plain object (type 0 or less) of the
    // current map with a second data text shows it in its child label "tran"
    // ("font0.ttf", 20, at (0, 115), z 10), made when missing. Started once
    // by init, stopped by fini.
    static constexpr float kPortalNameInterval = 0.5f;
    static constexpr const char* kPortalNameChild = "tran";
    void showEffectName();
    bool arePortalNamesStarted() const;
    // One pass of the portal-name timer.
    void updatePortalNames();

    // The world-map teleport to a scene, refused (a toast, nothing else
    // changes) in a sect scene, below the scene's level, in a dungeon or in
    // combat, in that order. Otherwise the hero stops walking, auto fight
    // ends, its commands and waiting actions are dropped and the teleport
    // step waits for its next idle turn: every action of the hero, its pet
    // and its child stops (the companions lose control), the teleport show
    // runs and at its top (1, 13) asks for the scene's first area centre.
    void teleportToScene(int toSceneID, int type = 1);
    // The teleport step itself (run by the hero's idle turn).
    void doTeleportStep(int toSceneID, int type);

    // The teleport of `source` that starts the shortest chain of teleports to
    // `target` (depth first, scenes already on the path skipped, the first
    // on a tie) and the number of teleports in that chain; none when no chain
    // leads there. `expect_list` holds the scenes on the current path.
    struct TeleportRoute {
        SceneTeleport teleport;
        int distance = 0;
    };
    static std::optional<TeleportRoute> calculate_to_target_map_teleport(const SceneTable& source,
                                                                         const SceneTable& target,
                                                                         std::vector<int>* expect_list = nullptr);
    // The tile of the first teleport on the way from one scene to another.
    static std::optional<TilePos> get_nearest_position(int curr_scene_id, int target_scene_id);

private:
    SceneManager() = default;

    float mapHeight() const;
    void registerTerrainTouch();
    void listenEnterSceneFinish();
    void loadSharedSheets();
    void freeSceneMemory();

    std::shared_ptr<XGameScene> game_;
    engine::Node* terrain_ = nullptr;
    XSceneLayer* entity_ = nullptr;
    engine::Node* roleEffect_ = nullptr;
    engine::Node* shadow_ = nullptr;
    std::shared_ptr<engine::Node> sceneEffect_;

    // The terrain layer object that holds the touch handling, and its
    // listener: the same layer object coming back after a return to the
    // login keeps its one listener.
    std::weak_ptr<engine::Node> touchLayer_;
    std::weak_ptr<engine::EventListener> touchListener_;
    EventListenerHandle finishListener_;

    int curFuben_ = 0;
    int curScene_ = 0;
    bool isFirst_ = true;
    bool tileShown_ = false;
    bool teleportScene_ = false;
    engine::Vec2 touchStart_{};
    std::vector<std::pair<std::string, MapEventListener>> mapListeners_;
    std::vector<std::array<int, 8>> safeAreas_;
    JumpPointTable jumpPointCache_;
    Timer portalNameTimer_;
    Callback startGameCB_;
};
