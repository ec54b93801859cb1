#include "native/sdk/YRHelper.h"

#include "native/system/SystemHelpers.h"

namespace native {

namespace {

struct Bridge {
    bool present = false;
    std::vector<std::string> calls;
};

Bridge& bridge() {
    static Bridge b;
    return b;
}

// No desktop build has a platform SDK.
constexpr bool kBuildHasSdk = false;

bool sdkPresent() {
    return kBuildHasSdk || bridge().present;
}

bool call(const char* name, std::string record) {
    if (!sdkPresent()) {
        SystemHelpers::log(std::string("[YRHelper] no platform SDK offers ") + name, kLogRed);
        return false;
    }
    bridge().calls.push_back(std::move(record));
    return true;
}

}  // namespace

bool YRHelper::offersLogin() {
    return sdkPresent();
}
bool YRHelper::offersSdkInt() {
    return sdkPresent();
}
bool YRHelper::offersInitCustomer() {
    return sdkPresent();
}
bool YRHelper::offersExitGame() {
    return sdkPresent();
}

void YRHelper::login() {
    call("login", "login");
}

void YRHelper::SdkInt() {
    call("SdkInt", "SdkInt");
}

void YRHelper::initCustomer(const std::string& platId, const std::string& ditchId) {
    call("initCustomer", "initCustomer(" + platId + "," + ditchId + ")");
}

void YRHelper::exitGame() {
    call("exitGame", "exitGame");
}

void YRHelper::setSdkPresentForTests(bool present) {
    bridge().present = present;
}

const std::vector<std::string>& YRHelper::callsForTests() {
    return bridge().calls;
}

void YRHelper::resetForTests() {
    bridge() = Bridge{};
}

}  // namespace native
