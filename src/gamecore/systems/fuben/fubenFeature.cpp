// The fuben feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/fuben/view/FubenResultWin.h"
#include "gamecore/systems/fuben/view/FubenWin.h"
#include "gamecore/systems/fuben/view/MessageDialogWin.h"
#include "gamecore/systems/fuben/view/RollAwardWin.h"

namespace features {

const feature::Descriptor& fuben() {
    static const feature::Descriptor descriptor{
        .name = "fuben",
        .modules =
            {
                {"gamecore/systems/fuben/model/FubenModel", [] { FubenModel::instance(); }},
            },
        .handlers =
            {
                {27, "FubenModel", "initFubenProtocol", [] { FubenModel::instance().initFubenProtocol(); }},
            },
        .legacyWindows = {
            [] { RollAwardWin::registerIfAbsent(); },
            [] { MessageDialogWin::registerWindow(); },
            [] { FubenWin::registerIfAbsent(); },
            [] { ExpGetWin::registerIfAbsent(); },
            [] { FubenDataRecord::registerIfAbsent(); },
        },
    };
    return descriptor;
}

}  // namespace features
