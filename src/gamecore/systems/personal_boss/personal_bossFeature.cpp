// The personal_boss feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/personal_boss/model/PersonalBossModel.h"
#include "gamecore/systems/personal_boss/view/PersonalBossWin.h"

namespace features {

const feature::Descriptor& personal_boss() {
    static const feature::Descriptor descriptor{
        .name = "personal_boss",
        .modules =
            {
                {"gamecore/systems/personal_boss/model/PersonalBossModel", [] { PersonalBossModel::instance(); }},
            },
        .handlers =
            {
                {54, "PersonalBossModel", "initPersonalBossProtocol",
                 [] { PersonalBossModel::instance().initPersonalBossProtocol(); }},
            },
        .windows =
            {
                // A side panel over the fight: the HUD around it (the skills, the exit) keeps its touches.
                feature::window<PersonalBossWin>(PersonalBossModel::kWindowName, PersonalBossWin::kLayout,
                                                 WINDOW_TYPE::NONE),
            },
    };
    return descriptor;
}

}  // namespace features
