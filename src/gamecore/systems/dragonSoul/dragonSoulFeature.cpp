// The dragonSoul feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/dragonSoul/view/DragonSoulWin.h"
#include "gamecore/systems/dragonSoul/view/DragonSuitWatchWin.h"

namespace features {

const feature::Descriptor& dragonSoul() {
    static const feature::Descriptor descriptor{
        .name = "dragonSoul",
        .modules =
            {
                {"gamecore/systems/dragonSoul/model/DragonSoulModel", [] { DragonSoulModel::instance(); }},
            },
        .handlers =
            {
                {159, "DragonSoulModel", "initDragonSoulProtocol",
                 [] { DragonSoulModel::instance().initDragonSoulProtocol(); }},
            },
        .windows =
            {
                feature::window<DragonSoulWin>(DragonSoulWin::kWindowName, DragonSoulWin::kLayout),
                feature::window<DragonSuitWatchWin>(DragonSuitWatchWin::kWindowName, DragonSuitWatchWin::kLayout),
                // The body-refining window the soul window leads to when a part needs more refining.
                feature::standIn(winnames::XiuLianWin),
            },
    };
    return descriptor;
}

}  // namespace features
