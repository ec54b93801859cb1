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
                feature::window<PersonalBossWin>(PersonalBossModel::kWindowName, PersonalBossWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
