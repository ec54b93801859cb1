// The bridge to the platform SDK (login, SDK start-up, customer service,
// the SDK's own exit). A phone build has the SDK; the desktop has none, so
// on the desktop it offers none of its calls: callers ask offers...() first
// and take the road without the SDK. A call that is not offered is logged
// and does nothing.
//
// Tests of the phone roads can make the bridge behave as a phone SDK that
// offers every call; it then records the calls it got, in order (the
// customer-service start with its platform and channel ids, which are not
// secret). Game thread only.
#pragma once

#include <string>
#include <vector>

namespace native {

class YRHelper {
public:
    YRHelper() = delete;

    static bool offersLogin();
    static bool offersSdkInt();
    static bool offersInitCustomer();
    static bool offersExitGame();

    // The SDK's login; its result comes back as an SDK event.
    static void login();
    // The SDK's start-up; its initialisation event continues the login.
    static void SdkInt();
    // Starts the customer-service SDK with the platform and channel ids as decimal texts.
    static void initCustomer(const std::string& platId, const std::string& ditchId);
    // The SDK's own exit of the game.
    static void exitGame();

    // ---- tests of the phone roads ----

    // true: behave as a phone SDK that offers every call; false: the build's own.
    static void setSdkPresentForTests(bool present);
    // The calls made while the SDK was present: "login", "SdkInt",
    // "initCustomer(<plat>,<ditch>)", "exitGame".
    static const std::vector<std::string>& callsForTests();
    // The build's own SDK and no calls recorded.
    static void resetForTests();
};

}  // namespace native
