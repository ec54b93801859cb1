// The jingjichang feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/jingjichang/model/pkModel.h"
#include "gamecore/systems/jingjichang/view/CountDownWin.h"
#include "gamecore/systems/jingjichang/view/JingjichangResult.h"
#include "gamecore/systems/jingjichang/view/JingjichangWin.h"
#include "gamecore/systems/jingjichang/view/PkWin.h"

namespace features {

// Describes the arena feature as data for the client to run: the models to create, the protocol
// handlers to install, the windows to register and the reset step. The lambdas put the work off,
// so building the descriptor creates no model. Both handlers register replies of system 39, under
// numbers that do not overlap. The count-down and duel windows are given WINDOW_TYPE::NONE, while
// the other two leave the type to the default.
const feature::Descriptor& jingjichang() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const feature::Descriptor descriptor{
        .name = "jingjichang",
        .modules =
            {
                {"gamecore/systems/jingjichang/model/JingjichangModel", [] { JingjichangModel::instance(); }},
                {"gamecore/systems/jingjichang/model/pkModel", [] { pkModel::instance(); }},
            },
        .handlers =
            {
                {35, "JingjichangModel", "initjingjichangProtocol",
                 [] { JingjichangModel::instance().initjingjichangProtocol(); }},
                {36, "pkModel", "initPkProtocol", [] { pkModel::instance().initPkProtocol(); }},
            },
        .windows =
            {
                feature::window<CountDownWin>(CountDownWin::kWindowName, CountDownWin::kLayoutPath, WINDOW_TYPE::NONE),
                feature::window<PkWin>(PkWin::kWindowName, PkWin::kLayoutPath, WINDOW_TYPE::NONE),
                feature::window<JingjichangWin>(JingjichangWin::kWindowName, JingjichangWin::kLayoutPath),
                feature::window<Jingjichangresult>(Jingjichangresult::kWindowName, Jingjichangresult::kLayoutPath),
            },
        .resets =
            {
                {11, "pkModel", "fini", &pkModel::exists, [] { pkModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
