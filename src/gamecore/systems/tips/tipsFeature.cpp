// The tips feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/EquipTipsWindows.h"

namespace features {

const feature::Descriptor& tips() {
    static const feature::Descriptor descriptor{
        .name = "tips",
        .resets =
            {
                // The comparison overlays stand on the UI root, outside the window
                // manager: they close with the stay.
                {133, "TipsModel", "fini", &TipsModel::exists, [] { TipsModel::instance().fini(); }},
            },
        .legacyWindows = {
            [] { TipsModel::registerWindows(); },
            [] { registerEquipTipsWindows(); },
        },
    };
    return descriptor;
}

}  // namespace features
