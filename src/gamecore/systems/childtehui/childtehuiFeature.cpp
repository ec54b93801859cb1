// The childtehui feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/childtehui/model/ShenWenHuiModel.h"
#include "gamecore/systems/childtehui/model/ZiNvTeHuiModel.h"
#include "gamecore/systems/childtehui/view/ChildTeHuiBaseWin.h"

namespace features {

// Hands out one shared descriptor, built on the first call and reused by later ones. The calls to
// instance() sit inside lambdas, so building the descriptor touches neither model; a model is
// reached only when a module, handler or reset step is run.
const feature::Descriptor& childtehui() {
    // A function-local static lives until the program ends, so the returned reference stays valid.
    // Each reset step also carries the model's exists function, given as an address and not called
    // here.
    static const feature::Descriptor descriptor{
        .name = "childtehui",
        .modules =
            {
                {"gamecore/systems/childtehui/model/ZiNvTeHuiModel", [] { ZiNvTeHuiModel::instance(); }},
                {"gamecore/systems/childtehui/model/ShenWenHuiModel", [] { ShenWenHuiModel::instance(); }},
            },
        .handlers =
            {
                {152, "ZiNvTeHuiModel", "initProtocol", [] { ZiNvTeHuiModel::instance().initProtocol(); }},
                {153, "ShenWenHuiModel", "initProtocol", [] { ShenWenHuiModel::instance().initProtocol(); }},
            },
        .windows =
            {
                feature::window<ChildTeHuiBaseWin>(ChildTeHuiBaseWin::kWindowName, ChildTeHuiBaseWin::kLayout),
            },
        .resets =
            {
                {104, "ZiNvTeHuiModel", "fini", &ZiNvTeHuiModel::exists, [] { ZiNvTeHuiModel::instance().fini(); }},
                {105, "ShenWenHuiModel", "fini", &ShenWenHuiModel::exists, [] { ShenWenHuiModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
