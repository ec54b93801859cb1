// The benzhoujingxuan feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/benzhoujingxuan/model/BenzhoujingxuanModel.h"
#include "gamecore/systems/benzhoujingxuan/view/ListOfferWin.h"
#include "gamecore/systems/jingxuansudi/model/JingxuansudiModel.h"

namespace features {

// Lists the window of JingxuansudiModel next to the weekly one because both are instances of
// ListOfferWinOf and share one layout, while the module, handler and reset rows name
// BenzhoujingxuanModel alone.
const feature::Descriptor& benzhoujingxuan() {
    // Built on the first call, so the window names held by ListOfferTwin, which are defined in
    // another source file, are read then and not at program start. The lambdas capture nothing: a
    // model is touched when a row is run, not when the table is built.
    static const feature::Descriptor descriptor{
        .name = "benzhoujingxuan",
        .modules =
            {
                {"gamecore/systems/benzhoujingxuan/model/BenzhoujingxuanModel",
                 [] { BenzhoujingxuanModel::instance(); }},
            },
        .handlers =
            {
                {174, "BenzhoujingxuanModel", "init_protocol",
                 [] { BenzhoujingxuanModel::instance().init_protocol(); }},
            },
        .windows =
            {
                // One class under each list offer's name, with that offer's model.
                feature::window<ListOfferWinOf<BenzhoujingxuanModel>>(ListOfferTwin::kWeekly.window,
                                                                      ListOfferWin::kLayout),
                feature::window<ListOfferWinOf<JingxuansudiModel>>(ListOfferTwin::kExpress.window,
                                                                   ListOfferWin::kLayout),
            },
        .resets =
            {
                {117, "BenzhoujingxuanModel", "fini", &BenzhoujingxuanModel::exists,
                 [] { BenzhoujingxuanModel::instance().fini(); }},
            },
    };
    // The static outlives every caller, so the reference may be kept.
    return descriptor;
}

}  // namespace features
