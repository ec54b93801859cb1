// The hidden weapon's messages: (26,142) the position list and (26,143) one
// train; both replies are read here and handed to AnQiModel.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}  // namespace native

class AnQiCC : public ModelSingleton<AnQiCC> {
public:
    static constexpr int kSys = 26;
    static constexpr int kListSub = 142;
    static constexpr int kTrainSub = 143;

    void RequestAnQiData();
    void RequestXiuLianAnQi();
    void registerProtocol();

    void onList(native::NetPacket& p);
    void onTrain(native::NetPacket& p);

private:
    friend ModelSingleton;
    AnQiCC() = default;
};
