// The cross-server ring contest model. For now it holds the least: its registration (handlers that only note that a
// message arrived), its reset, its dungeons from its table and its waiting room; the feature completes it.
// Game thread only.
// stand-in: 24
#pragma once

#include <cstdint>
#include <optional>

#include "common/helpers/Callback.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/systems/crossServerJJC/config/CrossContestConfig.h"
#include "outside/StandInCalls.h"

class KuaFuLeiTaiModel : public ModelSingleton<KuaFuLeiTaiModel> {
public:
    // Registers the handlers of system 183, sub ids 119 to 128.
    void InitProtocol() {
        registerArrivals("KuaFuLeiTaiModel", 183, {119, 120, 121, 122, 123, 124, 125, 126, 127, 128});
    }

    // Reset: stops its fight-reminder, tips and auto-go timers and cancels its result-window callback. Nothing of it
    // is held yet.
    void fini() {
        resultCB_.cancel();
        fightResult_.reset();
    }

    // The contest's timed activity state and stamp from the calendar, its red
    // dot and its fight reminder; they come with the contest: the calls are noted.
    void SetActInfo(int state, std::int64_t time) { StandInCalls::note("KuaFuLeiTaiModel::SetActInfo", state, time); }
    void SetRedPointState(bool on) { StandInCalls::note("KuaFuLeiTaiModel::SetRedPointState", on); }
    void StopFightRemindDownCounter() { StandInCalls::note("KuaFuLeiTaiModel::StopFightRemindDownCounter"); }

    // The contest's fight and waiting dungeons (its table).
    int GetFightFBId() const { return CrossContestConfig::ringFightFbId(); }
    int GetWaitFBId() const { return CrossContestConfig::ringWaitFbId(); }
    // Opens the waiting-room window (an empty window until the contest is built).
    static constexpr const char* kWaitWindowName = "FbLeiTaiSaiInfoWin";
    void ShowFbPanel() { StandInWin::show(kWaitWindowName); }

    static constexpr const char* kResultWindowName = "LeiTaiSaiResultWin";
    static constexpr float kResultDelaySeconds = 3.0f;
    // The stored fight result (the server's result id), none when there is none.
    std::optional<int> GetFightResult() const { return fightResult_; }
    void SetFightResult(std::optional<int> result) { fightResult_ = result; }
    // 3 s later opens "LeiTaiSaiResultWin" with the result and clears it.
    void ShowFightResultWin() {
        resultCB_.start(kResultDelaySeconds, [this](float) {
            UIManager::instance().showWindow(kResultWindowName, fightResult_.value_or(0));
            fightResult_.reset();
        });
    }

private:
    friend ModelSingleton;
    KuaFuLeiTaiModel() = default;
    std::optional<int> fightResult_;
    Callback resultCB_;
};
