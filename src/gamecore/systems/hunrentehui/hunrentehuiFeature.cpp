// The hunrentehui feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/hunrentehui/model/huiRenTeHuiModel.h"
#include "gamecore/systems/hunrentehui/view/hunRenTeHui.h"

namespace features {

// The descriptor is a function-local static, built on the first call and shared by later ones, so
// the returned reference stays valid. Its lambdas capture nothing and reach the model through
// instance() only when they run. The reset entry carries exists beside its fini lambda, so a reset
// can test for a model before instance() is called.
const feature::Descriptor& hunrentehui() {
    static const feature::Descriptor descriptor{
        .name = "hunrentehui",
        .modules =
            {
                {"gamecore/systems/hunrentehui/model/huiRenTeHuiModel", [] { huiRenTeHuiModel::instance(); }},
            },
        .handlers =
            {
                {122, "huiRenTeHuiModel", "initZhiZunBaoXiangProtocol",
                 [] { huiRenTeHuiModel::instance().initZhiZunBaoXiangProtocol(); }},
            },
        .windows =
            {
                feature::window<hunRenTeHui>(winnames::hunRenTeHui, hunRenTeHui::kLayout),
            },
        .resets =
            {
                {86, "huiRenTeHuiModel", "fini", &huiRenTeHuiModel::exists,
                 [] { huiRenTeHuiModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
