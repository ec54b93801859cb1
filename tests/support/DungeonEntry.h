// Entering a dungeon or a world scene as the server moves the hero: the
// scene entry (0, 13) through the dispatcher to the scene model's handler,
// which clears the old scene's entities (the hero stays), loads the scene's
// map (a test on a map of its own shows it again after the entry) and sets
// the current dungeon. The hero enters where it stands.
#pragma once

#include <optional>

#include "common/utils/Value.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneManager.h"

namespace testsupport {

// The server's (0, 13): dungeon `fubenId` (0: a world scene) of scene
// `sceneId` (the current scene when none). The scene model's handlers are
// registered first when nothing handles the entry yet.
inline void enterScene(int fubenId, std::optional<int> sceneId = std::nullopt) {
    if (!PacketDispatcher::hasHandler(0, 13)) GameSceneModel::instance().InitGameSceneModel();
    int x = 0;
    int y = 0;
    if (auto hero = EntityManager::instance().get_player_avatar()) {
        x = static_cast<int>(hero->getMapX());
        y = static_cast<int>(hero->getMapY());
    }
    const int scene = sceneId.value_or(SceneManager::instance().get_cur_scene());
    PacketDispatcher::dispather(0, 13, ProtocolArgs({Value(fubenId), Value(scene), Value(x), Value(y), Value(0)}));
}

// Back in the world scene when the hero is in a dungeon; nothing otherwise.
inline void leaveDungeon() {
    if (SceneManager::instance().isFuben()) enterScene(0);
}

}  // namespace testsupport
