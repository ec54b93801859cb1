// The lingdi feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/lingdi/view/LingdiWindows.h"

namespace features {

const feature::Descriptor& lingdi() {
    static const feature::Descriptor descriptor{
        .name = "lingdi",
        .modules =
            {
                {"gamecore/systems/lingdi/model/DifferentFruitModel", [] { DifferentFruitModel::instance(); }},
                {"gamecore/systems/lingdi/model/LingdiModel", [] { LingdiModel::instance(); }},
            },
        .handlers =
            {
                {42, "DifferentFruitModel", "init_protocol_cc",
                 [] { DifferentFruitModel::instance().init_protocol_cc(); }},
                {43, "LingdiModel", "initLingdiModelProtocol",
                 [] { LingdiModel::instance().initLingdiModelProtocol(); }},
            },
        .resets =
            {
                {58, "DifferentFruitModel", "fini", &DifferentFruitModel::exists,
                 [] { DifferentFruitModel::instance().fini(); }},
                {60, "LingdiModel", "fini", &LingdiModel::exists, [] { LingdiModel::instance().fini(); }},
            },
        .legacyWindows =
            {
                [] { lingdiwindows::registerAll(); },
            },
    };
    return descriptor;
}

}  // namespace features
