// The rank feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "gamecore/systems/rank/view/RankWin.h"

namespace features {

const feature::Descriptor& rank() {
    static const feature::Descriptor descriptor{
        .name = "rank",
        .modules =
            {
                {"gamecore/systems/rank/model/RankModel", [] { RankModel::instance(); }},
            },
        .handlers =
            {
                {56, "RankModel", "init_equip_cc", [] { RankModel::instance().init_equip_cc(); }},
            },
        .windows =
            {
                feature::window<RankWin>(RankModel::kWindowName, RankWin::kLayout, WINDOW_TYPE::NORMAL),
            },
    };
    return descriptor;
}

}  // namespace features
