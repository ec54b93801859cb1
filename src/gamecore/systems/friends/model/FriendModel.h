// The friends model: friends, enemies, blacklist, bounties, gifts and flowers. For now it holds the least: its
// registration (handlers that only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 21
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/friends/config/FriendConfig.h"
#include "outside/StandInCalls.h"

class FriendModel : public ModelSingleton<FriendModel> {
public:
    // Registers the handlers of system 25, sub ids 1, 3, 5, 7 to 9, 17 to 24, 26, 28 to 30.
    void initFriendProtocol() {
        registerArrivals("FriendModel", 25, {1, 3, 5, 7, 8, 9, 17, 18, 19, 20, 21, 22, 23, 24, 26, 28, 29, 30});
    }

    // Reset: forgets the friend, enemy, black, wanted and application lists, stops its count-down timer, removes the
    // flower effect and cancels its callback. Only the friends' friendliness is held yet.
    void fini() {
        friendly_.clear();
        black_.clear();
    }

    // The revenge duel's scene and dungeon while one is set up (the friend
    // protocol sets them; nothing until then).
    std::optional<int> getSceneId() const { return revengeScene_; }
    std::optional<int> getFubenId() const { return revengeFuben_; }
    void setRevengePlace(std::optional<int> scene, std::optional<int> fuben) {
        revengeScene_ = scene;
        revengeFuben_ = fuben;
    }
    // The revenge duel's start on arrival; the duel comes with the friend
    // protocol: the call is noted.
    void Countdown() { StandInCalls::note("FriendModel::Countdown"); }
    // Leaves the friend duel: (25, 27), and hides "countDownWin".
    void requestExitFbWin() {
        PacketDispatcher::send_protocol(25, 27);
        auto& ui = UIManager::instance();
        if (ui.find_window("countDownWin")) ui.hide_window("countDownWin");
    }

    static constexpr const char* kWindowName = "friendwin";
    // Asks for the friend list and opens "friendwin", which the reply fills.
    // The list request belongs to the friend protocol, which is not built
    // yet: the request is noted.
    void requestFriendData() {
        StandInCalls::note("FriendModel::requestFriendData");
        UIManager::instance().showWindow(kWindowName);
    }

    // The friend list: role id to friendliness. The friend list message fills it; for now the friend feature's
    // handlers are placeholders and it is filled through setFriendly.
    void setFriendly(std::int64_t roleId, std::uint32_t friendliness) { friendly_[roleId] = friendliness; }
    void removeFriend(std::int64_t roleId) { friendly_.erase(roleId); }
    bool isMyFriend(std::int64_t roleId) const { return friendly_.count(roleId) != 0; }
    // The friend's friendliness, 0 when not a friend.
    std::uint32_t getMyFriendly(std::int64_t roleId) const {
        auto it = friendly_.find(roleId);
        return it == friendly_.end() ? 0 : it->second;
    }
    // The team buff this friend gives: with friendliness 2 or more, the first friendliness level (in table
    // order) whose threshold is not below the friendliness; nothing for a friendliness of 0 or 1, for someone
    // who is no friend, or when no level qualifies.
    const FriendConfig::FriendLevel* getFriendBuff(std::int64_t roleId) const {
        const std::uint32_t friendliness = getMyFriendly(roleId);
        if (friendliness < 2) return nullptr;
        for (const auto& row : FriendConfig::friendLevels()) {
            if (static_cast<std::int64_t>(friendliness) <= row.needHaoyoudu) return &row;
        }
        return nullptr;
    }

    // The hero's friend relations as the platform role reports carry them; empty while no friend list is held.
    std::string assemblyFriendsInfo() const { return {}; }

    // The flower effect over the screen (a tip of kind 3). The effect belongs
    // to the gifts of the friend feature: until then the play is noted.
    void playFlowerEffect() { StandInCalls::note("FriendModel::playFlowerEffect"); }

    // ---- requests of the other-player panel ----
    // The blacklist (role ids); the blacklist message of the friend protocol
    // fills it, and setBlack until then.
    bool isMyBlackFriend(std::int64_t roleId) const { return black_.count(roleId) != 0; }
    void setBlack(std::int64_t roleId, bool black) {
        if (black) {
            black_.insert(roleId);
        } else {
            black_.erase(roleId);
        }
    }
    // A friend request (25, 4) and a blacklisting (25, 6); the answers come back with the lists.
    void requestAddFriend(std::int64_t roleId, const std::string& name) {
        PacketDispatcher::send_protocol(25, 4, {roleId, name});
    }
    void requestAddBlackList(std::int64_t roleId, const std::string& name) {
        PacketDispatcher::send_protocol(25, 6, {roleId, name});
    }
    static constexpr const char* kSendFlowerWindow = "sendFlower";
    static constexpr const char* kNoFriendNotice = "您没有好友，请先加好友";
    // The flower-gift window for that friend; with no friend at all, a notice.
    void openSendFlowerWin(std::int64_t roleId);
    // ---- end of the requests of the other-player panel ----

private:
    friend ModelSingleton;
    FriendModel() = default;
    std::optional<int> revengeScene_;
    std::optional<int> revengeFuben_;
    std::unordered_map<std::int64_t, std::uint32_t> friendly_;
    std::unordered_set<std::int64_t> black_;
};
