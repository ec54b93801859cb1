// The login model, part 1: the platform SDK bridge.
#include "gamecore/systems/login/model/LoginModel.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineEventHelper.h"
#include "common/helpers/EngineHelper.h"
#include "common/utils/StringEx.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameFlow.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/login/model/LoginQuery.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "native/config/CCAppConfig.h"
#include "native/sdk/YRHelper.h"
#include "native/secure/Wipe.h"
#include "outside/wechatmodel.h"

namespace {

// 3000037, on the same scale as packVersionNumber, so two versions compare as plain numbers.
constexpr std::int64_t kNewPackVersion = 3 * 1000000 + 0 * 1000 + 37;
constexpr float kEventDelay = 0.1f;

native::CCAppConfig& appConfig() {
    return native::CCAppConfig::sharedAppConfig();
}

// An absent key gives nothing, which callers can tell apart from a key with an empty text.
std::optional<std::string> field(const std::map<std::string, std::string>& table, const char* key) {
    auto it = table.find(key);
    return it == table.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// Gives nothing both for an absent key and for a text that wholeNumber does not accept.
std::optional<std::int64_t> numberField(const std::map<std::string, std::string>& table, const char* key) {
    auto text = field(table, key);
    return text ? stringEX::wholeNumber(*text) : std::nullopt;
}

}  // namespace

LoginModel& LoginModel::instance() {
    static LoginModel model;
    return model;
}

// Constructor and destructor are defined here because the header only declares Callback, and
// destroying the pending_ pointers needs the complete type.
LoginModel::LoginModel() = default;
LoginModel::~LoginModel() = default;

bool LoginModel::isPhone() {
    return engineHelper::isPhonePlatform(engineHelper::getTargetPlatform());
}

bool LoginModel::usesPlatformSdk() {
    return isPhone() && !appConfig().getBoolForKey("noplatform", false);
}

// ---- the SDK event -------------------------------------------------------------------

void LoginModel::intLogin() {
    // The listener is in place before the sink is connected, so an answer that arrives at once
    // already finds it.
    listener_ = CustomEventHelper::listenEvent(CustomEvent::LoginEvent, &LoginModel::onLoginEvent);
    // The bridge's answers become the custom event, on the game thread.
    native::YRHelper::setEventSink([](const native::YRHelper::Event& event) {
        CustomEventHelper::dispatchEvent(CustomEvent::LoginEvent, engineEventHelper::UserDataTable(event));
    });
}

void LoginModel::onLoginEvent(engine::EventCustom* event) {
    auto table = engineEventHelper::eventCustomUserDataAsTable(event);
    // The kind only: the data holds the SDK's login string.
    Log::print("LoginModel.onLoginEvent", field(table, "event").value_or("(no kind)"));
    auto& model = instance();
    // Delays that have run are swept out when the next event comes. A delay removing itself from
    // its own callback would destroy the Callback while it is still running.
    std::erase_if(model.pending_, [](const std::unique_ptr<Callback>& cb) { return cb->isIdle(); });
    auto delay = std::make_unique<Callback>();
    // The lambda owns the table, so nothing of the engine event is needed once this function has
    // returned.
    delay->start(kEventDelay, [table = std::move(table)](float) { LoginModel::instance().handleLoginEvent(table); });
    model.pending_.push_back(std::move(delay));
}

// Chooses by kind first and then by code, since the codes have a meaning only within their kind. A
// known kind with a code not listed does nothing; an unknown or absent kind reaches the last
// branch and is logged.
void LoginModel::handleLoginEvent(const std::map<std::string, std::string>& table) {
    const std::string kind = field(table, "event").value_or("");
    const auto result = numberField(table, "result");
    // A missing or unreadable result becomes -1, which no branch tests for.
    const int code = result ? static_cast<int>(*result) : -1;
    if (kind == "init") {
        if (code == 100) {
            // On Android a package of 3.00.37 or later stops here, so this event starts neither
            // the milestone report nor the SDK login.
            if (engineHelper::getTargetPlatform() == TargetPlatform::Android && isNewPack()) return;
            saveOpenGameDot("dot_sdk_login");
            native::YRHelper::login();
        } else if (code == 101) {
            Log::print("初始化失败");
        }
    } else if (kind == "login") {
        if (code == 115 || code == 116 || code == 117) {
            loginSuccess(code, table);
        } else if (code == 111) {
            Log::print("登录失败");
        } else if (code == 113) {
            Log::print("取消登录");
        }
    } else if (kind == "logout") {
        if (code == 120) {
            // At the login screen the switch flag is raised and a new SDK login starts at once;
            // loginSuccess lowers the flag again. Elsewhere the quit message goes to the server
            // before the flow returns to the login screen. Without a flow, only the quit message
            // is sent.
            auto* flow = GameFlow::port.get();
            if (flow && flow->atLogin()) {
                state_.exchangeAcount = 1;
                native::YRHelper::login();
            } else {
                MiscCC::instance().send_quit_server();
                if (flow) flow->backToLogin();
            }
        } else if (code == 121) {
            Log::print("注销失败");
        }
    } else if (kind == "pay") {
        if (code == 1000) {
            Log::print("支付成功");
        } else if (code == 1002) {
            Log::print("支付失败");
        }
    } else if (kind == "exit") {
        if (code == 142) {
            Log::print("确认退出");
            exitGame();
        } else if (code == 143) {
            Log::print("取消退出");
        } else if (code == 144) {
            Log::print("显示退出界面");
            showExitGameDialog();
        }
    } else if (kind == "phoneId") {
        // Nothing.
    } else if (kind == "updateCustomer") {
        const auto id = numberField(table, "id");
        // The id has priority and the result stands in for it: id "7" with result "3" gives 7,
        // result "3" alone gives 3, and neither gives 0.
        const std::int64_t value = id ? *id : result.value_or(0);
        wechatmodel::instance().updateCustomer(value);
    } else {
        Log::print("没有对应事件");
    }
}

void LoginModel::loginSuccess(int result, const std::map<std::string, std::string>& table) {
    // Parsing comes first: the milestone below reads the user id from state_, and so does the
    // account name. It also fills yrLoginData in every case, even for an empty string, so the
    // dereference below has a value.
    setYRloginData(field(table, "data").value_or(""));
    state_.exchangeAcount = 0;
    saveGameDot("dot_sdk_login_suc");
    const YRLoginData& data = *state_.yrLoginData;
    std::string account;
    // The code decides how the account name is built. 115 needs a user id that is not empty, 116
    // takes the id as it is, with an absent one as empty text, and 117 puts the channel type in
    // front: channel "12" and id "345" give "12_345". Where a needed part is absent, the SDK login
    // is started again and no account is sent.
    if (result == 115) {
        if (!data.uid || data.uid->empty()) {
            native::YRHelper::login();
            return;
        }
        account = *data.uid;
    } else if (result == 116) {
        account = data.uid.value_or("");
    } else {
        if (!data.channel_type || !data.uid) {
            native::YRHelper::login();
            return;
        }
        account = *data.channel_type + "_" + *data.uid;
    }
    RoleModel::instance().sendNameAndPw(account, defaultAccountPassword(), false, true);
}

// Builds the new data completely before replacing the old, so fields missing from this string
// become absent instead of keeping earlier values. If a key comes twice, the later item wins.
void LoginModel::setYRloginData(std::string_view loginString) {
    YRLoginData data;
    for (const std::string& item : loginquery::splitList(loginString, '|')) {
        // Splits at the first colon, so a value may contain colons itself: "uid:4:2" gives the
        // value "4:2". Items without a colon are skipped, as are unknown keys below.
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos) continue;
        const std::string_view key = std::string_view(item).substr(0, colon);
        std::string value = item.substr(colon + 1);
        if (key == "comsdk_time") {
            data.comsdk_time = std::move(value);
        } else if (key == "comsdk_token") {
            data.comsdk_token = std::move(value);
        } else if (key == "uid") {
            data.uid = std::move(value);
        } else if (key == "channel_type") {
            data.channel_type = std::move(value);
        }
    }
    // The old token is overwritten before the move below replaces the string that holds it.
    if (state_.yrLoginData && state_.yrLoginData->comsdk_token) native::wipe(*state_.yrLoginData->comsdk_token);
    state_.yrLoginData = std::move(data);
}

void LoginModel::fini() {
    // Sets the flag to 0, where reset() leaves it absent.
    state_.exchangeAcount = 0;
}

// ---- quitting ---------------------------------------------------------------------------

void LoginModel::exitGame() {
    // The exit report is sent before the director is told to end, and just for this platform flag.
    if (appConfig().getStringForKey("plat_flag") == "brisel") YR_exitGameDot();
    engine::Director::instance().end();
}

void LoginModel::showExitGameDialog() {
    Popup::create(
        "{c=32373b}是否退出游戏？", [] { LoginModel::instance().exitGame(); }, 2, {}, std::nullopt, std::nullopt,
        std::string("ExitGameConfirm"));
}

// ---- package age ------------------------------------------------------------------------

std::optional<std::int64_t> LoginModel::packVersionNumber(std::string_view version) {
    // "3.00.37" gives 3 * 1000000 + 0 * 1000 + 37 = 3000037; leading zeros do not matter.
    std::int64_t parts[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? version.find('.', pos) : version.size();
        // Rejects a missing dot, as in "1.2", and an empty part, as in "1..2".
        if (end == std::string_view::npos || end == pos) return std::nullopt;
        const char* first = version.data() + pos;
        const char* last = version.data() + end;
        auto [ptr, ec] = std::from_chars(first, last, parts[i]);
        // from_chars stops at the first character that is no digit, so ptr must have reached the
        // end of the part: "37b" is refused. The upper limit also keeps the sum below far inside
        // 64 bits.
        if (ec != std::errc() || ptr != last || parts[i] < 0 || parts[i] > 999999) return std::nullopt;
        pos = end + 1;
    }
    return parts[0] * 1000000 + parts[1] * 1000 + parts[2];
}

bool LoginModel::isNewPack() {
    // The answer stays until reset() clears the state, so the warning about an unreadable version
    // is logged once at most in that time.
    if (!state_.newPack) {
        const std::string version = appConfig().getStringForKey("apk_version", "0.00.00");
        const auto number = packVersionNumber(version);
        if (!number) Log::logWarn("LoginModel: the package version is not major.minor.patch; taken as 0.00.00");
        state_.newPack = number.value_or(0) >= kNewPackVersion;
    }
    return *state_.newPack;
}

std::string LoginModel::defaultAccountPassword() {
    std::string password = appConfig().getStringForKey(kDefaultPasswordKey);
    // The text is checked character by character and returned unchanged, never turned into a
    // number, so leading zeros survive.
    const bool sixDigits = password.size() == 6 &&
                           std::all_of(password.begin(), password.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!sixDigits) {
        Log::logError("LoginModel: the application configuration's", kDefaultPasswordKey,
                      "is missing or not six digits");
        return {};
    }
    return password;
}

// ---- payment ------------------------------------------------------------------------------

void LoginModel::Payfor(int amount, const std::string& price, int chargeId, const std::string& description) {
    Log::print("LoginModel.Payfor", amount, price, chargeId, description);
    native::YRHelper::Payment payment;
    payment.amount = amount;
    payment.price = price;
    // Without a hero the payment still goes out, with the hero id and name as a new Payment has
    // them.
    if (auto hero = EntityManager::instance().get_player_avatar()) {
        payment.heroId = hero->getID();
        payment.heroName = hero->getName().value_or("");
    }
    const auto info = RoleModel::instance().getLoginInfo();
    payment.serverId = info ? info->serverID : std::string();
    payment.chargeId = chargeId;
    payment.serverName = RoleModel::instance().getServerNameHadLogin();
    payment.currencyName = "元宝";
    payment.description = description;
    native::YRHelper::YRPay(payment);
}

// ---- back to the start --------------------------------------------------------------------

void LoginModel::reset() {
    // Cancelled before they are destroyed, so no SDK event received earlier acts on the cleared
    // model.
    for (auto& cb : pending_) cb->cancel();
    pending_.clear();
    if (state_.yrLoginData && state_.yrLoginData->comsdk_token) native::wipe(*state_.yrLoginData->comsdk_token);
    // Also drops the kept package answer, so the next isNewPack() reads the configuration again.
    // The event listener is not part of State and goes on listening.
    state_ = State{};
    noticeText.reset();
    forbidEnterReason.reset();
}
