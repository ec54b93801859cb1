// The caishenjubao feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/caishenjubao/model/caiShenJuBaoModel.h"
#include "gamecore/systems/caishenjubao/view/caiShenJuBao.h"

namespace features {

// Nothing runs while the table is built: the lambdas look up the model through instance() when a
// step is called. The reset entry passes &exists beside the fini() call, so the caller can test
// for the model before resetting it.
const feature::Descriptor& caishenjubao() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const feature::Descriptor descriptor{
        .name = "caishenjubao",
        .modules =
            {
                {"gamecore/systems/caishenjubao/model/caiShenJuBaoModel", [] { caiShenJuBaoModel::instance(); }},
            },
        .handlers =
            {
                {128, "caiShenJuBaoModel", "initCaiShenJuBaoProtocol",
                 [] { caiShenJuBaoModel::instance().initCaiShenJuBaoProtocol(); }},
            },
        .windows =
            {
                feature::window<caiShenJuBao>(caiShenJuBaoModel::kWindowName, caiShenJuBao::kLayout),
            },
        .resets =
            {
                {88, "caiShenJuBaoModel", "fini", &caiShenJuBaoModel::exists,
                 [] { caiShenJuBaoModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
