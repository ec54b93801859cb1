// The role model: carries a player from an account to a role in the game.
//
// 1. Account login and server list: the account login at the account
//    service over HTTP (repeated every 10 s until a reply comes, failures
//    retried by the shared automatic retry), whose reply is the server list;
//    the server tables by id and by ordinal with the state filter; the
//    automatic choice of a server; later pages of ten; the state check of
//    the chosen server before entering (10 s time-out, a late reply dropped).
// 2. Landing: the login-server request for the chosen server (10 s
//    time-out, a late reply dropped), the one-time load of the message
//    catalogue and the role handlers, the socket connect with its retries
//    (five attempts 0.1 s apart, a popup, five more), the road back to the
//    server choice and to the login window, entering the game.
// 3. Role messages of system 255: the role list, role creation and entry
//    with every result code.
// 4. Saved accounts: the account names in the preferences, the passwords in
//    the protected credential store only (a value an older version left in
//    the plain preferences is moved there once and deleted), and the checks
//    of account and role names.
//
// Secrets: the player's password, its digests, the login-server key and the
// queries that carry them stay in memory (and the credential store); none
// of them reaches a log line, a popup or a text this model builds.
//
// Windows are reached by window name through the window manager and the
// interfaces of LoginViews.h; a window that is not open is skipped.
//
// One instance for the run; everything runs on the game thread (HTTP
// replies, timers and one-shot callbacks arrive there).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "native/json/Json.h"

struct ProtocolArgs;

namespace rolemodeldetail {
// The debug build: the one with the developer facilities.
#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif
}  // namespace rolemodeldetail

// Server states of the list.
inline constexpr int NOT_OPEN_SERVER_STATE = 0;
inline constexpr int POPULAR_SERVER_STATE = 1;
inline constexpr int RECOMMEND_SERVER_STATE = 2;
inline constexpr int FAST_SERVER_STATE = 3;
inline constexpr int MAINTAIN_SERVER_STATE = 4;
inline constexpr int NEW_SERVER_STATE = 5;
inline constexpr int REVIEW_SEVER_STATE = 10;
inline constexpr int TODAY_OPEN_SERVER_STATE = 99;

// Whether a server in that state is listed without the show-closed switch:
// true for 1, 2, 3, 4, 5, 10 and 99; false for 0 and any other value.
bool IsServerVisible(int state);

class RoleModel {
public:
    // One listed server, from one element of a reply's "server_list".
    struct ServerEntry {
        std::string ip;
        std::string port;  // as listed; read as a number where a port is needed
        std::string loginTime;
        std::string serverID;  // the key of the table by id
        std::string realServerID;
        int state = RECOMMEND_SERVER_STATE;  // -1 when the element's value is not a number
        std::string servername;              // percent-encoded
        int index = 0;
        std::string onlinedate;

        bool empty() const { return serverID.empty(); }
    };
    using ServerPtr = std::shared_ptr<ServerEntry>;

    // What getLoginInfo hands out (the password stays inside the model).
    struct LoginInfo {
        std::string userName;
        std::string serverID;
        std::string serverName;
    };

    struct LoginParam {
        std::string address;
        std::string port;  // as the reply gave it; may be no number
        bool isInner = false;
    };

    struct RoleRecord {
        std::int32_t id = 0;
        std::string name;
        int icon = 0;
        int sex = 0;
        int level = 0;
        int job = 0;
        int camp = 0;
        bool operator==(const RoleRecord&) const = default;
    };

    // Sent as the last field of the create and enter requests.
    static constexpr const char* kPlatformTag = "corvel";
    // The list, state-check and landing timers.
    static constexpr float kRequestRepeat = 10.0f;
    static constexpr float kConnectRetryDelay = 0.1f;
    static constexpr int kConnectAttemptsPerSet = 5;
    // The developer overrides of the socket login ("account_uid" and the
    // five keys with it) count in the debug build only.
    static constexpr bool kHonoursDeveloperOverrides = rolemodeldetail::kDebugBuild;

    static RoleModel& instance();

    RoleModel(const RoleModel&) = delete;
    RoleModel& operator=(const RoleModel&) = delete;

    // ---- account login and server list ------------------------------------

    // The account login: checks the name (empty only in "brisel" builds),
    // keeps name and password, works out the password to send (with
    // passwordChanged the MD5 hex of the MD5 hex of the password), saves the
    // name and that password, starts the 10 s list timer, shows "正在登录"
    // and sends the list request. showNewServerList has no effect.
    void sendNameAndPw(const std::string& userName, const std::string& password, bool passwordChanged = false,
                       bool showNewServerList = false, bool noNotice = false);
    // One list request with the password to send (the list timer calls it again).
    void sendNameAndPwImpl(const std::string& userName, const std::string& passwordToSend, bool passwordChanged,
                           bool noNotice);

    // Stores a batch of server elements (a JSON array; anything else is
    // ignored) into the tables.
    void setServerListDate(const native::Json& elements, bool isFirst);
    // Whether an entry in that state is listed.
    bool checkShowNotOpenServer(int state) const;

    const std::map<std::string, ServerPtr>& getAllServerList() const { return state_.allServerList; }
    ServerPtr getServerDataByIndex(int index) const;
    bool haveServerData(const std::string& pageKey) const { return state_.allServerKey.count(pageKey) > 0; }
    // Requests one page of entries from the server-data address.
    void reqServerDataByKey(int firstIndex, int count, const std::string& pageKey);

    void setRoleServers(const std::string& ids);
    void setTuiJianServers(const std::string& ids);
    const std::vector<std::string>& getRoleServers() const { return state_.roleServers; }
    const std::vector<std::string>& getTuiJianServers() const { return state_.tuijianServers; }
    void setTotalServerNum(std::optional<std::int64_t> total) { state_.totalServerNum = total.value_or(0); }
    std::int64_t getTotalServerNum() const { return state_.totalServerNum; }
    void setlastLoginServerId(std::string id) { state_.lastLoginServerId = std::move(id); }
    const std::string& getLastLoginServerId() const { return state_.lastLoginServerId; }
    void setLoginParam(std::string address, std::string port, bool isInner);
    const LoginParam& getLoginParam() const { return state_.loginParam; }

    // Stores the selected entry and reports "dot_select_server".
    void setSelectedServerData(ServerPtr entry);
    // The selected entry; an empty record before any choice (never null).
    ServerPtr getSelectedServerData() const { return state_.selected; }
    // The automatic choice, the platform's server-selected report, "enterWin" hidden.
    void openSelectServerPage();
    void selectPlayerServer();

    // The state check of the server shown on "loginWin" before entering;
    // runs the continuation when the server may be entered.
    void refreshSelectServerState(std::function<void()> continuation);
    // The state check of one listed server (no time-out, no flag).
    void refreshServerStateById(std::function<void()> continuation, const std::string& serverId);

    // The login record once a server is being entered, else nothing.
    std::optional<LoginInfo> getLoginInfo() const;
    std::string getServerNameHadLogin() const;

    // The failure text of a list reply's status (7 and 28), else nothing.
    static std::optional<std::string> errorStr(std::int64_t status);

    // Shows the text as a centre notice (ChatModel::showText; an empty text shows nothing).
    void showNotice(const std::string& text);
    // Floats the text over the topmost window (ChatModel::showTigMsgs; an empty text shows nothing).
    void showTip(const std::string& text);

    // The list-reply flag: unset at start, false while a list request or a
    // state check is out, true once its reply or time-out came. The login
    // window's start button tests it; leaving the game scene unsets it.
    std::optional<bool> serverCallback;
    // True while a state check of the chosen server is out.
    bool isRefreshing = false;
    // The "account" of the last successful list reply.
    std::string user_name_acount;

    // ---- landing ------------------------------------------------------------

    // The login-server request for the entry, then the socket login.
    void landToGameServer(const ServerPtr& entry);
    // The game server accepted the socket login: asks for the role list.
    void didLoginSuccess();
    // With result 0 opens the loading window with the enter request queued;
    // otherwise shows the text of the result code (code - 256).
    void enterGameScene(std::int32_t roleId, int resultCode, std::optional<std::string> roleName = std::nullopt);
    // The enter request was accepted: the login windows close and the scene state begins.
    void didEnterGameSceneSuccess();
    // Closes the socket and starts the account login again with the last
    // name and password.
    void backToSelectServer(bool noNotice);
    // From role creation back to the login window.
    void returnLoginWin();
    void saveCurrentServerData(ServerPtr entry) { state_.current = std::move(entry); }
    ServerPtr getCurrentServerData() const { return state_.current; }

    // ---- role messages --------------------------------------------------------

    // Registers the handlers of (255, 2) to (255, 8), in this order; once per run.
    void initSelectRoleCC();
    void reqRoleList();
    void requestRoleList();
    void applyCreateOneRole(const std::string& name, int sex, int job, int icon, int camp);
    void requestCreateRole(const std::string& name, int sex, int job, int icon, int camp);
    // Sends (255, 5) with the role id and the platform tag; the tile limits
    // and the platform argument are not sent.
    void requestEnterGame(std::int32_t roleId, int tileWidth = 0, int tileHeight = 0, const std::string& platform = {});
    // The role of the last enter request (0 before any): the role whose data
    // the server sends from then on.
    std::int32_t getEnteringRoleId() const { return enteringRoleId_; }
    void openRoleWin(const std::vector<int>& defaultRole, int job, int camp);
    void createRoleSuccess(std::int32_t roleId, int result);

    void setRoleList(std::vector<RoleRecord> roles) { state_.roleList = std::move(roles); }
    const std::vector<RoleRecord>& getRoleList() const { return state_.roleList; }
    void setDefaultRole(std::vector<int> record) { state_.defaultRole = std::move(record); }
    const std::vector<int>& getDefaultRole() const { return state_.defaultRole; }
    void setRoleName(std::optional<std::string> name) { state_.roleName = std::move(name); }
    const std::optional<std::string>& getRoleName() const { return state_.roleName; }
    const std::string& getCreateRoleInfo() const { return state_.createRoleInfo; }

    // ---- saved accounts and checks ------------------------------------------------

    // Saves a successful account login: the recent names (newest first, the
    // three newest read back), the account-password pair, "user_name", and
    // with passwordChanged the digest of the password as the saved password.
    void saveUserName(const std::string& userName, const std::string& password, bool passwordChanged);
    // Puts the pair "name,password" in front of the pair list (an identical
    // pair removed first).
    void saveAccountPw(const std::string& userName, const std::string& password);
    // The recent names, at most 3, newest first.
    std::vector<std::string> getUserNameList() const;
    // Every account-password pair, newest first. Holds passwords: never log it.
    std::vector<std::string> getAccountPwList() const;
    // True when every byte is an ASCII letter or digit (true for "").
    static bool checkStrNumAndLetter(const std::string& text);
    // True when min <= byte length < max.
    static bool checkStrLengthLimit(const std::string& text, std::size_t min, std::size_t max);

    // Preference keys and credential-store keys.
    static constexpr const char* kUserNameKey = "userName";
    static constexpr const char* kPasswordKey = "password";
    static constexpr const char* kLastSavedNameKey = "user_name";
    static constexpr const char* kUserNameListKey = "user_name_list";
    static constexpr const char* kAccountPwListKey = "account_pw_list";
    static constexpr const char* kLocalVersionKey = "local_version";
    static constexpr std::size_t kRecentNames = 3;

    // Reads a secret of the credential store; a value an older version left
    // under the same key in the plain preferences is moved into the store
    // and deleted there.
    static std::optional<std::string> loadSecret(const std::string& key);
    // Keeps a secret in the credential store only (a plain leftover is
    // deleted). False when the store could not keep it (logged, no value).
    static bool storeSecret(const std::string& key, const std::string& value);
    // Moves what older versions left in the plain preferences.
    static void moveLegacySecrets();

    // ---- the account held and what is waiting ---------------------------------

    // The last account login's name and flags.
    const std::string& accountName() const { return state_.loginInfo.userName; }
    bool passwordChanged() const { return state_.passwordChanged; }
    bool showNewServerList() const { return state_.showNewServerList; }
    // Whether the held password is this text (the password itself is never handed out).
    bool holdsPassword(const std::string& candidate) const {
        return !state_.password.empty() && state_.password == candidate;
    }
    bool hasRoleHandlers() const { return state_.hasRequired; }
    bool isListTimerRunning() const { return !serverListTimer_.isIdle(); }
    bool isLandingTimerRunning() const { return !landingTimer_.isIdle(); }
    bool isConnectRetryPending() const { return !connectRetry_.isIdle(); }

    // Back to the state at program start: no account, servers, roles or
    // records, nothing waiting (the password and keys held are wiped first);
    // the role being entered stays.
    void reset();

private:
    RoleModel();

    void onListReply(std::uint64_t generation, int code, const std::string& body, const std::string& userName,
                     const std::string& passwordToSend, bool passwordChanged, bool noNotice);
    void onStateReply(std::uint64_t generation, int code, const std::string& body,
                      const std::function<void()>& continuation);
    void onLandingReply(std::uint64_t generation, int code, const std::string& body, const ServerPtr& entry,
                        const std::string& account);
    void stopListTimer();
    void selectAndShow(const ServerPtr& entry);
    void clearTables();
    void connectWithRetries();
    void connectAttempt();
    void endConnectRetries();
    void showForbidEnter(const std::string& reason);
    void onRoleList(const ProtocolArgs& args);
    void onCreateResult(const ProtocolArgs& args);
    void onEnterResult(const ProtocolArgs& args);

    std::uint64_t generation_ = 1;

    // The role being entered; reset() keeps it.
    std::int32_t enteringRoleId_ = 0;

    Timer serverListTimer_;
    Timer refreshSelectServerStateTimer_;
    Timer landingTimer_;
    Callback connectRetry_;

    // The socket login being tried.
    struct ConnectArgs {
        std::string account;
        std::string key;
        std::string address;
        int serverId = 0;
        std::optional<int> realServerId;
        int port = 0;
    };
    // Everything the road into the game learnt; reset() puts it back as at
    // start (the timers above are stopped apart).
    struct State {
        // Login record.
        struct {
            std::string userName;
            std::string serverID;
            std::string serverName;
        } loginInfo;
        std::string password;

        std::map<std::string, ServerPtr> allServerList;
        std::map<int, ServerPtr> allServerIndex;
        std::set<std::string> allServerKey;
        std::vector<std::string> roleServers;
        std::vector<std::string> tuijianServers;
        std::int64_t totalServerNum = 0;
        std::string lastLoginServerId = "0";
        LoginParam loginParam;
        ServerPtr selected = std::make_shared<ServerEntry>();
        ServerPtr current;

        bool stateReplyLate = false;
        bool hasCallback = false;  // the late-reply mark of the landing
        bool hasRequired = false;  // the first-landing mark

        ConnectArgs connect;
        int connectSet = 0;
        int attemptsLeft = 0;
        int lastConnectResult = 0;

        std::vector<RoleRecord> roleList;
        std::vector<int> defaultRole;
        std::optional<std::string> roleName;
        std::string createRoleInfo;

        bool passwordChanged = false;
        bool showNewServerList = false;
    };
    State state_;
};
