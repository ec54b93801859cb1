// The longkubaozang feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/longkubaozang/model/longkubaozangmodel.h"
#include "gamecore/systems/longkubaozang/view/longkubaozangWin.h"

namespace features {

// The window is registered under winnames::longkubaozangWin, the same name the model uses to show,
// find and hide it; a different name here would cut the model off from its window.
const feature::Descriptor& longkubaozang() {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid. The reset step passes exists as a function of its own beside fini, so the question
    // can be asked without going through instance().
    static const feature::Descriptor descriptor{
        .name = "longkubaozang",
        .modules =
            {
                {"gamecore/systems/longkubaozang/model/longkubaozangmodel", [] { longkubaozangmodel::instance(); }},
            },
        .handlers =
            {
                {46, "longkubaozangmodel", "initlongkubaozangProtocol",
                 [] { longkubaozangmodel::instance().initlongkubaozangProtocol(); }},
            },
        .windows =
            {
                feature::window<longkubaozangWin>(winnames::longkubaozangWin, longkubaozangWin::kLayout),
            },
        .resets =
            {
                {15, "longkubaozangmodel", "fini", &longkubaozangmodel::exists,
                 [] { longkubaozangmodel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
