// The luandou feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/luandou/model/LuandouModel.h"
#include "gamecore/systems/luandou/view/LuandouWins.h"

namespace features {

// The descriptor is built on the first call and lives until the program ends, so a caller may keep
// the reference. The lambdas inside touch LuandouModel only when they are run.
const feature::Descriptor& luandou() {
    // Just luandouDataWin names a window type, NONE; the other two take the default of
    // feature::window. Layout paths come from the window classes.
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
        .windows =
            {
                feature::window<LuandouDataWin>(winnames::luandouDataWin, LuandouDataWin::kLayout, WINDOW_TYPE::NONE),
                feature::window<LuandouRankWin>(winnames::luandouRankWin, LuandouRankWin::kLayout),
                feature::window<LuandouResultWin>(winnames::luandouResultWin, LuandouResultWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
