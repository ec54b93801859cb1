#include "gamecore/systems/login/model/RoleModel.h"

#include "common/Log.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"

RoleModel& RoleModel::instance() {
    static RoleModel model;
    return model;
}

void RoleModel::backToSelectServer(bool noNotice) {
    NetManager::instance().disconnect();
    Log::print("RoleModel.backToSelectServer", noNotice ? "without notice" : "with notice");
}

void RoleModel::didLoginSuccess() {
    PacketDispatcher::send_protocol(255, 4);
}

void RoleModel::showNotice(const std::string& text) {
    notices_.push_back(text);
}
