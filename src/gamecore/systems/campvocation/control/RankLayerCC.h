// The camp rank list controller: the request of one camp's list (26, 134)
// and its reply, read whole before the rank model takes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class RankLayerCC : public ModelSingleton<RankLayerCC> {
public:
    // Registers the handler of system 26, sub id 134.
    void registerProtocol();
    void RequestRankData(int camp);

private:
    friend ModelSingleton;
    RankLayerCC() = default;
    static void onRankList(native::NetPacket& in);
};
