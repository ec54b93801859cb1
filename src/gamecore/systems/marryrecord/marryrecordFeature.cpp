// The marryrecord feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/marryrecord/model/MarryRecordModel.h"
#include "gamecore/systems/marryrecord/view/MarryRecordWin.h"

namespace features {

const feature::Descriptor& marryrecord() {
    static const feature::Descriptor descriptor{
        .name = "marryrecord",
        .windows =
            {
                feature::window<MarryRecordWin>(MarryRecordWin::kWindowName, MarryRecordWin::kLayout,
                                                WINDOW_TYPE::DIALOG),
            },
        .resets =
            {
                {85, "MarryRecordModel", "fini", &MarryRecordModel::exists,
                 [] { MarryRecordModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
