// The core feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/model/GameModel.h"

namespace features {

const feature::Descriptor& core() {
    static const feature::Descriptor descriptor{
        .name = "core",
        .resets =
            {
                {1, "GameModel", "fini", nullptr, [] { GameModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
