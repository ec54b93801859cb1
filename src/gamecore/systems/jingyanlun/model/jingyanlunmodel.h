// The experience wheel model. For now it holds the least: its registration (handlers that only note that a message
// arrived), its reset and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/SystemIDS.h"
#include <functional>
#include <utility>

class jingyanlunmodel : public ModelSingleton<jingyanlunmodel> {
public:
    // Sets the entry counter to 0, then registers the handlers of system 35, sub ids 1 to 6.
    void initJingyanlunProtocol() {
        enterBack = 0;
        registerArrivals("jingyanlunmodel", 35, {1, 2, 3, 4, 5, 6});
    }

    // When the experience wheel is open for the hero, raises the entry counter and asks for the wheel data: (35, 1).
    void entertheBack() {
        if (!GameSysModel::instance().isSysEnabled(SystemIDS::siXianlun)) return;
        ++enterBack;
        PacketDispatcher::send_protocol(35, 1);
    }

    // Reset: clears the return count, ends its timing and stops its count-down. Nothing of it is held yet.
    void fini() {}

    // The entry counter: raised at each wheel-data request of the second wave; registration sets it to 0.
    int enterBack = 0;

    // Asks for the experience wheel's data (35, 1), keeping the callback for
    // the reply (a later request replaces it).
    void requestJingyanlunData(std::function<void()> onData = {}) {
        pendingData_ = std::move(onData);
        PacketDispatcher::send_protocol(35, 1);
    }

private:
    friend ModelSingleton;
    jingyanlunmodel() = default;
    std::function<void()> pendingData_;
};
