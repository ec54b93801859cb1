// The role feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/role/view/DecorateWin.h"
#include "gamecore/systems/role/view/EditNameWin.h"
#include "gamecore/systems/role/view/FuhuoTips.h"
#include "gamecore/systems/role/view/JingJieWin.h"
#include "gamecore/systems/role/view/OtherRoleWin.h"
#include "gamecore/systems/role/view/RoleWin.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/role/view/SkillWin.h"
#include "gamecore/systems/role/view/TanchuangTips.h"

namespace features {

// Gathers everything the role feature brings with it into one table: how to create its models,
// which message handlers to register, which windows exist under which name and layout, and what to
// clear on a reset. The actions are lambdas, so building the table creates no model and registers
// no message; that happens when an entry is run. A new role window or model needs its entry here.
const feature::Descriptor& role() {
    // Built on the first call and kept for the rest of the run. The reset entries carry an exists
    // function beside the action, since the action itself goes through instance(). The SkillModel
    // reset is fini, which empties the session state, while the active-skill and normal-attack
    // tables are renewed by reset(). The registerProtocol entry covers the realm messages of
    // system 26 as well as those of system 5, so they need no handler entry of their own.
    static const feature::Descriptor descriptor{
        .name = "role",
        .modules =
            {
                {"gamecore/systems/role/model/OtherRoleModel", [] { OtherRoleModel::instance(); }},
                {"gamecore/systems/role/model/RoleInfoModel", [] { RoleInfoModel::instance(); }},
                {"gamecore/systems/role/model/SkillModel", [] { SkillModel::instance(); }},
            },
        .handlers =
            {
                {57, "OtherRoleModel", "init_OtherPlayer", [] { OtherRoleModel::instance().init_OtherPlayer(); }},
                {58, "RoleInfoModel", "init_roleinfo_cc", [] { RoleInfoModel::instance().init_roleinfo_cc(); }},
                {59, "SkillModel", "registerProtocol", [] { SkillModel::instance().registerProtocol(); }},
            },
        .windows =
            {
                feature::window<RoleWin>(RoleWinView::kWindowName, RoleWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<OtherRoleWin>(OtherRoleWin::kWindowName, OtherRoleWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<EditNameWin>(EditNameWin::kWindowName, EditNameWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<DecorateWin>(DecorateWin::kWindowName, DecorateWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<SkillWin>(SkillWin::kWindowName, SkillWin::kLayout),
                feature::window<SkillTips>(SkillTips::kWindowName, SkillTips::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<SkillResetTips>(SkillResetTips::kWindowName, SkillResetTips::kLayout,
                                                WINDOW_TYPE::DIALOG),
                feature::window<TanchuangTips>(TanchuangTips::kWindowName, TanchuangTips::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<FuhuoTips>(FuhuoTips::kWindowName, FuhuoTips::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<JingJieWin>(JingJieWin::kWindowName, JingJieWin::kLayout, WINDOW_TYPE::NORMAL),
                // The ascension and investment-plan windows lie outside the client: empty stand-ins.
                feature::standIn(winnames::zhuanshengcg),
                feature::standIn(winnames::touzijihuaWin),
            },
        .resets =
            {
                {54, "SkillModel", "fini", &SkillModel::exists, [] { SkillModel::instance().fini(); }},
                // The decoration flags are the role's: the next role must not see them.
                {134, "RoleInfoModel", "fini", &RoleInfoModel::exists, [] { RoleInfoModel::instance().fini(); }},
            },
    };
    // The reference points to the static object, so callers may hold on to it.
    return descriptor;
}

}  // namespace features
