// The login feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/ProtocolWin.h"
#include "gamecore/systems/login/SystemNotice.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/CreateRole.h"
#include "gamecore/systems/login/view/EnterWin.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "gamecore/systems/login/view/QuestionWin.h"
#include "gamecore/systems/login/view/ServerWin.h"
#include "outside/webview/WebViewWin.h"

namespace features {

const feature::Descriptor& login() {
    static const feature::Descriptor descriptor{
        .name = "login",
        .windows =
            {
                feature::window<LoginWin>(LoginWin::kWindowName, LoginWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<EnterWin>(EnterWin::kWindowName, EnterWin::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<ServerWin>(ServerWin::kWindowName, ServerWin::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<QuestionWin>(QuestionWin::kWindowName, QuestionWin::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<ProtocolWin>(ProtocolWin::kWindowName, ProtocolWin::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<SystemNotice>(SystemNotice::kWindowName, SystemNotice::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<CreateRole>(CreateRole::kWindowName, CreateRole::kLayout, WINDOW_TYPE::NORMAL,
                                            GUIWindow::kFlagWithTimeline),
                // The loading window of the entry into the game.
                feature::window<LoadingWin>(LoadingWin::kWindowName, LoadingWin::kLayout, WINDOW_TYPE::NORMAL),
                // The web-page window lies outside the road into the game; its notice
                // button and the server check are the first to open it.
                feature::window<WebViewWin>(WebViewWin::kWindowName, WebViewWin::kLayout, WINDOW_TYPE::DIALOG),
            },
        .resets =
            {
                {9, "LoginModel", "fini", nullptr, [] { LoginModel::instance().fini(); }},
                // Only the pending server-state callback: the rest of the role model stays.
                {16, "RoleModel", "serverCallback", nullptr, [] { RoleModel::instance().serverCallback.reset(); }},
            },
    };
    return descriptor;
}

}  // namespace features
