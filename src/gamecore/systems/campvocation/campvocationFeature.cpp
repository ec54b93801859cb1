// The campvocation feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/campvocation/model/CampLayerModel.h"
#include "gamecore/systems/campvocation/model/RankLayerModel.h"
#include "gamecore/systems/campvocation/view/CampWindows.h"

namespace features {

// The handler entry has init_protocol_cc() called on the model when the step is run, not while the
// table is built. The windows are registered by name and layout; RankLayer takes its name from
// winnames, the other two from their own classes. No reset steps are listed here.
const feature::Descriptor& campvocation() {
    // A function-local static: built on the first call, then shared by later callers, whose
    // reference stays valid.
    static const feature::Descriptor descriptor{
        .name = "campvocation",
        .modules =
            {
                {"gamecore/systems/campvocation/model/CampLayerModel", [] { CampLayerModel::instance(); }},
            },
        .handlers =
            {
                {166, "CampLayerModel", "init_protocol_cc", [] { CampLayerModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<RankLayer>(winnames::RankLayer, RankLayer::kLayout),
                feature::window<AwardPreview>(AwardPreview::kWindowName, AwardPreview::kLayout),
                feature::window<ShenMoRankLayer>(ShenMoRankLayer::kWindowName, ShenMoRankLayer::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
