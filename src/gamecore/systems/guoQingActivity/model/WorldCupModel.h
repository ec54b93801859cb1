// The World-Cup guessing model: its requests go to messages of system 175
// that have no client encoder, so each sends nothing; it registers no
// handler, and no page or model calls it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"

class WorldCupModel : public ModelSingleton<WorldCupModel> {
public:
    static constexpr int kSys = 175;

    // Registers nothing: no World-Cup reply is read.
    void init_protocol_cc() {}

    void requestWorldCupWinInfo(int /*id*/) { PacketDispatcher::send_protocol(kSys, 4); }
    void requestWorldCupGuess(int tabIndex, int type) { PacketDispatcher::send_protocol(kSys, 5, {tabIndex, type}); }
    void requestWorldCupGetReward(int tabIndex) { PacketDispatcher::send_protocol(kSys, 6, {tabIndex}); }
    void requestWorldCupGroupWinInfo() { PacketDispatcher::send_protocol(kSys, 7); }
    void requestWorldCupGroupRewardInfo() { PacketDispatcher::send_protocol(kSys, 8); }
    void requestWorldCupGroupGuess(int tabIndex, int teamIndex) {
        PacketDispatcher::send_protocol(kSys, 9, {tabIndex, teamIndex});
    }

private:
    friend ModelSingleton;
    WorldCupModel() = default;
};
