// The rule feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/rule/view/RuleWin.h"

namespace features {

const feature::Descriptor& rule() {
    static const feature::Descriptor descriptor{
        .name = "rule",
        .windows =
            {
                feature::window<RuleWin>(RuleWin::kWindowName, RuleWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
