// The lingdi feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/lingdi/view/DifferentFruitWin.h"
#include "gamecore/systems/lingdi/view/LingdiRankWin.h"
#include "gamecore/systems/lingdi/view/LingdiWarWins.h"
#include "gamecore/systems/lingdi/view/LingdiWin.h"
#include "gamecore/systems/lingdi/view/LueduoWin.h"

namespace features {

// Describes the lingdi feature in one constant table, built on the first call and returned by
// reference from then on. Two models, DifferentFruitModel and LingdiModel, each have a module
// entry, a protocol handler and a reset step; those calls sit in lambdas and do not run while the
// table is built. The windows are registered under names from winnames, which need not resemble
// the class: LingdiRank goes by lingdiFruitDetail, while LingdiRankWin is a separate window with
// its own name. LingdiWin and LingdiDataWin are registered with type NONE, the others with NORMAL.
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
        .windows =
            {
                feature::window<LingdiWin>(winnames::lingdiWin, LingdiWin::kLayout, WINDOW_TYPE::NONE),
                feature::window<LueduoWin>(winnames::lueduoWin, LueduoWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<LingdiDataWin>(winnames::lingdiDataWin, LingdiDataWin::kLayout, WINDOW_TYPE::NONE),
                feature::window<LingdiWarInfo>(winnames::lingdiWarInfo, LingdiWarInfo::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<LingdiGuildList>(winnames::lingdiGuildList, LingdiGuildList::kLayout,
                                                 WINDOW_TYPE::NORMAL),
                feature::window<LingdiRank>(winnames::lingdiFruitDetail, LingdiRank::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<DifferentFruitWin>(winnames::DifferentFruitWin, DifferentFruitWin::kLayout,
                                                   WINDOW_TYPE::NORMAL),
                feature::window<LingdiRankWin>(winnames::LingdiRankWin, LingdiRankWin::kLayout,
                                               WINDOW_TYPE::NORMAL),
            },
        .resets =
            {
                {58, "DifferentFruitModel", "fini", &DifferentFruitModel::exists,
                 [] { DifferentFruitModel::instance().fini(); }},
                {60, "LingdiModel", "fini", &LingdiModel::exists, [] { LingdiModel::instance().fini(); }},
            },
    };
    // The reference stays valid after the return because the descriptor is a function static, so
    // callers may keep it without copying.
    return descriptor;
}

}  // namespace features
