// The experience wheel model. For now it holds the least: its registration (handlers that only note that a message
// arrived), its reset and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include <functional>
#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include <functional>
#include <utility>

class jingyanlunmodel : public ModelSingleton<jingyanlunmodel> {
public:
    // Sets the entry counter to 0, then registers the handlers of system 35, sub ids 1 to 6.
    void initJingyanlunProtocol() {
        enterBack = 0;
        PacketDispatcher::register_protocol_callback(kSys, kDataSub, [](const ProtocolArgs&) {
            noteArrival("jingyanlunmodel", kSys, kDataSub);
            instance().onJingyanlunData();
        });
        registerArrivals("jingyanlunmodel", kSys, {2, 3, 4, 5, 6});
    }

    static constexpr int kSys = 35;
    static constexpr int kDataSub = 1;
    static constexpr const char* kWindowName = "jingyanlunWin";

    // Remembers the callback (none forgets an earlier one) and asks for the
    // wheel data (35, 1); the reply runs it once and opens "jingyanlunWin".
    void requestJingyanlunData(std::function<void()> cb = {}) {
        pendingCb_ = std::move(cb);
        PacketDispatcher::send_protocol(kSys, kDataSub);
    }
    // The wheel data arrived: the remembered callback runs once, then the
    // window opens (the wheel's page itself comes with the feature).
    void onJingyanlunData() {
        auto cb = std::move(pendingCb_);
        pendingCb_ = nullptr;
        if (cb) cb();
        UIManager::instance().showWindow(kWindowName);
    }

    // When the experience wheel is open for the hero, raises the entry counter and asks for the wheel data: (35, 1).
    void entertheBack() {
        if (!GameSysModel::instance().isSysEnabled(SystemIDS::siXianlun)) return;
        ++enterBack;
        PacketDispatcher::send_protocol(35, 1);
    }

    // Reset: clears the return count, ends its timing and stops its count-down. Nothing of it is held yet.
    void fini() { pendingCb_ = nullptr; }

    // The entry counter: raised at each wheel-data request of the second wave; registration sets it to 0.
    int enterBack = 0;

private:
    friend ModelSingleton;
    jingyanlunmodel() = default;
    std::function<void()> pendingCb_;
};
