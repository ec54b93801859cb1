// The qiuwangzhengba feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/qiuwangzhengba/model/QiuwangzhengbaModel.h"
#include "gamecore/systems/qiuwangzhengba/view/QiuwangzhengbaWin.h"

namespace features {

// The descriptor is built on the first call and lives until the program ends, so the returned
// reference can be kept. Its lambdas hold no pointer to the model but ask for instance() when they
// run. The reset entry carries exists beside its action, so whether there is a model can be asked
// before instance() is called.
const feature::Descriptor& qiuwangzhengba() {
    static const feature::Descriptor descriptor{
        .name = "qiuwangzhengba",
        .modules =
            {
                {"gamecore/systems/qiuwangzhengba/model/QiuwangzhengbaModel", [] { QiuwangzhengbaModel::instance(); }},
            },
        .handlers =
            {
                {168, "QiuwangzhengbaModel", "BindProtocol", [] { QiuwangzhengbaModel::instance().BindProtocol(); }},
            },
        .windows =
            {
                feature::window<QiuwangzhengbaWin>(winnames::QiuwangzhengbaWin, QiuwangzhengbaWin::kLayout),
            },
        .resets =
            {
                {113, "QiuwangzhengbaModel", "fini", &QiuwangzhengbaModel::exists,
                 [] { QiuwangzhengbaModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
