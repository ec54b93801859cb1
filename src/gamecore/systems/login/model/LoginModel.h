// The login model: the client's side of the platform SDK bridge and the
// reports about a player's progress.
//
// SDK bridge: listens for the SDK's answers (the custom event
// "_Login_Event_"), turns a successful SDK login into the account login of
// the role model (the SDK's user id becomes the account name), keeps the
// SDK login data, the account-switch flag, the platform source id and the
// phone id, decides whether the installed package is new enough to start
// the SDK by itself, and passes a purchase to the platform payment.
//
// Reports (phones only: Android, iPhone, iPad; on a desktop nothing is
// sent): usage-report milestones, player actions and pay clicks to the
// usage-log service over HTTP, and the role reports to the platform SDK.
//
// The SDK login string and its token never reach a log line. Desktop
// builds, and phone builds whose application configuration sets
// "noplatform", do not use the SDK; every desktop (Linux included) takes
// the Windows desktop's road.
//
// One global object; game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/CustomEventHelper.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
}  // namespace engine
class Callback;

class LoginModel {
public:
    static LoginModel& instance();

    LoginModel(const LoginModel&) = delete;
    LoginModel& operator=(const LoginModel&) = delete;

    // The SDK login data; each field absent when the login string had no item for it.
    struct YRLoginData {
        std::optional<std::string> comsdk_time;
        std::optional<std::string> comsdk_token;
        std::optional<std::string> uid;
        std::optional<std::string> channel_type;
    };

    // ---- fields the server parameters fill ----

    // The address of the login notice the login window shows; nothing when
    // the server parameters name none.
    std::optional<std::string> noticeText;
    // Why entry is refused; nothing when it is not.
    std::optional<std::string> forbidEnterReason;

    // ---- the road of this device ----

    // Whether this device logs in through the platform SDK: a phone whose
    // application configuration does not set "noplatform".
    static bool usesPlatformSdk();
    // A phone (Android, iPhone, iPad): the reports are sent only there.
    static bool isPhone();

    // ---- SDK bridge ----

    // Starts listening for "_Login_Event_" (priority 1) and connects the
    // bridge's answers to that event. Calling it again replaces the listener.
    void intLogin();
    // Handles one SDK event: reads its data at once and acts 0.1 s later.
    static void onLoginEvent(engine::EventCustom* event);
    // Handles one SDK event's data table ("event", "result", "data", "id") at once.
    void handleLoginEvent(const std::map<std::string, std::string>& table);

    // Reset: the account-switch flag becomes 0 (the SDK login data stays).
    void fini();

    // a * 1000000 + b * 1000 + c of a text "a.b.c"; nothing when it is not three numbers.
    static std::optional<std::int64_t> version2Int(std::string_view version) { return packVersionNumber(version); }
    // major * 1000000 + minor * 1000 + patch of a "major.minor.patch" text;
    // nothing when it is not three dot-separated whole numbers.
    static std::optional<std::int64_t> packVersionNumber(std::string_view version);
    // True when the package version (the application configuration's
    // "apk_version", "0.00.00" when absent) is 3.00.37 or later; worked out
    // once and kept.
    bool isNewPack();

    void setexchangeAcount(std::optional<int> flag) { state_.exchangeAcount = flag; }
    std::optional<int> getexchangeAcount() const { return state_.exchangeAcount; }
    // Parses the SDK login string ("key:value" items joined by "|") into new login data.
    void setYRloginData(std::string_view loginString);
    const std::optional<YRLoginData>& getYRloginData() const { return state_.yrLoginData; }
    void setPfromid(std::optional<std::string> id) { state_.pfromid = std::move(id); }
    const std::optional<std::string>& getPfromid() const { return state_.pfromid; }
    void setPhoneId(std::optional<std::string> id) { state_.phoneId = std::move(id); }
    const std::optional<std::string>& getPhoneId() const { return state_.phoneId; }

    // Starts a platform payment for in-game currency.
    void Payfor(int amount, const std::string& price, int chargeId, const std::string& description);

    // The fixed account password sent wherever no real password exists: the
    // application configuration's "default_account_password" (six digits).
    // A missing or malformed setting is logged (never its value) and gives
    // the empty text.
    static constexpr const char* kDefaultPasswordKey = "default_account_password";
    static std::string defaultAccountPassword();

    // ---- usage reports (phones only) ----

    // A load milestone before login (no server id, no user id).
    void saveOpenGameDot(std::string_view name);
    // A load milestone with login data (selected server id, SDK user id).
    void saveGameDot(std::string_view name);
    // A player action: the code is the class text followed by the subclass text.
    void savePlayerActionsDot(std::string_view actionClass, std::string_view subclass);
    // A click on a recharge offer.
    void savePayDot(std::string_view price);
    // The device text of the milestone "dot_device".
    static std::string getPhoneInfo(std::optional<std::string> configurationInfo);
    std::string getPhoneInfo() const;

    // ---- role reports to the platform SDK (phones only) ----

    void YR_createroleDot(std::int64_t roleId, const std::string& roleName);
    void YR_exitGameDot();
    void YR_levelupDot();
    void YR_enter_serverDot();
    void YR_Load_ResourceDot();
    void YR_Login_GameDot();
    void YR_Select_ServerDot();

    // Application-configuration keys of the usage-log service's report keys.
    static constexpr const char* kLoadReportKey = "report_key_load";
    static constexpr const char* kActionsReportKey = "report_key_actions";
    static constexpr const char* kPayReportKey = "report_key_payclick";

    // The data value a load milestone carries (11 fields joined by "|").
    std::string loadDotData(std::string_view name, bool withLogin) const;
    std::string actionDotData(std::string_view code) const;
    std::string payDotData(std::string_view price) const;
    // The role report JSON of a bridge operation ("YR_createrole" with the
    // new role's id and name; the others from the hero); nothing without a
    // hero for the others.
    std::optional<std::string> roleReportJson(const std::string& funcName, std::optional<std::int64_t> newRoleId,
                                              const std::string& newRoleName) const;

    // Back to the state at program start (the SDK token held is wiped first).
    void reset();

private:
    LoginModel();
    ~LoginModel();

    void sendReport(const char* counter, const char* keySetting, const std::string& data);
    void loginSuccess(int result, const std::map<std::string, std::string>& table);
    void exitGame();
    void showExitGameDialog();
    std::string selectedServerId() const;

    struct State {
        std::optional<bool> newPack;
        std::optional<int> exchangeAcount;
        std::optional<YRLoginData> yrLoginData;
        std::optional<std::string> pfromid;
        std::optional<std::string> phoneId;
    };
    State state_;
    EventListenerHandle listener_;
    // The 0.1 s delays of the SDK events, one per event.
    std::vector<std::unique_ptr<Callback>> pending_;
};
