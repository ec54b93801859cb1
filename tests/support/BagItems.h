// The hero's bag as the server lists it: the whole bag (8, 4), one page,
// decoded by the message catalogue and handed to the bag model's handler by
// the dispatcher, the road a received frame takes. holdItems sends the bag
// the client holds with the item's stacks replaced by one stack of the
// count: every other stack comes back as it was. wornList and takeOff are the
// worn pieces' list (7, 3) and a piece taken off (7, 2), the equipment
// model's messages: the open bag window is not told of a piece taken off.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"

namespace testsupport {

// The whole bag (8, 4) of the stacks, as one page. The catalogue is loaded
// and the bag model's handlers registered when nothing handles the page yet.
inline void bagPage(const std::vector<std::shared_ptr<UserItem>>& stacks) {
    if (!protocolsLoaded()) loadAllProtocols();
    if (!PacketDispatcher::hasHandler(8, 4)) ItemModel::instance().InitItemProtocol();
    native::NetPacket records;
    for (const auto& s : stacks) s->write_pack(records);
    Body b;
    b.u8(1).u8(1).u16(static_cast<std::uint16_t>(stacks.size())).raw(records.data());
    auto packet = native::NetPacket::incoming(0, 8, 4, b.bytes());
    PacketDispatcher::do_game_logic(8, 4, packet, static_cast<int>(b.bytes().size()));
}

// The bag holds `count` of the item in one stack of that series (none at
// all for 0), the item's other stacks gone and the rest unchanged.
inline void holdStack(int itemId, int count, std::int64_t series) {
    std::vector<std::shared_ptr<UserItem>> stacks;
    for (const auto& s : ItemModel::instance().getAllBagItem()) {
        if (s && s->itemId != itemId) stacks.push_back(s);
    }
    if (count > 0) {
        auto s = std::make_shared<UserItem>();
        s->series = series;
        s->itemId = static_cast<std::uint16_t>(itemId);
        s->count = static_cast<std::uint16_t>(std::min(count, 65535));
        s->flag = 0;
        stacks.push_back(std::move(s));
    }
    bagPage(stacks);
}

// The bag holds `count` of the item in one stack of a new series (none at
// all for 0), the other stacks unchanged.
inline void holdItems(int itemId, int count) {
    static std::int64_t nextSeries = 7'700'000'000'000LL;
    holdStack(itemId, count, nextSeries++);
}

// One identified piece of equipment of that series.
inline std::shared_ptr<UserItem> identifiedPiece(int itemId, std::int64_t series) {
    auto s = std::make_shared<UserItem>();
    s->series = series;
    s->itemId = static_cast<std::uint16_t>(itemId);
    s->count = 1;
    s->flag = 8;
    return s;
}

// The equipment model's handlers, registered when nothing handles them yet.
inline void equipHandlers() {
    if (!protocolsLoaded()) loadAllProtocols();
    if (!PacketDispatcher::hasHandler(7, 3)) EquipModel::instance().init_equip_cc();
}

// The worn pieces (7, 3) as the server lists them.
inline void wornList(const std::vector<std::shared_ptr<UserItem>>& pieces) {
    equipHandlers();
    native::NetPacket records;
    for (const auto& p : pieces) p->write_pack(records);
    Body b;
    b.u8(static_cast<std::uint8_t>(pieces.size())).raw(records.data());
    auto packet = native::NetPacket::incoming(0, 7, 3, b.bytes());
    PacketDispatcher::do_game_logic(7, 3, packet, static_cast<int>(b.bytes().size()));
}

// The server takes the worn piece of that series off (7, 2).
inline void takeOff(std::int64_t series) {
    equipHandlers();
    Body b;
    b.u64(static_cast<std::uint64_t>(series));
    auto packet = native::NetPacket::incoming(0, 7, 2, b.bytes());
    PacketDispatcher::do_game_logic(7, 2, packet, static_cast<int>(b.bytes().size()));
}

}  // namespace testsupport
