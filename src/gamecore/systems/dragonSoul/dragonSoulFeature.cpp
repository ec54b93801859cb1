// The dragonSoul feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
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
        .legacyWindows = {
            [] { DragonSoulWin::registerWindow(); },
            [] { DragonSuitWatchWin::registerWindow(); },
        },
    };
    return descriptor;
}

}  // namespace features
