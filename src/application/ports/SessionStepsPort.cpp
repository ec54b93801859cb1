// The features on the network session's roads.
#include "application/ports/PortImpls.h"
#include "gamecore/net/SessionSteps.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace assembly {

namespace {

// Splits the session's events among several features: login results go to RoleModel, the loading
// window is closed through LoadingWin, and a reconnect touches the popup, the tasks and the online
// data.
class FeatureSessionSteps final : public SessionSteps {
public:
    void saveGameDot(std::string_view key) override { LoginModel::instance().saveGameDot(key); }
    void closeLoadingWindow() override { LoadingWin::closeWin(); }
    void backToServerChoice() override { RoleModel::instance().backToSelectServer(true); }
    void loginSucceeded() override { RoleModel::instance().didLoginSuccess(); }
    // A refusal only shows the given text; returning to the server choice is a separate call.
    void loginRefused(const std::string& text) override { RoleModel::instance().showNotice(text); }
    // The popup is destroyed first, then the tasks and the online data are requested again.
    // Neither request's result is used here, so the method returns without telling whether they
    // succeeded.
    void reconnected() override {
        tanchuangTips::destroy();
        TaskModel::instance().requestTasks();
        FuliModel::instance().requestGetOnlineData();
    }
};

}  // namespace

void installSessionSteps() {
    static FeatureSessionSteps steps;
    SessionSteps::port.install(steps);
}

}  // namespace assembly
