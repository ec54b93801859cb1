// The result feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/result/view/ResultWin.h"

namespace features {

const feature::Descriptor& result() {
    static const feature::Descriptor descriptor{
        .name = "result",
        .windows =
            {
                feature::window<ResultWin>(ResultWin::kWindowName, ResultWin::kLayoutPath, WINDOW_TYPE::NONE),
            },
    };
    return descriptor;
}

}  // namespace features
