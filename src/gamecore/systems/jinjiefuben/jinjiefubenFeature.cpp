// The jinjiefuben feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"

namespace features {

// The descriptor is a function-local static, so the first call builds it and later calls return a
// reference to the same object. Building it creates no model: the lambdas call instance() only
// when the caller runs them. The reset step carries exists beside the lambda that calls fini, so a
// caller can ask whether there is a model before it runs a step that would reach for one.
const feature::Descriptor& jinjiefuben() {
    static const feature::Descriptor descriptor{
        .name = "jinjiefuben",
        .modules =
            {
                {"gamecore/systems/jinjiefuben/model/JinjieFubenModel", [] { JinjieFubenModel::instance(); }},
            },
        .handlers =
            {
                {40, "JinjieFubenModel", "initJinjieFubenProtocol",
                 [] { JinjieFubenModel::instance().initJinjieFubenProtocol(); }},
            },
        .windows =
            {
                feature::window<JinjieFubenWin>(JinjieFubenWin::kWindowName, JinjieFubenWin::kLayoutPath),
                feature::window<JinjieResetWin>(JinjieResetWin::kWindowName, JinjieResetWin::kLayoutPath),
                feature::window<JinjieRewardWin>(JinjieRewardWin::kWindowName, JinjieRewardWin::kLayoutPath),
            },
        .resets =
            {
                {49, "JinjieFubenModel", "fini", &JinjieFubenModel::exists,
                 [] { JinjieFubenModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
