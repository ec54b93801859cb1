// The jinjiefuben feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"

namespace features {

const feature::Descriptor& jinjiefuben() {
    static const feature::Descriptor descriptor{
        .name = "jinjiefuben",
        .modules =
            {
                {"gamecore/systems/jinjiefuben/model/JinjieFubenModel", [] { JinjieFubenModel::instance(); }},
            },
        .handlers =
            {
                {40, "JinjieFubenModel", "initJinjieFubenProtocol",
                 [] { JinjieFubenModel::instance().initJinjieFubenProtocol(); }},
            },
        .resets =
            {
                {49, "JinjieFubenModel", "fini", &JinjieFubenModel::exists,
                 [] { JinjieFubenModel::instance().fini(); }},
            },
        .legacyWindows = {
            [] { JinjieFubenWin::registerIfAbsent(); },
            [] { JinjieResetWin::registerIfAbsent(); },
            [] { JinjieRewardWin::registerIfAbsent(); },
        },
    };
    return descriptor;
}

}  // namespace features
