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
        .windows =
            {
                feature::window<LuandouDataWin>(LuandouModel::kDataWin, LuandouDataWin::kLayout, WINDOW_TYPE::NONE),
                feature::window<LuandouRankWin>(LuandouModel::kRankWin, LuandouRankWin::kLayout),
                feature::window<LuandouResultWin>(LuandouModel::kResultWin, LuandouResultWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
