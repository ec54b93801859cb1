/*
 * Keeps the server's god-equipment records in two stores: one tagged with the role it belongs to,
 * and one for the session that fini empties. A reply is read into local values, checked, stored,
 * and then the hall's showing page is redrawn, which reads the new state back through the queries.
 * Requests only send a message, so what is held changes through replies, resets and a change of
 * role. BindProtocol has to run before replies can reach the handlers.
 */
#include "gamecore/systems/godequip/model/GodEquipModel.h"

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/godequip/view/GodEquipHallPages.h"
#include "gamecore/systems/godequip/view/GodEquipHallWin.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "native/net/NetPacket.h"

namespace {

constexpr const char* kOwner = "GodEquipModel:";
// Used both to register the handlers and to send the requests, so the two sides stay on the same
// system number.
constexpr int kSys = 7;

bool validPosition(int pos) {
    return pos >= 0 && pos < GodEquipModel::kPositions;
}

// Slot types start at 1 where positions start at 0: 10 is a valid slot type but not a valid
// position, and 0 the reverse.
bool validSlotType(int type) {
    return type >= 1 && type <= GodEquipModel::kSlotTypes;
}

// A count read from the wire; a negative one reads as none.
int count(int wire) {
    return wire > 0 ? wire : 0;
}

}  // namespace

void GodEquipModel::BindProtocol() {
    // Each callback keeps this pointer and the member function to call, so the model has to
    // outlive the registrations. Numbers 54 and 67 are only sent by this class; the soul-fusion
    // and stone lists it holds are replaced through 53 and 66.
    const auto bind = [this](int sub, void (GodEquipModel::*handler)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [this, handler](const ProtocolArgs& a) { (this->*handler)(a.pack()); });
    };
    bind(48, &GodEquipModel::getFumoAllInfo);
    bind(49, &GodEquipModel::getFumoUpStageInfo);
    bind(50, &GodEquipModel::getHuancaiAllInfo);
    bind(51, &GodEquipModel::getHuancaiResultInfo);
    bind(53, &GodEquipModel::getRongHunAllInfo);
    bind(66, &GodEquipModel::getXuanJingAllInfo);
}

// Compares the tag on the records with the role now entering. On a difference both maps are
// emptied together and the new tag is set, so one role's enchant levels can't appear beside
// another's stars.
void GodEquipModel::followRole() {
    const std::int32_t role = RoleModel::instance().getEnteringRoleId();
    if (role == records_.role) return;
    records_ = RoleRecords{role, {}, {}};
}

// ---- queries ----

const GodEquipModel::FumoInfo* GodEquipModel::getFumoInfoByPos(int pos) {
    // The role check runs before the lookup. The returned pointer leads into the map, so use it at
    // once: a full list or a change of role destroys the entry.
    followRole();
    auto it = records_.allInfo.find(pos);
    return it == records_.allInfo.end() ? nullptr : &it->second;
}

const GodEquipModel::HuancaiInfo* GodEquipModel::getHuancaiInfoByPos(int pos) {
    followRole();
    auto it = records_.huancaiAllInfo.find(pos);
    return it == records_.huancaiAllInfo.end() ? nullptr : &it->second;
}

// Null means either that no list has come or that the list lacks this type; hasRongHunData tells
// the two apart. If the list repeats a type, the first entry is found, unlike the enchant map,
// where the last one stays.
const GodEquipModel::RongHunInfo* GodEquipModel::getRongHunDataByType(int type) {
    if (!session_.rongHunData) return nullptr;
    for (const auto& r : *session_.rongHunData) {
        if (r.type == type) return &r;
    }
    return nullptr;
}

const GodEquipModel::XuanJingInfo* GodEquipModel::getXuanJingDataByPos(int pos) {
    if (!session_.xuanJingData) return nullptr;
    for (const auto& r : *session_.xuanJingData) {
        if (r.pos == pos) return &r;
    }
    return nullptr;
}

// One missing or too low record is enough to fail: with level 12 required at two positions,
// records of 12 and 11 give false.
bool GodEquipModel::isStageAttActivite(const std::vector<GodEquipConfig::RequireLevel>& requireLevels) {
    for (const auto& need : requireLevels) {
        const FumoInfo* record = getFumoInfoByPos(need.posId);
        if (!record || record->fumoLv < need.level) return false;
    }
    return true;
}

// Goes from hole to stone type to stone item. Nothing is returned when either table lacks a row,
// but a stone the bag doesn't hold still gives a pair, with count 0.
std::optional<std::pair<int, int>> GodEquipModel::getXuanJingCanUpItemId(int pos, int index) {
    const auto type = GodEquipConfig::getHoleConf(pos, index);
    if (!type) return std::nullopt;
    const GodEquipConfig::StoneConf* stone = GodEquipConfig::getStoneConfByType(*type);
    if (!stone) return std::nullopt;
    return std::make_pair(stone->itemId, ItemModel::instance().getItemCountById(stone->itemId));
}

// ---- requests ----

void GodEquipModel::requestFumoUpStage(int pos) {
    // Takes a position, 0..9, as the star-colour request does; the soul-fusion and stone requests
    // take a slot type, 1..10. The value is sent unchecked.
    PacketDispatcher::send_protocol(kSys, 49, {pos});
}

void GodEquipModel::requestHuancaiStarUp(int pos) {
    PacketDispatcher::send_protocol(kSys, 51, {pos});
}

void GodEquipModel::requestRongHunAllInfo() {
    PacketDispatcher::send_protocol(kSys, 53);
}

void GodEquipModel::requestRongHunUpLevel(int type) {
    PacketDispatcher::send_protocol(kSys, 54, {type});
}

void GodEquipModel::requestXuanJingAllInfo() {
    PacketDispatcher::send_protocol(kSys, 66);
}

void GodEquipModel::requestXiangQian(int pos, int index, int id) {
    PacketDispatcher::send_protocol(kSys, 67, {pos, index, id});
}

// ---- replies ----

void GodEquipModel::getFumoAllInfo(native::NetPacket& packet) {
    const int n = count(packet.readChar());
    std::map<int, FumoInfo> records;
    for (int i = 0; i < n; ++i) {
        FumoInfo r;
        r.pos = packet.readChar();
        r.fumoLv = packet.readShort();
        r.exp = packet.readShort();
        // Checked only after all three fields are read, so a skipped record still leaves the
        // packet at the start of the next one.
        if (!validPosition(r.pos)) {
            Log::logError(kOwner, "(7, 48) names position", r.pos, "outside 0..9; skipped");
            continue;
        }
        records[r.pos] = r;  // a later record of the same position wins
    }
    // Must come before the store: run afterwards, it would wipe the records just received when a
    // new role enters.
    followRole();
    // The list replaces the whole map, so a position it doesn't name loses its record, and an
    // empty list clears them all.
    records_.allInfo = std::move(records);
    refreshHall(Refresh::AnyPage);
}

void GodEquipModel::getFumoUpStageInfo(native::NetPacket& packet) {
    FumoInfo r;
    r.pos = packet.readChar();
    r.fumoLv = packet.readShort();
    r.exp = packet.readShort();
    if (!validPosition(r.pos)) {
        Log::logError(kOwner, "(7, 49) names position", r.pos, "outside 0..9; ignored");
        return;
    }
    followRole();
    // Changes this one position and leaves the others alone, adding the record if there was none.
    records_.allInfo[r.pos] = r;
    refreshHall(Refresh::AnyPage);
}

void GodEquipModel::getHuancaiAllInfo(native::NetPacket& packet) {
    const int n = count(packet.readChar());
    std::map<int, HuancaiInfo> records;
    for (int i = 0; i < n; ++i) {
        HuancaiInfo r;
        r.pos = packet.readChar();
        r.star = packet.readByte();
        if (!validPosition(r.pos)) {
            Log::logError(kOwner, "(7, 50) names position", r.pos, "outside 0..9; skipped");
            continue;
        }
        records[r.pos] = r;
    }
    followRole();
    records_.huancaiAllInfo = std::move(records);
    refreshHall(Refresh::AnyPage);
}

void GodEquipModel::getHuancaiResultInfo(native::NetPacket& packet) {
    // The read is still needed, since it moves the packet on to the result behind it.
    packet.readChar();  // the position: the records change only through (7, 50)
    const int result = packet.readChar();
    // Zero is the success value; any other result shows no text.
    if (result == 0) ChatModel::instance().showText("升星成功");
}

void GodEquipModel::getRongHunAllInfo(native::NetPacket& packet) {
    const int n = packet.readByte();
    std::vector<RongHunInfo> records;
    records.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        RongHunInfo r;
        r.type = packet.readByte();
        r.level = packet.readInt();
        if (!validSlotType(r.type)) {
            Log::logError(kOwner, "(7, 53) names slot type", r.type, "outside 1..10; skipped");
            continue;
        }
        records.push_back(r);
    }
    // An empty list still sets the optional, so hasRongHunData becomes true: "came with nothing"
    // differs from "not come yet".
    session_.rongHunData = std::move(records);
    refreshHall(Refresh::SoulFusionPage);
}

void GodEquipModel::getXuanJingAllInfo(native::NetPacket& packet) {
    const int n = count(packet.readChar());
    std::vector<XuanJingInfo> records;
    for (int i = 0; i < n; ++i) {
        XuanJingInfo r;
        r.pos = packet.readChar();
        r.level = packet.readShort();
        const int stones = count(packet.readChar());
        for (int k = 0; k < stones; ++k) {
            Stone s;
            s.index = packet.readChar();
            s.id = packet.readInt();
            // A bad hole drops that stone alone; the slot's level and its other stones are kept.
            if (s.index < 1 || s.index > kHoles) {
                Log::logError(kOwner, "(7, 66) names hole", s.index, "outside 1..5; skipped");
                continue;
            }
            r.stone.push_back(s);
        }
        // The slot type is judged after its stones are read. For slot type 11 with two stones,
        // both are taken off the packet before the record is dropped, or the next record would
        // start inside them.
        if (!validSlotType(r.pos)) {
            Log::logError(kOwner, "(7, 66) names slot type", r.pos, "outside 1..10; skipped");
            continue;
        }
        records.push_back(std::move(r));
    }
    session_.xuanJingData = std::move(records);
    refreshHall(Refresh::XuanJingPage);
}

// Called after the store, because the page reads the model again when it updates. Nothing happens
// when the window isn't a hall or shows no page. Soul-fusion and stone lists redraw only their own
// page, matched by the class name the page reports, so those names must agree with the strings
// here.
void GodEquipModel::refreshHall(Refresh which) const {
    auto window = UIManager::instance().find_window(GodEquipHall::kWindowName);
    const auto* hall = dynamic_cast<const GodEquipHall*>(window.get());
    GodEquipPage* page = hall ? hall->getCurrentLayer() : nullptr;
    if (!page) return;
    if (which == Refresh::SoulFusionPage && page->pageClass() != "RongHunLayer") return;
    if (which == Refresh::XuanJingPage && page->pageClass() != "XuanJingLayer") return;
    page->updateView();
}

// A fresh Session empties both optionals, so the two has...Data queries answer false until the
// lists come again.
void GodEquipModel::fini() {
    session_ = Session{};
}

void GodEquipModel::reset() {
    session_ = Session{};
    // Tags the empty records with the entering role at once, so followRole leaves them alone until
    // a different role enters.
    records_ = RoleRecords{RoleModel::instance().getEnteringRoleId(), {}, {}};
}
