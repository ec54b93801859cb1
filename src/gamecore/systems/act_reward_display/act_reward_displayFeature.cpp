// The act_reward_display feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"

namespace features {

const feature::Descriptor& act_reward_display() {
    static const feature::Descriptor descriptor{
        .name = "act_reward_display",
        .windows =
            {
                feature::window<ActRewardDisplayWin>(ActRewardDisplayWin::kWindowName, ActRewardDisplayWin::kLayout,
                                                     WINDOW_TYPE::DIALOG),
            },
    };
    return descriptor;
}

}  // namespace features
