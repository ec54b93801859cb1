// The snowman feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"
#include "gamecore/systems/snowman/view/KillSnowBossWin.h"
#include "gamecore/systems/snowman/view/SnowmanActivityWin.h"

namespace features {

// Built on the first call and shared by the later ones. The lambdas only hold the work: building
// the descriptor does not touch the model until a caller runs an entry. The module and handler
// entries go through instance(), while the reset entry carries exists beside its step, so a caller
// can ask first and need not create a model just to finish it.
const feature::Descriptor& snowman() {
    static const feature::Descriptor descriptor{
        .name = "snowman",
        .modules =
            {
                {"gamecore/systems/snowman/model/SnowmanActivityModel", [] { SnowmanActivityModel::instance(); }},
            },
        .handlers =
            {
                {182, "SnowmanActivityModel", "init_protocol",
                 [] { SnowmanActivityModel::instance().init_protocol(); }},
            },
        .windows =
            {
                feature::window<KillSnowBossWin>(KillSnowBossWin::kWindowName, KillSnowBossWin::kLayoutPath,
                                                 WINDOW_TYPE::NONE),
                feature::window<SnowmanActivityWin>(winnames::SnowmanActivityWin, SnowmanActivityWin::kLayout),
                feature::window<SnowAwardWin>(SnowAwardWin::kWindowName, SnowAwardWin::kLayout),
            },
        .resets =
            {
                {125, "SnowmanActivityModel", "fini", &SnowmanActivityModel::exists,
                 [] { SnowmanActivityModel::instance().fini(); }},
            },
    };
    // The reference stays valid after the return because the descriptor is a function-local
    // static.
    return descriptor;
}

}  // namespace features
