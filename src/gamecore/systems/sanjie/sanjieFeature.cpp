// The sanjie feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/sanjie/view/SanjieDataWin.h"
#include "gamecore/systems/sanjie/view/SanjieRankWin.h"
#include "gamecore/systems/sanjie/view/SanjieSideWins.h"
#include "gamecore/systems/sanjie/view/SanjieWin.h"

namespace features {

// Describes the sanjie system as data: one module, one handler entry and six windows. The module
// and handler entries are lambdas, so building the descriptor does not touch the model; it is
// reached when one of them is called. The module entry only asks for the instance, while the
// handler entry also registers the packet handlers. SanjieDataWin alone is given an explicit
// window type here.
const feature::Descriptor& sanjie() {
    // A local static is built on the first call and lives until the program ends, so the returned
    // reference stays valid and repeated calls share one object.
    static const feature::Descriptor descriptor{
        .name = "sanjie",
        .modules =
            {
                {"gamecore/systems/sanjie/model/SanjieModel", [] { SanjieModel::instance(); }},
            },
        .handlers =
            {
                {61, "SanjieModel", "initSanjieFbProtocol", [] { SanjieModel::instance().initSanjieFbProtocol(); }},
            },
        .windows =
            {
                feature::window<SanjieWin>(winnames::sanjieWin, SanjieWin::kLayout),
                feature::window<SanjieRankWin>(winnames::sanjieRankWin, SanjieRankWin::kLayout),
                feature::window<SanjieDataWin>(winnames::sanjieDataWin, SanjieDataWin::kLayout, WINDOW_TYPE::NONE),
                feature::window<SanjieApplyInfoWin>(winnames::sanjieApplyInfoWin, SanjieApplyInfoWin::kLayout),
                feature::window<SanjieInviteInfoWin>(winnames::sanjieInviteInfoWin, SanjieInviteInfoWin::kLayout),
                feature::window<SanjieInviteOtherWin>(winnames::SanjieInviteOtherWin, SanjieInviteOtherWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
