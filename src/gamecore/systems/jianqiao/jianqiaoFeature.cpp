// The jianqiao feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/jianqiao/model/JianqiaoModel.h"
#include "gamecore/systems/jianqiao/view/JianqiaoWin.h"

namespace features {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The lambdas reach the model through instance() only when they run, so building the
// descriptor creates no model. The window entry takes its name and layout from JianqiaoWin's own
// constants.
const feature::Descriptor& jianqiao() {
    static const feature::Descriptor descriptor{
        .name = "jianqiao",
        .modules =
            {
                {"gamecore/systems/jianqiao/model/JianqiaoModel", [] { JianqiaoModel::instance(); }},
            },
        .handlers =
            {
                {175, "JianqiaoModel", "init_protocol", [] { JianqiaoModel::instance().init_protocol(); }},
            },
        .windows =
            {
                feature::window<JianqiaoWin>(JianqiaoWin::kWindowName, JianqiaoWin::kLayoutPath),
            },
        .resets =
            {
                {118, "JianqiaoModel", "fini", &JianqiaoModel::exists, [] { JianqiaoModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
