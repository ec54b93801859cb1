// The divine web's messages: (19,200) a line's state, (19,201) one train
// (its answer ends the automatic mode) and (19,202) a line's red flag.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class ShenLuoCC : public ModelSingleton<ShenLuoCC> {
public:
    static constexpr int kSys = 19;
    void RequestShenLuoData(int sysId);
    // Lowers the line's red flag, then sends (19,201).
    void RequestXiuLianShenLuo(int sysId, int type, int autoBuy);
    void registerProtocol();

private:
    friend ModelSingleton;
    ShenLuoCC() = default;
};
