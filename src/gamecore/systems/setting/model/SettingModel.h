// The settings model: the client settings kept on the server. For now it holds the least: its registration (handlers
// that only note that a message arrived), its reset and the operations the client core calls; the feature completes
// it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/Value.h"
#include "gamecore/register/ArrivalHandlers.h"
#include "native/net/NetPacket.h"

class SettingModel : public ModelSingleton<SettingModel> {
public:
    // Registers the handlers of system 129, sub id 1.
    void registerProtocol() { registerArrivals("SettingModel", 129, {1}); }

    // Asks for the settings kept on the server: (129, 1).
    void reqSettingInfo() { PacketDispatcher::send_protocol(129, 1); }

    // The hide-monsters setting (setting 13 equals 1); off until set.
    bool isHideMonster() const { return hideMonster_; }
    void setHideMonster(bool hide) { hideMonster_ = hide; }

    // True until a settings answer has arrived since the last reset.
    bool isFirstAnswer() const { return firstAnswer_; }

    // Reset: sends the current settings to the server (129, 2) and marks the next settings answer as the first.
    void fini() {
        // No setting is held yet: the save carries an empty list.
        PacketDispatcher::send_protocol(129, 2, {0, Value::record([](native::NetPacket&) {}, "settings")});
        firstAnswer_ = true;
    }

private:
    friend ModelSingleton;
    SettingModel() = default;
    bool firstAnswer_ = true;
    bool hideMonster_ = false;
};
