// The festival lucky-number model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "gamecore/protocol/PacketDispatcher.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class FestivalLuckyModel : public ModelSingleton<FestivalLuckyModel> {
public:
    // Registers the handlers of system 151, sub ids 112, 114, then sets the first-lucky-data flag.
    void init_fuli_cc() {
        registerArrivals("FestivalLuckyModel", 151, {112, 114});
        setFirstLuckyData(true);
    }

    // Sets the first-lucky-data flag.
    void setFirstLuckyData(bool flag) { firstLuckyData_ = flag; }

    // The first-lucky-data flag; registration sets it.
    bool isFirstLuckyData() const { return firstLuckyData_; }

    // The lucky-number tab's red dot: no draws are held yet.
    bool checkRedPoint() const { return false; }
    // Asks for the lucky-number data (151, 111).
    void requestLuckyData() { PacketDispatcher::send_protocol(151, 111); }

private:
    friend ModelSingleton;
    FestivalLuckyModel() = default;
    bool firstLuckyData_ = false;
};
