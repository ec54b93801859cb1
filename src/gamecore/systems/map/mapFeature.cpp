// The map feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/map/model/MapModel.h"
#include "gamecore/systems/map/view/LinePanel.h"
#include "gamecore/systems/map/view/MapWin.h"

namespace features {

const feature::Descriptor& map() {
    static const feature::Descriptor descriptor{
        .name = "map",
        .modules =
            {
                {"gamecore/systems/map/model/MapModel", [] { MapModel::instance(); }},
            },
        .handlers =
            {
                {50, "MapModel", "registerProtocol", [] { MapModel::instance().registerProtocol(); }},
            },
        .windows =
            {
                // The window plays its layout's loop when it opens.
                feature::window<MapWin>(MapWin::kWindowName, MapWin::kLayout, WINDOW_TYPE::NORMAL,
                                        GUIWindow::kFlagWithTimeline),
                feature::window<LinePanel>(LinePanel::kWindowName, LinePanel::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
