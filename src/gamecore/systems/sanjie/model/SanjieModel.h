// The three-realms team dungeon model. For now it holds the least: its registration (handlers that only note that a
// message arrived); the feature completes it.
// Game thread only.
// stand-in: 25
#pragma once

#include <cstdint>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class SanjieModel : public ModelSingleton<SanjieModel> {
public:
    // Registers the handlers of system 154, sub ids 50 to 58, 62, 65 to 67, 70.
    void initSanjieFbProtocol() {
        registerArrivals("SanjieModel", 154, {50, 51, 52, 53, 54, 55, 56, 57, 58, 62, 65, 66, 67, 70});
    }

    // Asks the server to free that player from the buff: (154, 53).
    void reqRemoveBuff(std::int64_t playerId, std::int32_t buffId, std::int32_t buffLv) {
        PacketDispatcher::send_protocol(154, 53, {playerId, buffId, buffLv});
    }

    // Whether images were inserted into "sanjieDataWin" (they are kept by
    // the window, which comes with the feature).
    bool getHasInsert() const { return hasInsert_; }
    void setHasInsert(bool flag) { hasInsert_ = flag; }
    // The three-realms team information; the stand-in keeps whether there is any.
    void setMyTeamInfoData(bool hasData) { hasTeamInfo_ = hasData; }
    bool hasMyTeamInfoData() const { return hasTeamInfo_; }
    // Whether the hero is in a three-realms team (the entry guard asks).
    bool getMyTeamInfoData() const { return hasTeamInfo_; }
    // Leaves the three-realms team: (154, 62).
    void reqExitTeam() { PacketDispatcher::send_protocol(154, 62); }

private:
    friend ModelSingleton;
    SanjieModel() = default;
    bool hasInsert_ = false;
    bool hasTeamInfo_ = false;
};
