// What the chat window asks of the friend model: the blacklist records its
// blacklist tab lists, the removal request and the gift window of a friend.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>


namespace chatfriends {

// A blacklist record as the chat window's blacklist rows read it.
struct BlackRecord {
    std::int64_t id = 0;
    std::string name;
    int level = 0;
    int iconId = 0;
    int sex = 0;
};

// The hero's blacklist as the friend model holds it (empty before its list arrives).
std::vector<BlackRecord> getBlackList();
// Removal from one of the hero's lists (3: the blacklist); the server
// confirms with (25, 8) and the friend model rebuilds the blacklist tab.
void requestDelete(std::int64_t roleId, int kind);
// The gift window for a friend.
void openGiftWindow(std::int64_t roleId, const std::string& name);

}  // namespace chatfriends
