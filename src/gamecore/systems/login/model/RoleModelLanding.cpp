// The role model, part 2: from the chosen server to the game scene state:
// the login-server request, the socket connect with its retries, entering
// with a role and the roads back.
#include <fmt/format.h>

#include <utility>

#include "common/Log.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "config/Config.h"
#include "config/ServerParms.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/lang/Strings.h"
#include "gamecore/model/GameFlow.h"
#include "gamecore/net/HttpRequest.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/model/HttpAutoReconnect.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/LoginQuery.h"
#include "gamecore/systems/login/model/LoginStrings.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/model/RoleModelShared.h"
#include "native/config/CCAppConfig.h"
#include "native/json/JsonFull.h"
#include "native/secure/Wipe.h"
#include "native/storage/Preferences.h"
#include "native/text/Percent.h"

using namespace rolemodel;
using loginquery::Query;

namespace {

constexpr const char* kLoggingIn = "正在登录";
constexpr const char* kMainSheet = "ui/main/0.plist";
constexpr const char* kMainTexture = "ui/main/0.png";
// Left open on purpose: connectAttempt appends the connect result and the closing bracket, so a
// result of 3 ends the text in "[3]".
constexpr const char* kWeakNetwork = "当前网络信号差，请检查网络然后重试[";
constexpr const char* kOutdatedClient = "您的客户端版本不是最新的，请重启游戏更新！";

native::CCAppConfig& appConfig() {
    return native::CCAppConfig::sharedAppConfig();
}

// A level of the login-server reply replaces the field when it is a whole
// number (a text holding one counts); anything else leaves it.
void takeLevel(const native::Json& reply, const char* key, int& field) {
    const auto value = loginquery::number(reply, key);
    // The range check comes before the cast, so the value fits an int. 30 replaces the field,
    // while -1 or 1000001 leaves the level already held.
    if (value && *value >= 0 && *value <= 1000000) field = static_cast<int>(*value);
}

// The account's game-master mark: any value but 0 (and the JSON false) marks one.
void takeGameMaster(const native::Json& reply, int& field) {
    if (!loginquery::has(reply, "is_gm")) return;
    const native::Json& v = reply.at("is_gm");
    if (v.is_boolean()) {
        if (v.get<bool>()) field = 1;
        return;
    }
    const auto number = loginquery::number(reply, "is_gm");
    if (number) {
        // A number sets the field either way: 0 clears an earlier mark, while 1 or 5 both give 1.
        // A present value that is neither boolean nor number falls through to the last line and
        // marks the account.
        field = *number == 0 ? 0 : 1;
        return;
    }
    field = 1;
}

}  // namespace

// ---- landing ------------------------------------------------------------------------

void RoleModel::landToGameServer(const ServerPtr& entry) {
    if (!entry) {
        Log::logError("RoleModel.landToGameServer: no server entry");
        return;
    }
    // With isInner set in the login parameters the state check is skipped, so even an entry whose
    // state blocks entering goes on to the request.
    if (!state_.loginParam.isInner && blocksEntering(entry->state)) {
        Popup::create(kOpeningAdvice);
        return;
    }
    state_.loginInfo.serverID = entry->serverID;
    state_.loginInfo.serverName = native::percentDecode(entry->servername);
    saveCurrentServerData(entry);
    // The name of the account login goes first; the "account" of the last list reply stands in
    // when that is empty. The handler captures this copy, so the socket login uses the same
    // account as the request even if the login record changes meanwhile.
    const std::string account = state_.loginInfo.userName.empty() ? user_name_acount : state_.loginInfo.userName;

    const std::string address = Config::instance().getLoginUrl();
    std::string localVersion = native::Preferences::shared().getStringForKey(kLocalVersionKey, "0.00.00");
    // The default passed above covers a missing key; this covers a key stored with an empty text,
    // so game_num is not sent empty.
    if (localVersion.empty()) localVersion = "0.00.00";
    Query query;
    query.add("account", account)
        .add("pw", LoginModel::defaultAccountPassword())
        .add("serverid", entry->serverID)
        .add("plat_id", platId())
        .add("ditch_id", ditchId())
        .add("game_num", localVersion);

    // Fires after 10 s without a reply. It stops itself because the timer would otherwise repeat,
    // frees the flags that the login window's start button tests, and sets hasCallback so that
    // onLandingReply drops the reply if it still comes.
    landingTimer_.start(kRequestRepeat, [](float) {
        auto& model = RoleModel::instance();
        model.isRefreshing = false;
        model.serverCallback = true;
        model.landingTimer_.stop();
        model.state_.hasCallback = true;
        model.showNotice(loginFailText("TRY"));
        LoadingOverlay::hideLoadingBar();
    });
    // Captured by value, so the handler carries the generation of this request; onLandingReply
    // compares it with the one current when the reply arrives.
    const std::uint64_t generation = generation_;
    HttpRequest::Callback handler = [generation, entry, account](int code, const std::string& body) {
        RoleModel::instance().onLandingReply(generation, code, body, entry, account);
    };
    HttpRequest::create(address, query.text(), handler)->send();
    LoginModel::instance().saveGameDot("dot_req_enter");
    LoadingOverlay::showLoadingBar(kLoggingIn);
    // The retry gets the same address, query and handler, so a repeated request also ends in
    // onLandingReply with this generation. The handler is moved only here, after the first send
    // has used it; moving it earlier would hand that send an emptied function.
    setupHttpAutoReconnect(address, query.text(), std::move(handler));

    auto& frames = engine::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(kMainSheet)) frames.addSpriteFramesWithFile(kMainSheet, kMainTexture);
}

// Takes the reply through its gates in order: generation, late mark, transport code, JSON object,
// status. Only status 1 leads to the socket connect. On that path the loading bar stays up, to be
// hidden by enterGameScene or by a retry set that runs out.
void RoleModel::onLandingReply(std::uint64_t generation, int code, const std::string& body, const ServerPtr& entry,
                               const std::string& account) {
    // Tested before the timer is stopped, so a reply from an older generation cannot stop the
    // timer of a newer landing.
    if (generation != generation_) return;
    landingTimer_.stop();
    if (state_.hasCallback) {
        // The mark is used up by the one reply it drops, so the next reply is handled normally.
        state_.hasCallback = false;
        return;
    }
    // The body is parsed only for code 0. A transport failure and an unreadable body both leave
    // reply empty and share the branch below; only the second is logged.
    const auto reply = code == 0 ? native::parseJson(body) : std::nullopt;
    if (!reply || !reply->is_object()) {
        if (code == 0) Log::logError("RoleModel: the login-server reply is not a JSON object");
        showNotice(loginFailText(std::to_string(code)));
        LoadingOverlay::hideLoadingBar();
        return;
    }

    if (isOneNumber(*reply, "status")) {
        LoginModel::instance().saveGameDot("dot_req_enter_suc");
        auto& parms = ServerParms::instance();
        takeGameMaster(*reply, parms.is_gm);
        takeLevel(*reply, "chat_level", parms.chat_secret_level);
        takeLevel(*reply, "world_chat_level", parms.chat_world_level);
        takeLevel(*reply, "team_chat_level", parms.chat_team_level);
        takeLevel(*reply, "guild_chat_level", parms.chat_guild_level);
        takeLevel(*reply, "vip_level_by_chat", parms.vip_level_by_chat);
        takeLevel(*reply, "vip_world_chat_level", parms.vip_world_chat_level);
        takeLevel(*reply, "vip_guild_chat_level", parms.vip_guild_chat_level);
        takeLevel(*reply, "vip_team_chat_level", parms.vip_team_chat_level);
        takeLevel(*reply, "vip_chat_level", parms.vip_chat_level);

        ConnectArgs args;
        args.account = account;
        args.key = loginquery::text(*reply, "pw").value_or("");
        args.address = state_.loginParam.address;
        const auto listedPort = loginquery::intNumber(state_.loginParam.port);
        // The port from the login parameters wins. If it is no number and the entry lists "9001",
        // args.port is 9001; if neither is a number it is 0.
        args.port = listedPort ? *listedPort : loginquery::intNumber(entry->port).value_or(0);
        // Runs before the connect below, so the message catalogue and the role handlers are in
        // place when the game server starts to answer. The mark keeps a second landing from
        // registering them again.
        if (!state_.hasRequired) {
            state_.hasRequired = true;
            loadAllProtocols();
            initSelectRoleCC();
        }
        args.serverId = loginquery::intNumber(entry->serverID).value_or(0);
        // Stays empty when the text is no number, unlike serverId, which falls back to 0; connect
        // is thus told that there is no real id.
        args.realServerId = loginquery::intNumber(entry->realServerID);
        if (kHonoursDeveloperOverrides) {
            const std::string uid = appConfig().getStringForKey("account_uid");
            if (!uid.empty()) {
                Log::logWarn(
                    "RoleModel: the developer overrides of the application configuration replace the "
                    "socket login");
                args.account = uid;
                // Wiped before the assignment, which alone could leave bytes of the reply's key in
                // memory.
                native::wipe(args.key);
                args.key = appConfig().getStringForKey("account_pwd");
                args.address = appConfig().getStringForKey("server_ip");
                args.serverId = loginquery::intNumber(appConfig().getStringForKey("server_before_id")).value_or(0);
                // Writes into the shared entry itself, so getCurrentServerData also shows the
                // replaced id afterwards.
                entry->realServerID = appConfig().getStringForKey("server_after_id");
                args.realServerId = loginquery::intNumber(entry->realServerID);
                args.port = loginquery::intNumber(appConfig().getStringForKey("server_port")).value_or(0);
            }
        }
        native::wipe(state_.connect.key);
        state_.connect = std::move(args);
        // A retry still waiting from an earlier landing would otherwise run connectAttempt with
        // the arguments just stored.
        connectRetry_.cancel();
        state_.connectSet = 0;
        const int result =
            NetManager::instance().connect(state_.connect.account, state_.connect.key, state_.connect.address,
                                           state_.connect.serverId, state_.connect.realServerId, state_.connect.port);
        LoginModel::instance().saveGameDot("dot_connect_login_ser");
        state_.lastConnectResult = result;
        if (result == 0) {
            // The key has done its work once connect returns 0. On failure it must stay, because
            // each connectAttempt reads it again from state_.connect.
            native::wipe(state_.connect.key);
        } else {
            connectWithRetries();
        }
    } else if (loginquery::number(*reply, "status") == 9) {
        Popup::create(kOutdatedClient);
        LoadingOverlay::hideLoadingBar();
    } else {
        showNotice(loginFailText(statusText(*reply)));
        LoadingOverlay::hideLoadingBar();
    }
    // Reached for any status once a JSON object has come. The early return above skips it, so
    // after a failed request the retry set up by landToGameServer is left as it was.
    setupHttpAutoReconnect();
}

// ---- connect retries -------------------------------------------------------------------

void RoleModel::connectWithRetries() {
    // The direct connect of onLandingReply is not counted here. With it, one landing makes at most
    // 1 + 5 + 5 = 11 attempts, the last five only after the player confirms the popup.
    state_.connectSet = 1;
    state_.attemptsLeft = kConnectAttemptsPerSet;
    connectRetry_.start(kConnectRetryDelay, [](float) { RoleModel::instance().connectAttempt(); });
}

void RoleModel::connectAttempt() {
    // Counted down before connecting, so the test below sees what is left after this attempt: five
    // attempts leave 4, 3, 2, 1 and 0, and 0 ends the set.
    --state_.attemptsLeft;
    const int result =
        NetManager::instance().connect(state_.connect.account, state_.connect.key, state_.connect.address,
                                       state_.connect.serverId, state_.connect.realServerId, state_.connect.port);
    state_.lastConnectResult = result;
    if (result == 0) {
        endConnectRetries();
        return;
    }
    if (state_.attemptsLeft > 0) {
        // connectRetry_ fires once, so each failed attempt has to arm the next one.
        connectRetry_.start(kConnectRetryDelay, [](float) { RoleModel::instance().connectAttempt(); });
        return;
    }
    const std::string text = kWeakNetwork + std::to_string(result) + "]";
    LoadingOverlay::hideLoadingBar();
    // While the popup waits no retry is armed, but connectSet, the arguments and the key are kept
    // for the second set.
    if (state_.connectSet == 1) {
        const std::uint64_t generation = generation_;
        Popup::create(text, [generation] {
            auto& model = RoleModel::instance();
            // The popup may be confirmed after the model has moved to another generation; its
            // arguments then no longer belong to this login.
            if (generation != model.generation_) return;
            LoadingOverlay::showLoadingBar(kLoggingIn);
            // Marks the second set, so that when it runs out connectAttempt shows the notice and
            // ends instead of offering the popup again.
            model.state_.connectSet = 2;
            model.state_.attemptsLeft = kConnectAttemptsPerSet;
            model.connectRetry_.start(kConnectRetryDelay, [](float) { RoleModel::instance().connectAttempt(); });
        });
        return;
    }
    showNotice(text);
    endConnectRetries();
}

// The common end of the retries, on success, on giving up and on the way back to the server
// choice. Account, address and lastConnectResult stay; without the key, connecting again takes a
// new landing.
void RoleModel::endConnectRetries() {
    connectRetry_.cancel();
    state_.connectSet = 0;
    state_.attemptsLeft = 0;
    native::wipe(state_.connect.key);
}

// ---- after the socket login ---------------------------------------------------------------

void RoleModel::didLoginSuccess() {
    reqRoleList();
}

void RoleModel::enterGameScene(std::int32_t roleId, int resultCode, std::optional<std::string> roleName) {
    if (resultCode == 0) {
        // Only a caller that passes a role name triggers this report; entering without one skips
        // it.
        if (roleName) LoginModel::instance().YR_createroleDot(roleId, *roleName);
        LoadingOverlay::hideLoadingBar();
        openWindow(LoadingWin::kWindowName);
        LoadingWin::setEnterSuccState(false);
        // The enter request is handed to the loading window rather than sent here. The success
        // state is set to false first, and didEnterGameSceneSuccess turns it to true when the
        // server accepts.
        LoadingWin::setFirstCallFunc([roleId] { RoleModel::instance().requestEnterGame(roleId); });
        return;
    }
    // Maps the codes 244 to 255 onto -12 to -1. 255 gives -1 and the text at STR_ID_SQL_ERROR, 244
    // gives -12 and the text 11 places further. Other non-zero codes show nothing.
    const int signedCode = resultCode - 256;
    if (signedCode >= -12 && signedCode <= -1) {
        showNotice(STRING(STR_ID_SQL_ERROR + (-signedCode) - 1).value_or(""));
    }
}

void RoleModel::didEnterGameSceneSuccess() {
    auto& ui = UIManager::instance();
    ui.hide_window(winnames::serverWin, true);
    ui.hide_window(winnames::loginWin, true);
    ui.hide_window(winnames::createRole, true);
    LoadingWin::setEnterSuccState(true);
    if (auto* flow = GameFlow::port.get()) flow->enterSceneState();
}

void RoleModel::backToSelectServer(bool noNotice) {
    NetManager::instance().disconnect();
    // Ends any waiting retry before the list is requested again, so that it cannot reopen the
    // socket just closed.
    endConnectRetries();
    const std::string userName = state_.loginInfo.userName;
    // Copies are passed because sendNameAndPw stores the name and password it receives in the
    // model; the password copy is wiped after the call.
    std::string password = state_.password;
    sendNameAndPw(userName, password, false, false, noNotice);
    native::wipe(password);
}

void RoleModel::returnLoginWin() {
    // The quit notice, then the socket closed.
    MiscCC::instance().send_quit_server();
    std::string userName = native::Preferences::shared().getStringForKey(kUserNameKey);
    if (userName.empty()) userName = user_name_acount;
    openWindow(winnames::loginWin);
    if (!userName.empty()) {
        sendNameAndPw(userName, LoginModel::defaultAccountPassword(), false, true);
    } else {
        // With no saved name and no account from a list reply there is nothing to log in with, so
        // the enter window opens as well and no request is sent.
        openWindow(winnames::enterWin);
    }
}
