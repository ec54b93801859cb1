// The shengqi feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/shengqi/model/ShengqiModel.h"
#include "gamecore/systems/shengqi/view/ShengqiWin.h"

namespace features {

const feature::Descriptor& shengqi() {
    static const feature::Descriptor descriptor{
        .name = "shengqi",
        .modules =
            {
                {"gamecore/systems/shengqi/model/ShengqiModel", [] { ShengqiModel::instance(); }},
            },
        .handlers =
            {
                {171, "ShengqiModel", "BindProtocol", [] { ShengqiModel::instance().BindProtocol(); }},
            },
        .windows =
            {
                feature::window<ShengqiWin>(ShengqiWin::kWindowName, ShengqiWin::kLayout),
            },
        .resets =
            {
                // The artifact records are the role's: the next role must not see them, and the window asks again.
                {132, "ShengqiModel", "fini", &ShengqiModel::exists, [] { ShengqiModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
