/*
 * Carries calls from the game to an installed platform SDK and brings its answers back to one
 * sink. A call goes out at once through call(), as an operation name plus one comma-joined text.
 * An answer takes the slower road: post() queues it, and deliverWaiting() hands the queue to the
 * sink when the pollers run. Both directions share the one Bridge object, which has no lock.
 */
#include "native/sdk/YRHelper.h"

#include <deque>
#include <exception>
#include <utility>

#include "native/platform/Pollers.h"
#include "native/system/SystemHelpers.h"

namespace native {

namespace {

struct Bridge {
    std::shared_ptr<PlatformSdk> sdk;
    YRHelper::EventSink sink;
    std::deque<YRHelper::Event> waiting;
    // 0 stands for "not registered yet"; post() replaces it with the id from addPoller.
    int pollerId = 0;
};

Bridge& bridge() {
    static Bridge b;
    return b;
}

bool sdkPresent() {
    return bridge().sdk != nullptr;
}

void deliverWaiting() {
    auto& b = bridge();
    // Only what was waiting when this poll began: a sink that causes new
    // answers sees them at the next poll.
    std::deque<YRHelper::Event> now;
    // The swap empties b.waiting before a handler runs, so a post() from inside the sink appends
    // to the other deque and cannot upset this loop.
    now.swap(b.waiting);
    for (auto& event : now) {
        // Calling an empty std::function would throw std::bad_function_call.
        if (!b.sink) {
            SystemHelpers::log("[YRHelper] an SDK answer came with nobody listening; dropped", kLogRed);
            continue;
        }
        // A handler that throws loses its own event; the loop goes on with the next.
        try {
            b.sink(event);
        } catch (const std::exception& e) {
            SystemHelpers::log(std::string("[YRHelper] the SDK answer's handler failed: ") + e.what(), kLogRed);
        }
    }
}

// Hands the call to the SDK. False when no SDK offers it.
bool call(const std::string& operation, const std::string& arguments = {}) {
    // A copy: the SDK may be replaced while it handles the call.
    const std::shared_ptr<PlatformSdk> sdk = bridge().sdk;
    if (!sdk) {
        SystemHelpers::log("[YRHelper] no platform SDK offers " + operation, kLogRed);
        return false;
    }
    sdk->call(operation, arguments);
    return true;
}

// Empty parts keep their place, so positions stay fixed: {"7", "", "x"} gives "7,,x".
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += parts[i];
    }
    return out;
}

// The order is what the SDK side reads by: server "3", role 12, channel 5, VIP 0, level 40, names
// "Ann" and "East" give "3,12,5,0,40,Ann,East".
std::string argumentsOf(const YRHelper::RoleReport& r) {
    return joined({r.serverId, std::to_string(r.roleId), std::to_string(r.channelId), std::to_string(r.vipLevel),
                   std::to_string(r.level), r.roleName, r.serverName});
}

}  // namespace

void YRHelper::setEventSink(EventSink sink) {
    bridge().sink = std::move(sink);
}

// An installed SDK counts as offering every operation, so the offers...() checks all give the same
// answer.
bool YRHelper::offersLogin() {
    return sdkPresent();
}
bool YRHelper::offersSdkInt() {
    return sdkPresent();
}
bool YRHelper::offersLogout() {
    return sdkPresent();
}
bool YRHelper::offersInitCustomer() {
    return sdkPresent();
}
bool YRHelper::offersExitGame() {
    return sdkPresent();
}
bool YRHelper::offersPay() {
    return sdkPresent();
}
bool YRHelper::offersRoleReports() {
    return sdkPresent();
}

void YRHelper::login() {
    call("login");
}

void YRHelper::SdkInt() {
    call("SdkInt");
}

void YRHelper::logout() {
    call("logout");
}

void YRHelper::initCustomer(const std::string& platId, const std::string& ditchId) {
    call("initCustomer", platId + "," + ditchId);
}

void YRHelper::exitGame() {
    call("exitGame");
}

void YRHelper::YRPay(const Payment& p) {
    call("YRPay", joined({std::to_string(p.amount), p.price, std::to_string(p.heroId), p.serverId,
                          std::to_string(p.chargeId), p.serverName, p.currencyName, p.heroName, p.description}));
}

void YRHelper::YR_createrole(const RoleReport& report) {
    call("YR_createrole", argumentsOf(report));
}

void YRHelper::YR_exit_game(const RoleReport& report) {
    call("YR_exit_game", argumentsOf(report));
}

void YRHelper::YR_levelup(const RoleReport& report) {
    call("YR_levelup", argumentsOf(report));
}

void YRHelper::YR_enter_server(const RoleReport& report) {
    call("YR_enter_server", argumentsOf(report));
}

void YRHelper::YR_Load_Resource() {
    call("YR_Load_Resource");
}

void YRHelper::YR_Login_Game() {
    call("YR_Login_Game");
}

void YRHelper::YR_Select_Server() {
    call("YR_Select_Server");
}

// A null pointer uninstalls the SDK. Answers already queued stay and are still delivered.
void YRHelper::installSdk(std::shared_ptr<PlatformSdk> sdk) {
    bridge().sdk = std::move(sdk);
}

void YRHelper::post(Event event) {
    auto& b = bridge();
    // Registered with the first answer and kept from then on; reset() leaves the id alone, so no
    // second poller is added.
    if (b.pollerId == 0) b.pollerId = addPoller(&deliverWaiting);
    b.waiting.push_back(std::move(event));
}

void YRHelper::reset() {
    auto& b = bridge();
    b.sdk.reset();
    b.waiting.clear();
}

}  // namespace native
