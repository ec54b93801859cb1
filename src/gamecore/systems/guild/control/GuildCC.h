// The sect controller: the sect, its members, jobs and buildings. For now it holds the least: its registration
// (handlers that only note that a message arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 22
#pragma once

#include "outside/StandInCalls.h"

#include <cstdint>
#include <string>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class GuildCC : public ModelSingleton<GuildCC> {
public:
    // Registers the handlers of system 10, sub ids 1 to 7, 9 to 11, 15 to 18, 20, 21, 31, 32, 53, 61, 101 to 103, 105.
    void InitGuildSystemCC() {
        registerArrivals("GuildCC", 10,
                         {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 15, 16, 17, 18, 20, 21, 31, 32, 53, 61, 101, 102, 103, 105});
    }

    // Asks for the hero's sect: (10, 1).
    void reqMyGuildInfo() { PacketDispatcher::send_protocol(10, 1); }

    // Asks for the sect members: (10, 2).
    void reqGuildMemberList() { PacketDispatcher::send_protocol(10, 2); }

    // Asks for the sect buildings: (10, 101).
    void reqMyBuildingInfo() { PacketDispatcher::send_protocol(10, 101); }

    // Invites the player into the hero's sect: (10, 7).
    void reqInvitePlayer(std::int64_t playerId, const std::string& name) {
        PacketDispatcher::send_protocol(10, 7, {playerId, name});
    }
    // Applies to the sect: (10, 9).
    void reqApplyInGuild(std::int64_t sectId) { PacketDispatcher::send_protocol(10, 9, {sectId}); }

private:
    friend ModelSingleton;
    GuildCC() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the sect views of the camp; noted until the rule is built.
    void getGuildCampChange() { StandInCalls::note("GuildCC::getGuildCampChange"); }
};
