// The scene model's registration: which server messages reach it.
#include "gamecore/model/GameModel.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"
#include "gamecore/scene/GameSceneModel.h"

void GameSceneModel::InitGameSceneModel() {
    registerArrivals("GameSceneModel", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    PacketDispatcher::register_protocol_callback(0, 10,
                                                 [](const ProtocolArgs& a) { instance().checkOnlineResponse(a); });
    registerArrivals("GameSceneModel", 0, {12});
    PacketDispatcher::register_protocol_callback(0, 13, [](const ProtocolArgs& a) { instance().enterScene(a); });
    registerArrivals("GameSceneModel", 0,
                     {14, 15, 18, 19, 20, 22, 23, 28, 29, 32, 33, 35, 37, 39, 40, 44, 52, 54, 55, 56, 57, 58, 59, 63});
    PacketDispatcher::register_protocol_callback(0, 64, [](const ProtocolArgs& a) { instance().reloginEvent(a); });
    registerArrivals("GameSceneModel", 9, {4});
}

void GameSceneModel::checkOnlineResponse(const ProtocolArgs& args) {
    GameModel::instance().setServerTime(static_cast<double>(args.asInt64(0)));
    WholeModel::instance().result_check_delay();
}

void GameSceneModel::reloginEvent(const ProtocolArgs&) {
    NetManager::loginOut();
}
