// The jubaoge feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/jubaoge/model/juBaoGeModel.h"
#include "gamecore/systems/jubaoge/view/juBaoGe.h"

namespace features {

// Hands the client one descriptor for the exchange window, built on the first call and returned by
// reference afterwards. Its entries create the model, have it register its packet callbacks, tie
// the window's name to its class and layout, and pair the reset step fini with the model's exists
// test.
const feature::Descriptor& jubaoge() {
    static const feature::Descriptor descriptor{
        .name = "jubaoge",
        .modules =
            {
                {"gamecore/systems/jubaoge/model/juBaoGeModel", [] { juBaoGeModel::instance(); }},
            },
        .handlers =
            {
                {123, "juBaoGeModel", "initJuBaoGeProtocol", [] { juBaoGeModel::instance().initJuBaoGeProtocol(); }},
            },
        .windows =
            {
                feature::window<juBaoGe>(juBaoGeModel::kWindowName, juBaoGe::kLayout),
            },
        .resets =
            {
                {87, "juBaoGeModel", "fini", &juBaoGeModel::exists, [] { juBaoGeModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
