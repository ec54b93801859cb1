/*
 * Registers the two anqi replies, decodes them and passes the results to AnQiModel, which also
 * reaches the open window. Where a reply carries entries, the model is updated before the window
 * is told, because the window draws from the model.
 */
#include "gamecore/systems/anqi/control/AnQiCC.h"

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/anqi/model/AnQiModel.h"
#include "native/net/NetPacket.h"

namespace {

// The reads must follow the wire order. Their 1 + 4 + 2 bytes make the 7 that onList passes to
// readCount, so a changed field means changing both places.
AnQiModel::Entry readAnQiEntry(native::NetPacket& p) {
    AnQiModel::Entry e;
    e.id = p.readByte();
    e.exp = p.readInt();
    e.level = p.readShort();
    return e;
}

}  // namespace

void AnQiCC::RequestAnQiData() { PacketDispatcher::send_protocol(kSys, kListSub); }
void AnQiCC::RequestXiuLianAnQi() { PacketDispatcher::send_protocol(kSys, kTrainSub); }

void AnQiCC::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, kListSub, [](const ProtocolArgs& a) { instance().onList(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, kTrainSub,
                                                 [](const ProtocolArgs& a) { instance().onTrain(a.pack()); });
}

void AnQiCC::onList(native::NetPacket& p) {
    // Each entry is an id byte, an exp int and a level short.
    const std::size_t n = p.readCount<std::uint8_t>(7);
    std::vector<AnQiModel::Entry> list;
    for (std::size_t i = 0; i < n; ++i) list.push_back(readAnQiEntry(p));
    auto& model = AnQiModel::instance();
    model.setAnQiData(std::move(list));
    model.updateAnQiWin();
}

void AnQiCC::onTrain(native::NetPacket& p) {
    auto& model = AnQiModel::instance();
    // A first byte of 0 brings no entry: nothing more is read, the model stays as it is and auto
    // training ends.
    if (p.readByte() == 0) {
        model.endWinAuto();
        return;
    }
    const auto entry = readAnQiEntry(p);
    const int gain = p.readInt();
    model.updateAnQiData(entry);
    model.showWinAction(entry.id, gain);
}
