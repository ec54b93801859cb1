/*
 * Asks the server about another player and keeps the answers. The send methods only send; the
 * readers registered by init_OtherPlayer later fill state_ and rongHunData. The panel reply also
 * opens the window and starts the dragon-soul request, the line and soul-fusion replies update a
 * window that is already open, and the slot-upgrade reply is only stored. Each reader builds its
 * result in locals and stores it after its last read.
 */
#include "gamecore/systems/role/model/OtherRoleModel.h"

#include <string>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/role/view/OtherRoleWin.h"
#include "native/net/NetPacket.h"

namespace {

constexpr const char* kOwner = "OtherRoleModel:";

// Null when no window is found or it has another type, so callers test the result before use.
std::shared_ptr<OtherRoleWin> openWindow() {
    return std::dynamic_pointer_cast<OtherRoleWin>(UIManager::instance().find_window(OtherRoleModel::kWindowName));
}

}  // namespace

void OtherRoleModel::init_OtherPlayer() {
    // The registered closure keeps this and a member pointer, so the model must live as long as
    // the registration.
    const auto bind = [this](int sub, void (OtherRoleModel::*handler)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [this, handler](const ProtocolArgs& a) { (this->*handler)(a.pack()); });
    };
    bind(5, &OtherRoleModel::onOtherPlayerData);
    bind(20, &OtherRoleModel::onOtherPlayerSystemData);
    bind(52, &OtherRoleModel::onGodEquipData);
    bind(55, &OtherRoleModel::onRongHunData);
}

void OtherRoleModel::sendOtherPlayerData(std::int64_t playerId) {
    PacketDispatcher::send_protocol(kSys, 5, {playerId});
    PacketDispatcher::send_protocol(kSys, 52, {playerId});
    PacketDispatcher::send_protocol(kSys, 55, {playerId});
}

void OtherRoleModel::sendOtherPlayerSystemData(std::int64_t playerId, int line) {
    PacketDispatcher::send_protocol(kSys, 20, {playerId, line});
}

const OtherRoleModel::FumoInfo* OtherRoleModel::getFumoInfoByPos(int pos) const {
    // The pointer leads into the stored map and must not be kept past the next (7, 52) reply,
    // which replaces that map.
    auto it = state_.fumoData.find(pos);
    return it == state_.fumoData.end() ? nullptr : &it->second;
}

const OtherRoleModel::HuancaiInfo* OtherRoleModel::getHuancaiInfoByPos(int pos) const {
    auto it = state_.huancaiData.find(pos);
    return it == state_.huancaiData.end() ? nullptr : &it->second;
}

const OtherRoleModel::RongHunInfo* OtherRoleModel::getRongHunDataByType(int type) const {
    // With a repeated type the first entry received wins, unlike the maps filled below, where the
    // last one does.
    for (const auto& r : rongHunData) {
        if (r.type == type) return &r;
    }
    return nullptr;
}

void OtherRoleModel::onOtherPlayerData(native::NetPacket& packet) {
    PlayerData d;
    d.id = packet.readInt();
    d.name = packet.readString();
    d.guid = packet.readString();
    d.marryName = packet.readString();
    d.guildCamp = packet.readChar();
    // The argument is the size of one entry in bytes, here 4 for an int32. It has to follow the
    // reads in the loop, because the count is checked against the bytes left; that check also
    // bounds the reserve.
    const std::size_t attrs = packet.readCount<std::int32_t>(4);
    d.attributesData.reserve(attrs);
    for (std::size_t i = 0; i < attrs; ++i) d.attributesData.push_back(packet.readInt());
    const std::size_t lines = packet.readCount<std::int8_t>(1);
    for (std::size_t i = 0; i < lines; ++i) d.SystemData.push_back(packet.readChar());
    const std::size_t worn = packet.readCount<std::uint8_t>(UserItem::kBytes);
    for (std::size_t i = 0; i < worn; ++i) d.EquitData.push_back(std::make_shared<UserItem>(packet));

    const std::int32_t id = d.id;
    // Stored before the window is shown, since the panel takes its record from here while it is
    // built.
    state_.playerData = std::move(d);
    // The panel reads the record only when it is built: a panel still open
    // for an earlier player is built again for this one.
    auto& ui = UIManager::instance();
    if (ui.find_window(kWindowName)) ui.hide_window(kWindowName);
    ui.showWindow(kWindowName);
    DragonSoulModel::instance().reqOtherDragonSoulData(id);
}

void OtherRoleModel::onOtherPlayerSystemData(native::NetPacket& packet) {
    SystemRecord r;
    r.id = packet.readInt();
    r.jieshu = packet.readInt();
    r.modelId = packet.readInt();
    r.fight = packet.readInt();
    // An entry takes 5 bytes: 1 for the type and 4 for the value. A repeated type overwrites the
    // earlier value.
    const std::size_t pairs = packet.readCount<std::uint8_t>(5);
    for (std::size_t i = 0; i < pairs; ++i) {
        Attr a;
        a.type = packet.readChar();
        a.value = packet.readInt();
        r.Data[a.type] = a;
    }
    const std::size_t equips = packet.readCount<std::int8_t>(1 + UserItem::kBytes);
    for (std::size_t i = 0; i < equips; ++i) {
        LineEquip e;
        e.pos = packet.readByte();
        // The UserItem constructor reads from the packet itself, so the position in front of it
        // must be read first.
        e.item = std::make_shared<UserItem>(packet);
        r.EquitData.push_back(std::move(e));
    }
    state_.systemData = std::move(r);
    // r has been moved from by now, so the window is given the stored record.
    if (auto w = openWindow()) w->UpdateCurAvatarByIndex(*state_.systemData);
}

void OtherRoleModel::onGodEquipData(native::NetPacket& packet) {
    std::map<int, HuancaiInfo> huancai;
    const std::size_t stars = packet.readCount<std::int8_t>(2);
    for (std::size_t i = 0; i < stars; ++i) {
        HuancaiInfo h;
        h.pos = packet.readChar();
        h.star = packet.readByte();
        huancai[h.pos] = h;
    }
    std::map<int, FumoInfo> fumo;
    const std::size_t enchants = packet.readCount<std::int8_t>(3);
    for (std::size_t i = 0; i < enchants; ++i) {
        FumoInfo f;
        f.pos = packet.readChar();
        f.fumoLv = packet.readShort();
        fumo[f.pos] = f;
    }
    // Both maps are replaced only once both lists have been read. An empty list thus clears the
    // entries of the player viewed before.
    state_.huancaiData = std::move(huancai);
    state_.fumoData = std::move(fumo);
}

void OtherRoleModel::onRongHunData(native::NetPacket& packet) {
    std::vector<RongHunInfo> list;
    const std::size_t n = packet.readCount<std::uint8_t>(5);
    for (std::size_t i = 0; i < n; ++i) {
        RongHunInfo r;
        r.type = packet.readByte();
        r.level = packet.readInt();
        list.push_back(r);
    }
    rongHunData = std::move(list);
    if (auto w = openWindow()) w->updateRongHunView(rongHunData);
}
