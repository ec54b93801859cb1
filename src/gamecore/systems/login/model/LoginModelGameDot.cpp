// The login model, part 2: usage-report milestones and the platform role
// reports. Phones only (Android, iPhone, iPad): on a desktop nothing is sent.
// Every report is sent once and forgotten; its reply is only logged.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/utils/StringEx.h"
#include "config/Config.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/HttpRequest.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/LoginQuery.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "native/config/CCAppConfig.h"
#include "native/json/JsonFull.h"
#include "native/sdk/YRHelper.h"
#include "native/storage/Preferences.h"
#include "native/system/SystemHelpers.h"
#include "native/text/Percent.h"
#include "native/time/Clock.h"
#include "outside/VIPModel.h"

namespace {

native::CCAppConfig& appConfig() {
    return native::CCAppConfig::sharedAppConfig();
}

// 0 when the configuration names no channel.
std::int64_t channelId() {
    return appConfig().getIntegerForKey("ditch_id", 0);
}

// Writes the shortest text that reads back as the same number: 0.25 gives "0.25", where
// std::to_string would give "0.250000".
std::string decimal(double value) {
    return fmt::format("{}", value);
}

// Exactly 32 characters, digits or lower-case a to f; a key in capitals is refused.
bool isReportKey(const std::string& key) {
    return key.size() == 32 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string joinFields(const std::vector<std::string>& fields) {
    return loginquery::join(fields, '|');
}


// The job is derived from the sex: 0 gives the first name and any other number the second. sexName
// divides the values the same way, so one number feeds both.
const char* jobName(int sex) {
    return sex == 0 ? "枪客" : "剑士";
}

const char* sexName(int sex) {
    return sex == 0 ? "男" : "女";
}

// The landed server's id and name.
std::string landedServerId() {
    const auto info = RoleModel::instance().getLoginInfo();
    return info ? info->serverID : std::string();
}

}  // namespace

// ---- usage reports ----------------------------------------------------------------------

std::string LoginModel::selectedServerId() const {
    // No selection and a selected entry without an id both give "0", so the field is never empty
    // here.
    const auto entry = RoleModel::instance().getSelectedServerData();
    return entry && !entry->serverID.empty() ? entry->serverID : std::string("0");
}

// Shortens the text for one report field. For example "gl.vendor: X", a line break and
// "gl.supports_NPOT: true" become "#X#1": labels turn into "#", true and false into 1 and 0, and
// line breaks and tabs disappear. Spaces inside values stay.
std::string LoginModel::getPhoneInfo(std::optional<std::string> info) {
    if (!info || info->empty()) return {};
    std::string text = std::move(*info);
    auto replaceAll = [&text](std::string_view from, std::string_view to) {
        if (from.empty()) return;
        std::size_t pos = 0;
        while ((pos = text.find(from, pos)) != std::string::npos) {
            text.replace(pos, from.size(), to);
            // Continues after the inserted text, so a replacement is not searched again and the
            // loop ends even if it contained the searched text.
            pos += to.size();
        }
    };
    static constexpr std::string_view kLabels[] = {
        "gl.version: ",
        "gl.supports_NPOT: ",
        "engine.version: ",
        "engine.profiler: ",
        "engine.build_type: ",
        "engine.state_cache: ",
        "gl.max_texture_size: ",
        "gl.vendor: ",
        "gl.max_texture_units: ",
        "gl.renderer: ",
        "gl.supports_ETC1: ",
        "gl.supports_S3TC: ",
        "gl.supports_ATITC: ",
        "gl.supports_PVRTC: ",
        "gl.supports_BGRA8888: ",
        "gl.supports_discard_framebuffer: ",
        "gl.supports_vertex_array_object: ",
    };
    for (std::string_view label : kLabels) replaceAll(label, "#");
    // Works on the whole text, so these words are replaced inside longer values too.
    replaceAll("true", "1");
    replaceAll("false", "0");
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
    return text;
}

std::string LoginModel::getPhoneInfo() const {
    // The device services of this build offer no graphics configuration text.
    return getPhoneInfo(std::nullopt);
}

std::string LoginModel::loadDotData(std::string_view name, bool withLogin) const {
    // The counter is only read here; without a stored value the report says 1.
    const std::int64_t runCounter = native::Preferences::shared().getIntegerForKey("doDotCount", 1);
    std::string extra;
    // Just this milestone, sent without login data, carries device text: the phone name, "#" and
    // the configuration text. As that text is empty in this build, a phone named "X" gives "X#".
    if (!withLogin && name == "dot_device") {
        extra = native::SystemHelpers::getPhoneName() + "#" + getPhoneInfo();
    }
    const std::string userId = withLogin && state_.yrLoginData ? state_.yrLoginData->uid.value_or("") : std::string();
    // The position tells the fields apart, so empty ones are kept. Before login and without a
    // platform source id, the text begins "|||enter_game|", followed by the milestone name.
    return joinFields({state_.pfromid.value_or(""), withLogin ? selectedServerId() : std::string(), userId,
                       "enter_game", std::string(name), std::to_string(runCounter), extra, state_.phoneId.value_or(""),
                       "", std::to_string(channelId()), decimal(native::Clock::processorTime())});
}

// Five fields: platform source id, server, user id, action code and the server's time. Absent ids
// become empty text, while the server falls back to "0".
std::string LoginModel::actionDotData(std::string_view code) const {
    return joinFields({state_.pfromid.value_or(""), selectedServerId(),
                       state_.yrLoginData ? state_.yrLoginData->uid.value_or("") : "", std::string(code),
                       decimal(GameModel::instance().getServerTimeStamp())});
}

std::string LoginModel::payDotData(std::string_view price) const {
    std::string account;
    // With SDK login data the account is the user id, or "0" if the data has none. Without such
    // data, as on a phone set to "noplatform", it is the user name stored on the device.
    if (state_.yrLoginData) {
        account = state_.yrLoginData->uid.value_or("0");
    } else {
        account = native::Preferences::shared().getStringForKey(RoleModel::kUserNameKey);
    }
    // An absent platform source id is "0" here, unlike the empty text in the other two reports.
    // The two empty fields at the end keep the count at seven.
    return joinFields({state_.pfromid.value_or("0"), selectedServerId(), account, std::to_string(channelId()),
                       std::string(price), "", ""});
}

// Needs two settings, the service address and a well-formed key. If either is missing, the report
// is logged as not sent and lost; nothing is queued for later.
void LoginModel::sendReport(const char* counter, const char* keySetting, const std::string& data) {
    const std::string url = Config::instance().bi_url.value_or("");
    if (url.empty()) {
        Log::print("LoginModel: no usage-report address yet; report", counter, "dropped");
        return;
    }
    const std::string key = appConfig().getStringForKey(keySetting);
    if (!isReportKey(key)) {
        // Logs the name of the setting, not the value found there.
        Log::logError("LoginModel: the application configuration's", keySetting,
                      "is missing or not 32 hexadecimal digits; report not sent");
        return;
    }
    // The address may bring its own parameters, which go first: "base?a=1" gives the base "base"
    // and a query starting "a=1&counter=load".
    const std::size_t mark = url.find('?');
    const std::string base = mark == std::string::npos ? url : url.substr(0, mark);
    const std::string own = mark == std::string::npos ? std::string() : url.substr(mark + 1);
    // Only the data is encoded, because role or account text in it could contain "&" or "=". The
    // counter is a fixed word and the key has been checked to be plain hexadecimal digits.
    const std::string query = own + "&counter=" + counter + "&key=" + key + "&data=" + native::formEncode(data);
    // An owned copy for the reply function, which runs after this call has returned.
    const std::string name = counter;
    HttpRequest::create(base, query, [name](int code, const std::string&) {
        Log::print("LoginModel: usage report", name, code == 0 ? "sent" : "failed, code", code);
    })->send();
}

void LoginModel::saveOpenGameDot(std::string_view name) {
    if (!isPhone()) return;
    sendReport("load", kLoadReportKey, loadDotData(name, false));
}

// Reads the user id from the SDK login data, so setYRloginData has to run before it for the id to
// appear.
void LoginModel::saveGameDot(std::string_view name) {
    if (!isPhone()) return;
    sendReport("load", kLoadReportKey, loadDotData(name, true));
}

void LoginModel::savePlayerActionsDot(std::string_view actionClass, std::string_view subclass) {
    if (!isPhone()) return;
    // sendReport checks the address too; checking here first avoids building the data and writing
    // a "dropped" line for each player action.
    if (Config::instance().bi_url.value_or("").empty()) return;
    // The texts are joined without a separator: "3" and "12" give the code "312".
    sendReport("actions", kActionsReportKey, actionDotData(std::string(actionClass) + std::string(subclass)));
}

void LoginModel::savePayDot(std::string_view price) {
    if (!isPhone()) return;
    sendReport("payclick", kPayReportKey, payDotData(price));
}

// ---- role reports ---------------------------------------------------------------------------

std::optional<std::string> LoginModel::roleReportJson(const std::string& funcName,
                                                      std::optional<std::int64_t> newRoleId,
                                                      const std::string& newRoleName) const {
    // The presence of a role id alone selects the report for a new role; the YR_ callers that
    // report the hero pass nullopt.
    const bool create = newRoleId.has_value();
    const auto hero = EntityManager::instance().get_player_avatar();
    // A new role can be reported before there is a hero, while the other reports take their values
    // from one.
    if (!create && !hero) return std::nullopt;
    native::Json report = native::Json::object();
    report["func_name"] = funcName;
    // An id that is not a whole number leaves the field out of the report instead of sending 0.
    // The level and fight value of a hero are treated the same way when absent.
    if (const auto id = stringEX::wholeNumber(landedServerId())) report["server_id"] = *id;
    report["server_name"] = RoleModel::instance().getServerNameHadLogin();
    report["ditch_id"] = channelId();
    // A new role has no history to look up, so it gets level 1, the device's present time as
    // creation time, and empty friend and guild fields.
    if (create) {
        report["role_id"] = *newRoleId;
        report["role_lv"] = 1;
        report["role_name"] = newRoleName;
        report["role_vip"] = 0;
        report["createTime"] = static_cast<std::int64_t>(native::Clock::now());
        report["friendlist"] = "";
        report["partyId"] = 0;
        report["partyName"] = "";
        report["partyRoleId"] = 0;
        report["partyRoleName"] = "";
    } else {
        report["role_id"] = hero->getID();
        if (const auto level = hero->getLevel()) report["role_lv"] = *level;
        report["role_name"] = hero->getName().value_or("");
        report["role_vip"] = VIPModel::instance().getVIPInfo().level;
        report["createTime"] = hero->reserves().getCreateTime().value_or(0);
        report["friendlist"] = FriendModel::instance().assemblyFriendsInfo();
        report["partyId"] = hero->getGuildId().value_or(0);
        report["partyName"] = GuildModel::instance().getGuildName().value_or("");
        // Read once, so the number and the name in the report describe the same guild position.
        const int position = GuildModel::instance().getMyJobPos();
        report["partyRoleId"] = position;
        report["partyRoleName"] = std::string(GuildCC::jobName(position));
    }
    // This part depends on whether a hero exists, not on which kind of report it is. Without one,
    // the amounts are 0 and the names are those for sex 0, so these fields are still present.
    if (hero) {
        const int sex = hero->getSex();
        report["role_yuanbao"] = hero->purse().getNoBindYuanBao().value_or(0);
        report["role_jobId"] = sex;
        report["role_job"] = jobName(sex);
        report["role_sex"] = sexName(sex);
        if (const auto fight = hero->getFightValue()) report["role_fight"] = *fight;
    } else {
        report["role_yuanbao"] = 0;
        report["role_jobId"] = 0;
        report["role_job"] = jobName(0);
        report["role_sex"] = sexName(0);
        report["role_fight"] = 0;
    }
    return native::dumpJson(report);
}

// Reports along two ways, a typed report to the SDK bridge and the same event as JSON to the phone
// side. Level 1 and VIP level 0 are fixed, matching the JSON, so no hero is needed.
void LoginModel::YR_createroleDot(std::int64_t roleId, const std::string& roleName) {
    if (!isPhone()) return;
    native::YRHelper::RoleReport report;
    report.serverId = landedServerId();
    report.roleId = roleId;
    report.channelId = channelId();
    report.vipLevel = 0;
    report.level = 1;
    report.roleName = roleName;
    report.serverName = RoleModel::instance().getServerNameHadLogin();
    native::YRHelper::YR_createrole(report);
    // The role id is passed along, so roleReportJson takes its new-role branch and returns a text
    // even without a hero.
    if (auto json = roleReportJson("YR_createrole", roleId, roleName)) native::SystemHelpers::sendMsgToPhone(*json);
}

namespace {

// The report of the hero; nothing without one.
std::optional<native::YRHelper::RoleReport> heroReport() {
    // Doubles as the check for a hero: the exit, level-up and enter-server reports all stop when
    // this gives nothing.
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return std::nullopt;
    native::YRHelper::RoleReport report;
    report.serverId = landedServerId();
    report.roleId = hero->getID();
    report.channelId = channelId();
    report.vipLevel = VIPModel::instance().getVIPInfo().level;
    // An absent level is sent as 0 here, whereas the JSON report leaves the field out.
    report.level = hero->getLevel().value_or(0);
    report.roleName = hero->getName().value_or("");
    report.serverName = RoleModel::instance().getServerNameHadLogin();
    return report;
}

}  // namespace

// exitGame() calls this just before ending the director. Without a hero, for example when quitting
// before entering the game, nothing is reported.
void LoginModel::YR_exitGameDot() {
    if (!isPhone()) return;
    const auto report = heroReport();
    if (!report) return;
    native::YRHelper::YR_exit_game(*report);
    // The nullopt role id selects the hero's values; roleReportJson looks the hero up again and
    // makes its own check, hence the test of its result.
    if (auto json = roleReportJson("YR_exit_game", std::nullopt, {})) native::SystemHelpers::sendMsgToPhone(*json);
}

void LoginModel::YR_levelupDot() {
    if (!isPhone()) return;
    const auto report = heroReport();
    if (!report) return;
    // Takes the level from the hero as it is now, so the call belongs after the hero has received
    // the new level.
    native::YRHelper::YR_levelup(*report);
    if (auto json = roleReportJson("YR_levelup", std::nullopt, {})) native::SystemHelpers::sendMsgToPhone(*json);
}

void LoginModel::YR_enter_serverDot() {
    if (!isPhone()) return;
    const auto report = heroReport();
    if (!report) return;
    native::YRHelper::YR_enter_server(*report);
    if (auto json = roleReportJson("YR_enter_server", std::nullopt, {})) {
        native::SystemHelpers::sendMsgToPhone(*json);
    }
}

// This and the two reports below pass no role data, so they work without a hero and send no JSON.
void LoginModel::YR_Load_ResourceDot() {
    if (!isPhone()) return;
    native::YRHelper::YR_Load_Resource();
}

void LoginModel::YR_Login_GameDot() {
    if (!isPhone()) return;
    native::YRHelper::YR_Login_Game();
}

void LoginModel::YR_Select_ServerDot() {
    if (!isPhone()) return;
    native::YRHelper::YR_Select_Server();
}
