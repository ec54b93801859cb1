// The festival instance of the value exchange shop (row 5 of the festival
// container, setting 50, messages (142, 5) and (142, 6)); a buy goes out at once.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/ChaoZhiHuanGouShop.h"

class FestivalChaoZhiHuanGouModel : public ChaoZhiHuanGouShop, public ModelSingleton<FestivalChaoZhiHuanGouModel> {
public:
    static constexpr int kSetting = 50;
    static ChaoZhiHuanGouInstance table();

private:
    friend ModelSingleton;
    FestivalChaoZhiHuanGouModel() : ChaoZhiHuanGouShop(table()) {}
};
