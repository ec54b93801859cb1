#include "gamecore/systems/login/model/RoleModel.h"

#include <algorithm>

#include "common/Log.h"
#include "gamecore/lang/Strings.h"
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

namespace {

void wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

}  // namespace

void RoleModel::sendNameAndPw(const std::string& name, const std::string& password, bool passwordChanged,
                              bool showNewServerList, bool noNotice) {
    if (name.empty()) {
        showNotice(STRING(422).value_or(""));
        return;
    }
    ++loginStarts_;
    account_ = name;
    wipe(password_);
    password_ = password;
    passwordChanged_ = passwordChanged;
    showNewServerList_ = showNewServerList;
    Log::print("RoleModel.sendNameAndPw: account login of", name, noNotice ? "without notice" : "");
}

void RoleModel::resetForTests() {
    notices_.clear();
    serverCallback = nullptr;
    loginStarts_ = 0;
    account_.clear();
    wipe(password_);
    passwordChanged_ = showNewServerList_ = false;
}
