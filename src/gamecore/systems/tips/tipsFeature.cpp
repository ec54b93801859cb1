// The tips feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/ChildEquipTips.h"
#include "gamecore/systems/tips/view/EquipSaleWin.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/LingqiTip.h"
#include "gamecore/systems/tips/view/MaterialTips.h"
#include "gamecore/systems/tips/view/SpecialTips.h"
#include "gamecore/systems/tips/view/UndefineTipsWin.h"
#include "gamecore/systems/tips/view/UpstepEquipTips.h"
#include "gamecore/systems/tips/view/ZhouYinEquipTips.h"

namespace features {

const feature::Descriptor& tips() {
    static const feature::Descriptor descriptor{
        .name = "tips",
        .windows =
            {
                feature::window<MaterialTips>(MaterialTips::kWindowName, MaterialTips::kLayout),
                feature::window<SpecialTips>(SpecialTips::kWindowName, SpecialTips::kLayout),
                feature::window<EquipSaleWin>(EquipSaleWin::kWindowName, EquipSaleWin::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<EquipTips>(EquipTips::kWindowName, EquipTips::kLayout),
                feature::window<UpstepEquipTips>(UpstepEquipTips::kWindowName, UpstepEquipTips::kLayout),
                feature::window<ChildEquipTips>(ChildEquipTips::kWindowName, ChildEquipTips::kLayout),
                feature::window<ZhouYinEquipTips>(ZhouYinEquipTips::kWindowName, ZhouYinEquipTips::kLayout),
                feature::window<LingqiTip>(LingqiTip::kWindowName, LingqiTip::kLayout),
                feature::window<UndefineTipsWin>(UndefineTipsWin::kWindowName, UndefineTipsWin::kLayout),
                // The VIP card screen is not built yet: using a card opens its empty stand-in.
                feature::standIn(winnames::vipcardWin),
            },
        .resets =
            {
                // The comparison overlays stand on the UI root, outside the window
                // manager: they close with the stay.
                {133, "TipsModel", "fini", &TipsModel::exists, [] { TipsModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
