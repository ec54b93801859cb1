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
    initialised_ = native::ClientSocketProxy::InitSocket(static_cast<int>(type), kVersion, native::dataDir()) == 0;
    return 0;
}

int NetManager::connect(const std::string& name, const std::string& password, const std::string& address, int serverId,
                        std::optional<int> realServerId, int port, std::optional<int> state) {
    if (!initialised_) init();
    auto& socket = native::ClientSocketProxy::GetNetInstance();
    socket_ = &socket;
    socket.setCallback(LFuncToCFunc::convert<void(int, native::NetPacket*, int, int, int)>(
        [](int code, native::NetPacket* packet, int sysId, int subId, int size) {
            NetManager::on_connect_success(code, packet, sysId, subId, size);
        }));
    if (socket.connected()) return 0;

    account_ = name;
    if (&password != &password_) {
        native::wipe(password_);
        password_ = password;
    }
    address_ = address;
    port_ = port;
    serverId_ = serverId;
    realServerId_ = realServerId.value_or(serverId);
    state_ = state.value_or(kLoginServer);
    credentialsStored_ = true;

    Log::print("NetManager:connect account", account_, "address", address_, "port", port_, "server", serverId_,
               "real server", realServerId_, "state", state_);
    if (state_ == kReconnect) {
        socket.SetHost(reconnectAddress_, reconnectPort_);
    } else {
        socket.SetHost(address_, port_);
    }
    return socket.ConnectSrv();
}

void NetManager::disconnect() {
    closeSocket();
}

void NetManager::closeSocket() {
    awaitingLoginReply_ = false;
    awaitingStartReply_ = false;
    awaitingReconnectResult_ = false;
    if (socket_ != nullptr) socket_->Close();
}

void NetManager::dropPassword() {
    native::wipe(password_);
}

std::unique_ptr<native::NetPacket> NetManager::get_NetPacket(int sysId, int subId) {
    if (socket_ == nullptr) return nullptr;
    series_ = series_ == std::numeric_limits<std::int32_t>::max() ? 1 : series_ + 1;
    auto packet = socket_->alloc();
    packet->writeInt(series_);
    packet->writeByte(static_cast<std::uint8_t>(sysId));
    packet->writeByte(static_cast<std::uint8_t>(subId));
    return packet;
}

void NetManager::send_packet(const native::NetPacket& packet) {
    if (socket_ != nullptr) socket_->SendToSrv(packet);
}

// ---- the socket callback ----------------------------------------------------------

void NetManager::on_connect_success(int code, native::NetPacket* packet, int sysId, int subId, int size) {
    auto& net = instance();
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
    switch (state_) {
        case kLoginServer: {
            auto packet = get_NetPacket(1, 0);
            if (!packet) break;
            packet->writeString(account_);
            packet->writeString(password_);
            packet->writeInt(realServerId_);
            send_packet(*packet);
            awaitingLoginReply_ = true;
            if (auto* steps = SessionSteps::port.get()) steps->saveGameDot("dot_check_key");
            break;
        }
        case kGameServer: {
            auto packet = get_NetPacket(255, 1);
            if (!packet) break;
            packet->writeInt(accountId_);
            packet->writeString(gameServerKey_);
            send_packet(*packet);
            awaitingStartReply_ = true;
            if (auto* steps = SessionSteps::port.get()) steps->saveGameDot("dot_check_aid");
            break;
        }
        case kReconnect: {
            const auto* world = WorldQueries::port.get();
            const auto heroId = world ? world->heroId() : std::nullopt;
            if (!heroId) break;
            auto packet = get_NetPacket(255, 9);
            if (!packet) break;
            packet->writeInt(*heroId);
            packet->writeString(reconnectKey_);
            send_packet(*packet);
            awaitingReconnectResult_ = true;
            break;
        }
        default:
            Log::logWarn("NetManager: connected in an unknown state", state_);
            break;
    }
}

void NetManager::onSocketError() {
    awaitingLoginReply_ = false;
    awaitingStartReply_ = false;
    awaitingReconnectResult_ = false;
    if (inSceneState()) {
        if (heroExists()) {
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
        if (!std::exchange(net.awaitingLoginReply_, false)) {
            Log::logWarn("NetManager: a login-server reply (1, 0) that no login waits for is dropped");
            return;
        }
        net.onLoginServerReply(packet);
        return;
    }
    if (sysId == 255 && subId == 1) {
        if (!std::exchange(net.awaitingStartReply_, false)) {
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
        if (std::exchange(net.awaitingReconnectResult_, false)) {
            net.onReconnectResult(packet);
        } else {
            Log::logWarn("NetManager: a reconnect result (0, 62) that no reconnect waits for is dropped");
        }
        return;
    }
    PacketDispatcher::do_game_logic(sysId, subId, packet, size);
}

void NetManager::onLoginServerReply(native::NetPacket& packet) {
    std::uint8_t result = 0;
    std::int32_t accountId = 0;
    std::string host;
    std::int32_t port = 0;
    std::string key;
    try {
        result = packet.readByte();
        if (result == 0) {
            accountId = packet.readInt();
            host = packet.readString();
            port = packet.readInt();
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

    accountId_ = accountId;
    native::wipe(gameServerKey_);
    gameServerKey_ = std::move(key);
    native::wipe(key);
    closeSocket();
    if (socket_ == nullptr) socket_ = &native::ClientSocketProxy::GetNetInstance();
    socket_->SetHost(host, port);
    reconnectAddress_ = host;
    reconnectPort_ = port;
    Log::print("NetManager: login server accepted, game server", host, port);
    const int started = socket_->ConnectSrv();
    if (auto* steps = SessionSteps::port.get()) steps->saveGameDot("dot_check_suc");
    // Set after ConnectSrv has returned: the outcome of this attempt comes
    // later and finds state 2.
    state_ = kGameServer;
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

    if (result == 0) {
        if (auto* steps = SessionSteps::port.get()) steps->saveGameDot("dot_login_suc");
        auto pack = get_NetPacket(255, 10);
        if (pack) {
            pack->writeInt(serverId_);
            pack->writeInt(serverId_);
            send_packet(*pack);
        }
        if (auto* steps = SessionSteps::port.get()) steps->loginSucceeded();
        dropPassword();
        return;
    }
    if (result == 3) {
        // Already online: the whole handshake again from the login server,
        // a little later. The callback is a member, cancelled when the
        // session goes back to the login screen.
        alreadyOnlineRetry_.start(kAlreadyOnlineRetryDelay, [](float) {
            auto& net = instance();
            net.closeSocket();
            net.connect(net.account_, net.password_, net.address_, net.serverId_, net.realServerId_, net.port_);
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
    if (code >= 0 && code <= 8) {
        return LangGameString(kRefusalTextBase + code).value_or("") + " code = " + std::to_string(code);
    }
    return "error code = " + std::to_string(code);
}

void NetManager::onReconnectKey(native::NetPacket& packet) {
    try {
        std::string key = packet.readString();
        native::wipe(reconnectKey_);
        reconnectKey_ = std::move(key);
    } catch (const native::PacketReadError& e) {
        Log::logError("NetManager: the reconnect key (0, 61) is malformed, the previous key stays:", e.what());
    }
}

void NetManager::onReconnectResult(native::NetPacket& packet) {
    stopReconnect();
    LoadingOverlay::hideLoadingBar();
    std::optional<std::int8_t> result;
    try {
        result = packet.readChar();
    } catch (const native::PacketReadError& e) {
        Log::logError("NetManager: the reconnect result (0, 62) is malformed; taken as refused:", e.what());
    }
    isNeedReconnect_ = false;

    if (result && *result == 0) {
        WholeModel::instance().updateBatteryAndTime();
        WholeModel::instance().display_callback();
        if (auto* world = WorldQueries::port.get()) world->removeEntitiesButHero();
        if (auto* steps = SessionSteps::port.get()) steps->reconnected();
        if (auto refresh = hooks().foregroundRefresh) refresh();
        CustomEventHelper::dispatchEvent(CustomEvent::_reconnectFinish);
        return;
    }
    showBackToLoginPopup(kReconnectFailedText);
}

// ---- reconnect --------------------------------------------------------------------

void NetManager::reconnectEvent() {
    if (inSceneState() && heroExists()) reconnectStart();
}

void NetManager::reconnectStart() {
    if (reconnectTimer_ != nullptr || !isNeedReconnect_) return;
    reconnectTimer_ = std::make_unique<Timer>();
    LoadingOverlay::showLoadingBar(kReconnectingText, 155.0f, 25.0f, 0);
    attempts_ = 0;
    reconnectTimer_->start(kReconnectInterval, [](float) { instance().reconnectAttempt(); });
    reconnectAttempt();
}

void NetManager::reconnectAttempt() {
    ++attempts_;
    // Also a connection of an earlier attempt that is still waiting for its
    // answer: each attempt connects anew.
    closeSocket();
    connect(account_, password_, address_, serverId_, realServerId_, port_, kReconnect);
    if (attempts_ >= kMaxReconnectAttempts) {
        stopReconnect();
        isNeedReconnect_ = false;
        showBackToLoginPopup(kReconnectFailedText);
    }
}

void NetManager::stopReconnect() {
    // Moved out first: this may run inside the timer's own function.
    auto done = std::move(reconnectTimer_);
    if (done) done->stop();
}

// ---- the roads back ---------------------------------------------------------------

void NetManager::showBackToLoginPopup(const char* content) {
    // Every connection popup leads back through backToLogin, which also
    // closes the socket: the next login then makes a real handshake.
    if (auto* dialogs = Dialogs::port.get()) {
        dialogs->backToLogin(content, kPopupTitle, kPopupButton, kPopupKey, [] { NetManager::backToLogin(); });
    }
}

void NetManager::showNetTips() {
    if (!heroExists()) return;
    instance().isNeedReconnect_ = false;
    showBackToLoginPopup(kNetTroubleText);
}

void NetManager::loginOut() {
    instance().isNeedReconnect_ = false;
    showBackToLoginPopup(kLoggedInElsewhereText);
}

void NetManager::backToLogin() {
    auto& net = instance();
    net.stopReconnect();
    net.isNeedReconnect_ = true;
    net.alreadyOnlineRetry_.cancel();
    net.closeSocket();
    net.dropPassword();
    leadToLoginState();
}

void NetManager::scene_leave() {
    stopReconnect();
    isNeedReconnect_ = true;
    closeSocket();
}

std::string NetManager::getConnectCtx() const {
    auto item = [this](std::string text) { return credentialsStored_ && !text.empty() ? text : std::string("None"); };
    const auto& config = native::CCAppConfig::sharedAppConfig();
    const std::string first = fmt::format("[{}:{}:{}:{}]", item(account_), item(address_), item(std::to_string(port_)),
                                          item(std::to_string(serverId_)));
    const std::string second =
        fmt::format("[{}:{}:{}:{}:{}]", platformText(), config.getIntegerForKey("plat_id", 0),
                    config.getIntegerForKey("ditch_id", 0), config.getStringForKey("apk_version", "0.00.00"),
                    native::Preferences::shared().getStringForKey("local_version", "0.00.00"));
    return first + "\n" + second;
}

// ---- tests ------------------------------------------------------------------------

void NetManager::resetForTests() {
    stopReconnect();
    alreadyOnlineRetry_.cancel();
    socket_ = nullptr;
    initialised_ = false;
    state_ = kLoginServer;
    awaitingLoginReply_ = false;
    awaitingStartReply_ = false;
    awaitingReconnectResult_ = false;
    credentialsStored_ = false;
    account_.clear();
    native::wipe(password_);
    address_.clear();
    port_ = 0;
    serverId_ = 0;
    realServerId_ = 0;
    accountId_ = 0;
    native::wipe(gameServerKey_);
    reconnectAddress_.clear();
    reconnectPort_ = 0;
    native::wipe(reconnectKey_);
    series_ = 0;
    attempts_ = 0;
    isNeedReconnect_ = true;
    hooks() = StateHooks{};
}
