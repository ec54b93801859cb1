// The role model, part 1: the account login, the server list and its
// tables, the automatic choice, the page requests and the state checks.
#include "common/ui/WindowNames.h"
#include "gamecore/systems/login/model/RoleModel.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/Config.h"
#include "config/ServerParms.h"
#include "gamecore/lang/Strings.h"
#include "gamecore/net/HttpRequest.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/login/model/HttpAutoReconnect.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/LoginQuery.h"
#include "gamecore/systems/login/model/LoginStrings.h"
#include "gamecore/systems/login/model/LoginViews.h"
#include "gamecore/systems/login/model/RoleModelShared.h"
#include "native/config/CCAppConfig.h"
#include "native/crypto/Md5.h"
#include "native/json/JsonFull.h"
#include "native/secure/Wipe.h"
#include "native/storage/Preferences.h"
#include "native/system/UrlLauncher.h"
#include "native/text/Percent.h"
#include "outside/RichTextHelper.h"
#include "outside/UpdateManager.h"

using loginquery::Query;

namespace {

constexpr const char* kLoggingIn = "正在登录";
// Up to this package version closed servers are never listed.
constexpr std::int64_t kLastVersionWithoutClosedServers = 3 * 1000000 + 0 * 1000 + 11;

native::CCAppConfig& appConfig() {
    return native::CCAppConfig::sharedAppConfig();
}

// Decides whether sendNameAndPw accepts an empty user name; onListReply then takes the name from
// the reply.
bool isBriselBuild() {
    return appConfig().getStringForKey("plat_flag") == "brisel";
}

// Makes a new entry from one list element. A missing text becomes the empty text, so a gap in the
// data does not drop the server here; setServerListDate decides what is listed.
RoleModel::ServerPtr entryFrom(const native::Json& element) {
    auto entry = std::make_shared<RoleModel::ServerEntry>();
    entry->ip = loginquery::text(element, "ip").value_or("");
    entry->port = loginquery::text(element, "port").value_or("");
    entry->loginTime = loginquery::text(element, "onlinedate").value_or("");
    entry->serverID = loginquery::text(element, "server_id").value_or("");
    entry->realServerID = loginquery::text(element, "merge_id").value_or("");
    if (loginquery::has(element, "status")) {
        const auto state = loginquery::number(element, "status");
        // The bounds keep the cast to int from overflowing. A status outside them, or one that is
        // no number, becomes -1, while an absent status leaves the default of ServerEntry.
        if (state && *state >= -1000000 && *state <= 1000000) {
            entry->state = static_cast<int>(*state);
        } else {
            Log::logWarn("RoleModel: server", entry->serverID, "has a state that is not a number; not listed");
            entry->state = -1;
        }
    }
    entry->servername = loginquery::text(element, "name").value_or("");
    const auto index = loginquery::number(element, "index");
    // Negative, oversized and missing ordinals all become 0.
    entry->index = index && *index >= 0 && *index <= 1000000000 ? static_cast<int>(*index) : 0;
    entry->onlinedate = loginquery::text(element, "onlinedate").value_or("");
    // Needs the index set above: an unnamed server with index 12 is called "12服".
    if (entry->servername.empty()) entry->servername = std::to_string(entry->index) + "服";
    return entry;
}

}  // namespace

// ---- shared helpers of the model's parts ----------------------------------------

namespace rolemodel {

// Gives null when the window is not open or lacks the interface. The plain pointer does not keep
// the window alive, so look it up again when needed instead of storing it.
LoginWinView* loginWin() {
    return dynamic_cast<LoginWinView*>(UIManager::instance().find_window(winnames::loginWin).get());
}

// Checks the registration before showing. A null result is fine for callers that pass it through
// dynamic_cast, which then gives null too.
std::shared_ptr<GUIWindow> openWindow(const char* name) {
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(name)) {
        Log::print("RoleModel: no window", name, "in this build");
        return nullptr;
    }
    return ui.showWindow(name);
}

// The detail "TRY_RSL" gives "...[TRY_RSL]". If the id has no text the bracketed part remains, so
// showNotice still has something to show.
std::string loginFailText(const std::string& detail) {
    return STRING(STR_ID_LOGIN_FAIL).value_or("") + "[" + detail + "]";
}

std::string statusText(const native::Json& object) {
    if (!loginquery::has(object, "status")) return "";
    // Covers texts and numbers; the dump below is for the other kinds, so a status of true reads
    // "true".
    if (auto t = loginquery::text(object, "status")) return *t;
    return native::dumpJson(object.at("status"));
}

// Stricter than loginquery::number: 1 and 1.0 count, the text "1" does not.
bool isOneNumber(const native::Json& object, const char* key) {
    if (!loginquery::has(object, key)) return false;
    const native::Json& v = object.at(key);
    return v.is_number() && v.get<double>() == 1.0;
}

// TODAY_OPEN_SERVER_STATE is not included, since onStateReply answers it with a popup of its own.
// Callers that must stop there as well have to test it separately.
bool blocksEntering(std::int64_t state) {
    return state == MAINTAIN_SERVER_STATE || state == NOT_OPEN_SERVER_STATE || state == REVIEW_SEVER_STATE;
}

std::int64_t platId() {
    return appConfig().getIntegerForKey("plat_id", 0);
}

std::int64_t ditchId() {
    return appConfig().getIntegerForKey("ditch_id", 0);
}

}  // namespace rolemodel

using namespace rolemodel;

// NOT_OPEN_SERVER_STATE is not among the visible states; checkShowNotOpenServer can still let such
// a server into the list.
bool IsServerVisible(int state) {
    switch (state) {
        case POPULAR_SERVER_STATE:
        case RECOMMEND_SERVER_STATE:
        case FAST_SERVER_STATE:
        case MAINTAIN_SERVER_STATE:
        case NEW_SERVER_STATE:
        case REVIEW_SEVER_STATE:
        case TODAY_OPEN_SERVER_STATE:
            return true;
        default:
            return false;
    }
}

// Timers and HTTP callbacks reach the model through this function instead of a captured pointer,
// and the replies also compare generation_ to learn whether they still belong to the current
// session.
RoleModel& RoleModel::instance() {
    static RoleModel model;
    return model;
}

RoleModel::RoleModel() = default;

// ---- account login ---------------------------------------------------------------

void RoleModel::sendNameAndPw(const std::string& userName, const std::string& password, bool passwordChanged,
                              bool showNewServerList, bool noNotice) {
    if (!isBriselBuild() && userName.empty()) {
        showNotice(STRING(STR_ID_INPUT_USERNAME).value_or(""));
        return;
    }
    state_.loginInfo.userName = userName;
    // A copy first: the caller may pass the model's own password.
    std::string given = password;
    // Clears the old characters before the assignment, which could otherwise leave them behind in
    // released memory.
    native::wipe(state_.password);
    state_.password = std::move(given);
    state_.passwordChanged = passwordChanged;
    state_.showNewServerList = showNewServerList;

    // A changed password is sent as the MD5 hex of its MD5 hex. An unchanged one goes out as
    // given, because what storeSecret keeps below is already that digest; hashing it again would
    // give a different value.
    std::string toSend = passwordChanged ? native::md5Hex(native::md5Hex(state_.password)) : state_.password;

    native::Preferences::shared().setStringForKey(kUserNameKey, userName);
    moveLegacySecrets();
    storeSecret(kPasswordKey, toSend);

    // Sends the same login again after kRequestRepeat until the timer is stopped, which
    // onListReply does on the first reply of the current generation. The values are captured by
    // copy because toSend is wiped at the end of this method.
    serverListTimer_.start(kRequestRepeat, [userName, toSend, passwordChanged, noNotice](float) {
        setupHttpAutoReconnect();
        RoleModel::instance().sendNameAndPwImpl(userName, toSend, passwordChanged, noNotice);
    });
    LoadingOverlay::showLoadingBar(kLoggingIn);
    sendNameAndPwImpl(userName, toSend, passwordChanged, noNotice);
    native::wipe(toSend);
}

void RoleModel::sendNameAndPwImpl(const std::string& userName, const std::string& passwordToSend, bool passwordChanged,
                                  bool noNotice) {
    // setServerListDate adds and overwrites but removes nothing, so the tables must be emptied
    // before each send, repeats included, or servers of an earlier list would stay.
    clearTables();
    const std::string address = Config::instance().getServerList();
    Query query;
    query.add("account", userName)
        .add("pw", passwordToSend)
        .add("game_id", platId())
        .add("plat_id", platId())
        .add("ditch_id", ditchId());
    // Both SDK values go out together once login data exists, an absent one as an empty value.
    if (const auto& sdk = LoginModel::instance().getYRloginData()) {
        query.add("comsdk_time", sdk->comsdk_time.value_or("")).add("comsdk_token", sdk->comsdk_token.value_or(""));
    }
    // Remembers the session the request belongs to. If it is sent in generation 4 and reset()
    // raises the counter to 5, onListReply drops the reply.
    const std::uint64_t generation = generation_;
    HttpRequest::Callback handler = [generation, userName, passwordToSend, passwordChanged, noNotice](
                                        int code, const std::string& body) {
        RoleModel::instance().onListReply(generation, code, body, userName, passwordToSend, passwordChanged, noNotice);
    };
    HttpRequest::create(address, query.text(), handler)->send();
    // False stands for an outstanding reply; onListReply sets it to true, and reset() leaves it
    // without a value.
    serverCallback = false;
    LoginModel::instance().saveGameDot("dot_req_ser_list");
    // Hands over the same address, query and handler, so that a repeated request also ends in
    // onListReply. The move has to come after create, which still uses the handler.
    setupHttpAutoReconnect(address, query.text(), std::move(handler));
}

void RoleModel::stopListTimer() {
    serverListTimer_.stop();
}

void RoleModel::onListReply(std::uint64_t generation, int code, const std::string& body, const std::string& userName,
                            const std::string& passwordToSend, bool passwordChanged, bool noNotice) {
    // Must stay ahead of the lines below: a reply from before a reset may not change the flags or
    // stop the timer of the new session.
    if (generation != generation_) return;
    isRefreshing = false;
    serverCallback = true;
    // Failed replies stop the timer too; from here on a repeat is up to doHttpAutoReconnect.
    stopListTimer();

    if (code != 0) {
        // When this returns true, neither the notice appears nor the loading bar goes away,
        // because the login is not settled yet.
        if (!doHttpAutoReconnect()) {
            showNotice(STRING(STR_ID_NET_CONNECT_FAIL).value_or("") + std::to_string(code) + "]");
            LoadingOverlay::hideLoadingBar();
        }
        return;
    }
    const auto reply = native::parseJson(body);
    if (!reply || !reply->is_object()) {
        Log::logError("RoleModel: the server list reply is not a JSON object");
        LoadingOverlay::hideLoadingBar();
        return;
    }
    // The service must answer with the number 1. Of the other statuses, those known to errorStr
    // show their own text, the rest the general one: status 5 reads "...[5]".
    if (!isOneNumber(*reply, "status")) {
        if (!doHttpAutoReconnect()) {
            const auto status = loginquery::number(*reply, "status");
            std::optional<std::string> text = status ? errorStr(*status) : std::nullopt;
            showNotice(text.value_or(loginFailText(statusText(*reply))));
            LoadingOverlay::hideLoadingBar();
        }
        return;
    }

    LoginModel::instance().saveGameDot("dot_rec_ser_list");
    // The total comes before setServerListDate, which corrects it for the review server. The last
    // server, the recommended ids and the list in turn must be in place before
    // openSelectServerPage, whose automatic choice reads them.
    setTotalServerNum(loginquery::number(*reply, "total_server_num"));
    const auto lastServer = loginquery::text(*reply, "last_server_id");
    setlastLoginServerId(lastServer.value_or(""));
    setRoleServers(loginquery::text(*reply, "dau_server_all").value_or(""));
    setTuiJianServers(loginquery::text(*reply, "tuijian_server").value_or(""));
    // Without a server_list a null value is passed, which setServerListDate ignores, so the tables
    // stay as empty as sendNameAndPwImpl left them. The true marks the first page of this login.
    setServerListDate(reply->contains("server_list") ? reply->at("server_list") : native::Json(), true);
    bool inner = false;
    if (loginquery::has(*reply, "is_inner_account")) {
        const native::Json& v = reply->at("is_inner_account");
        // A missing or null member and a plain false mean not inner; other values, the number 0
        // among them, mean inner.
        inner = !(v.is_boolean() && !v.get<bool>());
    }
    setLoginParam(loginquery::text(*reply, "server_addr").value_or(""),
                  loginquery::text(*reply, "login_port").value_or(""), inner);
    openSelectServerPage();
    const std::string account = loginquery::text(*reply, "account").value_or("");
    // The typed name wins; the account of the reply fills in only when no name was typed.
    saveUserName(userName.empty() ? account : userName, passwordToSend, passwordChanged);
    user_name_acount = account;
    LoadingOverlay::hideLoadingBar();
    if (!noNotice && lastServer && !lastServer->empty() && UpdateManager::instance().auto_show_notice) {
        if (auto* login = loginWin()) login->showNotice();
    }
    setupHttpAutoReconnect();
}

// Nothing for an unknown status tells onListReply to build its text with loginFailText.
std::optional<std::string> RoleModel::errorStr(std::int64_t status) {
    switch (status) {
        case 7:
            return "无法连接到服务器,请检查网络";
        case 28:
            return "网络超时,请检查网络";
        default:
            return std::nullopt;
    }
}

// ---- the server tables -----------------------------------------------------------

void RoleModel::clearTables() {
    // The three are cleared together: the first two share their entries, and a page key left in
    // allServerKey would mark a page as received whose servers are gone. The chosen server
    // survives, as state_.selected holds its entry itself.
    state_.allServerList.clear();
    state_.allServerIndex.clear();
    state_.allServerKey.clear();
}

bool RoleModel::checkShowNotOpenServer(int state) const {
    bool showClosed = Config::instance().getShowClosedServer();
    const std::string version = appConfig().getStringForKey("apk_version");
    if (!version.empty()) {
        // The limit works out to 3000011 and is inclusive. An empty version, or one that
        // packVersionNumber cannot read, leaves the setting from Config in force.
        const auto number = LoginModel::packVersionNumber(version);
        if (number && *number <= kLastVersionWithoutClosedServers) showClosed = false;
    }
    return IsServerVisible(state) || showClosed;
}

void RoleModel::setServerListDate(const native::Json& elements, bool isFirst) {
    // A null list is a normal reply without servers and is passed over silently; another kind that
    // is no array is logged.
    if (elements.is_null()) return;
    if (!elements.is_array()) {
        Log::logError("RoleModel: the server list is not a list; ignored");
        return;
    }
    const auto& update = UpdateManager::instance();
    const bool reviewBuild = update.is_ios_shenhe;
    const std::optional<std::int64_t> reviewServer = update.shenhe_server_id;
    bool reviewFound = false;
    for (const native::Json& element : elements) {
        if (!element.is_object()) {
            Log::logError("RoleModel: a server list element is not an object; skipped");
            continue;
        }
        const auto id = loginquery::number(element, "server_id");
        // False when the update manager names no review server or the element's id is not a whole
        // number.
        const bool isReview = reviewServer && id && *id == *reviewServer;
        ServerPtr entry;
        // A review build lists the review server alone, and other builds leave that server out.
        if (reviewBuild) {
            if (!isReview) continue;
            reviewFound = true;
            entry = entryFrom(element);
            // The single server is presented as a complete list: ordinal 1, a total of 1, and page
            // "1_10" marked as received the way reqServerDataByKey marks its pages.
            entry->index = 1;
            state_.allServerKey.insert("1_10");
            state_.totalServerNum = 1;
        } else {
            if (isReview) {
                // The total of the reply counts the review server, so it is taken off once: 25
                // becomes 24. Later pages must not subtract again, since the total is set only
                // with the first.
                if (isFirst) --state_.totalServerNum;
                continue;
            }
            entry = entryFrom(element);
        }
        // A server filtered out here still counts in totalServerNum.
        if (!checkShowNotOpenServer(entry->state)) continue;
        // Both tables point to one entry, so a state changed through the id table is also seen
        // through the index table. An id or index that comes again replaces the earlier entry;
        // holders of the old pointer keep the old data.
        state_.allServerList[entry->serverID] = entry;
        state_.allServerIndex[entry->index] = entry;
    }
    // Without the review server in the list, a review build has no server to offer.
    if (reviewBuild && !reviewFound) state_.totalServerNum = 0;
}

// Null for an index whose page has not arrived or whose server was filtered out, so callers must
// check.
RoleModel::ServerPtr RoleModel::getServerDataByIndex(int index) const {
    auto it = state_.allServerIndex.find(index);
    return it == state_.allServerIndex.end() ? nullptr : it->second;
}

void RoleModel::setRoleServers(const std::string& ids) {
    state_.roleServers = loginquery::splitList(ids, ',');
}

// The ids stay texts because allServerList is searched by the id text.
void RoleModel::setTuiJianServers(const std::string& ids) {
    state_.tuijianServers = loginquery::splitList(ids, ',');
}

void RoleModel::setLoginParam(std::string address, std::string port, bool isInner) {
    state_.loginParam = LoginParam{std::move(address), std::move(port), isInner};
}

// Fetches a further page and merges it into the tables. The page key is recorded only after a
// readable reply, so a failed page stays open for another request.
void RoleModel::reqServerDataByKey(int firstIndex, int count, const std::string& pageKey) {
    const std::string& address = ServerParms::instance().serverDataUrl;
    Query query;
    query.add("plat_id", platId())
        .add("ditch_id", ditchId())
        .add("account", state_.loginInfo.userName)
        .add("beginIndex", firstIndex)
        .add("length", count);
    const std::uint64_t generation = generation_;
    HttpRequest::create(address, query.text(), [generation, pageKey](int code, const std::string& body) {
        auto& model = RoleModel::instance();
        if (generation != model.generation_) return;
        const auto reply = code == 0 ? native::parseJson(body) : std::nullopt;
        if (!reply || !reply->is_object()) {
            Log::logWarn("RoleModel: server page", pageKey, "not received; it is asked for again when shown");
            return;
        }
        model.setServerListDate(reply->contains("server_list") ? reply->at("server_list") : native::Json(), false);
        // The entries are already in the tables at this point, so the redraw below finds them
        // together with their page key.
        model.state_.allServerKey.insert(pageKey);
        auto window = UIManager::instance().find_window(winnames::serverWin);
        if (auto* view = dynamic_cast<ServerWinView*>(window.get())) view->updateRightList();
    })->send();
}

// ---- choosing a server -------------------------------------------------------------

void RoleModel::setSelectedServerData(ServerPtr entry) {
    // A null choice becomes a blank entry, so the selection can be read without a null check after
    // this call.
    state_.selected = entry ? std::move(entry) : std::make_shared<ServerEntry>();
    LoginModel::instance().saveGameDot("dot_select_server");
}

// The entry must not be null, unlike in setSelectedServerData, because its fields are read here.
// Without a login window the choice is still stored, just not shown.
void RoleModel::selectAndShow(const ServerPtr& entry) {
    setSelectedServerData(entry);
    if (auto* login = loginWin()) {
        login->setIsEnter(true);
        login->setServerText(entry->serverID, entry->servername, entry->state, entry->index);
    }
}

void RoleModel::selectPlayerServer() {
    // Cleared first, because the steps below ask isEnter() whether an earlier one has already
    // chosen a server.
    if (auto* login = loginWin()) login->setIsEnter(false);
    const std::string& last = state_.lastLoginServerId;
    // Both the empty text and "0" mean no last server. One that is no longer listed is not chosen
    // either, and the recommended servers get their turn.
    if (!last.empty() && last != "0") {
        auto it = state_.allServerList.find(last);
        if (it != state_.allServerList.end()) selectAndShow(it->second);
    }
    if (auto* login = loginWin(); login && !login->isEnter()) {
        for (const std::string& id : state_.tuijianServers) {
            auto it = state_.allServerList.find(id);
            // A server in TODAY_OPEN_SERVER_STATE is passed over because onStateReply would refuse
            // to enter it.
            if (it == state_.allServerList.end() || it->second->state == TODAY_OPEN_SERVER_STATE) continue;
            selectAndShow(it->second);
        }
    }
    // Last resort, the first entry in the table's order; the empty test protects begin(). Like the
    // step before, it needs an open login window, since isEnter() is asked there.
    if (auto* login = loginWin(); login && !login->isEnter() && !state_.allServerList.empty()) {
        selectAndShow(state_.allServerList.begin()->second);
    }
}

void RoleModel::openSelectServerPage() {
    selectPlayerServer();
    LoginModel::instance().YR_Select_ServerDot();
    UIManager::instance().hide_window(winnames::enterWin);
}

// ---- state checks --------------------------------------------------------------------

void RoleModel::refreshSelectServerState(std::function<void()> continuation) {
    const auto& address = Config::instance().server_status_url;
    // Without a status address there is nothing to ask, so the continuation runs at once, as if
    // the check had passed.
    if (!address || address->empty()) {
        serverCallback = true;
        if (continuation) continuation();
        return;
    }
    // One check runs at a time. A call during a running check is dropped together with its
    // continuation, not queued.
    if (isRefreshing) return;
    isRefreshing = true;
    // Gives up when no reply came within kRequestRepeat. The callback stops its own timer so that
    // it runs once, and frees isRefreshing so that the player can try again.
    refreshSelectServerStateTimer_.start(kRequestRepeat, [](float) {
        auto& model = RoleModel::instance();
        model.isRefreshing = false;
        model.serverCallback = true;
        model.refreshSelectServerStateTimer_.stop();
        // The request itself is not cancelled. This flag makes onStateReply swallow its late
        // reply, after the player has already been told of the failure.
        model.state_.stateReplyLate = true;
        model.showNotice(loginFailText("TRY_RSL"));
        LoadingOverlay::hideLoadingBar();
    });
    const auto* login = loginWin();
    Query query;
    // Without a login window the id "0" is sent, the same text the window gives before a server is
    // chosen.
    query.add("serverid", login ? login->server() : std::string("0"))
        .add("plat_id", platId())
        .add("ditch_id", ditchId())
        .add("account", state_.loginInfo.userName);
    const std::uint64_t generation = generation_;
    HttpRequest::create(*address, query.text(),
                        [generation, continuation = std::move(continuation)](int code, const std::string& body) {
                            RoleModel::instance().onStateReply(generation, code, body, continuation);
                        })
        ->send();
}

// Checks the reply step by step: outdated, late, unreadable, blocked state, opening later today,
// entering forbidden. The continuation runs only when none of these applies, so a new check
// belongs before that call.
void RoleModel::onStateReply(std::uint64_t generation, int code, const std::string& body,
                             const std::function<void()>& continuation) {
    if (generation != generation_) return;
    isRefreshing = false;
    serverCallback = true;
    refreshSelectServerStateTimer_.stop();
    // Comes after the flags are reset, so a late reply also ends its check. The flag covers a
    // single reply and is cleared here for the next one.
    if (state_.stateReplyLate) {
        state_.stateReplyLate = false;
        return;
    }
    auto* login = loginWin();
    const auto reply = code == 0 ? native::parseJson(body) : std::nullopt;
    const auto status = reply && reply->is_object() ? loginquery::number(*reply, "status") : std::nullopt;
    // The window is required as well as the status, because the steps below read the shown server
    // from it and write to it.
    if (!login || !status) {
        showNotice(loginFailText("TRY_RSL"));
        LoadingOverlay::hideLoadingBar();
        return;
    }
    if (blocksEntering(*status)) {
        showNotice(loginFailText("TRY_RSL"));
        Popup::create(kOpeningAdvice);
        LoadingOverlay::hideLoadingBar();
        return;
    }
    const std::string shown = login->server();
    auto it = state_.allServerList.find(shown);
    // Stays null when the shown server is not in the table, for example "0"; the uses below allow
    // for that.
    const ServerPtr entry = it == state_.allServerList.end() ? nullptr : it->second;
    if (*status == TODAY_OPEN_SERVER_STATE) {
        // An unknown opening time is given as "0点". The date comes from a reply and is escaped
        // below, so that it cannot act as rich text markup in the popup.
        const std::string date = entry && !entry->onlinedate.empty() ? entry->onlinedate : "0点";
        Popup::create("新服将于" + Utils::escapeRichText(date) + "开服", {}, 1, {"确定"}, std::string("提示"), 350.0f);
        LoadingOverlay::hideLoadingBar();
        return;
    }
    if (entry) login->setServerText(entry->serverID, entry->servername, entry->state, entry->index);
    bool canEnter = true;
    if (loginquery::has(*reply, "canEnter")) {
        const native::Json& v = reply->at("canEnter");
        // A missing or null canEnter allows entering. If present, only true or the text "true"
        // does; the number 1 refuses.
        canEnter = (v.is_boolean() && v.get<bool>()) || (v.is_string() && v.get<std::string>() == "true");
    }
    if (canEnter) {
        if (continuation) continuation();
        return;
    }
    std::string reason;
    // The reply's own reason comes first, even an empty one, then the one from the server
    // parameters. Only the former is decoded here; a second pass over the latter could change a
    // text that holds a '%'.
    if (auto fromReply = loginquery::text(*reply, "reason")) {
        reason = native::percentDecode(*fromReply);
    } else if (LoginModel::instance().forbidEnterReason) {
        reason = *LoginModel::instance().forbidEnterReason;  // decoded when the server parameters were read
    } else {
        reason = "null";
    }
    showForbidEnter(reason);
}

void RoleModel::showForbidEnter(const std::string& reason) {
    constexpr const char* kTitle = "服务器未开放";
    // A web address is shown as a page or, without a web-page window, merely logged; it is not put
    // into the popup instead.
    if (native::isWebAddress(reason)) {
        auto window = openWindow(winnames::webviewWin);
        if (auto* view = dynamic_cast<WebPageView*>(window.get())) {
            view->showWebView(reason, kTitle);
        } else {
            Log::logWarn("RoleModel: no web-page window for the reason why the server may not be entered");
        }
        return;
    }
    // Not a web address: the reason's own text, never a page.
    Popup::create(Utils::escapeRichText(reason), {}, 1, {}, std::string(kTitle));
}

// The quiet counterpart of refreshSelectServerState: it shows no notice, leaves isRefreshing alone
// and runs the continuation only after a status that allows entering. Without a status address it
// does nothing, so callers cannot count on the continuation.
void RoleModel::refreshServerStateById(std::function<void()> continuation, const std::string& serverId) {
    const auto& address = Config::instance().server_status_url;
    if (!address || address->empty()) return;
    Query query;
    query.add("serverid", serverId.empty() ? std::string("0") : serverId)
        .add("plat_id", platId())
        .add("ditch_id", ditchId());
    const std::uint64_t generation = generation_;
    HttpRequest::create(
        *address, query.text(),
        [generation, serverId, continuation = std::move(continuation)](int code, const std::string& body) {
            auto& model = RoleModel::instance();
            if (generation != model.generation_) return;
            const auto reply = code == 0 ? native::parseJson(body) : std::nullopt;
            const auto status = reply && reply->is_object() ? loginquery::number(*reply, "status") : std::nullopt;
            if (!status || blocksEntering(*status) || *status == TODAY_OPEN_SERVER_STATE) return;
            // Looked up when the reply arrives, not when the request is sent, because the table
            // may have been rebuilt in between.
            auto it = model.state_.allServerList.find(serverId);
            // The new state is stored before the continuation runs, so that it sees the fresh
            // value. A status beyond the bounds, which keep the cast in range, leaves the old
            // state but still lets the continuation run.
            if (it != model.state_.allServerList.end() && *status >= -1000000 && *status <= 1000000) {
                it->second->state = static_cast<int>(*status);
            }
            if (continuation) continuation();
        })
        ->send();
}

// ---- the login record -------------------------------------------------------------------

std::optional<RoleModel::LoginInfo> RoleModel::getLoginInfo() const {
    // Gives a record only once both the user name and the server id are known; the server name may
    // still be empty.
    if (state_.loginInfo.userName.empty() || state_.loginInfo.serverID.empty()) return std::nullopt;
    return LoginInfo{state_.loginInfo.userName, state_.loginInfo.serverID, state_.loginInfo.serverName};
}

std::string RoleModel::getServerNameHadLogin() const {
    return state_.loginInfo.serverName;
}

// ---- notices ------------------------------------------------------------------------------

void RoleModel::showNotice(const std::string& text) {
    // A string id without a text arrives here as the empty text and shows nothing.
    if (text.empty()) return;
    ChatModel::instance().showText(text);
}

void RoleModel::showTip(const std::string& text) {
    if (text.empty()) return;
    ChatModel::instance().showTigMsgs(text);
}

void RoleModel::reset() {
    // Raised first, so that replies still under way are recognised as outdated and dropped when
    // they arrive.
    ++generation_;
    serverListTimer_.stop();
    refreshSelectServerStateTimer_.stop();
    landingTimer_.stop();
    connectRetry_.cancel();
    setupHttpAutoReconnect();
    httpautoreconnect::reset();
    LoadingWin::closeWin();
    LoadingWin::setEnterSuccState(true);

    // Both secrets are wiped before the state is replaced; the assignment alone would let go of
    // their memory without clearing it.
    native::wipe(state_.password);
    native::wipe(state_.connect.key);
    state_ = State{};
    // No value differs from false: nothing has been asked since the reset, whereas false means a
    // reply is awaited.
    serverCallback.reset();
    isRefreshing = false;
    user_name_acount.clear();
}
