/*
 * Reads the liudaolunhui table, sends its two requests and handles the two matching replies. Rows
 * are parsed through a lazy table, and their order doubles as the tab index that changeTab passes
 * to the window. The states reply is stored in the model and opens the window if it is not there;
 * the ranking reply goes to the main panel's boss statistics instead and stores nothing here.
 */
#include "gamecore/systems/liudaolunhui/model/LiudaolunhuiModel.h"

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/liudaolunhui/view/LiudaolunhuiWin.h"
#include "gamecore/systems/main/view/BossStatisticsPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudBossPanels.h"
#include "native/net/NetPacket.h"

namespace {

constexpr const char* kOwner = "ldlhConf:";
// A ranking entry: a string (at least its length) and a 32-bit damage.
constexpr std::size_t kEntryBytes = 2 + 4;

struct Table {
    std::vector<LdlhRow> rows;
};

// The first element of a list member, or null.
const nlohmann::json* first(const nlohmann::json& row, const char* key) {
    // A missing key, a non-array, an empty array or a non-object front all give null. The result
    // points into the row, so it must not outlive it.
    const auto it = row.find(key);
    if (it == row.end() || !it->is_array() || it->empty() || !it->front().is_object()) return nullptr;
    return &it->front();
}

// Missing numbers become 0. When a nested part is absent the row is returned with what was read so
// far and no bands, so awardsFor finds nothing for it.
LdlhRow readRow(const nlohmann::json& row) {
    LdlhRow r;
    r.fbIndex = tablefile::int32(row, "fbIndex").value_or(0);
    r.fbId = tablefile::int32(row, "fbId").value_or(0);
    const auto* boss = first(row, "bossConf");
    if (!boss) return r;
    r.bossId = tablefile::int32(*boss, "bossId").value_or(0);
    const auto* reward = first(*boss, "rewardConf");
    if (!reward) return r;
    const auto bands = reward->find("showRewardConf");
    if (bands == reward->end() || !bands->is_array()) return r;
    for (const auto& b : *bands) {
        if (!b.is_object()) continue;
        LdlhBand band;
        const auto range = b.find("levelRange");
        // The range is a pair inside a list: [[1, 80]] gives low 1 and top 80, while a flat [1,
        // 80] fails the test and is logged.
        if (range != b.end() && range->is_array() && !range->empty() && range->front().is_array() &&
            range->front().size() >= 2 && range->front()[0].is_number_integer() && range->front()[1].is_number_integer()) {
            band.low = range->front()[0].get<int>();
            band.top = range->front()[1].get<int>();
        } else {
            Log::logError(kOwner, "a level band without its range; it holds no level");
            // Low above top matches no level, since none is both at least 1 and at most 0. The
            // band stays in the list but is never chosen.
            band.low = 1;
            band.top = 0;
        }
        band.awards = tablefile::awards(b, "awards");
        r.bands.push_back(std::move(band));
    }
    return r;
}

// Entries that are not objects are skipped, so a row's index counts only the rows kept.
void fillTable(Table& t, const nlohmann::json& list) {
    for (const auto& row : list) {
        if (row.is_object()) t.rows.push_back(readRow(row));
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::list(LiudaolunhuiModel::kFile, kOwner, fillTable);
    return t;
}

}  // namespace

// Each number serves both ways: 109 asks for and delivers the states, 110 sends the enter request
// and delivers the ranking.
void LiudaolunhuiModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 109, &LiudaolunhuiModel::onStates);
    PacketDispatcher::register_protocol_callback(kSys, 110, &LiudaolunhuiModel::onRanking);
}

const std::vector<LdlhRow>& LiudaolunhuiModel::getConfig() {
    return table().get().rows;
}

// Searches from the last band back, so where bands overlap the later one wins: with 1-100 and then
// 50-100, level 60 takes the second and level 30 the first. Both ends are inclusive, and a level
// in no band gets an empty list.
std::vector<AwardRecord> LiudaolunhuiModel::awardsFor(const LdlhRow& row, int level) {
    for (auto it = row.bands.rbegin(); it != row.bands.rend(); ++it) {
        if (it->low <= level && it->top >= level) return it->awards;
    }
    return {};
}

void LiudaolunhuiModel::resetTable() { table().reset(); }

void LiudaolunhuiModel::reqInfo() { PacketDispatcher::send_protocol(kSys, 109); }
void LiudaolunhuiModel::reqEnterFuben(int index) { PacketDispatcher::send_protocol(kSys, 110, {index}); }

// The window opens before the states arrive; onStates then finds it and does not show it again.
bool LiudaolunhuiModel::showWindow() {
    UIManager::instance().showWindow(kWindowName);
    reqInfo();
    return false;
}

// Selects the tab of the first row whose boss uses the given model. The window is shown first
// because the selection needs an existing one. Rows with an unknown monster are passed over, and
// with no match the current tab stays.
void LiudaolunhuiModel::changeTab(int modelId) {
    UIManager::instance().showWindow(kWindowName);
    auto win = LiudaolunhuiWin::find();
    if (!win) return;
    const auto& rows = getConfig();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto* monster = MonsterConfig::getMonsterById(rows[i].bossId);
        if (monster && monster->modelid == modelId) {
            win->select(static_cast<int>(i));
            return;
        }
    }
}

// The packet is a one-byte count followed by one byte per state, kept in the order received. They
// are stored before the window opens, so a window created here can already read them.
void LiudaolunhuiModel::onStates(const ProtocolArgs& args) {
    auto& p = args.pack();
    const std::size_t n = p.readCount<std::uint8_t>(1);
    std::vector<int> states;
    for (std::size_t i = 0; i < n; ++i) states.push_back(p.readByte());
    instance().setInfo(std::move(states));
    if (!LiudaolunhuiWin::find()) UIManager::instance().showWindow(kWindowName);
}

// Fields are read strictly in packet order: boss index, entries, own rank, own damage. Even the
// unused index has to be consumed, or every later read would be shifted by a byte.
void LiudaolunhuiModel::onRanking(const ProtocolArgs& args) {
    auto& p = args.pack();
    p.readByte();  // the boss index, not acted on
    const std::size_t n = p.readCount<std::uint8_t>(kEntryBytes);
    std::vector<MainPanel::RankEntry> rows;
    for (std::size_t i = 0; i < n; ++i) {
        MainPanel::RankEntry e;
        e.name = p.readString();
        e.value = p.readUInt();
        rows.push_back(std::move(e));
    }
    const int rank = p.readInt();
    // Damage is read unsigned and held in 64 bits, so a value such as 3000000000 does not turn
    // negative.
    const std::int64_t damage = p.readUInt();
    auto hud = MainPanel::find();
    // The packet is fully read by now; without a main panel the ranking is dropped and no
    // statistics setting changes.
    if (!hud) return;
    const auto& target = hud->bossPanels().targetPanel();
    // While a boss target panel is visible, the statistics window name is left as it was.
    if (!(target && target->isVisible())) hud->setShowStatisticsWindowName(kWindowName);
    if (!BossStatisticsPanel::getNeedShow()) BossStatisticsPanel::setNeedShow(true);
    MainPanel::updateFBStatisticsInfo(rows, rank, damage);
}
