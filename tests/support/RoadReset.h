// The road into the game back at its start, for the fixtures that sign in:
// no HTTP request waiting, no account or role record, no socket or network
// session, no message handler, no message catalogue loaded and no centre
// notice on screen or remembered.
#pragma once

#include "gamecore/net/HttpRequest.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/net/ClientSocketProxy.h"

namespace testsupport {

inline void resetTheRoadIn() {
    HttpRequest::dropAll();
    RoleModel::instance().reset();
    CenterNotice::clearAll();
    LoginModel::instance().reset();
    native::ClientSocketProxy::reset();
    NetManager::instance().reset();
    PacketDispatcher::reset();
    PacketRegister::reset();
    unloadAllProtocols();
}

}  // namespace testsupport
