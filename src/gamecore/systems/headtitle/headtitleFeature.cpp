// The headtitle feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/headtitle/model/HeadTitleModel.h"
#include "gamecore/systems/headtitle/view/HeadTitleWin.h"

namespace features {

const feature::Descriptor& headtitle() {
    static const feature::Descriptor descriptor{
        .name = "headtitle",
        .modules =
            {
                {"gamecore/systems/headtitle/model/HeadTitleModel", [] { HeadTitleModel::instance(); }},
            },
        .handlers =
            {
                {32, "HeadTitleModel", "initTitleProtocol", [] { HeadTitleModel::instance().initTitleProtocol(); }},
            },
        .windows =
            {
                feature::window<HeadTitleWin>(HeadTitleWin::kWindowName, HeadTitleWin::kLayout, WINDOW_TYPE::NORMAL),
            },
    };
    return descriptor;
}

}  // namespace features
