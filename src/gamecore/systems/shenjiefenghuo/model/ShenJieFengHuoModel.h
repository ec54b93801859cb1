// The cross-server contest hall model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 24
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include <memory>
#include <optional>
#include "common/ui/GUIWindow.h"

// The contests of the cross-server hall.
struct ShenJieFengHuoIds {
    static constexpr int KuaFuJingJi = 7;
};

class ShenJieFengHuoModel : public ModelSingleton<ShenJieFengHuoModel> {
public:
    // Registers its handlers through KuaFuLeiTaiModel.
    void InitProtocol() { KuaFuLeiTaiModel::instance().InitProtocol(); }

    // Sets up the contest hall's entries, HUD icon and red dot; they come with the feature.
    void Init() {}

    // Opens "ShenJieFengHuoWin" on contest `id` once the hall's list of open
    // contests has arrived; that list comes with the feature, so nothing
    // opens yet and nothing is returned.
    std::shared_ptr<GUIWindow> OpenWin(std::optional<int> /*id*/ = std::nullopt) { return nullptr; }

private:
    friend ModelSingleton;
    ShenJieFengHuoModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void UpdateIconVisible() { StandInCalls::note("ShenJieFengHuoModel::UpdateIconVisible"); }
};
