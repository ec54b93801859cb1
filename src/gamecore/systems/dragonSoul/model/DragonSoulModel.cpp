/*
 * Replies drive this model: each handler parses its message with readList, replaces one list in
 * lists_ and then refreshes the matching window if it is open, and the hero's reply also updates
 * the red dot. Requests only send, so the hero's list changes through retSvrData and reset alone.
 * Stepping from a part to its table row adds 1 to the position. Lookups return pointers into
 * conf_, which stay valid only until reset replaces it. initDragonSoulProtocol has to run before
 * replies can reach the handlers.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"

#include <algorithm>
#include <cmath>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/dragonSoul/view/DragonSoulViews.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "native/net/NetPacket.h"
#include "outside/LianTiModel.h"

namespace {

constexpr const char* kOwner = "DragonSoulModel:";
constexpr int kSys = 7;
// The smallest part on the wire: position, level and attribute count.
constexpr std::size_t kPartBytes = 1 + 4 + 1;
// Has to match the reads in readList's inner loop, one type byte and one 4-byte value: a count of
// 3 needs 15 more bytes in the payload.
constexpr std::size_t kAttrBytes = 1 + 4;

// Switches the red dot of a widget of an open window; nothing when the window
// is closed or has no such widget.
void windowDot(std::string_view window, std::string_view widget, bool on) {
    auto win = UIManager::instance().find_window(window);
    if (!win) return;
    if (auto w = win->seekWidgetByName(widget)) w->setNoticeVisibleState(on);
}

// Gives null for a closed window and for one that is not a T. The raw pointer does not keep the
// window alive, so use it at once and do not store it.
template <typename T>
T* openWindow(const char* name) {
    return dynamic_cast<T*>(UIManager::instance().find_window(name).get());
}

}  // namespace

DragonSoulModel::DragonSoulModel() : conf_(LongHunConf::load()) {}

void DragonSoulModel::initDragonSoulProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 45, [this](const ProtocolArgs& a) { retSvrData(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 47,
                                                 [this](const ProtocolArgs& a) { retSvrOtherData(a.pack()); });
}

// Row pointers taken from the lookups before this call must not be used after it, since the
// records they point to are replaced. The lists return to "not received".
void DragonSoulModel::reset() {
    conf_ = LongHunConf::load();
    lists_ = Lists{};
}

// ---- table lookups ----

const LongHunConf::PartRecord* DragonSoulModel::getPart(int index) const {
    auto it = conf_.buweiConf.find(index);
    return it == conf_.buweiConf.end() ? nullptr : &it->second;
}

const LongHunConf::LevelRow* DragonSoulModel::getPartLevelConf(int index, int level) const {
    const auto* part = getPart(index);
    // Rows are stored from index 0 for level 1. With 3 rows, level 3 reads index 2, while levels 0
    // and 4 give null; nextRow relies on the latter to signal the maximum.
    if (!part || level < 1 || level > static_cast<int>(part->levelConf.size())) return nullptr;
    return &part->levelConf[static_cast<std::size_t>(level - 1)];
}

const std::map<int, LongHunConf::AttrRecord>* DragonSoulModel::getCurPosAttri(int index) const {
    const auto* part = getPart(index);
    return part ? &part->attrConf : nullptr;
}

int DragonSoulModel::getMaxLevel(int index) const {
    const auto* part = getPart(index);
    return part ? static_cast<int>(part->levelConf.size()) : 0;
}

const LongHunConf::Range* DragonSoulModel::getCurPosLevelAttr(int index, int type, int level) const {
    const auto* attrs = getCurPosAttri(index);
    if (!attrs) return nullptr;
    auto it = attrs->find(type);
    if (it == attrs->end() || level < 1 || level > static_cast<int>(it->second.attrLevelConf.size())) return nullptr;
    return &it->second.attrLevelConf[static_cast<std::size_t>(level - 1)];
}

int DragonSoulModel::getIsPerent(int type) const {
    // The lowest slot type that lists the attribute decides, so the answer holds for the type as a
    // whole only while the parts agree on it. getAttrName searches the same way.
    for (const auto& [slot, part] : conf_.buweiConf) {
        if (auto it = part.attrConf.find(type); it != part.attrConf.end()) return it->second.isPercent;
    }
    return -1;
}

std::optional<std::string> DragonSoulModel::getAttrName(int type) const {
    for (const auto& [slot, part] : conf_.buweiConf) {
        if (auto it = part.attrConf.find(type); it != part.attrConf.end()) return it->second.typeName;
    }
    return std::nullopt;
}

std::vector<const LongHunConf::RuneRecord*> DragonSoulModel::getAllPosyData() const {
    std::vector<const LongHunConf::RuneRecord*> out;
    for (const auto& r : conf_.hufuConf) out.push_back(&r);
    // Sorts pointers, not records, so conf_ keeps its order; runes with equal ids stay in table
    // order.
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->itemId < b->itemId; });
    return out;
}

const LongHunConf::RuneRow* DragonSoulModel::getPosyDataByLevel(int runeItemId, int index) const {
    const Part* part = entry(lists_.equiTab, index);
    if (!part) return nullptr;
    for (const auto& rune : conf_.hufuConf) {
        if (rune.itemId != runeItemId) continue;
        int target = part->level + 1;
        // At the top level there is no next row, so the last one is used: with 10 rows, a part at
        // level 4 looks for level 5 and a part at level 10 looks for level 10 again. The row is
        // then matched by its level field, not by its index, and a rune without rows gives null.
        target = std::min(target, static_cast<int>(rune.hfLevelConf.size()));
        for (const auto& row : rune.hfLevelConf) {
            if (row.level == target) return &row;
        }
        return nullptr;
    }
    return nullptr;
}

std::string DragonSoulModel::getLianTiNameByLevel(int level) const {
    for (const auto& n : LianTiModel::instance().lingzhu_name()) {
        if (n.id == level) return n.text;
    }
    return "";
}

// ---- the lists ----

const DragonSoulModel::Part* DragonSoulModel::entry(const std::optional<PartList>& list, int k) {
    // An unset list answers like an index out of range, so callers can ask for entries before the
    // first reply.
    if (!list || k < 1 || k > static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(k - 1)];
}

// ---- sums and counts ----

std::optional<DragonSoulModel::Sums> DragonSoulModel::getAllAttrsVal(const std::optional<PartList>& list,
                                                                     bool own) const {
    if (!list || list->empty()) return std::nullopt;
    Sums sums;
    for (const auto& part : *list) {
        // These values come from the server already in its units and are added unscaled.
        for (const auto& a : part.atts) sums[a.itype] += a.val;
    }
    for (const auto& part : *list) {
        if (part.level == 0) continue;
        const auto* row = getPartLevelConf(part.pos + 1, part.level);
        // Without a table row for the level, 100 counts the equipment's base attributes once,
        // unchanged.
        const int rate = row ? row->equipBaseAttrRate : 100;
        // The flag must fit the list passed in: it picks whose equipment supplies the base values,
        // and nothing here checks that they belong together.
        const AttributeList base = own ? getBaseAttri(part.pos + 1) : getOtherEquBaseAttri(part.pos + 1);
        // value × 100 (server units) × rate ÷ 100.
        for (const auto& b : base) sums[b.type] += std::llround(b.value * rate);
    }
    return sums;
}

AttributeList DragonSoulModel::getBaseAttri(int slotType) const {
    auto piece = EquipModel::instance().getEquipByType(slotType);
    // An empty slot yields no attributes, so its part adds only its own values to the sums.
    return piece ? ItemConfig::getStaitcAttrsById(piece->itemId) : AttributeList{};
}

AttributeList DragonSoulModel::getOtherEquBaseAttri(int slotType) const {
    const auto& record = OtherRoleModel::instance().getOtherPlayerData();
    if (!record) return {};
    for (const auto& piece : record->EquitData) {
        // Pieces are matched by the type of their item, not by their place in the list, and the
        // first match wins; null entries are passed over.
        if (piece && ItemConfig::getItemTypeById(piece->itemId) == slotType) {
            return ItemConfig::getStaitcAttrsById(piece->itemId);
        }
    }
    return {};
}

int DragonSoulModel::countKind(const PartList& list, int kind) const {
    int n = 0;
    for (const auto& part : list) {
        const auto* rec = getPart(part.pos + 1);
        // The kind is read from the table, so a part whose position has no record counts for
        // neither kind. Level 0 means not activated and is left out.
        if (rec && rec->buweiType == kind && part.level > 0) ++n;
    }
    return n;
}

std::optional<int> DragonSoulModel::countOf(const std::optional<PartList>& list, int kind) const {
    // "None" tells a caller that no parts are known, as opposed to 0, which means that parts are
    // known but none of this kind is active.
    if (!list || list->empty()) return std::nullopt;
    return countKind(*list, kind);
}

int DragonSoulModel::lowestLevel(const std::optional<PartList>& list, int kind) const {
    std::optional<int> lowest;
    if (list) {
        for (const auto& part : *list) {
            const auto* rec = getPart(part.pos + 1);
            if (!rec || rec->buweiType != kind) continue;
            // Unlike countKind, this includes parts at level 0: levels 3, 5 and 0 give 0. The
            // fallback of 1 applies only when no part of the kind is found.
            lowest = lowest ? std::min(*lowest, part.level) : part.level;
        }
    }
    return lowest.value_or(1);
}

bool DragonSoulModel::posIsActive(int pos) const {
    if (!lists_.equiTab) return false;
    for (const auto& part : *lists_.equiTab) {
        // Here a part is active when it carries attributes, whereas the counts go by its level.
        if (part.pos == pos) return !part.atts.empty();
    }
    return false;
}

// ---- the next step ----

const LongHunConf::LevelRow* DragonSoulModel::nextRow(const Part& part) const {
    return getPartLevelConf(part.pos + 1, part.level + 1);
}

bool DragonSoulModel::canAfford(const LongHunConf::LevelRow& row) const {
    return ItemModel::instance().getItemCountById(row.itemId) >= row.itemCount;
}

bool DragonSoulModel::lingTiSuffices(const LongHunConf::LevelRow& row) const {
    const auto vein = LianTiModel::instance().getVein();
    // While the vein level is unknown the answer is no, even for a row that requires level 0.
    return vein && *vein >= row.lingTiLevel;
}

// ---- requests ----

void DragonSoulModel::requestDragonSoulData() {
    PacketDispatcher::send_protocol(kSys, 45);
}

void DragonSoulModel::reqActivateOrUp(int pos, int runeItemId) {
    // Sends the position as given and checks neither cost nor level; canAfford and lingTiSuffices
    // are there for the caller to ask first.
    PacketDispatcher::send_protocol(kSys, 46, {pos, runeItemId});
}

void DragonSoulModel::reqOtherDragonSoulData(int playerId) {
    PacketDispatcher::send_protocol(kSys, 47, {playerId});
}

// ---- replies ----

DragonSoulModel::ReadList DragonSoulModel::readList(native::NetPacket& packet, const char* what) {
    // The order of the reads is the wire layout: two suit-skill levels, a part count in one byte,
    // then for each part its position, level, attribute count and attributes. Everything goes into
    // a local result, so a read that fails midway leaves lists_ untouched.
    ReadList out;
    out.attackLev = packet.readInt();
    out.defenceLev = packet.readInt();
    // A count the rest of the payload cannot hold is a malformed message: it
    // fails before anything is kept, and the dispatcher reports it.
    const std::size_t n = packet.readCount<std::uint8_t>(kPartBytes);
    out.parts.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Part part;
        part.pos = packet.readByte();
        part.level = packet.readInt();
        const std::size_t m = packet.readCount<std::uint8_t>(kAttrBytes);
        for (std::size_t k = 0; k < m; ++k) {
            Attr a;
            a.itype = packet.readByte();
            a.val = packet.readInt();
            part.atts.push_back(a);
        }
        // The part is kept despite the warning, because views find parts by list entry and
        // dropping one would shift those behind it. Table lookups for such a position give null.
        if (part.pos >= kParts) Log::logWarn(kOwner, what, "names position", part.pos, "outside 0..9");
        out.parts.push_back(std::move(part));
    }
    return out;
}

void DragonSoulModel::retSvrData(native::NetPacket& packet) {
    ReadList list = readList(packet, "(7, 45)");
    lists_.skillAttackLev = list.attackLev;
    lists_.skillDefenceLev = list.defenceLev;
    // Stored before the window is told to refresh and before the red dot is worked out, as both
    // depend on the new list.
    lists_.equiTab = std::move(list.parts);
    if (auto* win = openWindow<DragonSoulWinView>(DragonSoulWinView::kWindowName)) {
        win->upDataEquPanelInfo();
        win->upDataEquAttriPanel();
        win->refreshLeftAttri();
    }
    // Runs whether or not the soul window is open, since the dots sit on other windows.
    setRedPiontInfo();
}

void DragonSoulModel::retSvrOtherData(native::NetPacket& packet) {
    ReadList list = readList(packet, "(7, 47)");
    lists_.otherEquiTab.reset();
    lists_.othSkillAttackLev = list.attackLev;
    lists_.othSkillDefenceLev = list.defenceLev;
    lists_.otherEquiTab = std::move(list.parts);
    if (auto* win = openWindow<DragonSuitWatchView>(DragonSuitWatchView::kWindowName)) {
        win->upDataEquPanelInfo();
        win->refreshLeftAttri();
    }
}

// ---- red dot ----

void DragonSoulModel::setRedPiontInfo(engine::Widget* button) {
    bool qualifies = false;
    if (lists_.equiTab) {
        for (const auto& part : *lists_.equiTab) {
            const auto* row = nextRow(part);
            // A part at its maximum has no next row and cannot qualify. One part that meets both
            // the item cost and the vein level is enough, so the search stops there.
            if (row && canAfford(*row) && lingTiSuffices(*row)) {
                qualifies = true;
                break;
            }
        }
    }
    auto hero = EntityManager::instance().get_player_avatar();
    const int openLevel = GameSysModel::instance().getSysOpenLevel(SystemIDS::siDragonSoul).value_or(0);
    // Without a hero, or below the opening level, the dots are neither lit nor cleared. An unknown
    // hero level counts as 0, and a missing opening level sets no limit.
    if (!hero || hero->getLevel().value_or(0) < openLevel) return;
    if (qualifies) {
        windowDot(winnames::mainWin, "userHead", true);
        windowDot(winnames::menuItemWin, "roleBtn", true);
        windowDot(RoleWinView::kWindowName, "btn_dragonSoul", true);
        if (button) button->setNoticeVisibleState(true);
        return;
    }
    windowDot(RoleWinView::kWindowName, "btn_dragonSoul", false);
}
