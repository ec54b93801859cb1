// LianTiCC lies outside the client: the controller of the god-demon body.
// This stand-in is the least its callers need: the window-data request.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"

class LianTiCC : public ModelSingleton<LianTiCC> {
public:
    // Asks for the god-demon body window's data: (26, 161).
    void QequestLianTiWinData() { PacketDispatcher::send_protocol(26, 161); }

private:
    friend ModelSingleton;
    LianTiCC() = default;
};
