// The arena model. For now it holds the least: its registration (handlers that only note that a message arrived); the
// feature completes it.
// Game thread only.
// stand-in: 24
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"

class JingjichangModel : public ModelSingleton<JingjichangModel> {
public:
    // Registers the handlers of system 39, sub ids 1, 3, 4, 8, 10, 23.
    void initjingjichangProtocol() { registerArrivals("JingjichangModel", 39, {1, 3, 4, 8, 10, 23}); }

    // Asks for the arena data (39, 1); true.
    bool wantTorequestData() {
        PacketDispatcher::send_protocol(39, 1);
        return true;
    }

    // Hides the activity count-down "countDownWin" when it is open.
    static constexpr const char* kCountDownWindow = "countDownWin";
    void HideCountdown() {
        auto& ui = UIManager::instance();
        if (ui.find_window(kCountDownWindow)) ui.hide_window(kCountDownWindow);
    }

private:
    friend ModelSingleton;
    JingjichangModel() = default;
};
