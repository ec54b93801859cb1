// The spirit treasures' messages: (26,144) the treasure list and (26,145)
// one train of a treasure; both replies are read here into LingBaoModel.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class LingBaoCC : public ModelSingleton<LingBaoCC> {
public:
    static constexpr int kSys = 26;
    void RequestLingBaoData();
    void RequestXiuLianLingBao(int id);
    void registerProtocol();

private:
    friend ModelSingleton;
    LingBaoCC() = default;
};
