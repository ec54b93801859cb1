// The shenjiefenghuo feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "gamecore/systems/shenjiefenghuo/view/FbLeiTaiSaiInfoWin.h"
#include "gamecore/systems/shenjiefenghuo/view/KuaFuLeiTaiRankWin.h"
#include "gamecore/systems/shenjiefenghuo/view/LTSHistoryRankWin.h"
#include "gamecore/systems/shenjiefenghuo/view/LTSRewardDisplayWin.h"
#include "gamecore/systems/shenjiefenghuo/view/LeiTaiSaiResultWin.h"
#include "gamecore/systems/shenjiefenghuo/view/ShenJieFengHuoWin.h"

namespace features {

// Describes the feature as one table of names, layouts and callbacks, handed out by reference.
// Building it touches no model: the instance() calls sit inside lambdas and run only when an entry
// is invoked. The single handler entry reaches the ring contest too, because
// ShenJieFengHuoModel::InitProtocol forwards to KuaFuLeiTaiModel. The reset entry covers only
// KuaFuLeiTaiModel::fini, so the hall's tab list and dots are not cleared from here.
const feature::Descriptor& shenjiefenghuo() {
    // Built once, on the first call; later calls return the same object. Designated initializers
    // must follow the order in which Descriptor declares its fields, so a new one has to be
    // inserted at its matching place.
    static const feature::Descriptor descriptor{
        .name = "shenjiefenghuo",
        .modules =
            {
                {"gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel", [] { ShenJieFengHuoModel::instance(); }},
            },
        .handlers =
            {
                {145, "ShenJieFengHuoModel", "InitProtocol", [] { ShenJieFengHuoModel::instance().InitProtocol(); }},
            },
        .windows =
            {
                feature::window<ShenJieFengHuoWin>(ShenJieFengHuoWin::kWindowName, ShenJieFengHuoWin::kLayout),
                feature::window<KuaFuLeiTaiRankWin>(KuaFuLeiTaiRankWin::kWindowName, KuaFuLeiTaiRankWin::kLayout),
                feature::window<LeiTaiSaiResultWin>(LeiTaiSaiResultWin::kWindowName, LeiTaiSaiResultWin::kLayout),
                feature::window<FbLeiTaiSaiInfoWin>(FbLeiTaiSaiInfoWin::kWindowName, FbLeiTaiSaiInfoWin::kLayout,
                                                    WINDOW_TYPE::NONE),
                feature::window<LTSHistoryRankWin>(LTSHistoryRankWin::kWindowName, LTSHistoryRankWin::kLayout),
                feature::window<LTSRewardDisplayWin>(LTSRewardDisplayWin::kWindowName, LTSRewardDisplayWin::kLayout),
            },
        .resets =
            {
                {102, "KuaFuLeiTaiModel", "fini", &KuaFuLeiTaiModel::exists,
                 [] { KuaFuLeiTaiModel::instance().fini(); }},
            },
    };
    // The reference stays valid after return because the descriptor has static storage.
    return descriptor;
}

}  // namespace features
