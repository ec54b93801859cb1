// The guild feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/guild/view/GuildToolWins.h"

namespace features {

const feature::Descriptor& guild() {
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
        .resets =
            {
                {8, "GuildModel", "fini", &GuildModel::exists, [] { GuildModel::instance().fini(); }},
            },
        .legacyWindows =
            {
                [] { guildwins::registerWindows(); },
            },
    };
    return descriptor;
}

}  // namespace features
