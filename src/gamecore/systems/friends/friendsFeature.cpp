// The friends feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/view/FriendWin.h"
#include "gamecore/systems/friends/view/FriendWins.h"

namespace features {

const feature::Descriptor& friends() {
    static const feature::Descriptor descriptor{
        .name = "friends",
        .modules =
            {
                {"gamecore/systems/friends/model/FriendModel", [] { FriendModel::instance(); }},
            },
        .handlers =
            {
                {26, "FriendModel", "initFriendProtocol", [] { FriendModel::instance().initFriendProtocol(); }},
            },
        .resets =
            {
                {18, "FriendModel", "fini", &FriendModel::exists, [] { FriendModel::instance().fini(); }},
            },
        .legacyWindows = {
            [] { FriendWin::registerWindow(); },
            [] { friendwins::registerWindows(); },
        },
    };
    return descriptor;
}

}  // namespace features
