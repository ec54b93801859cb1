// The startgame feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"

namespace features {

const feature::Descriptor& startgame() {
    static const feature::Descriptor descriptor{
        .name = "startgame",
    };
    return descriptor;
}

}  // namespace features
