// The liudaolunhui feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/liudaolunhui/model/LiudaolunhuiModel.h"
#include "gamecore/systems/liudaolunhui/view/LiudaolunhuiWin.h"

namespace features {

const feature::Descriptor& liudaolunhui() {
    static const feature::Descriptor descriptor{
        .name = "liudaolunhui",
        .modules =
            {
                {"gamecore/systems/liudaolunhui/model/LiudaolunhuiModel", [] { LiudaolunhuiModel::instance(); }},
            },
        .handlers =
            {
                {44, "LiudaolunhuiModel", "registerProtocol", [] { LiudaolunhuiModel::instance().registerProtocol(); }},
            },
        .windows =
            {
                feature::window<LiudaolunhuiWin>(LiudaolunhuiModel::kWindowName, LiudaolunhuiWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
