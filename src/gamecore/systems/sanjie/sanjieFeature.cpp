// The sanjie feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/sanjie/view/SanjieDataWin.h"
#include "gamecore/systems/sanjie/view/SanjieRankWin.h"
#include "gamecore/systems/sanjie/view/SanjieSideWins.h"
#include "gamecore/systems/sanjie/view/SanjieWin.h"

namespace features {

const feature::Descriptor& sanjie() {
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
                feature::window<SanjieWin>(SanjieModel::kMainWin, SanjieWin::kLayout),
                feature::window<SanjieRankWin>(SanjieModel::kRankWin, SanjieRankWin::kLayout),
                feature::window<SanjieDataWin>(SanjieModel::kDataWin, SanjieDataWin::kLayout, WINDOW_TYPE::NONE),
                feature::window<SanjieApplyInfoWin>(SanjieModel::kApplyInfoWin, SanjieApplyInfoWin::kLayout),
                feature::window<SanjieInviteInfoWin>(SanjieModel::kInviteInfoWin, SanjieInviteInfoWin::kLayout),
                feature::window<SanjieInviteOtherWin>(SanjieModel::kInviteOtherWin, SanjieInviteOtherWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
