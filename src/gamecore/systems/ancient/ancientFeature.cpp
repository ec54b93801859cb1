// The ancient feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/ancient/view/AncientLvWin.h"
#include "gamecore/systems/ancient/view/AncientPathWin.h"
#include "gamecore/systems/ancient/view/AncientTip.h"
#include "gamecore/systems/ancient/view/AncientWin.h"
#include "gamecore/systems/ancient/view/ShenXuTips.h"

namespace features {

// The descriptor is a function-local static: it is built on the first call, and later calls return
// the same object, so callers may keep the reference. Building it only stores names, numbers and
// callbacks; the model is first asked for when one of the lambdas runs. If the module lambda is
// what creates the model, the AncientModel constructor runs then and installs the star reader that
// AncientConfig needs. The reset entry pairs fini with AncientModel::exists, so the caller can
// test for a model before the lambda asks for the instance.
const feature::Descriptor& ancient() {
    static const feature::Descriptor descriptor{
        .name = "ancient",
        .modules =
            {
                {"gamecore/systems/ancient/model/AncientModel", [] { AncientModel::instance(); }},
            },
        .handlers =
            {
                {112, "AncientModel", "initProtocol", [] { AncientModel::instance().initProtocol(); }},
            },
        .windows =
            {
                feature::window<AncientWin>(AncientWin::kWindowName, AncientWin::kLayoutPath),
                feature::window<AncientTip>(AncientTip::kWindowName, AncientTip::kLayoutPath),
                feature::window<AncientLvWin>(AncientLvWin::kWindowName, AncientLvWin::kLayoutPath),
                feature::window<AncientPathWin>(AncientPathWin::kWindowName, AncientPathWin::kLayoutPath),
                feature::window<LingXianDanTips>(LingXianDanTips::kWindowName, LingXianDanTips::kLayoutPath),
                feature::window<ShenXuSkillTips>(ShenXuSkillTips::kWindowName, ShenXuSkillTips::kLayoutPath),
            },
        .resets =
            {
                {82, "AncientModel", "fini", &AncientModel::exists, [] { AncientModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
