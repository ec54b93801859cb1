/*
 * Sends the swallow request and handles its reply under one PacketDispatcher key. The string
 * overload of reqSwallow parses the series and hands it to the integer overload, which checks the
 * slot type before sending. Replies reach swallowResponse once initSwallowModelProtocol has
 * registered it.
 */
#include "gamecore/systems/swallow/model/SwallowModel.h"

#include <charconv>
#include <string>

#include "common/Log.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "native/net/NetPacket.h"

void SwallowModel::initSwallowModelProtocol() {
    PacketDispatcher::register_protocol_callback(kSystem, kSwallow, [](const ProtocolArgs& a) {
        instance().swallowResponse(a.pack());
    });
}

void SwallowModel::reqSwallow(int slotType, std::string_view guid) {
    std::int64_t series = 0;
    const char* end = guid.data() + guid.size();
    const auto [at, ec] = std::from_chars(guid.data(), end, series);
    // from_chars stops at the first character that is no digit: "12a" leaves at short of end and
    // is refused, and a number too large for 64 bits sets ec.
    if (guid.empty() || ec != std::errc() || at != end) {
        Log::logError("SwallowModel: not a series, nothing sent:", std::string(guid));
        return;
    }
    reqSwallow(slotType, series);
}

void SwallowModel::reqSwallow(int slotType, std::int64_t guid) {
    if (slotType < 1 || slotType > 10) {
        Log::logError("SwallowModel: no slot type", slotType, "- nothing sent");
        return;
    }
    PacketDispatcher::send_protocol(kSystem, kSwallow, {slotType, guid});
}

void SwallowModel::swallowResponse(native::NetPacket& pack) {
    const int result = pack.readByte();
    if (result != kSuccess) return;
    auto win = EquipBaseWin::find();
    if (!win) return;
    if (auto* page = dynamic_cast<EquipLayerUpdateUI*>(win->getCurrentLayer())) page->updateUI();
}
