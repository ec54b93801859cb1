// The notice feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"

namespace features {

const feature::Descriptor& notice() {
    static const feature::Descriptor descriptor{
        .name = "notice",
    };
    return descriptor;
}

}  // namespace features
