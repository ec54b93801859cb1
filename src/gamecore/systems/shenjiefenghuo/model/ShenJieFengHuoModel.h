// The cross-server contest hall model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"

class ShenJieFengHuoModel : public ModelSingleton<ShenJieFengHuoModel> {
public:
    // Registers its handlers through KuaFuLeiTaiModel.
    void InitProtocol() { KuaFuLeiTaiModel::instance().InitProtocol(); }

    // Sets up the contest hall's entries, HUD icon and red dot; they come with the feature.
    void Init() {}

private:
    friend ModelSingleton;
    ShenJieFengHuoModel() = default;
};
