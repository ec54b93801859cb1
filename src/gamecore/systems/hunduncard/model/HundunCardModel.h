// The chaos card model. For now it holds the least: its registration (handlers that only note that a message arrived),
// its reset and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

class HundunCardModel : public ModelSingleton<HundunCardModel> {
public:
    // Registers the handlers of system 26, sub ids 153 to 156.
    void init_protocol() { registerArrivals("HundunCardModel", 26, {153, 154, 155, 156}); }

    // Asks for the chaos cards: (26, 153).
    void requestCardData() { PacketDispatcher::send_protocol(26, 153); }

    // Asks for the worn cards: (26, 155).
    void requestEquipCard() { PacketDispatcher::send_protocol(26, 155); }

    // Reset: empties the card and equipped-card lists. Nothing of it is held yet.
    void fini() { redPoint_ = false; }

    // The system menu's red dot: on while a chaos card can be put on or raised. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool getTotalRed() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    HundunCardModel() = default;
};
