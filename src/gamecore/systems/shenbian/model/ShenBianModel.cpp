/*
 * Keeps the owned transformations, the one in use and the red-dot maps, and has the open hall and
 * the HUD repaint from them. ShenBianCC writes the server's replies through the setters and update
 * methods, and the queries scan the owned list. The red passes rebuild their maps from the config
 * tables, the owned list and the item counts in the bag. The hall is looked up anew for each
 * refresh, so with the window closed a refresh does nothing.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"

#include <algorithm>

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/shenbian/config/ShenBianConfig.h"
#include "gamecore/systems/shenbian/control/ShenBianCC.h"
#include "gamecore/systems/shenbian/view/ShenBianHall.h"

namespace {

using SBConfig = ShenBianConfig;

// A null entry is not enough. Callers can therefore ask for the star above the top one and get
// false without a test of their own.
bool enough(const SBConfig::StarEntry* e) {
    return e && ItemModel::instance().getItemCountById(e->itemId) >= e->count;
}

ShenBianHall* openHall() {
    return dynamic_cast<ShenBianHall*>(UIManager::instance().find_window(winnames::ShenBianHall).get());
}

bool featureOpen() { return GameSysModel::instance().isSysEnabled(SystemIDS::siShenBian); }

}  // namespace

ShenBianModel::ShenBianModel() {
    bagListener_ = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent,
                                                  [](engine::EventCustom*) { ShenBianModel::instance().checkAllRed(); });
}

void ShenBianModel::init_protocol() { ShenBianCC::instance().registerProtocol(); }

// The bag listener stays, since the model object lives on. With the optionals unset the getters
// answer id 0, tag 1 and nothing owned until new data arrives.
void ShenBianModel::fini() {
    info_.reset();
    shenBianId_.reset();
    jiHuoRed_.clear();
    starRed_.clear();
    equipRed_.clear();
    tag_.reset();
}

void ShenBianModel::setShenBianId(int id) { shenBianId_ = id; }

std::optional<int> ShenBianModel::getShenBianSkillId() const {
    const int id = getShenBianId();
    // Returning here keeps id 0, which means none, from being looked up in the config and logged
    // as a missing row.
    if (id <= 0) return std::nullopt;
    return SBConfig::getSkillIdByTransId(id);
}

// Null means not owned or no info reply yet. The pointer leads into info_, so a new list or an
// appended entry can make it invalid: use it at once.
const ShenBianModel::InfoEntry* ShenBianModel::GetShenBianInfoById(int id) const {
    if (!info_) return nullptr;
    for (const auto& e : *info_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

const ShenBianModel::EquipEntry* ShenBianModel::GetShenBianInfoByPos(int id, int pos) const {
    const auto* entry = GetShenBianInfoById(id);
    if (!entry) return nullptr;
    for (const auto& e : entry->equipData) {
        if (e.pos == pos) return &e;
    }
    return nullptr;
}

void ShenBianModel::updateShenBianInfo(const InfoEntry& entry) {
    if (!info_) return;
    for (auto& e : *info_) {
        if (e.id == entry.id) {
            e.star = entry.star;
            return;
        }
    }
    info_->push_back(entry);
}

void ShenBianModel::updateEquipInfo(int id, const EquipEntry& entry) {
    if (!info_) return;
    for (auto& e : *info_) {
        if (e.id != id) continue;
        for (auto& pos : e.equipData) {
            if (pos.pos == entry.pos) {
                pos.star = entry.star;
                return;
            }
        }
        e.equipData.push_back(entry);
        // Keeps equipCount equal to the size of the list after the append, as it is when an entry
        // is read from a packet.
        e.equipCount = static_cast<int>(e.equipData.size());
        return;
    }
}

// `id` finds the owned entry and `index` the 1-based config row, so both must mean the same
// transformation. Values of one type are added up: two positions giving 100 and 50 of it yield a
// single entry of 150.
AttributeList ShenBianModel::getShenBianEquipAllAttr(int id, int index) const {
    AttributeList out;
    const auto& rows = SBConfig::getHuanZhuangConf();
    const auto* own = GetShenBianInfoById(id);
    if (!own || index < 1 || index > static_cast<int>(rows.size())) return out;
    const auto& row = rows[static_cast<std::size_t>(index - 1)];
    for (const auto& pos : own->equipData) {
        // A position or star outside the table adds nothing, and the others still count.
        if (pos.pos < 1 || pos.pos > static_cast<int>(row.posconf.size())) continue;
        const auto* e = SBConfig::starEntry(row.posconf[static_cast<std::size_t>(pos.pos - 1)].huanzhuangstarconf, pos.star);
        if (!e) continue;
        for (const auto& a : e->attrs) {
            auto same = std::find_if(out.begin(), out.end(), [&](const Attribute& o) { return o.type == a.type; });
            if (same != out.end()) {
                same->value += a.value;
            } else {
                out.push_back(a);
            }
        }
    }
    return out;
}

bool ShenBianModel::checkJiHuoRed() {
    jiHuoRed_.clear();
    bool any = false;
    for (const auto& row : SBConfig::getShenBianConf()) {
        // Lit for a transformation not owned whose star 1 material is in the bag. The last
        // condition leaves out rows that have a single star entry.
        const bool on = !GetShenBianInfoById(row.id) && enough(SBConfig::starEntry(row.huashenconf, 1)) &&
                        row.huashenconf.size() > 1;
        jiHuoRed_[row.id] = on;
        any = any || on;
    }
    return any;
}

bool ShenBianModel::checkStarRed() {
    starRed_.clear();
    bool any = false;
    for (const auto& row : SBConfig::getShenBianConf()) {
        // A transformation not owned reads as star 1: its dot follows the material of star 2.
        const auto* own = GetShenBianInfoById(row.id);
        const int star = own ? own->star : 1;
        // At the top star the entry for star + 1 is null, so the dot stays off: with 10 entries,
        // star 10 asks for star 11.
        const bool on = enough(SBConfig::starEntry(row.huashenconf, star + 1));
        starRed_[row.id] = on;
        any = any || on;
    }
    return any;
}

bool ShenBianModel::checkEquipRed() {
    equipRed_.clear();
    bool any = false;
    for (const auto& row : SBConfig::getHuanZhuangConf()) {
        bool on = false;
        // One position is enough to light the row, so the loop ends at the first hit. An inactive
        // position counts as star 0 and asks for the material of star 1.
        for (int pos = 1; pos <= static_cast<int>(row.posconf.size()) && !on; ++pos) {
            const auto* own = GetShenBianInfoByPos(row.id, pos);
            const int star = own ? own->star : 0;
            on = enough(SBConfig::starEntry(row.posconf[static_cast<std::size_t>(pos - 1)].huanzhuangstarconf, star + 1));
        }
        equipRed_[row.id] = on;
        any = any || on;
    }
    return any;
}

bool ShenBianModel::getRed() {
    if (!featureOpen()) return false;
    const bool jihuo = checkJiHuoRed();
    const bool star = checkStarRed();
    const bool equip = checkEquipRed();
    // The passes run into locals first: calling them inside this || would stop at the first true
    // one and leave the later maps unbuilt.
    return jihuo || star || equip;
}

void ShenBianModel::checkAllRed() {
    if (!featureOpen()) return;
    // Called for its effect, the three rebuilt maps; the result is not needed here.
    getRed();
    MenuItemModel::instance().checkRoleWinRed();
    if (auto* hall = openHall()) hall->checkRed();
}

// Reaches the page on show, not the hidden ones. They catch up later, because choosing their tab
// sends a new info request whose reply refreshes the page then on show.
void ShenBianModel::updateShenBianHall() {
    if (auto* hall = openHall()) {
        if (auto* page = hall->getCurrentLayer()) page->updateInfoView();
    }
}

void ShenBianModel::updateShenBianStarView() {
    if (auto* hall = openHall()) {
        if (auto* page = hall->getCurrentLayer()) page->updateStarView();
    }
}

void ShenBianModel::updateShenBianEquipView() {
    if (auto* hall = openHall()) {
        if (auto* page = hall->getCurrentLayer()) page->updateEquipView();
    }
}

void ShenBianModel::EnterShenBianEquipView(int index, int pos) {
    auto* hall = openHall();
    if (!hall) return;
    // The tab must change first so that link goes to the equipment page. Opening the tab also sets
    // that page's index from the tag, which link then overrides.
    hall->menuClick(3);
    if (auto* page = hall->getCurrentLayer()) page->link(index, pos);
}

void ShenBianModel::ShowMainWinBtn() {
    if (auto hud = MainPanel::find()) hud->updateShenBianBtn();
}
