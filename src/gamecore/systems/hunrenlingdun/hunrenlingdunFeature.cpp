// The hunrenlingdun feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunTips.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunWin.h"

namespace features {

const feature::Descriptor& hunrenlingdun() {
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
        .legacyWindows = {
            [] { HunRenLingDunWin::registerIfAbsent(); },
            [] { HunRenLingDunAttrDanTips::registerIfAbsent(); },
            [] { HunRenLingDunSkillTips::registerIfAbsent(); },
        },
    };
    return descriptor;
}

}  // namespace features
