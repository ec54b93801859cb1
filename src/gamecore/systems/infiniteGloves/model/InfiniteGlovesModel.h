// The infinite gloves model. For now it holds the least: its registration (handlers that only note that a message
// arrived), its reset and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 27
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class InfiniteGlovesModel : public ModelSingleton<InfiniteGlovesModel> {
public:
    // Registers the handlers of system 26, sub ids 157 to 160.
    void initInfiniteGlovesProtocol() { registerArrivals("InfiniteGlovesModel", 26, {157, 158, 159, 160}); }

    // Asks for the gloves data: (26, 157).
    void reqUIData() { PacketDispatcher::send_protocol(26, 157); }

    // Reset: empties the slot data and sets the chosen gloves to 0. Nothing of it is held yet.
    void fini() { redPoint_ = false; }

    // The system menu's red dot: on while a glove gem can be used. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool checkOutUseRedPiont() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    InfiniteGlovesModel() = default;
};
