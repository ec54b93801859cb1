// The fabao feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/fabao/view/FabaoDescWins.h"
#include "gamecore/systems/fabao/view/FabaoDisplayWin.h"
#include "gamecore/systems/fabao/view/FabaoInfoWin.h"
#include "gamecore/systems/fabao/view/FabaoWin.h"

namespace features {

const feature::Descriptor& fabao() {
    static const feature::Descriptor descriptor{
        .name = "fabao",
        .modules =
            {
                {"gamecore/systems/fabao/control/FabaoCC", [] { FabaoCC::instance(); }},
            },
        .handlers =
            {
                {21, "FabaoCC", "InitFabaoSystemCC", [] { FabaoCC::instance().InitFabaoSystemCC(); }},
            },
        .windows =
            {
                feature::window<FabaoWin>(FabaoWin::kWindowName, FabaoWin::kLayout),
                feature::window<FabaoInfoWin>(FabaoInfoWin::kWindowName, FabaoInfoWin::kLayout),
                feature::window<FabaoDisplayWin>(FabaoDisplayWin::kWindowName, FabaoDisplayWin::kLayout),
                feature::window<TalentDescWin>(TalentDescWin::kWindowName, TalentDescWin::kLayout),
                feature::window<BeidongDescWin>(BeidongDescWin::kWindowName, BeidongDescWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
