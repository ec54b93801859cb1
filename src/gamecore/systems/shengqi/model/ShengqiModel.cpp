/*
 * Keeps the server's word on artifacts and derives the window's lists from it. A request only
 * sends; the record changes when the reply arrives, and each handler writes it before it refreshes
 * the window, because showDetail reads the record back. The list and skill functions keep no
 * state: they combine the Info they are given with the table rows.
 */
#include "gamecore/systems/shengqi/model/ShengqiModel.h"

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/shengqi/view/ShengqiWin.h"
#include "native/net/NetPacket.h"

namespace {

using SQConfig = ShengqiConfig;

// HP, attack, defence first, the other types after them.
const std::vector<int> kOrder = {AttributeType::aMaxHpAdd, AttributeType::aAttack, AttributeType::aDefence};

}  // namespace

void ShengqiModel::BindProtocol() {
    using Handler = void (ShengqiModel::*)(native::NetPacket&);
    constexpr Handler handlers[] = {&ShengqiModel::onInfo, &ShengqiModel::onActivated, &ShengqiModel::onFuhun,
                                    &ShengqiModel::onTuteng};
    // The place in the array is the sub-id: onInfo answers 1, onFuhun 3. Reordering the array
    // would send replies to the wrong reader.
    int sub = 1;
    for (Handler h : handlers) {
        PacketDispatcher::register_protocol_callback(kSys, sub++,
                                                     [this, h](const ProtocolArgs& a) { (this->*h)(a.pack()); });
    }
}

// The pointer leads into allInfo_: a later reply changes the record behind it, and fini() leaves
// it dangling.
const ShengqiModel::Info* ShengqiModel::getShengqiInfoById(int shengqiId) const {
    auto it = allInfo_.find(shengqiId);
    return it == allInfo_.end() ? nullptr : &it->second;
}

void ShengqiModel::requestShengqiInfo(int shengqiId) { PacketDispatcher::send_protocol(kSys, 1, {shengqiId}); }
void ShengqiModel::requestShengqiJihuo(int shengqiId) { PacketDispatcher::send_protocol(kSys, 2, {shengqiId}); }
void ShengqiModel::requestShengqiFuhun(int shengqiId) { PacketDispatcher::send_protocol(kSys, 3, {shengqiId}); }
void ShengqiModel::requestJihuoTuteng(int shengqiId) { PacketDispatcher::send_protocol(kSys, 4, {shengqiId}); }

// Totem rows hold totals, not steps. With base attack 100, current row 40 and next row 60, an
// active artifact shows 140 and a gain of 20. An inactive one shows 0 and its whole base, 100, as
// the gain.
ShengqiModel::Lists ShengqiModel::artifactLists(const Info& info) {
    Lists out;
    const auto base = SQConfig::getShengqiBassAtts(info.shengqiId);
    if (!info.isActivate) {
        for (const auto& a : base) out.now.push_back({a.type, 0.0});
        out.gain = base;
        return out;
    }
    const auto cur = SQConfig::getShengqiTutengAtts(info.shengqiId, info.tutengNum);
    out.now = AddTwoAttibute(base, cur, kOrder);
    if (const auto next = SQConfig::getShengqiTutengAtts(info.shengqiId, info.tutengNum + 1)) {
        out.gain = SubTwoAttibute(next, cur, kOrder);
    }
    return out;
}

std::optional<ShengqiConfig::Skill> ShengqiModel::artifactSkill(const Info& info) {
    if (!info.isActivate || info.tutengNum <= 0) return SQConfig::getShengqiActivateSkillInfo(info.shengqiId);
    return SQConfig::getShengqiTutengSkillInfo(info.shengqiId, info.tutengNum);
}

ShengqiModel::Lists ShengqiModel::fuhunLists(const Info& info) {
    Lists out;
    const auto cur = SQConfig::getfuhunStarAtts(info.shengqiId, info.fuhunStar);
    // Adding nothing keeps the row's values but passes them through kOrder like the gain, since
    // the window pairs both lists by position.
    if (cur) out.now = AddTwoAttibute(cur, std::nullopt, kOrder);
    if (const auto next = SQConfig::getfuhunStarAtts(info.shengqiId, info.fuhunStar + 1)) {
        out.gain = SubTwoAttibute(next, cur, kOrder);
    }
    return out;
}

ShengqiModel::Info* ShengqiModel::held(int shengqiId, const char* reply) {
    auto it = allInfo_.find(shengqiId);
    if (it != allInfo_.end()) return &it->second;
    // The window always asks (145,1) first; a reply for an artifact without a record is ignored.
    Log::logWarn("ShengqiModel:", reply, "for artifact", shengqiId, "without a record: ignored");
    return nullptr;
}

void ShengqiModel::refreshWindow(int shengqiId) {
    // A null or differently typed window makes the cast null, and the refresh is skipped; the
    // record is kept.
    if (auto* win = dynamic_cast<ShengqiWin*>(UIManager::instance().find_window(ShengqiWin::kWindowName).get())) {
        win->showDetail(shengqiId);
    }
}

void ShengqiModel::onInfo(native::NetPacket& p) {
    Info info;
    info.shengqiId = p.readShort();
    info.isActivate = p.readByte() == 1;
    info.tutengNum = p.readShort();
    info.fuhunStar = p.readShort();
    allInfo_[info.shengqiId] = info;
    refreshWindow(info.shengqiId);
}

void ShengqiModel::onActivated(native::NetPacket& p) {
    const int id = p.readShort();
    if (auto* info = held(id, "(145,2)")) info->isActivate = true;
    // This runs without a record too: if the artifact is the selected one, showDetail then asks
    // for its info.
    refreshWindow(id);
}

void ShengqiModel::onFuhun(native::NetPacket& p) {
    const int id = p.readShort();
    const int stars = p.readShort();
    // The reply carries the new total of stars, not an increase, so it replaces the old number.
    if (auto* info = held(id, "(145,3)")) info->fuhunStar = stars;
    refreshWindow(id);
}

void ShengqiModel::onTuteng(native::NetPacket& p) {
    const int id = p.readShort();
    const int totems = p.readShort();
    if (auto* info = held(id, "(145,4)")) info->tutengNum = totems;
    refreshWindow(id);
}
