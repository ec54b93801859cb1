// The benzhoujingxuan feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/benzhoujingxuan/model/BenzhoujingxuanModel.h"
#include "gamecore/systems/benzhoujingxuan/view/ListOfferWin.h"

namespace features {

const feature::Descriptor& benzhoujingxuan() {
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
        .resets =
            {
                {117, "BenzhoujingxuanModel", "fini", &BenzhoujingxuanModel::exists,
                 [] { BenzhoujingxuanModel::instance().fini(); }},
            },
        .legacyWindows =
            {
                [] { ListOfferWin::registerWindows(); },
            },
    };
    return descriptor;
}

}  // namespace features
