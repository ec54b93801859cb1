// The anqi feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/anqi/model/AnQiModel.h"
#include "gamecore/systems/anqi/view/AnQiWin.h"

namespace features {

const feature::Descriptor& anqi() {
    static const feature::Descriptor descriptor{
        .name = "anqi",
        .modules =
            {
                {"gamecore/systems/anqi/model/AnQiModel", [] { AnQiModel::instance(); }},
            },
        .handlers =
            {
                {177, "AnQiModel", "init_protocol", [] { AnQiModel::instance().init_protocol(); }},
            },
        .windows =
            {
                feature::window<AnQiWin>(AnQiWin::kWindowName, AnQiWin::kLayoutPath),
            },
        .resets =
            {
                {121, "AnQiModel", "fini", &AnQiModel::exists, [] { AnQiModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
