/*
 * Sends the requests of system 11 and turns the replies into changes of ShenBianModel. A handler
 * reads the packet's bytes in their fixed order, changes the model and then refreshes the open
 * hall from it. Where owned entries or stars can change, checkAllRed comes last, so that the dots
 * are counted from the new state.
 */
#include "gamecore/systems/shenbian/control/ShenBianCC.h"

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSuccess = 1;

std::vector<ShenBianModel::EquipEntry> readPositions(native::NetPacket& p, int& count) {
    // The 2 is the bytes one position takes, pos and star. The count also goes out to the caller,
    // who stores it as equipCount beside the list.
    count = static_cast<int>(p.readCount<std::uint8_t>(2));
    std::vector<ShenBianModel::EquipEntry> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ShenBianModel::EquipEntry e;
        e.pos = p.readByte();
        e.star = p.readByte();
        out.push_back(e);
    }
    return out;
}

// The order of the reads is the order in the packet: id, star, then the counted positions. The
// info and the level-up reply share this form.
ShenBianModel::InfoEntry readEntry(native::NetPacket& p) {
    ShenBianModel::InfoEntry e;
    e.id = p.readByte();
    e.star = p.readByte();
    e.equipData = readPositions(p, e.equipCount);
    return e;
}

}  // namespace

void ShenBianCC::registerProtocol() {
    using Handler = void (ShenBianCC::*)(native::NetPacket&);
    // The place in this array is the sub-number: onInfo gets 1, onEquipLevelUp gets 4. Reordering
    // it would hand replies to the wrong handler.
    constexpr Handler handlers[] = {&ShenBianCC::onInfo, &ShenBianCC::onLevelUp, &ShenBianCC::onChangeModel,
                                    &ShenBianCC::onEquipLevelUp};
    int sub = 1;
    for (Handler h : handlers) {
        PacketDispatcher::register_protocol_callback(kSys, sub++,
                                                     [this, h](const ProtocolArgs& a) { (this->*h)(a.pack()); });
    }
}

void ShenBianCC::RequestShenBianInfo() { PacketDispatcher::send_protocol(kSys, 1); }
void ShenBianCC::RequestShenBianLevelUp(int id, int isAuto) { PacketDispatcher::send_protocol(kSys, 2, {id, isAuto}); }
void ShenBianCC::RequestChangeModel(int id) { PacketDispatcher::send_protocol(kSys, 3, {id}); }
void ShenBianCC::RequestEquipLevelUp(int id, int pos, int isAuto) {
    PacketDispatcher::send_protocol(kSys, 4, {id, pos, isAuto});
}

void ShenBianCC::onInfo(native::NetPacket& p) {
    const int inUse = p.readByte();
    // Each entry is at least id, star and a position count.
    const std::size_t n = p.readCount<std::uint8_t>(3);
    std::vector<ShenBianModel::InfoEntry> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) list.push_back(readEntry(p));
    auto& model = ShenBianModel::instance();
    // Both setters run before the first refresh, because the pages read the id in use and the
    // owned list together.
    model.setShenBianId(inUse);
    model.setShenBianInfo(std::move(list));
    model.updateShenBianHall();
    model.updateShenBianStarView();
    model.updateShenBianEquipView();
    model.ShowMainWinBtn();
    model.checkAllRed();
}

void ShenBianCC::onLevelUp(native::NetPacket& p) {
    const int result = p.readByte();
    const auto entry = readEntry(p);
    auto& model = ShenBianModel::instance();
    // The entry is read whatever the result, but stored only on success. The refreshes below run
    // in both cases.
    if (result == kSuccess) model.updateShenBianInfo(entry);
    model.updateShenBianHall();
    model.updateShenBianStarView();
    model.checkAllRed();
}

void ShenBianCC::onChangeModel(native::NetPacket& p) {
    auto& model = ShenBianModel::instance();
    // This reply has no result byte: the byte read is the id in use and is stored as it comes.
    model.setShenBianId(p.readByte());
    model.updateShenBianHall();
    model.ShowMainWinBtn();
}

void ShenBianCC::onEquipLevelUp(native::NetPacket& p) {
    const int result = p.readByte();
    const int id = p.readByte();
    ShenBianModel::EquipEntry e;
    e.pos = p.readByte();
    e.star = p.readByte();
    auto& model = ShenBianModel::instance();
    // A position outside 1-6 is no position of the transformation.
    if (result == kSuccess && e.pos >= 1 && e.pos <= 6) model.updateEquipInfo(id, e);
    model.updateShenBianHall();
    model.updateShenBianEquipView();
    model.checkAllRed();
}
