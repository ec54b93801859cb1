/*
 * Sends the spirit treasure requests and feeds the replies into LingBaoModel, then has the model
 * update its windows. A reply carries the same protocol number as its request.
 */
#include "gamecore/systems/lingbao/control/LingBaoCC.h"

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/lingbao/config/LingBaoConfig.h"
#include "gamecore/systems/lingbao/model/LingBaoModel.h"
#include "native/net/NetPacket.h"

namespace {

// The fields must be read in exactly this order, as each read moves the packet on.
LingBaoModel::Entry readTreasure(native::NetPacket& p) {
    LingBaoModel::Entry e;
    e.id = p.readShort();
    e.stage = p.readShort();
    e.exp = p.readInt();
    return e;
}

}  // namespace

void LingBaoCC::RequestLingBaoData() { PacketDispatcher::send_protocol(kSys, 144); }
void LingBaoCC::RequestXiuLianLingBao(int id) { PacketDispatcher::send_protocol(kSys, 145, {id}); }

void LingBaoCC::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 144, [](const ProtocolArgs& a) {
        auto& p = a.pack();
        auto& model = LingBaoModel::instance();
        std::vector<LingBaoModel::Entry> list;
        // Starts with a full list at stage 0 and exp 0, so treasures absent from the reply still
        // have an entry. It must be set before the received entries are applied, or it would
        // replace them.
        for (int i = 1; i <= LingBaoModel::kCount; ++i) {
            const auto* row = LingBaoConfig::row(i);
            list.push_back({row ? row->lingbaoId : 0, 0, 0});
        }
        model.setLingBaoData(std::move(list));
        // Each entry is two shorts and an int.
        const std::size_t n = p.readCount<std::int16_t>(8);
        for (std::size_t i = 0; i < n; ++i) model.resetLingBaoData(readTreasure(p));
        model.updateLingBaoWin();
    });
    PacketDispatcher::register_protocol_callback(kSys, 145, [](const ProtocolArgs& a) {
        auto& model = LingBaoModel::instance();
        // This reply holds a single entry without a count, and the rest of the list is left alone.
        model.resetLingBaoData(readTreasure(a.pack()));
        model.updateLingBaoWin();
        model.updateLingBaoLevelUpWin();
    });
}
