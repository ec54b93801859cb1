/*
 * Forwards the chat window's friend requests to FriendModel and the gift window, copying blacklist
 * records into plain values so that callers hold no reference into the model's own list.
 */
#include "gamecore/systems/chat/view/ChatFriendCalls.h"

#include <memory>

#include "common/ui/UIManager.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/view/FriendWins.h"

namespace chatfriends {

std::vector<BlackRecord> getBlackList() {
    std::vector<BlackRecord> out;
    // A null list gives an empty result, the same as a list without entries.
    if (const auto* list = FriendModel::instance().getBlackList()) {
        for (const auto& [id, r] : *list) out.push_back({id, r.name, r.level, r.iconId, r.sex});
    }
    return out;
}

void requestDelete(std::int64_t roleId, int kind) { FriendModel::instance().requestDelete(roleId, kind); }

void openGiftWindow(std::int64_t roleId, const std::string& name) {
    auto win = UIManager::instance().showWindow(FriendModel::kGivingWindow);
    // The id and name are handed over only when the window shown is a Friend_giving.
    if (auto giving = std::dynamic_pointer_cast<Friend_giving>(win)) giving->initFriendListView(roleId, name);
}

}  // namespace chatfriends
