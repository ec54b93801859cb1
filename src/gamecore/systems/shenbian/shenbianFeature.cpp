// The shenbian feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "gamecore/systems/shenbian/view/ShenBianHall.h"

namespace features {

// The descriptor is built on the first call, and the same object is returned from then on. The
// reset step carries ShenBianModel::exists beside its call, because instance() alone would create
// a model just to clear it. The number at the head of a handler or reset step belongs to that
// step.
const feature::Descriptor& shenbian() {
    static const feature::Descriptor descriptor{
        .name = "shenbian",
        .modules =
            {
                {"gamecore/systems/shenbian/model/ShenBianModel", [] { ShenBianModel::instance(); }},
            },
        .handlers =
            {
                {180, "ShenBianModel", "init_protocol", [] { ShenBianModel::instance().init_protocol(); }},
            },
        .windows =
            {
                feature::window<ShenBianHall>(ShenBianHall::kWindowName, ShenBianHall::kLayout),
            },
        .resets =
            {
                {124, "ShenBianModel", "fini", &ShenBianModel::exists, [] { ShenBianModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
