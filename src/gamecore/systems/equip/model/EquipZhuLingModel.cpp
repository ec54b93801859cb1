/*
 * Reads the casting table on first use and answers level, cost, rate and attribute questions from
 * it together with the per-slot entries of the last view reply. Requests only send; the replies to
 * (7, 43) and (7, 44) write the entries and then call the page open in the growth window, if it
 * implements the matching interface. The table is shared and static, while the entries belong to
 * the single model instance. InitProtocol has to run before the first request, or its reply finds
 * no handler.
 */
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"

#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"

namespace {

constexpr const char* kOwner = "EquipZhuLingModel:";

struct LevelRow {
    int scussRate = 10000;
    std::vector<EquipZhuLingModel::LevelConf> levelConf;
};

// An unreadable file or a missing list leaves the rows empty, which makes maxLevel 0 and every
// table lookup fall back to its default.
void fillCached(std::vector<LevelRow>& rows) {
    const auto table = tablefile::readObject(EquipZhuLingModel::kFile, kOwner);
    if (!table) return;
    const auto list = table->find("CastSpiritLevelConf");
    if (list == table->end() || !list->is_array()) return;
    for (const auto& r : *list) {
        // A row is stored even for a malformed entry, because the index is the level: skipping a
        // bad second entry would turn level 3 into level 2.
        LevelRow row;
        if (r.is_object()) {
            row.scussRate = tablefile::int32(r, "scussRate").value_or(10000);
            if (const auto per = r.find("levelConf"); per != r.end() && per->is_array()) {
                for (const auto& c : *per) {
                    // The same holds for slots: a bad entry still takes its place, so the entry at
                    // index 4 stays slot 5.
                    EquipZhuLingModel::LevelConf conf;
                    if (c.is_object()) {
                        conf.attrs = tablefile::attributes(c, "attrs");
                        conf.effectId = tablefile::int32(c, "effectId").value_or(0);
                        conf.levelName = tablefile::text(c, "levelName").value_or("");
                        const auto need = c.find("needItemId");
                        // A cost counts only as an array that starts with two integers, item id
                        // then count. Anything else leaves it unset, and GetIsCanZhuLing then
                        // answers false.
                        if (need != c.end() && need->is_array() && need->size() >= 2 && (*need)[0].is_number_integer() &&
                            (*need)[1].is_number_integer()) {
                            conf.needItemId = EquipConfig::ItemCost{(*need)[0].get<int>(), (*need)[1].get<int>()};
                        }
                    }
                    row.levelConf.push_back(std::move(conf));
                }
            }
        }
        rows.push_back(std::move(row));
    }
}

LazyTable<std::vector<LevelRow>>& cached() {
    static LazyTable<std::vector<LevelRow>> t(fillCached);
    return t;
}

const std::vector<LevelRow>& rows() { return cached().get(); }

// Levels start at 1, so level 0, a slot not cast yet, has no row. The pointer leads into the
// cached table; do not keep it, or what GetCfg and GetAttrs return, across reload().
const LevelRow* rowOf(int level) {
    const auto& all = rows();
    if (level < 1 || level > static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<std::size_t>(level - 1)];
}

// The current page of the open growth window, or none.
EquipBaseLayer* currentPage() {
    // The window owns the page and this hold on the window ends on return, so callers use the
    // pointer at once and never store it.
    auto win = EquipBaseWin::find();
    return win ? win->getCurrentLayer() : nullptr;
}

}  // namespace

void EquipZhuLingModel::InitProtocol() {
    PacketDispatcher::register_protocol_callback(7, 43, [](const ProtocolArgs& a) { instance().OnRecViewInfo(a.pack()); });
    PacketDispatcher::register_protocol_callback(7, 44, [](const ProtocolArgs& a) { instance().OnRecZhuLingResult(a.pack()); });
}

void EquipZhuLingModel::RequestViewInfo() { PacketDispatcher::send_protocol(7, 43); }

void EquipZhuLingModel::RequestZhuLing(int slot) { PacketDispatcher::send_protocol(7, 44, {slot}); }

// Level 0 stands for both no view reply yet and a slot the reply did not list.
int EquipZhuLingModel::GetZhuLingLevel(int slot) const {
    if (!list_) return 0;
    for (const auto& e : *list_) {
        if (e.equip_type == slot) return e.zhuling_level;
    }
    return 0;
}

const EquipZhuLingModel::LevelConf* EquipZhuLingModel::GetCfg(int slot, int level) {
    const LevelRow* row = rowOf(level);
    if (!row || slot < 1 || slot > static_cast<int>(row->levelConf.size())) return nullptr;
    return &row->levelConf[static_cast<std::size_t>(slot - 1)];
}

int EquipZhuLingModel::GetBaseSuccRate(int level) {
    const LevelRow* row = rowOf(level);
    return row ? row->scussRate : 10000;
}

int EquipZhuLingModel::GetSuccRate(int slot, int level) const {
    // The table rate is in hundredths of a percent and the division drops the rest: 2550 gives 25,
    // and a slot bonus of 10 makes 35. A level without a row starts from 100.
    int rate = GetBaseSuccRate(level) / 100;
    if (list_) {
        for (const auto& e : *list_) {
            if (e.equip_type == slot) {
                rate += e.rate;
                break;
            }
        }
    }
    return rate;
}

std::optional<EquipConfig::ItemCost> EquipZhuLingModel::GetConsumeItem(int slot, int level) {
    const LevelConf* conf = GetCfg(slot, level);
    if (!conf) return std::nullopt;
    return conf->needItemId;
}

int EquipZhuLingModel::maxLevel() { return static_cast<int>(rows().size()); }

// With an empty table even level 0 counts as the maximum, so no cast is offered.
bool EquipZhuLingModel::GetIsMaxZhuLingLevel(int level) { return level >= maxLevel(); }

std::string EquipZhuLingModel::GetLevelName(int slot, int level) {
    const LevelConf* conf = GetCfg(slot, level);
    return conf ? conf->levelName : std::string();
}

const AttributeList* EquipZhuLingModel::GetAttrs(int slot, int level) {
    const LevelConf* conf = GetCfg(slot, level);
    return conf ? &conf->attrs : nullptr;
}

int EquipZhuLingModel::GetEffectId(int equipType, int level) {
    const LevelConf* conf = GetCfg(equipType, level);
    return conf ? conf->effectId : 0;
}

// Needs a worn piece with colorLv of at least 4, a level below the top and enough items in the
// bag. The cost is that of the level to reach: a slot at level 2 is checked against the row of
// level 3.
bool EquipZhuLingModel::GetIsCanZhuLing(int slot) const {
    const auto piece = EquipModel::instance().getEquipByType(slot);
    if (!piece || piece->colorLv <= 3) return false;
    const int level = GetZhuLingLevel(slot);
    if (GetIsMaxZhuLingLevel(level)) return false;
    const auto cost = GetConsumeItem(slot, level + 1);
    if (!cost) return false;
    return ItemModel::instance().getItemCountById(cost->itemId) >= cost->count;
}

void EquipZhuLingModel::OnRecViewInfo(native::NetPacket& pack) {
    const int n = pack.readByte();
    std::vector<Entry> list;
    for (int i = 0; i < n; ++i) {
        Entry e;
        e.equip_type = pack.readByte();
        e.rate = pack.readChar();
        e.zhuling_level = pack.readByte();
        list.push_back(e);
    }
    // The new list replaces the old one whole, so slots absent from this reply fall back to level
    // 0.
    list_ = std::move(list);
    if (auto* ui = dynamic_cast<EquipLayerUpdateUI*>(currentPage())) ui->updateUI();
}

void EquipZhuLingModel::OnRecZhuLingResult(native::NetPacket& pack) {
    const int slot = pack.readByte();
    const int outcome = pack.readByte();
    const int rate = pack.readByte();
    const int level = pack.readByte();
    // The entry is updated before the page is called, so a page that asks for the level or rate
    // while redrawing gets the new values.
    if (list_) {
        for (auto& e : *list_) {
            if (e.equip_type != slot) continue;
            e.rate = rate;
            e.zhuling_level = level;
            break;
        }
    }
    EquipBaseLayer* page = currentPage();
    if (auto* ui = dynamic_cast<EquipLayerUpdateUI*>(page)) ui->updateUI();
    if (auto* result = dynamic_cast<EquipLayerResult*>(page)) {
        // Only 1 (success) and 0 (failure) play a result; another outcome still refreshes the page
        // and the red dots.
        if (outcome == 1 || outcome == 0) result->runResultAction(outcome == 1);
    }
    EquipModel::instance().checkShowRedPoint();
}

void EquipZhuLingModel::reload() { cached().reset(); }
