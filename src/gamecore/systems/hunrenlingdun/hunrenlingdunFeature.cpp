// The hunrenlingdun feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunTips.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunWin.h"

namespace features {

const feature::Descriptor& hunrenlingdun() {
    // Built once, on the first call, so the returned reference stays valid. The lambdas capture
    // nothing and reach the model through `instance()` when they run.
    static const feature::Descriptor descriptor{
        .name = "hunrenlingdun",
        .modules =
            {
                {"gamecore/systems/hunrenlingdun/model/HunRenLingDunModel", [] { HunRenLingDunModel::instance(); }},
            },
        .handlers =
            {
                {34, "HunRenLingDunModel", "RegisterProtocolCallBack",
                 [] { HunRenLingDunModel::instance().RegisterProtocolCallBack(); }},
            },
        .windows =
            {
                feature::window<HunRenLingDunWin>(HunRenLingDunWin::kWindowName, HunRenLingDunWin::kLayoutPath),
                feature::window<HunRenLingDunAttrDanTips>(HunRenLingDunAttrDanTips::kWindowName,
                                                          HunRenLingDunAttrDanTips::kLayoutPath),
                feature::window<HunRenLingDunSkillTips>(HunRenLingDunSkillTips::kWindowName,
                                                        HunRenLingDunSkillTips::kLayoutPath),
                feature::standIn(winnames::zhizunbaoxiang),
            },
        .startUp = {[] { HunRenLingDunAttrDanTips::listenPurchases(); }},
    };
    return descriptor;
}

}  // namespace features
