// The kfbossfuben feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/kfbossfuben/model/kfBossFubenModel.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenRankWin.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenSceneWin.h"
#include "gamecore/systems/kfbossfuben/view/kfBossHallWin.h"

namespace features {

// Hands the client one descriptor for the boss feature, built on the first call and returned by
// reference afterwards. Its entries create the model, have it register its packet callbacks, and
// tie four windows to their classes and layouts: the hall, the window shown during the fight, and
// two rankings.
const feature::Descriptor& kfbossfuben() {
    // The scene window is the one entry that names a window type, WINDOW_TYPE::NONE; the others
    // take the default of feature::window. The model opens and finds these windows by the same
    // names, so a name must match on both sides.
    static const feature::Descriptor descriptor{
        .name = "kfbossfuben",
        .modules =
            {
                {"gamecore/systems/kfbossfuben/model/kfBossFubenModel", [] { kfBossFubenModel::instance(); }},
            },
        .handlers =
            {
                {160, "kfBossFubenModel", "initProtocol", [] { kfBossFubenModel::instance().initProtocol(); }},
            },
        .windows =
            {
                feature::window<kfBossHallWin>(kfBossHallWin::kWindowName, kfBossHallWin::kLayout),
                feature::window<kfBossFubenSceneWin>(kfBossFubenSceneWin::kWindowName, kfBossFubenSceneWin::kLayout,
                                                     WINDOW_TYPE::NONE),
                feature::window<kfBossFubenRankWin>(kfBossFubenRankWin::kWindowName, kfBossFubenRankWin::kLayout),
                feature::window<kfBossFubenSceneRankWin>(kfBossFubenSceneRankWin::kWindowName,
                                                         kfBossFubenSceneRankWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
