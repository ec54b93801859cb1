#include "gamecore/control/FubenSystemCC.h"

#include <optional>
#include <string>

#include "gamecore/protocol/PacketDispatcher.h"
#include "native/net/NetPacket.h"
#include "outside/BattleSceneModel.h"

namespace {

constexpr int kSys = 20;
// Kinds 1 to 3 carry a text, kind 3 also a number.
constexpr int kLastTextKind = 3;
constexpr int kNumberKind = 3;

// (20, 26): kind, the text and number its kind carries, then the position.
void fubenStatistics(native::NetPacket& packet) {
    const int kind = packet.readByte();
    std::optional<std::string> text;
    std::optional<std::int32_t> number;
    if (kind >= 1 && kind <= kLastTextKind) text = packet.readString();
    if (kind == kNumberKind) number = packet.readInt();
    const int position = packet.readShort();
    BattleSceneModel::instance().updateFubenStatistics(kind, position, std::move(text), number);
}

}  // namespace

void FubenSystemCC::InitFubenSystemCC() {
    PacketDispatcher::register_protocol_callback(kSys, 26, [](const ProtocolArgs& a) { fubenStatistics(a.pack()); });
}

void FubenSystemCC::reqExitFuben() {
    PacketDispatcher::send_protocol(kSys, 2);
}
