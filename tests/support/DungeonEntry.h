// Entering a dungeon or a world scene as the server moves the hero: the
// scene entry (0, 13) through the dispatcher to the scene model's handler,
// which clears the old scene's entities (the hero stays), loads the scene's
// map (a test on a map of its own shows it again after the entry) and sets
// the current dungeon. The hero enters where it stands.
#pragma once

#include <cmath>
#include <optional>

#include "common/utils/Value.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneManager.h"
#include "native/scene/MapData.h"
#include "tests/support/SceneMaps.h"

namespace testsupport {

// The map point the hero stands on (its layer position on the shown map),
// (0, 0) without a hero.
inline engine::Vec2 heroMapPoint() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return {0, 0};
    const auto pos = hero->getPos();
    if (!pos) return {hero->getMapX(), hero->getMapY()};
    return SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
}

// The server's (0, 13): dungeon `fubenId` (0: a world scene) of scene
// `sceneId` (the current scene when none), at the hero's map point. The
// scene model's handlers are registered first when nothing handles the
// entry yet.
inline void enterScene(int fubenId, std::optional<int> sceneId = std::nullopt) {
    if (!PacketDispatcher::hasHandler(0, 13)) GameSceneModel::instance().InitGameSceneModel();
    const engine::Vec2 at = heroMapPoint();
    const int scene = sceneId.value_or(SceneManager::instance().get_cur_scene());
    PacketDispatcher::dispather(0, 13, ProtocolArgs({Value(fubenId), Value(scene), Value(static_cast<int>(std::lround(at.x))),
                                                     Value(static_cast<int>(std::lround(at.y))), Value(0)}));
}

// The entry on a map of the test's own: the entry loads the scene's map
// (none for the tests' scenes) before it places the hero; here the test's
// map is shown again and the hero stands at the same map point on it.
inline void enterSceneOn(const native::MapData& map, int fubenId, std::optional<int> sceneId = std::nullopt) {
    const engine::Vec2 at = heroMapPoint();
    enterScene(fubenId, sceneId);
    showMap(map);
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->resetPos(at.x, at.y, true);
}

// Back in the world scene when the hero is in a dungeon; nothing otherwise.
inline void leaveDungeon() {
    if (SceneManager::instance().isFuben()) enterScene(0);
}

// The server's (0, 13) for world scene `sceneId` (no dungeon).
inline void enterWorldScene(int sceneId) {
    enterScene(0, sceneId);
}

// Back where a client stands before its first entry (no dungeon, no scene),
// through an entry; nothing when it is there already.
inline void leaveToNoScene() {
    const auto& scene = SceneManager::instance();
    if (scene.isFuben() || scene.get_cur_scene() != 0) enterScene(0, 0);
}

}  // namespace testsupport
