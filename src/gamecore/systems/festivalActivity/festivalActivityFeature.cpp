// The festivalActivity feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalChaoZhiHuanGouModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalDaJiYanHuaModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalFallRedEnvelopeModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalFeastmodel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHeadIconExchangeModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalLuckyModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalSignModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalYueTuCaiBingModel.h"
#include "gamecore/systems/festivalActivity/view/FestivalActivityWin.h"
#include "gamecore/systems/festivalActivity/view/FestivalDaJiYanHuaLayer.h"
#include "gamecore/systems/festivalActivity/view/FestivalRedEnvelopeLayer.h"
#include "gamecore/systems/festivalActivity/view/FestivalSignLayer.h"
#include "gamecore/systems/festivalActivity/view/FestivalTreasureWin.h"

namespace features {

// Describes the feature as data plus actions. The module, handler, reset and start-up lambdas are
// only stored here; they run when a reader of the descriptor calls them. The quoted class and
// method names repeat what the lambda beside them calls, and the compiler does not compare the
// two: after renaming a method the lambda fails to build, but its string goes stale unnoticed.
// Spelling differs between models, such as "initProtocol" and "InitProtocol", so copy each name
// from its class.
const feature::Descriptor& festivalActivity() {
    // Designated initializers must follow the order in which Descriptor declares its fields, so a
    // new section cannot go just anywhere. The leading numbers ascend within the handlers and
    // within the resets, and belong to the entry's list rather than to the model:
    // FestivalSignModel has 110 as a handler and 72 as a reset. Each reset carries the model's
    // exists function beside its action, so a reader can ask whether the model is there without
    // going through instance(). FestivalActivityModel appears only in the windows and resets, with
    // no module or handler entry.
    static const feature::Descriptor descriptor{
        .name = "festivalActivity",
        .modules =
            {
                {"gamecore/systems/festivalActivity/model/FestivalChaoZhiHuanGouModel",
                 [] { FestivalChaoZhiHuanGouModel::instance(); }},
                {"gamecore/systems/festivalActivity/model/FestivalLuckyModel", [] { FestivalLuckyModel::instance(); }},
                {"gamecore/systems/festivalActivity/model/FestivalFeastmodel", [] { FestivalFeastmodel::instance(); }},
                {"gamecore/systems/festivalActivity/model/FestivalSignModel", [] { FestivalSignModel::instance(); }},
                {"gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel",
                 [] { FestivalHuGuoChuMoModel::instance(); }},
                {"gamecore/systems/festivalActivity/model/FestivalFallRedEnvelopeModel",
                 [] { FestivalFallRedEnvelopeModel::instance(); }},
                {"gamecore/systems/festivalActivity/model/FestivalYueTuCaiBingModel",
                 [] { FestivalYueTuCaiBingModel::instance(); }},
                {"gamecore/systems/festivalActivity/model/FestivalDaJiYanHuaModel",
                 [] { FestivalDaJiYanHuaModel::instance(); }},
                {"gamecore/systems/festivalActivity/model/FestivalHeadIconExchangeModel",
                 [] { FestivalHeadIconExchangeModel::instance(); }},
            },
        .handlers =
            {
                {105, "FestivalChaoZhiHuanGouModel", "init_protocol_cc",
                 [] { FestivalChaoZhiHuanGouModel::instance().init_protocol_cc(); }},
                {106, "FestivalLuckyModel", "init_fuli_cc", [] { FestivalLuckyModel::instance().init_fuli_cc(); }},
                {107, "FestivalFeastmodel", "initfbFeastProtocol",
                 [] { FestivalFeastmodel::instance().initfbFeastProtocol(); }},
                {110, "FestivalSignModel", "init_fuli_cc", [] { FestivalSignModel::instance().init_fuli_cc(); }},
                {114, "FestivalHuGuoChuMoModel", "initProtocol",
                 [] { FestivalHuGuoChuMoModel::instance().initProtocol(); }},
                {115, "FestivalFallRedEnvelopeModel", "initProtocol",
                 [] { FestivalFallRedEnvelopeModel::instance().initProtocol(); }},
                {120, "FestivalYueTuCaiBingModel", "InitProtocol",
                 [] { FestivalYueTuCaiBingModel::instance().InitProtocol(); }},
                {154, "FestivalDaJiYanHuaModel", "init_cc", [] { FestivalDaJiYanHuaModel::instance().init_cc(); }},
                {155, "FestivalHeadIconExchangeModel", "initProtocol",
                 [] { FestivalHeadIconExchangeModel::instance().initProtocol(); }},
            },
        .windows =
            {
                feature::window<FestivalActivityWin>(FestivalActivityModel::kWindowName, FestivalActivityWin::kLayout),
                feature::window<FestivalTreasureWin>(FestivalTreasureWin::kWindowName, FestivalTreasureWin::kLayout,
                                                     WINDOW_TYPE::NONE),
                feature::window<FestivalBoxTipsWin>(FestivalBoxTipsWin::kWindowName, FestivalBoxTipsWin::kLayout,
                                                    WINDOW_TYPE::NONE),
                feature::window<FestivalYanHuaDialog>(FestivalYanHuaDialog::kWindowName, FestivalYanHuaDialog::kLayout,
                                                      WINDOW_TYPE::NONE),
                feature::window<FestivalYanHuaWall>(FestivalYanHuaWall::kWindowName, FestivalYanHuaWall::kLayout,
                                                    WINDOW_TYPE::NONE),
                feature::window<RobeRedEnvelopeWin>(RobeRedEnvelopeWin::kWindowName, RobeRedEnvelopeWin::kLayout,
                                                    WINDOW_TYPE::NONE),
                feature::window<SearchRedEnvelopeWin>(SearchRedEnvelopeWin::kWindowName, SearchRedEnvelopeWin::kLayout,
                                                      WINDOW_TYPE::NONE),
            },
        .resets =
            {
                {69, "FestivalActivityModel", "fini", &FestivalActivityModel::exists,
                 [] { FestivalActivityModel::instance().fini(); }},
                {72, "FestivalSignModel", "fini", &FestivalSignModel::exists,
                 [] { FestivalSignModel::instance().fini(); }},
                {80, "FestivalHuGuoChuMoModel", "fini", &FestivalHuGuoChuMoModel::exists,
                 [] { FestivalHuGuoChuMoModel::instance().fini(); }},
            },
        .startUp = {[] { FestivalDoubleExpLayer::registerPage(); }},
    };
    // The static is built on the first call, once even if several threads call together, and every
    // later call returns the same object. References to it therefore stay valid until the
    // program's static objects are destroyed, and callers need not copy it.
    return descriptor;
}

}  // namespace features
