// The bridge to the platform SDK: login, logout, SDK start-up, the SDK's
// own exit, customer service, payment and the role reports.
//
// A phone build has the SDK; a desktop build has none, so on the desktop
// the bridge offers none of its calls: callers ask offers...() first and
// take the road without the SDK. A call that is not offered is logged and
// does nothing.
//
// The SDK answers asynchronously: every answer is an event, a table of
// texts with the keys "event", "result", "data" and "id", delivered to the
// event sink inside native::pollAll(), on the game thread, never inside the
// call that caused it. The game side sets the sink (it dispatches the
// custom event "_Login_Event_").
//
// A phone build installs its platform SDK at start-up (installSdk); every
// call of the bridge then reaches it, and it answers through post(). The
// login string of an answer carries the SDK token: neither is logged by the
// bridge. Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace native {

// A platform SDK behind the bridge: it gets every call as the operation's
// name and its arguments as one text (the values joined by commas, in the
// bridge's argument order; empty for a call without arguments), and answers,
// when the operation has an answer, through YRHelper::post.
class PlatformSdk {
public:
    virtual ~PlatformSdk() = default;
    virtual void call(const std::string& operation, const std::string& arguments) = 0;
};

class YRHelper {
public:
    YRHelper() = delete;

    using Event = std::map<std::string, std::string>;
    using EventSink = std::function<void(const Event&)>;

    // The seven values of a role report, in the bridge's argument order.
    struct RoleReport {
        std::string serverId;  // the landed server's id text (may be empty)
        std::int64_t roleId = 0;
        std::int64_t channelId = 0;
        int vipLevel = 0;
        int level = 0;
        std::string roleName;
        std::string serverName;
    };

    // The nine values of a payment, in the bridge's argument order.
    struct Payment {
        int amount = 0;
        std::string price;
        std::int64_t heroId = 0;
        std::string serverId;
        int chargeId = 0;
        std::string serverName;
        std::string currencyName;
        std::string heroName;
        std::string description;
    };

    // Where the SDK's answers go; an empty sink drops them (logged).
    static void setEventSink(EventSink sink);

    static bool offersLogin();
    static bool offersSdkInt();
    static bool offersLogout();
    static bool offersInitCustomer();
    static bool offersExitGame();
    static bool offersPay();
    static bool offersRoleReports();

    // The SDK's login; answered by a "login" event.
    static void login();
    // The SDK's start-up; answered by an "init" event.
    static void SdkInt();
    // The SDK's logout; answered by a "logout" event.
    static void logout();
    // Starts the customer-service SDK with the platform and channel ids as decimal texts.
    static void initCustomer(const std::string& platId, const std::string& ditchId);
    // The SDK's own exit of the game; answered by an "exit" event.
    static void exitGame();
    // A payment for in-game currency; answered by a "pay" event.
    static void YRPay(const Payment& payment);

    // Role reports; none is answered.
    static void YR_createrole(const RoleReport& report);
    static void YR_exit_game(const RoleReport& report);
    static void YR_levelup(const RoleReport& report);
    static void YR_enter_server(const RoleReport& report);
    static void YR_Load_Resource();
    static void YR_Login_Game();
    static void YR_Select_Server();

    // ---- the SDK itself ----

    // Installs the platform's SDK; none leaves the build's own (a desktop
    // build has none, so nothing is offered).
    static void installSdk(std::shared_ptr<PlatformSdk> sdk);
    // An answer of the SDK, delivered to the sink at the next pollAll().
    static void post(Event event);
    // No SDK installed and no answer waiting, as at start; the sink is the
    // game side's and stays.
    static void reset();
};

}  // namespace native
