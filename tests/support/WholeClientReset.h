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
#include "gamecore/net/HttpRequest.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/loading/FeatureModules.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/CreateRole.h"
#include "native/net/ClientSocketProxy.h"
#include "outside/UpdateManager.h"

namespace testsupport {

inline void resetWholeClient() {
    // The scene state's keyboard listeners belong to the director of their run.
    SceneState::instance().resetForTests();
    application::resetForTests();
    gameStateManager::instance().resetForTests();
    initialState::instance().resetForTests();
    UIManager::instance().resetForTests();
    UpdateManager::instance().resetForTests();
    HttpRequest::resetForTests();
    RoleModel::instance().resetForTests();
    LoginModel::instance().resetForTests();
    native::ClientSocketProxy::resetForTests();
    NetManager::instance().resetForTests();
    PacketDispatcher::resetForTests();
    PacketRegister::resetForTests();
    unloadAllProtocolsForTests();
    LoadingWin::resetForTests();
    FeatureModules::resetForTests();
    GameSceneModel::instance().fini();
    EntityManager::instance().fini(false);
    Popup::destroyAll();
    LoadingOverlay::resetForTests();
    ChatModel::instance().clearTipsForTests();
    CreateRole::setSexDraw({});
    resourceHelper::resetForTests();
    engineHelper::resetForTests();
    engineglobal::resetForTests();
    engine::LayoutLoader::instance().purgeCache();
    ServerParms::resetForTests();
}

}  // namespace testsupport
