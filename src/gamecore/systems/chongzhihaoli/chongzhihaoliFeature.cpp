// The chongzhihaoli feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/chongzhihaoli/model/chongZhiHLModel.h"
#include "gamecore/systems/chongzhihaoli/view/chongZhiHaoLi.h"

namespace features {

// The descriptor is a function static, built on the first call, so callers all get the same object
// and may keep the reference.
const feature::Descriptor& chongzhihaoli() {
    // The model is reached only inside lambdas or by function pointer, so building the table does
    // not touch chongZhiHLModel. Its calls run when the module, handler or reset entry is used.
    static const feature::Descriptor descriptor{
        .name = "chongzhihaoli",
        .modules =
            {
                {"gamecore/systems/chongzhihaoli/model/chongZhiHLModel", [] { chongZhiHLModel::instance(); }},
            },
        .handlers =
            {
                {132, "chongZhiHLModel", "initChongZhiHLProtocol",
                 [] { chongZhiHLModel::instance().initChongZhiHLProtocol(); }},
            },
        .windows =
            {
                feature::window<chongZhiHaoLi>(chongZhiHLModel::kWindowName, chongZhiHaoLi::kLayout),
            },
        .resets =
            {
                {90, "chongZhiHLModel", "fini", &chongZhiHLModel::exists, [] { chongZhiHLModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
