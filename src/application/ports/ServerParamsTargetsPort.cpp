// The update manager and the login model, as the server parameters fill them.
#include <utility>

#include "application/ports/PortImpls.h"
#include "config/ServerParamsTargets.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "outside/UpdateManager.h"

namespace assembly {

namespace {

// Bridges two owners: the fetched parameters and the update switches belong to UpdateManager, the
// login texts to LoginModel.
class UpdateAndLoginTargets final : public ServerParamsTargets {
public:
    const Params* fetched() const override {
        const auto& params = UpdateManager::instance().server_parms;
        // The pointer leads into the object the update manager holds, not to a copy, so it is
        // valid only until that object is replaced or cleared. Null means there are no parameters.
        return params ? &*params : nullptr;
    }
    void applyUpdateSwitches(const Params& params) override { UpdateManager::instance().applyServerSwitches(params); }
    // The two texts treat absence differently. A missing notice keeps the earlier one, while a
    // missing reason overwrites the earlier reason, so an entry ban does not outlast the
    // parameters that set it.
    void setLoginNotices(std::optional<std::string> notice, std::optional<std::string> forbidReason) override {
        LoginModel& login = LoginModel::instance();
        if (notice) login.noticeText = std::move(notice);
        login.forbidEnterReason = std::move(forbidReason);
    }
};

}  // namespace

void installServerParamsTargets() {
    static UpdateAndLoginTargets targets;
    ServerParamsTargets::port.install(targets);
}

}  // namespace assembly
