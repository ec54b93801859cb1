// The compose feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"

namespace features {

const feature::Descriptor& compose() {
    static const feature::Descriptor descriptor{
        .name = "compose",
    };
    return descriptor;
}

}  // namespace features
