// The top-players controller: the request of one camp's top players
// (26, 135) and its reply, read whole before the model takes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class ShenMoLuCC : public ModelSingleton<ShenMoLuCC> {
public:
    // Registers the handler of system 26, sub id 135.
    void registerProtocol();
    void RequestSMRankData(int camp);

private:
    friend ModelSingleton;
    ShenMoLuCC() = default;
    static void onTopList(native::NetPacket& in);
};
