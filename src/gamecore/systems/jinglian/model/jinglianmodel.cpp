/*
 * Links the refine messages of the server to the refine page and to the red points. Replies come
 * in through the registered callbacks, are parsed here, and go to the page only if refinePage
 * finds it on screen. Refine data is not stored and is lost when the page is closed, while the
 * slot list stays in stateData_, where isCanJinglian and a page opened later read it.
 */
#include "gamecore/systems/jinglian/model/jinglianmodel.h"

#include <array>
#include <utility>

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/jinglian/view/jinglianWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"

namespace {

// The refine page when it is the current page of the open equipment window.
jinglianWin* refinePage() {
    // The cast gives null when another page of the window is current. The pointer does not own the
    // page, so callers use it at once and do not keep it.
    auto win = EquipBaseWin::find();
    return win ? dynamic_cast<jinglianWin*>(win->getCurrentLayer()) : nullptr;
}

// Ordered by slot type, with type 1 at index 0; changing the order would mislabel the equipment.
constexpr std::array<const char*, 10> kSlotNames = {"武器", "衣服", "头盔", "护腕", "裤子",
                                                    "戒指", "项链", "饰品", "腰带", "鞋子"};

}  // namespace

void jinglianmodel::initjinglianmodelProtocol() {
    PacketDispatcher::register_protocol_callback(
        7, 39, [](const ProtocolArgs& a) { instance().receivJinglianData(a.pack()); });
    PacketDispatcher::register_protocol_callback(
        7, 40, [](const ProtocolArgs& a) { instance().receivJinglianResult(a.pack()); });
    PacketDispatcher::register_protocol_callback(
        7, 41, [](const ProtocolArgs& a) { instance().receivJinglianState(a.pack()); });
}

void jinglianmodel::requestjinglianData(std::int64_t guid) {
    PacketDispatcher::send_protocol(7, 39, {guid});
}

void jinglianmodel::requestjinglian(std::int64_t guid, int kind) {
    PacketDispatcher::send_protocol(7, 40, {guid, kind});
}

bool jinglianmodel::isCanJinglian(int slotType) const {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siJinglian) || !stateData_) return false;
    for (const auto& s : *stateData_) {
        if (s.pos == slotType) return s.state == 1;
    }
    return false;
}

std::string jinglianmodel::getEquip_type_name(std::optional<int> slotType) {
    // The range is checked before the index is formed, so 0 or 11 gives an empty string instead of
    // a read outside the array.
    if (!slotType || *slotType < 1 || *slotType > static_cast<int>(kSlotNames.size())) return {};
    return kSlotNames[static_cast<std::size_t>(*slotType - 1)];
}

jinglianmodel::Data jinglianmodel::readData(native::NetPacket& pack) {
    Data data;
    data.fight = pack.readInt();
    // The wire order is the fight value, a row count in one byte, then five ints per row; two rows
    // therefore mean ten ints. Each read moves the packet on, so the reads must keep this order.
    const int n = pack.readByte();
    data.entries.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Entry e;
        e.totalAttr = pack.readInt();
        e.improvement = pack.readInt();
        e.curCount = pack.readInt();
        e.number = pack.readInt();
        e.limit = pack.readInt();
        data.entries.push_back(e);
    }
    return data;
}

void jinglianmodel::receivJinglianData(native::NetPacket& pack) {
    const Data data = readData(pack);
    if (auto* page = refinePage()) page->updateWinView(data.fight, data.entries);
}

void jinglianmodel::receivJinglianResult(native::NetPacket& /*pack*/) {
    // The reply only signals that a refine was answered; its body is not read and no figures are
    // taken from it.
    if (auto* page = refinePage()) page->showResult();
}

void jinglianmodel::receivJinglianState(native::NetPacket& pack) {
    const int n = pack.readByte();
    std::vector<State> states;
    states.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        State s;
        // Wire position 0 becomes slot type 1 (武器) and position 9 becomes type 10 (鞋子), matching
        // kSlotNames.
        s.pos = pack.readByte() + 1;
        s.state = pack.readByte();
        states.push_back(s);
    }
    // Stored before the page and the red points are updated, so a call to isCanJinglian made
    // during those updates sees the new list. The red point check runs even with the page closed.
    stateData_ = std::move(states);
    if (auto* page = refinePage()) page->updateUpState(*stateData_);
    EquipModel::instance().checkShowRedPoint();
}
