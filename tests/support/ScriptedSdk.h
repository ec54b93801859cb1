// A platform SDK for the tests of the phone roads, installed behind the
// bridge as a phone build installs its own: it offers every call and keeps
// the calls it got, in order ("login", "initCustomer(3,7)",
// "YR_createrole(12,7,0,0,1,name,server)"). Its answers are the events a test
// posts through the bridge (native::YRHelper::post), as the SDK would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "native/sdk/YRHelper.h"

namespace testsupport {

class ScriptedSdk : public native::PlatformSdk {
public:
    // Installs a new one as the platform SDK (it lives while installed).
    static ScriptedSdk& install() {
        auto sdk = std::make_shared<ScriptedSdk>();
        latest() = sdk;
        native::YRHelper::installSdk(sdk);
        return *sdk;
    }
    // The calls the installed one got; none when none is installed.
    static std::vector<std::string> installedCalls() {
        const auto sdk = latest().lock();
        return sdk ? sdk->calls_ : std::vector<std::string>{};
    }

    void call(const std::string& operation, const std::string& arguments) override {
        calls_.push_back(arguments.empty() ? operation : operation + "(" + arguments + ")");
    }

private:
    static std::weak_ptr<ScriptedSdk>& latest() {
        static std::weak_ptr<ScriptedSdk> sdk;
        return sdk;
    }
    std::vector<std::string> calls_;
};

}  // namespace testsupport
