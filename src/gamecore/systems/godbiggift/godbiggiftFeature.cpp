// The godbiggift feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/godbiggift/model/GodBigGiftModel.h"
#include "gamecore/systems/godbiggift/view/GodBigGiftWin.h"

namespace features {

// The descriptor is a function-local static: it is built on the first call, and later calls return
// the same object. The model is touched only inside the lambdas, so building the descriptor does
// not itself call GodBigGiftModel::instance(). The reset entry carries GodBigGiftModel::exists
// beside fini, so a reset can ask whether there is a model before it calls instance().
const feature::Descriptor& godbiggift() {
    static const feature::Descriptor descriptor{
        .name = "godbiggift",
        .modules =
            {
                {"gamecore/systems/godbiggift/model/GodBigGiftModel", [] { GodBigGiftModel::instance(); }},
            },
        .handlers =
            {
                {29, "GodBigGiftModel", "init_protocol_cc", [] { GodBigGiftModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<GodBigGiftWin>(GodBigGiftModel::kWindowName, GodBigGiftWin::kLayout),
                feature::window<GiftAwardWin>(winnames::GiftAwardWin, GiftAwardWin::kLayout),
            },
        .resets =
            {
                {63, "GodBigGiftModel", "fini", &GodBigGiftModel::exists, [] { GodBigGiftModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
