/*
 * Carries a login from the login server to the game server and reconnects a lost connection while
 * a hero exists. connect() stores the target and connectState; once the socket reports success,
 * onConnected sends the handshake for that state and raises its awaiting flag. on_pack_recv
 * accepts a handshake reply only while that flag is up and passes ordinary messages to
 * PacketDispatcher. Failures lead to a reconnect, to a popup back to the login screen or to the
 * server choice. The keys, addresses and flags that link these steps live in session_.
 */
#include "gamecore/net/NetManager.h"

#include <fmt/format.h>

#include <exception>
#include <limits>
#include <utility>

#include "common/Log.h"
#include "common/WorldQueries.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/LFuncToCFunc.h"
#include "common/ui/Dialogs.h"
#include "common/ui/LoadingOverlay.h"
#include "gamecore/lang/Strings.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/net/SessionSteps.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "native/config/CCAppConfig.h"
#include "native/secure/Wipe.h"
#include "native/storage/DataDir.h"
#include "native/storage/Preferences.h"

namespace {

// The connection popups: title, one button, the shared key.
constexpr const char* kPopupTitle = "提示";
constexpr const char* kPopupButton = "返回登录";
constexpr const char* kLostWithoutHeroText = "   \n\n\n{c=32373b}     您已断开网络连接，请返回登录";
constexpr const char* kReconnectFailedText = "   \n\n\n{c=32373b}            重连失败，请返回登录";
constexpr const char* kNetTroubleText = "   \n\n\n{c=32373b}            网络信号差，请检查网络！";
constexpr const char* kLoggedInElsewhereText = "   \n\n\n{c=32373b}         你的账号已在别的地方登录";
constexpr const char* kEnterGameFailedText = "进入游戏失败，请检查网络然后重试";
constexpr const char* kReconnectingText = "正在重连";

// The first entry of the refusal texts in LangGameString: entry + code, codes 0 to 8.
constexpr int kRefusalTextBase = 493;

// Functions installed from outside. They live apart from the manager's session, so the setters do
// not need an instance; reset() empties them, after which they have to be installed again.
struct StateHooks {
    std::function<void()> backToLogin;
    std::function<bool()> sceneState;
    std::function<void()> foregroundRefresh;
};

StateHooks& hooks() {
    static StateHooks h;
    return h;
}

std::string loginRefusalReason(int result) {
    switch (result) {
        case 1:
            return "您的密码有误";
        case 2:
            return "您的帐号有误";
        case 3:
            return "您已经在线";
        case 4:
            return "服务器繁忙";
        case 5:
            return "该服务器正在维护中，请您耐心等待。";
        case 6:
            return "会话服务器繁忙";
        case 7:
            return "您请求的服务器不存在";
        case 8:
            return "您的帐户已纳入防沉迷";
        default:
            return "未知";
    }
}

std::string loginRefusalText(int result) {
    // Code 5 gets a greeting in place of the failure wording. Code 1, by contrast, gives
    // "登录失败,原因：您的密码有误[1]", and a code outside 1 to 8 gives "未知" with its number.
    if (result == 5) return "亲爱的玩家：\n您好，" + loginRefusalReason(5) + "[5]";
    return fmt::format("登录失败,原因：{}[{}]", loginRefusalReason(result), result);
}

std::string platformText() {
    switch (engineHelper::getTargetPlatform()) {
        case TargetPlatform::Android:
            return "Android";
        case TargetPlatform::iPhone:
        case TargetPlatform::iPad:
            return "IOS";
        default:
            // Every desktop takes the Windows desktop's road.
            return "Win32";
    }
}

}  // namespace

NetManager& NetManager::instance() {
    static NetManager manager;
    return manager;
}

// ---- hooks ------------------------------------------------------------------

void NetManager::setBackToLoginHandler(std::function<void()> handler) {
    hooks().backToLogin = std::move(handler);
}

void NetManager::setSceneStateQuery(std::function<bool()> query) {
    hooks().sceneState = std::move(query);
}

void NetManager::setForegroundRefreshHandler(std::function<void()> handler) {
    hooks().foregroundRefresh = std::move(handler);
}

bool NetManager::inSceneState() {
    const auto& query = hooks().sceneState;
    // Without an installed query the answer is false, so a socket error then takes the
    // enterGameFailed road and no reconnect starts.
    return query && query();
}

bool NetManager::heroExists() {
    const auto* world = WorldQueries::port.get();
    return world && world->heroId().has_value();
}

void NetManager::leadToLoginState() {
    // Copied: the handler may replace itself while it runs.
    auto handler = hooks().backToLogin;
    if (handler) {
        handler();
    } else {
        Log::logWarn("NetManager: no game state machine to lead back to the login screen");
    }
}

// ---- connection -----------------------------------------------------------------

int NetManager::init() {
    const auto type = native::CCAppConfig::sharedAppConfig().getIntegerForKey("socket_type", 0);
    // When InitSocket fails the flag stays false, and the next connect() tries the initialisation
    // again.
    session_.initialised =
        native::ClientSocketProxy::InitSocket(static_cast<int>(type), kVersion, native::dataDir()) == 0;
    return 0;
}

int NetManager::connect(const std::string& name, const std::string& password, const std::string& address, int serverId,
                        std::optional<int> realServerId, int port, std::optional<int> state) {
    if (!session_.initialised) init();
    auto& socket = native::ClientSocketProxy::GetNetInstance();
    session_.socket = &socket;
    socket.setCallback(LFuncToCFunc::convert<void(int, native::NetPacket*, int, int, int)>(
        [](int code, native::NetPacket* packet, int sysId, int subId, int size) {
            NetManager::on_connect_success(code, packet, sysId, subId, size);
        }));
    // An open connection is kept as it is: none of the arguments is stored and no handshake
    // follows. A caller that wants a new handshake has to close the socket first, as
    // reconnectAttempt and the already-online retry do.
    if (socket.connected()) return 0;

    session_.account = name;
    // Those two callers pass session_.password itself. Without this test the wipe would erase the
    // very text that the next line is about to assign.
    if (&password != &session_.password) {
        native::wipe(session_.password);
        session_.password = password;
    }
    session_.address = address;
    session_.port = port;
    session_.serverId = serverId;
    // Falls back to the plain server id: serverId 7 without a real id stores 7 in both fields. A
    // missing state likewise means a fresh login at the login server.
    session_.realServerId = realServerId.value_or(serverId);
    session_.connectState = state.value_or(kLoginServer);
    session_.credentialsStored = true;

    Log::print("NetManager:connect account", session_.account, "address", session_.address, "port", session_.port,
               "server", session_.serverId, "real server", session_.realServerId, "state", session_.connectState);
    // A reconnect goes straight to the game server that the last accepted login named.
    // session_.address keeps the login server's address, which a later full login needs.
    if (session_.connectState == kReconnect) {
        socket.SetHost(session_.reconnectAddress, session_.reconnectPort);
    } else {
        socket.SetHost(session_.address, session_.port);
    }
    return socket.ConnectSrv();
}

void NetManager::disconnect() {
    closeSocket();
}

void NetManager::closeSocket() {
    // With the flags down, a handshake reply of the old connection that still arrives is dropped
    // by on_pack_recv and cannot be taken for an answer to the next attempt.
    session_.awaitingLoginReply = false;
    session_.awaitingStartReply = false;
    session_.awaitingReconnectResult = false;
    if (session_.socket != nullptr) session_.socket->Close();
}

void NetManager::dropPassword() {
    native::wipe(session_.password);
}

// Builds the common head of a message: the running series number as an int, then one byte each for
// system and sub id; the caller appends the body. The ids must fit a byte, since 256 would be
// written as 0. Returns null until a connection has been asked for, so callers test the result.
std::unique_ptr<native::NetPacket> NetManager::get_NetPacket(int sysId, int subId) {
    if (session_.socket == nullptr) return nullptr;
    // After 2147483647 the series goes on with 1, because adding to the largest signed value would
    // overflow, which is undefined behaviour.
    session_.series = session_.series == std::numeric_limits<std::int32_t>::max() ? 1 : session_.series + 1;
    auto packet = session_.socket->alloc();
    packet->writeInt(session_.series);
    packet->writeByte(static_cast<std::uint8_t>(sysId));
    packet->writeByte(static_cast<std::uint8_t>(subId));
    return packet;
}

void NetManager::send_packet(const native::NetPacket& packet) {
    if (session_.socket != nullptr) session_.socket->SendToSrv(packet);
}

// ---- the socket callback ----------------------------------------------------------

void NetManager::on_connect_success(int code, native::NetPacket* packet, int sysId, int subId, int size) {
    auto& net = instance();
    // Standard exceptions from the handlers stop here and are logged, so that they do not unwind
    // into the socket code that made the call.
    try {
        switch (code) {
            case native::eOnCommuSucc:
                net.onConnected();
                break;
            case native::eOnRecv:
                if (packet == nullptr) {
                    Log::logError("NetManager: a received message without its packet, system", sysId, "sub", subId);
                    break;
                }
                on_pack_recv(*packet, sysId, subId, size);
                break;
            case native::eOnSocketError:
                net.onSocketError();
                break;
            default:
                Log::logWarn("NetManager: unknown socket callback code", code);
                break;
        }
    } catch (const std::exception& e) {
        Log::logError("NetManager: socket callback", code, "failed:", e.what());
    }
}

void NetManager::onConnected() {
    // The socket reports only that it is connected; connectState tells which server is at the
    // other end and so which handshake is due. Each awaiting flag goes up only after its packet
    // was built and passed on, so a case that breaks off early waits for no reply.
    switch (session_.connectState) {
        case kLoginServer: {
            auto packet = get_NetPacket(1, 0);
            if (!packet) break;
            packet->writeString(session_.account);
            packet->writeString(session_.password);
            // The login server gets the real server id, while the (255, 10) message in startGame
            // carries the plain one. The two differ only when connect() was given both.
            packet->writeInt(session_.realServerId);
            send_packet(*packet);
            session_.awaitingLoginReply = true;
            if (auto* steps = SessionSteps::port.get()) steps->saveGameDot("dot_check_key");
            break;
        }
        case kGameServer: {
            auto packet = get_NetPacket(255, 1);
            if (!packet) break;
            packet->writeInt(session_.accountId);
            packet->writeString(session_.gameServerKey);
            send_packet(*packet);
            session_.awaitingStartReply = true;
            if (auto* steps = SessionSteps::port.get()) steps->saveGameDot("dot_check_aid");
            break;
        }
        case kReconnect: {
            const auto* world = WorldQueries::port.get();
            const auto heroId = world ? world->heroId() : std::nullopt;
            // The handshake identifies the player by hero id, so without a hero nothing is sent.
            if (!heroId) break;
            auto packet = get_NetPacket(255, 9);
            if (!packet) break;
            packet->writeInt(*heroId);
            packet->writeString(session_.reconnectKey);
            send_packet(*packet);
            session_.awaitingReconnectResult = true;
            break;
        }
        default:
            Log::logWarn("NetManager: connected in an unknown state", session_.connectState);
            break;
    }
}

void NetManager::onSocketError() {
    session_.awaitingLoginReply = false;
    session_.awaitingStartReply = false;
    session_.awaitingReconnectResult = false;
    if (inSceneState()) {
        if (heroExists()) {
            // Errors of failed attempts also arrive here. reconnectStart returns at once while its
            // timer exists, so they neither restart the attempt count nor show the loading bar
            // again.
            reconnectStart();
        } else {
            showBackToLoginPopup(kLostWithoutHeroText);
        }
        return;
    }
    enterGameFailed();
}

// The road of a connection that failed outside the world: back to the
// server choice, with the socket closed.
void NetManager::enterGameFailed() {
    LoadingOverlay::hideLoadingBar();
    auto* steps = SessionSteps::port.get();
    if (steps) steps->closeLoadingWindow();
    dropPassword();
    if (steps) steps->backToServerChoice();
    if (auto* dialogs = Dialogs::port.get()) dialogs->message(kEnterGameFailedText);
}

// ---- the receive path -----------------------------------------------------------

void NetManager::on_pack_recv(native::NetPacket& packet, int sysId, int subId, int size) {
    // Any message proves the connection alive.
    if (auto* world = WorldQueries::port.get()) world->connectionAlive();
    auto& net = instance();
    if (sysId == 1 && subId == 0) {
        // exchange reads the flag and lowers it in one step, so each handshake sent lets one reply
        // through: a duplicate (1, 0) finds false and is dropped. The start and reconnect replies
        // below work the same way.
        if (!std::exchange(net.session_.awaitingLoginReply, false)) {
            Log::logWarn("NetManager: a login-server reply (1, 0) that no login waits for is dropped");
            return;
        }
        net.onLoginServerReply(packet);
        return;
    }
    if (sysId == 255 && subId == 1) {
        if (!std::exchange(net.session_.awaitingStartReply, false)) {
            Log::logWarn("NetManager: a game-server reply (255, 1) that no login waits for is dropped");
            return;
        }
        net.startGame(packet);
        return;
    }
    // The reconnect key and the reconnect result belong to the session: no
    // decoder of the dispatcher reads them.
    if (sysId == 0 && subId == 61) {
        net.onReconnectKey(packet);
        return;
    }
    if (sysId == 0 && subId == 62) {
        if (std::exchange(net.session_.awaitingReconnectResult, false)) {
            net.onReconnectResult(packet);
        } else {
            Log::logWarn("NetManager: a reconnect result (0, 62) that no reconnect waits for is dropped");
        }
        return;
    }
    PacketDispatcher::do_game_logic(sysId, subId, packet, size);
}

void NetManager::onLoginServerReply(native::NetPacket& packet) {
    // The reply is read into locals first. A packet that ends too early throws before session_ is
    // touched, so the old account id, key and address are not mixed with half of a new reply.
    std::uint8_t result = 0;
    std::int32_t accountId = 0;
    std::string host;
    std::int32_t port = 0;
    std::string key;
    try {
        result = packet.readByte();
        // The remaining fields are read only on acceptance; for a refusal the result byte alone is
        // used.
        if (result == 0) {
            accountId = packet.readInt();
            host = packet.readString();
            port = packet.readInt();
            // Must be read even though the value is dropped: fields are taken in sequence, and the
            // key comes after this one.
            packet.readString();  // the last login address, not used
            key = packet.readString();
        }
    } catch (const native::PacketReadError& e) {
        Log::logError("NetManager: the login server's reply (1, 0) is malformed:", e.what());
        closeSocket();
        enterGameFailed();
        return;
    }

    if (result != 0) {
        closeSocket();
        LoadingOverlay::hideLoadingBar();
        dropPassword();
        if (auto* dialogs = Dialogs::port.get()) dialogs->message(loginRefusalText(result));
        return;
    }

    session_.accountId = accountId;
    // The old key is overwritten before the assignment, which could otherwise release its memory
    // with the characters still in it.
    native::wipe(session_.gameServerKey);
    session_.gameServerKey = std::move(key);
    // A move may leave the characters behind, as short strings are commonly copied from a buffer
    // inside the object, so the local is wiped too.
    native::wipe(key);
    // One socket object serves both servers, so the login connection ends before SetHost points
    // the socket at the game server.
    closeSocket();
    if (session_.socket == nullptr) session_.socket = &native::ClientSocketProxy::GetNetInstance();
    session_.socket->SetHost(host, port);
    // Kept for reconnectAttempt, which goes to this host and port without asking the login server
    // again.
    session_.reconnectAddress = host;
    session_.reconnectPort = port;
    Log::print("NetManager: login server accepted, game server", host, port);
    const int started = session_.socket->ConnectSrv();
    if (auto* steps = SessionSteps::port.get()) steps->saveGameDot("dot_check_suc");
    // Set after ConnectSrv has returned: the outcome of this attempt comes
    // later and finds state 2.
    session_.connectState = kGameServer;
    if (started != 0) {
        // No callback follows a connect that could not start.
        Log::logError("NetManager: cannot connect to the game server the login server named (code", started, ")");
        enterGameFailed();
    }
}

void NetManager::startGame(native::NetPacket& packet) {
    std::uint8_t result = 0;
    try {
        result = packet.readByte();
    } catch (const native::PacketReadError& e) {
        Log::logError("NetManager: the game server's reply (255, 1) is malformed:", e.what());
        closeSocket();
        enterGameFailed();
        return;
    }

    // Three outcomes: 0 enters the game, 3 repeats the login after a delay, and any other value is
    // a refusal that closes the socket and forgets the password.
    if (result == 0) {
        if (auto* steps = SessionSteps::port.get()) steps->saveGameDot("dot_login_suc");
        auto pack = get_NetPacket(255, 10);
        if (pack) {
            pack->writeInt(session_.serverId);
            pack->writeInt(session_.serverId);
            send_packet(*pack);
        }
        if (auto* steps = SessionSteps::port.get()) steps->loginSucceeded();
        // From here on a reconnect proves itself with the hero id and the reconnect key, so the
        // password is no longer needed.
        dropPassword();
        return;
    }
    if (result == 3) {
        // Already online: the whole handshake again from the login server,
        // a little later. The callback is a member, cancelled when the
        // session goes back to the login screen.
        alreadyOnlineRetry_.start(kAlreadyOnlineRetryDelay, [](float) {
            auto& net = instance();
            // Needed before connect(), which returns early on an open socket. The call passes no
            // state and so starts at the login server; it also passes the stored password, which
            // is why this branch must not drop it.
            net.closeSocket();
            net.connect(net.session_.account, net.session_.password, net.session_.address, net.session_.serverId,
                        net.session_.realServerId, net.session_.port);
        });
        return;
    }
    if (auto* steps = SessionSteps::port.get()) steps->loginRefused(getErrorInfo(result));
    // The login's overlay would otherwise stay over the login window and
    // take every touch: nothing else hides it on this road.
    LoadingOverlay::hideLoadingBar();
    closeSocket();
    dropPassword();
}

std::string NetManager::getErrorInfo(int code) {
    // Only codes 0 to 8 have a text. Code 2 reads entry 493 + 2 = 495 and appends " code = 2"; if
    // the entry is missing, only that suffix remains. Code 9 gives "error code = 9".
    if (code >= 0 && code <= 8) {
        return LangGameString(kRefusalTextBase + code).value_or("") + " code = " + std::to_string(code);
    }
    return "error code = " + std::to_string(code);
}

void NetManager::onReconnectKey(native::NetPacket& packet) {
    try {
        // Read into a local before the wipe: if readString throws, the stored key is still whole
        // and a reconnect can use it.
        std::string key = packet.readString();
        native::wipe(session_.reconnectKey);
        session_.reconnectKey = std::move(key);
    } catch (const native::PacketReadError& e) {
        Log::logError("NetManager: the reconnect key (0, 61) is malformed, the previous key stays:", e.what());
    }
}

void NetManager::onReconnectResult(native::NetPacket& packet) {
    // The timer stops before the result is looked at, since its next tick would close the
    // connection that has just answered.
    stopReconnect();
    LoadingOverlay::hideLoadingBar();
    // Stays empty when the packet cannot be read, which the test below treats like a refusal.
    std::optional<std::int8_t> result;
    try {
        result = packet.readChar();
    } catch (const native::PacketReadError& e) {
        Log::logError("NetManager: the reconnect result (0, 62) is malformed; taken as refused:", e.what());
    }
    session_.isNeedReconnect = false;

    if (result && *result == 0) {
        WholeModel::instance().updateBatteryAndTime();
        WholeModel::instance().display_callback();
        if (auto* world = WorldQueries::port.get()) world->removeEntitiesButHero();
        if (auto* steps = SessionSteps::port.get()) steps->reconnected();
        // Copied for the same reason as in leadToLoginState: the handler may replace itself while
        // it runs.
        if (auto refresh = hooks().foregroundRefresh) refresh();
        CustomEventHelper::dispatchEvent(CustomEvent::_reconnectFinish);
        return;
    }
    showBackToLoginPopup(kReconnectFailedText);
}

// ---- reconnect --------------------------------------------------------------------

void NetManager::reconnectEvent() {
    // Both conditions are needed: the popup and loading bar belong to the scene, and the reconnect
    // handshake sends the hero's id.
    if (inSceneState() && heroExists()) reconnectStart();
}

void NetManager::reconnectStart() {
    // The timer's existence is the sign that a reconnect is running, so a second request changes
    // nothing.
    if (reconnectTimer_ != nullptr || !session_.isNeedReconnect) return;
    reconnectTimer_ = std::make_unique<Timer>();
    LoadingOverlay::showLoadingBar(kReconnectingText, 155.0f, 25.0f, 0);
    session_.attempts = 0;
    reconnectTimer_->start(kReconnectInterval, [](float) { instance().reconnectAttempt(); });
    // The first attempt is made at once; the timer brings the following ones, each a full interval
    // apart.
    reconnectAttempt();
}

void NetManager::reconnectAttempt() {
    ++session_.attempts;
    // Also a connection of an earlier attempt that is still waiting for its
    // answer: each attempt connects anew.
    closeSocket();
    // kReconnect makes connect() choose the game server's address and onConnected send the
    // reconnect key. The other arguments only hand back what session_ already holds.
    connect(session_.account, session_.password, session_.address, session_.serverId, session_.realServerId,
            session_.port, kReconnect);
    // The count includes the immediate attempt from reconnectStart: a limit of 3 would mean that
    // one and two more from the timer.
    if (session_.attempts >= kMaxReconnectAttempts) {
        stopReconnect();
        session_.isNeedReconnect = false;
        showBackToLoginPopup(kReconnectFailedText);
    }
}

void NetManager::stopReconnect() {
    // Moved out first: this may run inside the timer's own function.
    auto done = std::move(reconnectTimer_);
    // The member is already null here, so reconnectStart may create a new timer; the old one is
    // destroyed when this function returns.
    if (done) done->stop();
}

// ---- the roads back ---------------------------------------------------------------

void NetManager::showBackToLoginPopup(const char* content) {
    // Every connection popup leads back through backToLogin, which also
    // closes the socket: the next login then makes a real handshake.
    if (auto* dialogs = Dialogs::port.get()) {
        // The way back runs only when the dialog calls this function. Until then the session stays
        // as the caller left it, and without a Dialogs port nothing is shown.
        dialogs->backToLogin(content, kPopupTitle, kPopupButton, kPopupKey, [] { NetManager::backToLogin(); });
    }
}

void NetManager::showNetTips() {
    if (!heroExists()) return;
    // Keeps reconnectStart from opening a connection again while the popup is up; backToLogin
    // raises the flag again. loginOut does the same, so that two clients do not keep displacing
    // each other.
    instance().session_.isNeedReconnect = false;
    showBackToLoginPopup(kNetTroubleText);
}

void NetManager::loginOut() {
    instance().session_.isNeedReconnect = false;
    showBackToLoginPopup(kLoggedInElsewhereText);
}

void NetManager::backToLogin() {
    auto& net = instance();
    // Both sources of a later connect, the reconnect timer and the already-online retry, are
    // stopped, as either could otherwise connect again behind the login screen. The handler comes
    // last and so finds the socket closed and the password wiped.
    net.stopReconnect();
    net.session_.isNeedReconnect = true;
    net.alreadyOnlineRetry_.cancel();
    net.closeSocket();
    net.dropPassword();
    leadToLoginState();
}

void NetManager::scene_leave() {
    // Ends the connection without leading anywhere: unlike backToLogin it leaves the password and
    // the already-online retry alone and does not call the login handler.
    stopReconnect();
    session_.isNeedReconnect = true;
    closeSocket();
}

std::string NetManager::getConnectCtx() const {
    auto item = [this](std::string text) {
        // Until connect() has stored its arguments, all four items read "None", giving
        // [None:None:None:None]. Afterwards only an empty text does, such as an account without a
        // name. The password and the keys are not part of the text.
        return session_.credentialsStored && !text.empty() ? text : std::string("None");
    };
    const auto& config = native::CCAppConfig::sharedAppConfig();
    const std::string first = fmt::format("[{}:{}:{}:{}]", item(session_.account), item(session_.address),
                                          item(std::to_string(session_.port)), item(std::to_string(session_.serverId)));
    const std::string second =
        fmt::format("[{}:{}:{}:{}:{}]", platformText(), config.getIntegerForKey("plat_id", 0),
                    config.getIntegerForKey("ditch_id", 0), config.getStringForKey("apk_version", "0.00.00"),
                    native::Preferences::shared().getStringForKey("local_version", "0.00.00"));
    return first + "\n" + second;
}

void NetManager::reset() {
    stopReconnect();
    alreadyOnlineRetry_.cancel();
    // Wiped before the session is replaced, because assigning an empty Session does not promise to
    // overwrite the old characters.
    native::wipe(session_.password);
    native::wipe(session_.gameServerKey);
    native::wipe(session_.reconnectKey);
    session_ = Session{};
    hooks() = StateHooks{};
}
