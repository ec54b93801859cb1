// The friends model: friends, enemies, blacklist, bounties, gifts and flowers. For now it holds the least: its
// registration (handlers that only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include <string>

#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class FriendModel : public ModelSingleton<FriendModel> {
public:
    // Registers the handlers of system 25, sub ids 1, 3, 5, 7 to 9, 17 to 24, 26, 28 to 30.
    void initFriendProtocol() {
        registerArrivals("FriendModel", 25, {1, 3, 5, 7, 8, 9, 17, 18, 19, 20, 21, 22, 23, 24, 26, 28, 29, 30});
    }

    // Reset: forgets the friend, enemy, black, wanted and application lists, stops its count-down timer, removes the
    // flower effect and cancels its callback. Nothing of it is held yet.
    void fini() { friendRequests_ = 0; }

    static constexpr const char* kWindowName = "friendwin";
    // Asks for the friend list and opens "friendwin", which the reply fills.
    // The list request belongs to the friend protocol, which is not built
    // yet: the requests are counted.
    void requestFriendData() {
        ++friendRequests_;
        UIManager::instance().showWindow(kWindowName);
    }
    int friendRequestCount() const { return friendRequests_; }

    // The hero's friend relations as the platform role reports carry them; empty while no friend list is held.
    std::string assemblyFriendsInfo() const { return {}; }

private:
    friend ModelSingleton;
    FriendModel() = default;
    int friendRequests_ = 0;
};
