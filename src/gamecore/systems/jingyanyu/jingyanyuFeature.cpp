// The jingyanyu feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/jingyanyu/model/jingyanyuModel.h"
#include "gamecore/systems/jingyanyu/view/jingyanJade.h"

namespace features {

const feature::Descriptor& jingyanyu() {
    static const feature::Descriptor descriptor{
        .name = "jingyanyu",
        .modules =
            {
                {"gamecore/systems/jingyanyu/model/jingyanyuModel", [] { jingyanyuModel::instance(); }},
            },
        .handlers =
            {
                {39, "jingyanyuModel", "init_jingyanyuJadeModel",
                 [] { jingyanyuModel::instance().init_jingyanyuJadeModel(); }},
            },
        .windows =
            {
                feature::window<jingyan_Jade>(jingyan_Jade::kWindowName, jingyan_Jade::kLayoutPath),
            },
    };
    return descriptor;
}

}  // namespace features
