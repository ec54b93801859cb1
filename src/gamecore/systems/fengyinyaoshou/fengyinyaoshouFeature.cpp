// The fengyinyaoshou feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/fengyinyaoshou/model/FengyinyaoshouModel.h"
#include "gamecore/systems/fengyinyaoshou/view/FengyinyaoshouWin.h"

namespace features {

// Returns one descriptor, built on the first call and shared by all callers. The fields are named,
// and C++ requires them in the order in which Descriptor declares them, so keep that order when
// adding one. The reset steps are not given and take the member's default.
const feature::Descriptor& fengyinyaoshou() {
    static const feature::Descriptor descriptor{
        .name = "fengyinyaoshou",
        .modules =
            {
                {"gamecore/systems/fengyinyaoshou/model/FengyinyaoshouModel", [] { FengyinyaoshouModel::instance(); }},
            },
        .handlers =
            {
                {24, "FengyinyaoshouModel", "registerProtocol",
                 [] { FengyinyaoshouModel::instance().registerProtocol(); }},
            },
        .windows =
            {
                feature::window<FengyinyaoshouWin>(FengyinyaoshouModel::kWindowName, FengyinyaoshouWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
