// The guild feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/guild/view/GuildBuildWins.h"
#include "gamecore/systems/guild/view/GuildDoorWins.h"
#include "gamecore/systems/guild/view/GuildToolWins.h"
#include "gamecore/systems/guild/view/GuildWin.h"

namespace features {

// The descriptor is built on the first call and lives until the program ends, so callers may keep
// the reference. Describing the feature creates neither GuildCC nor GuildModel: both are reached
// inside lambdas that run only when an entry is carried out. Sect replies have no callbacks until
// the handler entry has run InitGuildSystemCC.
const feature::Descriptor& guild() {
    // Each window takes its name and layout from its own class, so a new sect window needs one
    // more row here and no repeated strings. The reset entry hands over GuildModel::exists beside
    // the action, so that whoever runs it can ask first, without creating the model through
    // instance(). GuildCC has no reset entry, and its camp switch count and any pending rename are
    // therefore not touched by this feature's reset.
    static const feature::Descriptor descriptor{
        .name = "guild",
        .modules =
            {
                {"gamecore/systems/guild/control/GuildCC", [] { GuildCC::instance(); }},
            },
        .handlers =
            {
                {31, "GuildCC", "InitGuildSystemCC", [] { GuildCC::instance().InitGuildSystemCC(); }},
            },
        .windows =
            {
                feature::window<GuildWin>(GuildWin::kWindowName, GuildWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<GuildListWin>(GuildListWin::kWindowName, GuildListWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<GuildCreateWin>(GuildCreateWin::kWindowName, GuildCreateWin::kLayout,
                                                WINDOW_TYPE::NORMAL),
                feature::window<GuildMemberBtnPanel>(GuildMemberBtnPanel::kWindowName, GuildMemberBtnPanel::kLayout,
                                                     WINDOW_TYPE::NORMAL),
                feature::window<GuildSettingWin>(GuildSettingWin::kWindowName, GuildSettingWin::kLayout,
                                                 WINDOW_TYPE::NORMAL),
                feature::window<GuildSwitchCampWin>(GuildSwitchCampWin::kWindowName, GuildSwitchCampWin::kLayout,
                                                    WINDOW_TYPE::NORMAL),
                feature::window<NoticeEditWin>(NoticeEditWin::kWindowName, NoticeEditWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<GuildApplyWin>(GuildApplyWin::kWindowName, GuildApplyWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<GuildBuildingWin>(GuildBuildingWin::kWindowName, GuildBuildingWin::kLayout,
                                                  WINDOW_TYPE::NORMAL),
                feature::window<GuildAssistWin>(GuildAssistWin::kWindowName, GuildAssistWin::kLayout,
                                                WINDOW_TYPE::NORMAL),
                feature::window<GuildWeaponWin>(GuildWeaponWin::kWindowName, GuildWeaponWin::kLayout,
                                                WINDOW_TYPE::NORMAL),
                feature::window<GuildZhenbaoWin>(GuildZhenbaoWin::kWindowName, GuildZhenbaoWin::kLayout,
                                                 WINDOW_TYPE::NORMAL),
                feature::window<GuildNickNameEditWin>(GuildNickNameEditWin::kWindowName, GuildNickNameEditWin::kLayout,
                                                      WINDOW_TYPE::NORMAL),
            },
        .resets =
            {
                {8, "GuildModel", "fini", &GuildModel::exists, [] { GuildModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
