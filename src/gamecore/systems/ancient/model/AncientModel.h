// The ancient artifact model: artifacts, soul stones and divine artifacts. For now it holds the least: its
// registration (handlers that only note that a message arrived), its reset and the operations the client core calls;
// the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"

class AncientModel : public ModelSingleton<AncientModel> {
public:
    // Registers the handlers of system 140, sub ids 1 to 7, 9, 10, 12 to 14.
    void initProtocol() { registerArrivals("AncientModel", 140, {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14}); }

    // Asks for one artifact's data: (140, 1) with its id.
    void reqWinInfo(int artifactsId) { PacketDispatcher::send_protocol(140, 1, {artifactsId}); }
    // One (140, 1) per artifact of ArtifactsConf, in list order.
    void reqArtifactDatas() {
        for (const auto& row : AncientConfig::getArtifactsConf()) reqWinInfo(row.id);
    }

    // Asks for the divine-ruins data: (140, 12).
    void requestShenXuUIData() { PacketDispatcher::send_protocol(140, 12); }

    // Reset: forgets the artifact, bag and soul-stone data and the chosen artifact. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    AncientModel() = default;
};
