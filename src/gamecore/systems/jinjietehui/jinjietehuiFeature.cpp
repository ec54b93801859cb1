// The jinjietehui feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/jinjietehui/model/JinJieTeHuiModel.h"
#include "gamecore/systems/jinjietehui/view/JinJieBaseWin.h"

namespace features {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The lambdas capture nothing and name the model only in their bodies, so building the
// descriptor creates no model. The reset step is wired to fini(), not to the model's own reset(),
// so the seconds left and the beginningOffered flags outlive it.
const feature::Descriptor& jinjietehui() {
    static const feature::Descriptor descriptor{
        .name = "jinjietehui",
        .modules =
            {
                {"gamecore/systems/jinjietehui/model/JinJieTeHuiModel", [] { JinJieTeHuiModel::instance(); }},
            },
        .handlers =
            {
                {157, "JinJieTeHuiModel", "init_protocol_cc", [] { JinJieTeHuiModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<JinJieBaseWin>(winnames::JinJieBaseWin, JinJieBaseWin::kLayout),
            },
        .resets =
            {
                {106, "JinJieTeHuiModel", "fini", &JinJieTeHuiModel::exists,
                 [] { JinJieTeHuiModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
