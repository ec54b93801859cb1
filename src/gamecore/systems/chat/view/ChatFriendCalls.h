// The friend-model calls of the chat window that the friend model does not
// offer yet: its blacklist records, the removal request and the gift window.
// Waiting for the friend model: when it offers getBlackList, requestDelete
// and the gift window's initFriendListView, these calls go to it.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"

namespace chatfriends {

// A blacklist record as the chat window's blacklist rows read it.
struct BlackRecord {
    std::int64_t id = 0;
    std::string name;
    int level = 0;
    int iconId = 0;
    int sex = 0;
};

// Waiting for the friend model's getBlackList: no records are held on this side.
inline std::vector<BlackRecord> getBlackList() { return {}; }

// Removal from one of the hero's lists (3: the blacklist): (25, 8) with the
// role id and the list; the server confirms with (25, 8).
inline void requestDelete(std::int64_t roleId, int kind) { PacketDispatcher::send_protocol(25, 8, {roleId, kind}); }

// The gift window for a friend; waiting for the friend model's gift window,
// it opens only when a window of that name is registered.
inline void openGiftWindow(std::int64_t /*roleId*/, const std::string& /*name*/) {
    auto& ui = UIManager::instance();
    if (ui.isRegistered("friend_giving")) ui.showWindow("friend_giving");
}

}  // namespace chatfriends
