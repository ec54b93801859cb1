// The linglonghuanjing feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/linglonghuanjing/model/linglonghuanjingModel.h"
#include "gamecore/systems/linglonghuanjing/view/ShowRewardsWin.h"
#include "gamecore/systems/linglonghuanjing/view/linglonghuanjingWin.h"
#include "gamecore/systems/linglonghuanjing/view/tiangeduobaoWin.h"

namespace features {

// The descriptor is built on the first call and lives until the program ends, so the returned
// reference may be kept. Its lambdas capture nothing and reach the model through instance() only
// when they run, so building the descriptor does not create the model. The reset entry carries the
// exists check beside fini, which lets its user ask for the model without calling instance().
const feature::Descriptor& linglonghuanjing() {
    static const feature::Descriptor descriptor{
        .name = "linglonghuanjing",
        .modules =
            {
                {"gamecore/systems/linglonghuanjing/model/linglonghuanjingModel",
                 [] { linglonghuanjingModel::instance(); }},
            },
        .handlers =
            {
                {176, "linglonghuanjingModel", "init_protocol",
                 [] { linglonghuanjingModel::instance().init_protocol(); }},
            },
        .windows =
            {
                feature::window<linglonghuanjingWin>(winnames::linglonghuanjingWin, linglonghuanjingWin::kLayout),
                feature::window<tiangeduobaoWin>(winnames::tiangeduobaoWin, tiangeduobaoWin::kLayout),
                feature::window<ShowRewardsWin>(winnames::ShowRewardsWin, ShowRewardsWin::kLayout,
                                                WINDOW_TYPE::DIALOG),
            },
        .resets =
            {
                {119, "linglonghuanjingModel", "fini", &linglonghuanjingModel::exists,
                 [] { linglonghuanjingModel::instance().fini(); }},
            },
    };
    // Later calls return this same object; changes to the lists above therefore belong in the
    // initialiser.
    return descriptor;
}

}  // namespace features
