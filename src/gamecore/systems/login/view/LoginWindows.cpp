// The windows of the road into the game, registered under their window names.
#include "common/ui/UIManager.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/ProtocolWin.h"
#include "gamecore/systems/login/SystemNotice.h"
#include "gamecore/systems/login/view/CreateRole.h"
#include "gamecore/systems/login/view/EnterWin.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "gamecore/systems/login/view/QuestionWin.h"
#include "gamecore/systems/login/view/ServerWin.h"

// Ties each window name to the class to build, its layout and its window type, so that other code
// can open a window by name alone. A name has to be registered before it is shown; a new login
// window needs its own line here.
void registerLoginWindows() {
    auto& ui = UIManager::instance();
    // Login, role creation and loading are registered as NORMAL windows, the other five as DIALOG.
    ui.registerWindow<LoginWin>(LoginWin::kWindowName, LoginWin::kLayout, WINDOW_TYPE::NORMAL);
    ui.registerWindow<EnterWin>(EnterWin::kWindowName, EnterWin::kLayout, WINDOW_TYPE::DIALOG);
    ui.registerWindow<ServerWin>(ServerWin::kWindowName, ServerWin::kLayout, WINDOW_TYPE::DIALOG);
    ui.registerWindow<QuestionWin>(QuestionWin::kWindowName, QuestionWin::kLayout, WINDOW_TYPE::DIALOG);
    ui.registerWindow<ProtocolWin>(ProtocolWin::kWindowName, ProtocolWin::kLayout, WINDOW_TYPE::DIALOG);
    ui.registerWindow<SystemNotice>(SystemNotice::kWindowName, SystemNotice::kLayout, WINDOW_TYPE::DIALOG);
    // This is the one registration here that passes a flag, the one for a timeline.
    ui.registerWindow<CreateRole>(CreateRole::kWindowName, CreateRole::kLayout, WINDOW_TYPE::NORMAL,
                                  GUIWindow::kFlagWithTimeline);
    ui.registerWindow<LoadingWin>(LoadingWin::kWindowName, LoadingWin::kLayout, WINDOW_TYPE::NORMAL);
}
