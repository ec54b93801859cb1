// ItemCC lies outside the client: the item requests of the bag's control.
// This stand-in is the least the guide needs: the use request of a bag item
// by its series, the use-item message (8, 7) with the second value as given.
// stand-in: outside
#pragma once

#include <cstdint>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"

class ItemCC : public ModelSingleton<ItemCC> {
public:
    void req_use_item(std::int64_t series, int count) { PacketDispatcher::send_protocol(8, 7, {series, count}); }

private:
    friend ModelSingleton;
    ItemCC() = default;
};
