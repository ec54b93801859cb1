/*
 * Sends the camp requests and decodes the two list replies, all on one system id. The handlers are
 * static and keep nothing: each reads its reply into a local list, hands that to its model and
 * then has the model refresh the display. Both registerProtocol() calls must have run before a
 * reply can arrive here. The minimum entry sizes must follow the reads in the loops.
 */
#include <vector>

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/campvocation/control/CampLayerCC.h"
#include "gamecore/systems/campvocation/control/RankLayerCC.h"
#include "gamecore/systems/campvocation/control/ShenMoLuCC.h"
#include "gamecore/systems/campvocation/model/CampStructs.h"
#include "gamecore/systems/campvocation/model/RankLayerModel.h"
#include "gamecore/systems/campvocation/model/ShenMoLuModel.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSys = 26;
// The smallest entries on the wire (a string is at least its 2-byte length).
constexpr std::size_t kRankBytes = 4 + 4 + 2 + 4 + 4;
// The name's length, the sex byte and three 4-byte integers, 15 bytes in all; adjust it whenever
// onTopList() reads a different entry.
constexpr std::size_t kTopBytes = 2 + 1 + 4 + 4 + 4;

}  // namespace

// Sends no arguments, and no handler for 133 is registered in this code.
void CampLayerCC::RequestCampLayerData() { PacketDispatcher::send_protocol(kSys, 133); }

void RankLayerCC::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 134, [](const ProtocolArgs& a) { onRankList(a.pack()); });
}

void RankLayerCC::RequestRankData(int camp) { PacketDispatcher::send_protocol(kSys, 134, {camp}); }

void RankLayerCC::onRankList(native::NetPacket& in) {
    const std::size_t count = in.readCount<std::int8_t>(kRankBytes);
    std::vector<CampRankEntry> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        CampRankEntry e;
        e.rank = in.readInt();
        e.playerId = in.readInt();
        e.playerName = in.readString();
        e.score = in.readUInt();
        // The server counts posts from 0 and the post table's rows from 1, so post 0 becomes row
        // 1.
        e.post = in.readInt() + 1;
        list.push_back(std::move(e));
    }
    auto& model = RankLayerModel::instance();
    // Amount and data are stored before the items are refreshed, so a refresh that reads the model
    // finds the new list.
    model.setRankAmount(static_cast<int>(count));
    model.setRankData(list);
    model.updateRankItems(list);
}

void ShenMoLuCC::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 135, [](const ProtocolArgs& a) { onTopList(a.pack()); });
}

void ShenMoLuCC::RequestSMRankData(int camp) { PacketDispatcher::send_protocol(kSys, 135, {camp}); }

void ShenMoLuCC::onTopList(native::NetPacket& in) {
    // The byte must be consumed even though its value is not used, or the count would be read from
    // the wrong place.
    in.readChar();  // the camp asked for; the list is the last answer whatever it was
    const std::size_t count = in.readCount<std::int8_t>(kTopBytes);
    std::vector<CampTopEntry> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        CampTopEntry e;
        e.playerName = in.readString();
        e.sex = in.readByte();
        e.score = in.readInt();
        e.waiguan = in.readInt();
        e.shenbing = in.readInt();
        list.push_back(std::move(e));
    }
    auto& model = ShenMoLuModel::instance();
    // This is the last use of the list, so it can be moved; updateWin() follows because it takes
    // no list and relies on the stored one.
    model.setRankData(std::move(list));
    model.updateWin();
}
