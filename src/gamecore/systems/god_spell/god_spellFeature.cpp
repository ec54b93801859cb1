// The god_spell feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/god_spell/model/GodSpellModel.h"
#include "gamecore/systems/god_spell/view/GodSpellWin.h"

namespace features {

const feature::Descriptor& god_spell() {
    static const feature::Descriptor descriptor{
        .name = "god_spell",
        .modules =
            {
                {"gamecore/systems/god_spell/model/GodSpellModel", [] { GodSpellModel::instance(); }},
            },
        .handlers =
            {
                {185, "GodSpellModel", "init_protocol_cc", [] { GodSpellModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<GodSpellWin>(GodSpellWin::kWindowName, GodSpellWin::kLayoutPath),
            },
        .resets =
            {
                // No array handle or star count outlives the stay.
                {129, "GodSpellModel", "fini", &GodSpellModel::exists, [] { GodSpellModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
