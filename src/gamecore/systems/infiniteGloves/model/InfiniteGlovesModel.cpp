/*
 * Keeps the slots the server has reported in one map and derives from it, with the gloves table,
 * the attribute sums, the activation test and the red dots. A request goes out through a req
 * function that changes nothing here; the reply reaches the handler of the same sub-number, which
 * writes the map first and then refreshes the menu dot and, if it is open, the window. The queries
 * read the map afresh on each call, so a handler must store before it refreshes.
 */
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"

#include <algorithm>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/infiniteGloves/config/InfiniteGlovesConfig.h"
#include "gamecore/systems/infiniteGloves/view/InfiniteGlovesWin.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "native/net/NetPacket.h"

namespace {

using IGConfig = InfiniteGlovesConfig;

// Sums by type: a type not yet in the map starts at 0, so lists with 100 and 50 of one type end as
// 150.
void add(InfiniteGlovesModel::AttrMap& map, const AttributeList& list) {
    for (const auto& a : list) map[a.type] += a.value;
}

// Null when the window is not open, since a dynamic_cast of null stays null. The pointer does not
// own the window: use it at once and don't store it.
InfiniteGlovesWin* openWin() {
    return dynamic_cast<InfiniteGlovesWin*>(UIManager::instance().find_window(InfiniteGlovesWin::kWindowName).get());
}

}  // namespace

void InfiniteGlovesModel::initInfiniteGlovesProtocol() {
    using Handler = void (InfiniteGlovesModel::*)(native::NetPacket&);
    // The order is the protocol: the loop numbers the handlers from 157 upwards, so onSlots gets
    // 157 and onActive 160. Moving an entry binds it to another message.
    constexpr Handler handlers[] = {&InfiniteGlovesModel::onSlots, &InfiniteGlovesModel::onMosaic,
                                    &InfiniteGlovesModel::onUpStar, &InfiniteGlovesModel::onActive};
    int sub = 157;
    for (Handler h : handlers) {
        // The callback keeps a bare `this`, so the model must outlive the registration.
        PacketDispatcher::register_protocol_callback(kSys, sub++,
                                                     [this, h](const ProtocolArgs& a) { (this->*h)(a.pack()); });
    }
}

// The pointer goes into the map's own node: it survives addSlotData but not onSlots, which
// replaces the map, nor `fini`.
const InfiniteGlovesModel::SlotEntry* InfiniteGlovesModel::getSlotData(int slotIndex) const {
    auto it = slotTabData_.find(slotIndex);
    return it == slotTabData_.end() ? nullptr : &it->second;
}

AttributeList InfiniteGlovesModel::toList(const AttrMap& map) {
    AttributeList out;
    for (const auto& [type, value] : map) out.push_back({type, value});
    return out;
}

// The argument is ignored: the result is the glove's base attributes plus the star attributes of
// each slot in the map, the glove's own included. The base counts even when the map is empty.
InfiniteGlovesModel::AttrMap InfiniteGlovesModel::getGlovesAttr(int /*slotIndex*/) const {
    AttrMap out;
    add(out, IGConfig::getGlovesBaseAttrConf(kGlovesIndex));
    for (const auto& [slot, entry] : slotTabData_) {
        if (const auto attrs = IGConfig::getCurrentStarAttr(slot, entry.star)) add(out, *attrs);
    }
    return out;
}

InfiniteGlovesModel::AttrMap InfiniteGlovesModel::getGlovesNextStarAttr(int /*slotIndex*/) const {
    AttrMap out;
    add(out, IGConfig::getGlovesBaseAttrConf(kGlovesIndex));
    for (const auto& row : IGConfig::getInlayConf()) {
        const auto* entry = getSlotData(row.slot);
        // Walks the table rather than the map, so empty slots count too, as star 1. With a maximum
        // of 10, star 3 counts as 4 and star 10 stays 10.
        const int star = std::min(entry ? entry->star + 1 : 1, IGConfig::getMaxStarNum(row.slot));
        if (const auto attrs = IGConfig::getCurrentStarAttr(row.slot, star)) add(out, *attrs);
    }
    return out;
}

std::optional<InfiniteGlovesModel::AttrMap> InfiniteGlovesModel::getMosaicAttr(int slotIndex) const {
    const auto* entry = getSlotData(slotIndex);
    // nullopt means nothing is inlaid; an inlaid slot whose star has no row gives an empty map
    // instead.
    if (!entry) return std::nullopt;
    AttrMap out;
    if (const auto attrs = IGConfig::getCurrentStarAttr(slotIndex, entry->star)) add(out, *attrs);
    return out;
}

std::optional<InfiniteGlovesModel::AttrMap> InfiniteGlovesModel::getMosaicNextAttr(int slotIndex) const {
    const auto* entry = getSlotData(slotIndex);
    if (!entry) return std::nullopt;
    AttrMap out;
    // At the maximum star this equals getMosaicAttr, which makes the gain shown in the window 0.
    const int star = std::min(entry->star + 1, IGConfig::getMaxStarNum(slotIndex));
    if (const auto attrs = IGConfig::getCurrentStarAttr(slotIndex, star)) add(out, *attrs);
    return out;
}

bool InfiniteGlovesModel::getIsCanActive() const {
    const auto* glove = getSlotData(kGlovesIndex);
    // Star 0 exactly: a missing glove can't be activated, and one with stars already is.
    if (!glove || glove->star != 0) return false;
    const auto holes = std::count_if(slotTabData_.begin(), slotTabData_.end(),
                                     [](const auto& kv) { return kv.first != kGlovesIndex; });
    // Map keys are unique, so the count is of distinct holes. A table of 7 rows needs 6 entries
    // besides the glove, whatever their stars.
    return holes == IGConfig::getConfMaxHole();
}

bool InfiniteGlovesModel::checkIsEquRedPoint(int slotIndex) const {
    if (getSlotData(slotIndex)) return false;
    const auto item = IGConfig::getActiveNeedItem(slotIndex);
    return item && ItemModel::instance().getItemCountById(*item) >= 1;
}

bool InfiniteGlovesModel::checkIsUpStarRedPoint(int slotIndex) const {
    const auto* entry = getSlotData(slotIndex);
    // The maximum must be ruled out first, because the row for star + 1 is looked up below without
    // being lowered to the last one.
    if (!entry || entry->star == 0 || entry->star >= IGConfig::getMaxStarNum(slotIndex)) return false;
    // The item of the current star's row, the count of the next star's.
    const auto item = IGConfig::getCurrentStarNeedItem(slotIndex, entry->star);
    const auto need = IGConfig::getCurrentStarNeedItemNum(slotIndex, entry->star + 1);
    return item && need && ItemModel::instance().getItemCountById(*item) >= *need;
}

bool InfiniteGlovesModel::checkGlovesIsUpStarRedPoint() const {
    if (!checkIsUpStarRedPoint(kGlovesIndex)) return false;
    // The check above returned true, so the glove has an entry and the pointer can't be null.
    const int gloveStar = getSlotData(kGlovesIndex)->star;
    const auto above = std::count_if(slotTabData_.begin(), slotTabData_.end(), [gloveStar](const auto& kv) {
        return kv.first != kGlovesIndex && kv.second.star > gloveStar;
    });
    // Every hole must be strictly above the glove: with the glove at star 2 each needs 3 or more,
    // and one hole at 2 keeps the dot off.
    return above >= IGConfig::getConfMaxHole();
}

bool InfiniteGlovesModel::checkOutUseRedPiont() const {
    for (const auto& row : IGConfig::getInlayConf()) {
        const bool red = row.slot == kGlovesIndex
                             ? checkIsEquRedPoint(row.slot) || getIsCanActive() || checkGlovesIsUpStarRedPoint()
                             : checkIsEquRedPoint(row.slot) || checkIsUpStarRedPoint(row.slot);
        if (red) return true;
    }
    return false;
}

void InfiniteGlovesModel::reqUIData() { PacketDispatcher::send_protocol(kSys, 157); }
void InfiniteGlovesModel::reqMosaic(int slotIndex) { PacketDispatcher::send_protocol(kSys, 158, {slotIndex}); }
void InfiniteGlovesModel::reqUpStar(int slotIndex) { PacketDispatcher::send_protocol(kSys, 159, {slotIndex}); }
void InfiniteGlovesModel::reqActive() { PacketDispatcher::send_protocol(kSys, 160); }

void InfiniteGlovesModel::refreshUIData() {
    MenuItemModel::instance().checkRoleWinRed();
    if (auto* win = openWin()) win->refreshData();
}

void InfiniteGlovesModel::playMosaicEffect() {
    MenuItemModel::instance().checkRoleWinRed();
    if (auto* win = openWin()) win->playMosaicEffect();
}

void InfiniteGlovesModel::playActiveEffect() {
    MenuItemModel::instance().checkRoleWinRed();
    if (auto* win = openWin()) win->playActiveEffect();
}

void InfiniteGlovesModel::onSlots(native::NetPacket& p) {
    // The 2 matches the two bytes each row takes, slot and then star.
    const std::size_t n = p.readCount<std::uint8_t>(2);
    std::map<int, SlotEntry> slots;
    for (std::size_t i = 0; i < n; ++i) {
        SlotEntry e;
        e.slotIndex = p.readByte();
        e.star = p.readByte();
        slots[e.slotIndex] = e;
    }
    // Replaces the whole map, so a slot missing from the list counts as empty afterwards. If a
    // slot is sent twice, the later row stays.
    slotTabData_ = std::move(slots);
    refreshUIData();
}

void InfiniteGlovesModel::onMosaic(native::NetPacket& p) {
    SlotEntry e;
    e.slotIndex = p.readByte();
    e.star = p.readByte();
    addSlotData(e);
    refreshUIData();
    // Gems come through this reply as well; the equip effect belongs to the glove alone.
    if (e.slotIndex == kGlovesIndex) playMosaicEffect();
}

void InfiniteGlovesModel::onUpStar(native::NetPacket& p) {
    SlotEntry e;
    e.slotIndex = p.readByte();
    e.star = p.readByte();
    addSlotData(e);
    refreshUIData();
}

void InfiniteGlovesModel::onActive(native::NetPacket& p) {
    // The message carries just the star, as the slot is always the glove.
    addSlotData({kGlovesIndex, p.readByte()});
    refreshUIData();
    // Must follow the refresh: refreshGlove leaves the old glove image in place on activation, and
    // this effect changes it when it ends.
    playActiveEffect();
}
