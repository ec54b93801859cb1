// The server-merge instance of the value exchange shop (row 3 of the merge
// container, setting 47, messages (149, 5) and (149, 6)); a buy asks first
// unless the do-not-ask box of "ChaoZhiHuanGouLayer" was ticked.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/ChaoZhiHuanGouShop.h"

class ChaoZhiHuanGouModel : public ChaoZhiHuanGouShop, public ModelSingleton<ChaoZhiHuanGouModel> {
public:
    static constexpr int kSetting = 47;
    static ChaoZhiHuanGouInstance table();

private:
    friend ModelSingleton;
    ChaoZhiHuanGouModel() : ChaoZhiHuanGouShop(table()) {}
};
