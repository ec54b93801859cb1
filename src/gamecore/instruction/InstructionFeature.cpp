// The instruction feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/RideLayer.h"
#include "gamecore/model/Feature.h"

namespace features {

const feature::Descriptor& instruction() {
    static const feature::Descriptor descriptor{
        .name = "instruction",
        .windows =
            {
                feature::window<RideLayer>(RideLayer::kWindowName, RideLayer::kLayout, WINDOW_TYPE::NONE),
            },
        .resets =
            {
                {35, "Instruction", "fini", &Instruction::exists, [] { Instruction::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
