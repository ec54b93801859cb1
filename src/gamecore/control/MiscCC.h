// The controller of the miscellaneous services: setting flags, the device report and the world-level messages. For now
// it holds the least: its registration (handlers that only note that a message arrived) and the operations the client
// core calls; the feature completes it.
// Game thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/Value.h"
#include "gamecore/register/ArrivalHandlers.h"

class MiscCC : public ModelSingleton<MiscCC> {
public:
    // Registers the handlers of system 139, sub ids 1, 39, 40; system 179, sub id 33.
    void initMiscCCProtocol() {
        registerArrivals("MiscCC", 139, {1, 39, 40});
        registerArrivals("MiscCC", 179, {33});
    }

    // Sets (value 1) or clears (value 0) one of the setting flags the server keeps: (139, 1) with both as unsigned
    // 8-bit integers.
    void send_relive(int index, int value) { PacketDispatcher::send_protocol(139, 1, {index, value}); }

    // Sends the device report (139, 64): the count, then each pair's key and value as texts.
    void sendData(int count, const std::vector<std::pair<std::string, Value>>& pairs) {
        Value::List list;
        for (const auto& [key, value] : pairs) list.push_back(Value::list({Value(key), value}));
        PacketDispatcher::send_protocol(139, 64, {count, Value(std::move(list))});
    }

private:
    friend ModelSingleton;
    MiscCC() = default;
};
