// The hundunmibao feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/hundunmibao/control/HunDunMiBaoCtrl.h"
#include "gamecore/systems/hundunmibao/model/HunDunMiModel.h"
#include "gamecore/systems/hundunmibao/view/HunDunMiBaoWin.h"

namespace features {

// The descriptor is built on the first call and lives until the program ends, so the returned
// reference can be kept. The module entry creates the controller by asking for its instance. The
// reset entry names HunDunMiModel::exists beside its action, as calling instance() would create
// the model; the action, fini, stops the timers and keeps the server's data.
const feature::Descriptor& hundunmibao() {
    static const feature::Descriptor descriptor{
        .name = "hundunmibao",
        .modules =
            {
                {"gamecore/systems/hundunmibao/control/HunDunMiBaoCtrl", [] { HunDunMiBaoCtrl::instance(); }},
            },
        .handlers =
            {
                {33, "HunDunMiBaoCtrl", "BindProtocol", [] { HunDunMiBaoCtrl::instance().BindProtocol(); }},
            },
        .windows =
            {
                feature::window<HunDunMiBaoWin>(winnames::HunDunMiBaoWin, HunDunMiBaoWin::kLayout, WINDOW_TYPE::NORMAL,
                                                GUIWindow::kFlagWithTimeline),
            },
        .resets =
            {
                {57, "HunDunMiModel", "fini", &HunDunMiModel::exists, [] { HunDunMiModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
