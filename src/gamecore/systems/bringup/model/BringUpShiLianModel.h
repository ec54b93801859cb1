// The child trial model. For now it holds the least: its registration (handlers that only note that a message arrived)
// and its reset; the feature completes it.
// Game thread only.
// stand-in: 30
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class BringUpShiLianModel : public ModelSingleton<BringUpShiLianModel> {
public:
    // Registers the handlers of system 20, sub ids 84, 88 to 90.
    void initBringUpdProtocol() { registerArrivals("BringUpShiLianModel", 20, {84, 88, 89, 90}); }

    // Reset: forgets the child trial's window data, start time, dungeon and sent mark. Nothing of it is held yet.
    void fini() { resetCishu_ = 0; }

    // The child trial's resets left today (kept as set: its messages come with the feature).
    int getShiLianResetCishu() const { return resetCishu_; }
    void setShiLianResetCishu(int count) { resetCishu_ = count; }

private:
    int resetCishu_ = 0;
    friend ModelSingleton;
    BringUpShiLianModel() = default;
};
