// The role model, part 3: the role messages of system 255.
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/WindowNames.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/LoginViews.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/model/RoleModelShared.h"
#include "native/net/NetPacket.h"
#include "native/system/SystemHelpers.h"
#include "outside/UpdateManager.h"

using namespace rolemodel;

namespace {

constexpr int kNameTaken = 250;
constexpr const char* kServerFull = "感谢您对我们的支持，服务器已满！";
constexpr const char* kCreationClosed = "创角功能已关闭！详情请咨询客服人员或随时留意官网信息！";
constexpr const char* kEnterFailed = "进入游戏失败，请检查网络然后重试";

}  // namespace

// The handlers capture nothing and look the model up on each message. Replies 2, 4 and 5 steer the
// login flow, while 3, 6, 7 and 8 only leave a log line.
void RoleModel::initSelectRoleCC() {
    PacketDispatcher::register_protocol_callback(
        255, 2, [](const ProtocolArgs& a) { RoleModel::instance().onCreateResult(a); });
    PacketDispatcher::register_protocol_callback(255, 3, [](const ProtocolArgs& a) {
        // Deleting a role: nothing in the client asks for it.
        Log::print("RoleModel: role", a.asInt(0), "delete result", a.asInt(1));
    });
    PacketDispatcher::register_protocol_callback(255, 4,
                                                 [](const ProtocolArgs& a) { RoleModel::instance().onRoleList(a); });
    PacketDispatcher::register_protocol_callback(255, 5,
                                                 [](const ProtocolArgs& a) { RoleModel::instance().onEnterResult(a); });
    PacketDispatcher::register_protocol_callback(255, 6, [](const ProtocolArgs& a) {
        // A random name: only the role creation window asks, and it reads its own.
        Log::print("RoleModel: random name result", a.asInt(0));
    });
    PacketDispatcher::register_protocol_callback(255, 7, [](const ProtocolArgs& a) {
        Log::print("RoleModel: least-chosen job result", a.asInt(0), "job", a.asInt(1));
    });
    PacketDispatcher::register_protocol_callback(
        255, 8, [](const ProtocolArgs& a) { Log::print("RoleModel: camp result", a.asInt(0), "camp", a.asInt(1)); });
}

void RoleModel::reqRoleList() {
    requestRoleList();
}

void RoleModel::requestRoleList() {
    PacketDispatcher::send_protocol(255, 4);
}

// Keeps the name before sending, because onCreateResult reads only a role id and a result from the
// reply; createRoleSuccess later passes this stored name to enterGameScene.
void RoleModel::applyCreateOneRole(const std::string& name, int sex, int job, int icon, int camp) {
    state_.createRoleInfo = name;
    requestCreateRole(name, sex, job, icon, camp);
    LoginModel::instance().saveGameDot("dot_req_create");
}

void RoleModel::requestCreateRole(const std::string& name, int sex, int job, int icon, int camp) {
    PacketDispatcher::send_protocol(255, 2, {name, sex, job, icon, camp, kPlatformTag});
}

// Only the role id and the platform tag are sent; the tile sizes and the platform argument have no
// effect. onEnterResult takes the answer.
void RoleModel::requestEnterGame(std::int32_t roleId, int /*tileWidth*/, int /*tileHeight*/,
                                 const std::string& /*platform*/) {
    enteringRoleId_ = roleId;
    PacketDispatcher::send_protocol(255, 5, {roleId, kPlatformTag});
}

void RoleModel::openRoleWin(const std::vector<int>& defaultRole, int job, int camp) {
    auto window = openWindow(winnames::createRole);
    // The cast yields null for an empty pointer as well as for a window without the CreateRoleView
    // interface, and init is then skipped.
    if (auto* view = dynamic_cast<CreateRoleView*>(window.get())) view->init(defaultRole, job, camp);
    LoginModel::instance().saveGameDot("dot_enter_create_win");
}

void RoleModel::onRoleList(const ProtocolArgs& args) {
    native::NetPacket& packet = args.pack();
    // Everything is read first: a short message changes nothing.
    packet.readInt();  // the account id
    const int count = packet.readChar();
    // The count doubles as an error code: -2 shows the server-full text, another negative such as
    // -1 shows 查询角色列表失败[-1]. The return comes before setRoleList and setDefaultRole.
    if (count < 0) {
        LoadingOverlay::hideLoadingBar();
        backToSelectServer(true);
        Popup::create(count == -2 ? std::string(kServerFull) : "查询角色列表失败[" + std::to_string(count) + "]");
        return;
    }
    std::vector<RoleRecord> roles;
    roles.reserve(static_cast<std::size_t>(count));
    // Fields are read by position, so the order and width of the reads must match the sender: one
    // wrong read shifts the following records and the three values after the loop.
    for (int i = 0; i < count; ++i) {
        RoleRecord role;
        role.id = packet.readInt();
        role.name = packet.readString();
        role.icon = packet.readByte();
        role.sex = packet.readByte();
        role.level = packet.readByte();
        role.job = packet.readByte();
        role.camp = packet.readByte();
        roles.push_back(std::move(role));
    }
    const int defaultRole = packet.readByte();
    const int leastJob = packet.readByte();
    const int camps = packet.readWord();

    setRoleList(std::move(roles));
    setDefaultRole({defaultRole, leastJob, camps});
    native::SystemHelpers::setEnableIMELayout(true);
    if (count == 0) {
        LoadingOverlay::hideLoadingBar();
        // An account without roles gets the creation window only while creation is open; otherwise
        // it goes back with a notice.
        if (UpdateManager::instance().close_create_role) {
            backToSelectServer(true);
            Popup::create(kCreationClosed);
        } else {
            openRoleWin(state_.defaultRole, leastJob, camps);
        }
        return;
    }
    // count is at least 1 here, so there is a front role. The first one in the server's order
    // enters directly, without a choice.
    enterGameScene(state_.roleList.front().id, 0);
}

// Result 0 enters the game. A failure only shows a tip: 250 has its own text, while 3, for
// example, gives 创建失败[3].
void RoleModel::onCreateResult(const ProtocolArgs& args) {
    const std::int32_t roleId = static_cast<std::int32_t>(args.asInt64(0));
    const int result = args.asInt(1);
    if (result == 0) {
        createRoleSuccess(roleId, result);
    } else if (result == kNameTaken) {
        showTip("少仙真有文采，可惜该名已被占用");
    } else {
        showTip("创建失败[" + std::to_string(result) + "]");
    }
}

void RoleModel::createRoleSuccess(std::int32_t roleId, int /*result*/) {
    LoginModel::instance().saveGameDot("dot_create_suc");
    // Set before enterGameScene, so the flag is in place while the game is being entered. The path
    // for an existing role, from onRoleList, does not set it here.
    GameModel::instance().setFirstEnterGame(true);
    enterGameScene(roleId, 0, state_.createRoleInfo);
}

void RoleModel::onEnterResult(const ProtocolArgs& args) {
    // Non-zero results are all treated alike, and the popup text leaves the code out.
    if (args.asInt(0) == 0) {
        didEnterGameSceneSuccess();
        return;
    }
    LoadingWin::closeWin();
    backToSelectServer(true);
    Popup::create(kEnterFailed);
}
