// The jingxuansudi feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/jingxuansudi/model/JingxuansudiModel.h"

namespace features {

const feature::Descriptor& jingxuansudi() {
    static const feature::Descriptor descriptor{
        .name = "jingxuansudi",
        .modules =
            {
                {"gamecore/systems/jingxuansudi/model/JingxuansudiModel", [] { JingxuansudiModel::instance(); }},
            },
        .handlers =
            {
                {172, "JingxuansudiModel", "init_protocol", [] { JingxuansudiModel::instance().init_protocol(); }},
            },
        .resets =
            {
                {115, "JingxuansudiModel", "fini", &JingxuansudiModel::exists,
                 [] { JingxuansudiModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
