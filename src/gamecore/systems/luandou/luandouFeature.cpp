// The luandou feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/luandou/model/LuandouModel.h"
#include "gamecore/systems/luandou/view/LuandouWins.h"

namespace features {

const feature::Descriptor& luandou() {
    static const feature::Descriptor descriptor{
        .name = "luandou",
        .modules =
            {
                {"gamecore/systems/luandou/model/LuandouModel", [] { LuandouModel::instance(); }},
            },
        .handlers =
            {
                {47, "LuandouModel", "initLuandouProtocol", [] { LuandouModel::instance().initLuandouProtocol(); }},
            },
        .legacyWindows = {
            [] { LuandouDataWin::registerIfAbsent(); },
            [] { LuandouRankWin::registerIfAbsent(); },
            [] { LuandouResultWin::registerIfAbsent(); },
        },
    };
    return descriptor;
}

}  // namespace features
