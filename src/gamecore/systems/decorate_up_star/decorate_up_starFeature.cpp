// The decorate_up_star feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/decorate_up_star/model/DecorateUpStarModel.h"
#include "gamecore/systems/decorate_up_star/view/DecorateResolveWin.h"
#include "gamecore/systems/decorate_up_star/view/DecorateUpStarWin.h"

namespace features {

// Built on the first call and returned by reference from then on. Both windows are served by the
// one model, whose init_protocol_cc registers the replies that refresh them. The fini step runs an
// empty body in the model, so a reset leaves the cached star tables in place; dropping those takes
// DecorateUpStarModel::reload. As with the other steps, the model is reached when the lambda runs,
// not when the descriptor is built.
const feature::Descriptor& decorate_up_star() {
    static const feature::Descriptor descriptor{
        .name = "decorate_up_star",
        .modules =
            {
                {"gamecore/systems/decorate_up_star/model/DecorateUpStarModel",
                 [] { DecorateUpStarModel::instance(); }},
            },
        .handlers =
            {
                {181, "DecorateUpStarModel", "init_protocol_cc",
                 [] { DecorateUpStarModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<DecorateUpStarWin>(DecorateUpStarWin::kWindowName, DecorateUpStarWin::kLayout),
                feature::window<DecorateResolveWin>(DecorateResolveWin::kWindowName, DecorateResolveWin::kLayout),
            },
        .resets =
            {
                {127, "DecorateUpStarModel", "fini", &DecorateUpStarModel::exists,
                 [] { DecorateUpStarModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
