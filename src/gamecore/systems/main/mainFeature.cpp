// The main feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/model/WorldLevelModel.h"
#include "gamecore/systems/main/model/otherPlayermodel.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/main/view/PkModeWin.h"
#include "gamecore/systems/main/view/SkillOpenWin.h"

namespace features {

// Lists what the main feature contributes, as data for whoever walks the descriptor. The models
// are reached only inside lambdas, so building the descriptor does not itself call instance() on
// them; that happens when an entry is run. WorldLevelModel stands in two lists: one entry just
// obtains the instance, the other registers its protocol. Of the reset steps, three carry their
// model's exists function next to the fini call, while GameSysModel gives nullptr there. A window
// added here takes its name and layout from its class constants, so both stay defined in one
// place.
const feature::Descriptor& main() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Designated initialisers must follow the member order of feature::Descriptor, a
    // C++20 rule; a new block has to go in at its member's place.
    static const feature::Descriptor descriptor{
        .name = "main",
        .modules =
            {
                {"gamecore/systems/main/model/WorldLevelModel", [] { WorldLevelModel::instance(); }},
            },
        .handlers =
            {
                {48, "WorldLevelModel", "registerProtocol", [] { WorldLevelModel::instance().registerProtocol(); }},
            },
        .windows =
            {
                feature::window<MainPanel>(MainPanel::kWindowName, MainPanel::kLayout, WINDOW_TYPE::MAIN),
                feature::window<MenuItemWin>(MenuItemWin::kWindowName, MenuItemWin::kLayoutPath),
                // The menu's entries and the team page's windows of systems the client does not have.
                feature::standIn(MenuSysNames::xianjieWin),
                feature::standIn(MenuSysNames::tujian),
                feature::standIn(winnames::nearTeamWin),
                feature::standIn(winnames::inviteOtherWin),
                feature::standIn(winnames::fbInviteTeamInfoWin),
                feature::standIn(winnames::memberBtnPanel),
                feature::window<PkModeWin>(PkModeWin::kWindowName, PkModeWin::kLayout, WINDOW_TYPE::NONE),
                feature::window<BattleInfoNode>(BattleInfoNode::kWindowName, BattleInfoNode::kLayout,
                                                WINDOW_TYPE::NONE),
                feature::window<SkillOpenWin>(SkillOpenWin::kWindowName, SkillOpenWin::kLayout, WINDOW_TYPE::NONE),
            },
        .resets =
            {
                {4, "GameSysModel", "fini", nullptr, [] { GameSysModel::instance().fini(); }},
                {21, "otherPlayermodel", "fini", &otherPlayermodel::exists,
                 [] { otherPlayermodel::instance().fini(); }},
                {26, "MainModel", "fini", &MainModel::exists, [] { MainModel::instance().fini(); }},
                {46, "MenuItemModel", "fini", &MenuItemModel::exists, [] { MenuItemModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
