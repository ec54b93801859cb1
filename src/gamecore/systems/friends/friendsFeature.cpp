// The friends feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/view/FriendWin.h"
#include "gamecore/systems/friends/view/FriendWins.h"

namespace features {

// Describes the feature as data: which module to create, which protocol registration to run, which
// windows exist under which names and layouts, and which reset step belongs to it. The descriptor
// is a function static, built at the first call and shared by later ones, so the returned
// reference stays valid. The reset entry runs FriendModel::fini(), not reset(): the relation lists
// go, while the model's kept_ part, such as the gift data, survives. A new window of this feature
// needs its line in the windows list.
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
        .windows =
            {
                feature::window<FriendWin>(FriendModel::kWindowName, FriendWin::kLayout),
                feature::window<Friend_request>(winnames::friend_request, Friend_request::kLayout),
                feature::window<Friend_add>(winnames::friend_add, Friend_add::kLayout),
                feature::window<Friend_Tigmsg>(winnames::friend_tigmsg, Friend_Tigmsg::kLayout),
                feature::window<Friend_buff>(winnames::friend_buff, Friend_buff::kLayout),
                feature::window<Enemy_wanted>(winnames::enemy_wanted, Enemy_wanted::kLayout),
                feature::window<EnemyWin>(winnames::enemywin, EnemyWin::kLayout),
                feature::window<Friend_giving>(winnames::friend_giving, Friend_giving::kLayout),
                feature::window<SendFlower>(winnames::sendFlower, SendFlower::kLayout),
            },
        .resets =
            {
                {18, "FriendModel", "fini", &FriendModel::exists, [] { FriendModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
