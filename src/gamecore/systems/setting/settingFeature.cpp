// The setting feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/setting/view/SettingWin.h"

namespace features {

// The descriptor is a function-local static: it is built on the first call, and later calls return
// the same object. The lambdas put off SettingModel::instance() until their entry is run, so
// building the descriptor does not touch the model. The reset entry carries exists next to the
// fini call.
const feature::Descriptor& setting() {
    static const feature::Descriptor descriptor{
        .name = "setting",
        .modules =
            {
                {"gamecore/systems/setting/model/SettingModel", [] { SettingModel::instance(); }},
            },
        .handlers =
            {
                {62, "SettingModel", "registerProtocol", [] { SettingModel::instance().registerProtocol(); }},
            },
        .windows =
            {
                feature::window<SettingWin>(SettingWin::kWindowName, SettingWin::kLayout),
            },
        .resets =
            {
                {2, "SettingModel", "fini", &SettingModel::exists, [] { SettingModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
