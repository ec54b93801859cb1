// Entering a scene, (0, 13): clears the old scene's entities, loads the new
// map through the scene manager, places the hero and adjusts the HUD and the
// feature windows for a world scene or a dungeon.
#include <exception>
#include <optional>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Jianqiao.h"
#include "gamecore/entity/companion/Lingqi.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneDropModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/SceneSteps.h"

void GameSceneModel::enterScene(const ProtocolArgs& args) {
    const int fubenId = args.asInt(0);
    const int sceneId = args.asInt(1);
    const int x = args.asInt(2);
    const int y = args.asInt(3);
    const int enterType = args.asInt(4);

    try {
        EntityManager::instance().removeEntityExceptHero();
    } catch (const std::exception& e) {
        Log::logError("GameSceneModel.enterScene: clearing the old scene failed:", e.what());
    }
    // The old scene's drops went with its entities; none of them is picked.
    SceneDropModel::instance().destoryAll();

    auto& scene = SceneManager::instance();
    if (scene.isTeleportScene() && fubenId == 0) {
        // A world-map teleport: the hero's teleport show goes on and lands
        // the hero itself; no loading window.
        doEnterScene(fubenId, sceneId, x, y, enterType, true);
        scene.setTeleportScene(false);
        return;
    }
    if (NetManager::instance().getReconnectState()) {
        if (auto* steps = SceneSteps::port.get()) steps->showLoadingWindow();
    }
    doEnterScene(fubenId, sceneId, x, y, enterType, false);
}

void GameSceneModel::doEnterScene(int fubenId, int sceneId, int x, int y, int enterType, bool keepActions) {
    auto* steps = SceneSteps::port.get();
    auto& scene = SceneManager::instance();
    auto& net = NetManager::instance();
    scene.enter_scene(fubenId, sceneId, static_cast<float>(x), static_cast<float>(y), enterType);
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneBegin);

    auto hero = EntityManager::instance().get_player_avatar();
    if (hero) {
        hero->resetPos(static_cast<float>(x), static_cast<float>(y), keepActions);
        hero->resetModel();
        if (!keepActions) hero->setCanControl(true);
        // The treasure, spirit vessel and sheath start beside the hero in the new scene.
        if (const auto& fabao = hero->getFabaoModel()) fabao->teleportToMaster();
        if (const auto& lingqi = hero->getLingqiModel()) lingqi->teleportToMaster();
        if (const auto& jianqiao = hero->getJianqiaoModel()) jianqiao->teleportToMaster();
    }

    if (steps) steps->entering();

    if (fubenId != 0) {
        // During a reconnection the open windows stay open.
        if (net.getReconnectState() && steps) steps->closeWindowsButLoading();
        if (auto* hud = HeroHud::port.get()) hud->showSkillPanel();
    } else {
        if (hero) hero->setFubenStage(std::nullopt);
        if (steps) steps->worldEntered(hero ? std::optional<int>(hero->getLevel().value_or(0)) : std::nullopt);
    }

    net.setReconnectState(true);
}
