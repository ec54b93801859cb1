// The groupActivity feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/groupActivity/model/DayGrouponModel.h"
#include "gamecore/systems/groupActivity/model/GroupActivityModel.h"
#include "gamecore/systems/groupActivity/view/GroupActivityWin.h"

namespace features {

const feature::Descriptor& groupActivity() {
    // Built on the first call and kept for the life of the program, so every caller gets a
    // reference to the same descriptor.
    static const feature::Descriptor descriptor{
        .name = "groupActivity",
        .modules =
            {
                {"gamecore/systems/groupActivity/model/DayGrouponModel", [] { DayGrouponModel::instance(); }},
            },
        .handlers =
            {
                {121, "DayGrouponModel", "registerProtocol", [] { DayGrouponModel::instance().registerProtocol(); }},
            },
        .windows =
            {
                feature::window<GroupActivityWin>(GroupActivityModel::kWindowName, GroupActivityWin::kLayout),
            },
        .resets =
            {
                {74, "DayGrouponModel", "fini", &DayGrouponModel::exists, [] { DayGrouponModel::instance().fini(); }},
                {112, "GroupActivityModel", "fini", &GroupActivityModel::exists,
                 [] { GroupActivityModel::instance().fini(); }},
            },
        .startUp = {[] { WorldCupGuessLayer::registerPages(); }},
    };
    return descriptor;
}

}  // namespace features
