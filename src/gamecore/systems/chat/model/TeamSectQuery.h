// The chat model's team-and-sect query: asks the server for a player's
// team and sect and hands each reply to the view that asked.
// Game thread only.
#pragma once

#include <cstdint>
#include <deque>

#include "gamecore/protocol/ProtocolArgs.h"

class TeamSectQuery {
public:
    static constexpr std::uint32_t kPropTeam = 48;
    static constexpr std::uint32_t kPropSect = 47;
    // Who asked: the reply goes back to that view.
    enum class Asker { OtherPlayer, ChatWindow, FriendWindow };
    // Asks for the player's team and sect: (26, 116) with the id, the count 2
    // and the two property ids. The reply names no player: the ids asked for
    // are kept in order with their asker and each reply answers the oldest.
    void request(std::int64_t playerId, Asker asker);
    // The raw reply (26, 116): online flag (uint8), count (uint32), then,
    // when online, per entry the value and the property id (uint32 each).
    // Entry 1 is the team id, entry 2 the sect id; an offline player's and
    // missing entries are -1.
    // The reply goes to the asker: the chat window's sender menu, the friend
    // window's action panel or the other-player view.
    void onReply(const ProtocolArgs& args);
    struct Relation {
        std::int64_t playerId = 0;
        std::int64_t teamId = 0;
        std::int64_t sectId = 0;
    };
    // Forgets the queries asked (leaving the scene).
    void fini() { pending_.clear(); }

private:
    struct Pending {
        std::int64_t playerId = 0;
        Asker asker = Asker::OtherPlayer;
    };
    std::deque<Pending> pending_;
};
