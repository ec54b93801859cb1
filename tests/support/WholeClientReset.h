// What a run of the whole client starts from, with the models, windows,
// connections and caches of an earlier run in the same test process gone:
// for the fixtures that start the application as a player does.
#pragma once

#include "application/Application.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/UIManager.h"
#include "config/ServerParms.h"
#include "engine/layout/LayoutLoader.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/loading/FeatureModules.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/model_fini/ModelFini.h"
#include "gamecore/systems/systemopen/SystemOpenDialog.h"
#include "gamecore/systems/login/view/CreateRole.h"
#include "outside/UpdateManager.h"
#include "tests/support/RoadReset.h"

namespace testsupport {

inline void resetWholeClient() {
    // A run that ended in the scene leaves it as the client does: the
    // features' models forget what they held of that run (the HUD buttons
    // they added among them) once the windows and the entities are gone.
    const bool inScene = gameStateManager::instance().getStateId() == "SceneState";
    // The scene state's keyboard listeners belong to the director of their run.
    SceneState::instance().reset();
    application::stop();
    gameStateManager::instance().reset();
    initialState::instance().reset();
    UIManager::instance().reset();
    UpdateManager::instance().reset();
    resetTheRoadIn();
    LoadingWin::reset();
    FeatureModules::reset();
    GameSceneModel::instance().fini();
    EntityManager::instance().fini(false);
    if (inScene) ModelFini::allModelFini();
    Popup::destroyAll();
    SelfOpenQueue::clear();
    // A reveal laid out of an earlier run (its 0.5 s had not passed when that
    // run ended) would wait on that run's director for ever.
    SystemOpenDialog::clear();
    LoadingOverlay::reset();
    ChatModel::instance().reset();
    CreateRole::setSexDraw({});
    resourceHelper::reset();
    engineHelper::reset();
    engineglobal::reset();
    engine::LayoutLoader::instance().purgeCache();
    ServerParms::reset();
}

}  // namespace testsupport
