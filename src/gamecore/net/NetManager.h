// The client's network session: the one TCP connection with the login and
// game servers.
//
// It connects to the login server, passes the two-step login (login server,
// then game server), puts the message header on every outgoing message
// (series number int32, system id uint8, sub id uint8), receives every
// incoming message, reads the login and reconnect replies itself and hands
// every other message to PacketDispatcher::do_game_logic. While the hero is
// in the world it reconnects after a drop (one attempt at once, then one a
// second, 30 at most), and it shows the popups that lead back to the login
// screen when the connection cannot be kept (key "backToLogin", so a newer
// one replaces one still open).
//
// The account password is held only while a login-server handshake can
// still need it: it is wiped when the game server answers (255, 1) with
// anything but 3 (already online), when the login server refuses, when the
// road goes back to the server choice or to the login screen. It never
// reaches a log line, a popup or a text the session builds; neither do the
// game-server key and the reconnect key.
//
// Every road back to the login screen (the popups' buttons, backToLogin,
// leaving the scene state) closes the socket, so the next login's connect
// makes a real handshake instead of finding the old connection standing.
//
// The game state machine is not known here: it tells the session through
// three hooks whether the scene state is current, how to lead back to the
// login screen, and how to refresh after a successful reconnect.
//
// One instance for the life of the program, used on the game thread only;
// the socket callback, the timers and the one-shot callbacks all run there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "native/net/ClientSocketProxy.h"
#include "native/net/NetPacket.h"

class NetManager {
public:
    // What the next successful connect means.
    enum ConnectState : int {
        kLoginServer = 1,
        kGameServer = 2,
        kReconnect = 9,
    };

    static constexpr const char* kVersion = "1.00.00";
    static constexpr const char* kPopupKey = "backToLogin";
    static constexpr float kReconnectInterval = 1.0f;
    static constexpr int kMaxReconnectAttempts = 30;
    static constexpr float kAlreadyOnlineRetryDelay = 2.0f;

    static NetManager& instance();

    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    // ---- connection -------------------------------------------------------

    // Prepares the native socket (configuration integer "socket_type", the
    // version text, the data directory); marks it initialised only when that
    // succeeds. Always 0.
    int init();

    // Connects to the login server (state left out: 1), or to the reconnect
    // address in state 9. 0 when the attempt started or a connection already
    // stands (then nothing else changes); otherwise the native failure number.
    // The real server id defaults to the server id.
    int connect(const std::string& name, const std::string& password, const std::string& address, int serverId,
                std::optional<int> realServerId = std::nullopt, int port = 0, std::optional<int> state = std::nullopt);
    // Closes the socket.
    void disconnect();

    // The socket from the first connect on (kept afterwards, also while
    // closed), or none before it. The session does not own it: it is the
    // native layer's one socket.
    native::ClientSocketProxy* get_socket() const { return session_.socket; }
    // Lets the session use the socket before any connect (the tools' own socket).
    void attachSocket(native::ClientSocketProxy& socket) { session_.socket = &socket; }

    // A new writable packet with the header already written, or none before
    // the session has a socket (the series number then does not change).
    // Each call uses up the next series number: 1 for the first message of
    // the run, never reset; after the largest int32 it goes on at 1.
    std::unique_ptr<native::NetPacket> get_NetPacket(int sysId, int subId);
    // Hands the packet to the socket when there is one.
    void send_packet(const native::NetPacket& packet);

    // ---- the socket callback and the receive path -------------------------

    // The socket callback, by code: eOnCommuSucc (the handshake step of the
    // current state), eOnRecv (the receive path), eOnSocketError (reconnect
    // in the world, otherwise the popups and the road back). The state
    // machine also calls it with eOnSocketError alone when the application
    // returns to the foreground in the scene state with the socket closed.
    static void on_connect_success(int code, native::NetPacket* packet = nullptr, int sysId = 0, int subId = 0,
                                   int size = 0);
    // Every received message: resets the scene model's online check, handles
    // (1, 0) and (255, 1) itself, keeps the key of (0, 61), runs the result
    // of (0, 62), and hands all but the first two to do_game_logic.
    static void on_pack_recv(native::NetPacket& packet, int sysId, int subId, int size);
    // The game server's (255, 1) reply.
    void startGame(native::NetPacket& packet);
    // The text of a (255, 1) refusal.
    static std::string getErrorInfo(int code);

    // ---- reconnect ---------------------------------------------------------

    // Starts the reconnect loop when the scene state is current and the hero
    // exists (the state machine calls it after a long absence).
    void reconnectEvent();
    bool getReconnectState() const { return session_.isNeedReconnect; }
    void setReconnectState(bool flag) { session_.isNeedReconnect = flag; }

    // ---- the roads back ------------------------------------------------------

    // The network-trouble popup, only when the hero exists.
    static void showNetTips();
    // The logged-in-elsewhere popup.
    static void loginOut();
    // Stops any reconnect loop, allows reconnecting again, closes the socket
    // and leads back to the login screen.
    static void backToLogin();
    // Leaving the scene state: stops any reconnect loop, allows reconnecting
    // again and closes the socket.
    void scene_leave();

    // Two bracketed lines: "[name:address:port:server id]" and
    // "[platform:plat_id:ditch_id:package version:local version]", "None"
    // for an item not known yet. Never the password.
    std::string getConnectCtx() const;

    // ---- hooks of the game state machine -----------------------------------

    // Leads back to the login screen (setState(loginState)). Default: a log line.
    static void setBackToLoginHandler(std::function<void()> handler);
    // Whether the current game state is the scene state. Default: never.
    static void setSceneStateQuery(std::function<bool()> query);
    // The refresh after a return to the foreground (EnterForeground of the
    // state machine), run after a successful reconnect. Default: nothing.
    static void setForegroundRefreshHandler(std::function<void()> handler);

    // ---- what the session holds ---------------------------------------------

    // The series number of the last packet framed (0 before the first).
    std::int32_t seriesNumber() const { return session_.series; }
    int connectState() const { return session_.connectState; }
    bool isReconnecting() const { return reconnectTimer_ != nullptr; }
    bool holdsPassword() const { return !session_.password.empty(); }
    bool isSocketInitialised() const { return session_.initialised; }
    bool isAlreadyOnlineRetryPending() const { return !alreadyOnlineRetry_.isIdle(); }

    // Back to the state at program start (no socket, series 0, no loop, the
    // hooks at their defaults); the secrets held are wiped first.
    void reset();

private:
    NetManager() = default;

    void onConnected();
    void onSocketError();
    void onLoginServerReply(native::NetPacket& packet);
    void onReconnectKey(native::NetPacket& packet);
    void onReconnectResult(native::NetPacket& packet);

    void reconnectStart();
    void reconnectAttempt();
    void stopReconnect();
    void enterGameFailed();
    void closeSocket();
    void dropPassword();

    static bool inSceneState();
    static bool heroExists();
    static void leadToLoginState();
    static void showBackToLoginPopup(const char* content);

    // Everything the session knows; reset() puts it back as at start-up.
    struct Session {
        native::ClientSocketProxy* socket = nullptr;
        bool initialised = false;
        int connectState = kLoginServer;

        // Filled by the first connect; until then getConnectCtx shows "None".
        bool credentialsStored = false;
        std::string account;
        std::string password;
        std::string address;
        int port = 0;
        std::int32_t serverId = 0;
        std::int32_t realServerId = 0;

        std::int32_t accountId = 0;
        std::string gameServerKey;
        // The handshake's and the reconnect's replies are taken only on the
        // connection that asked for them and only once: set when (1, 0), (255, 1)
        // or (255, 9) is sent, cleared when its reply arrives or the connection
        // ends. Any other (1, 0), (255, 1) or (0, 62) (a server's stray or forged
        // frame in the world) is dropped, so it can neither close the connection
        // nor open the login's or the reconnect's popups.
        bool awaitingLoginReply = false;
        bool awaitingStartReply = false;
        bool awaitingReconnectResult = false;
        std::string reconnectAddress;
        int reconnectPort = 0;
        std::string reconnectKey;

        std::int32_t series = 0;
        int attempts = 0;
        bool isNeedReconnect = true;
    };
    Session session_;
    std::unique_ptr<Timer> reconnectTimer_;
    Callback alreadyOnlineRetry_;
};
