// The marry feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marry/view/MarryRoleWin.h"

namespace features {

const feature::Descriptor& marry() {
    static const feature::Descriptor descriptor{
        .name = "marry",
        .modules =
            {
                {"gamecore/systems/marry/model/MarryModel", [] { MarryModel::instance(); }},
            },
        .handlers =
            {
                {103, "MarryModel", "initMarryProtocol", [] { MarryModel::instance().initMarryProtocol(); }},
            },
        .resets =
            {
                {64, "MarryModel", "fini", &MarryModel::exists, [] { MarryModel::instance().fini(); }},
            },
        .legacyWindows =
            {
                [] { MarryRoleWin::registerWindows(); },
            },
    };
    return descriptor;
}

}  // namespace features
