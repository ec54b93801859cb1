/*
 * Passes the personal boss messages on to the dungeon panel and looks up the first award of a boss
 * in the configuration table. An info message opens the panel if there is none, while an HP
 * message only updates one that exists. The table is reached through a single shared LazyTable,
 * which fillTable turns from JSON into one list per key.
 */
#include "gamecore/systems/personal_boss/model/PersonalBossModel.h"

#include <map>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/personal_boss/view/PersonalBossWin.h"
#include "native/net/NetPacket.h"

namespace {

constexpr const char* kOwner = "PersonalFubenConf:";

struct Table {
    // key -> the first award of each boss, in boss order (none where a boss has none)
    std::map<int, std::vector<std::optional<AwardRecord>>> bosses;
};

// Keeps one entry for each boss, even where it has no award, so that positions still match boss
// numbers: with awards A, none, C, boss 3 must find C. A malformed row is logged and skipped
// without stopping the others.
void fillTable(Table& t, const nlohmann::json& conf) {
    for (const auto& [key, row] : conf.items()) {
        const auto id = tablefile::parseKey(key);
        // A row that is no object gets the end iterator, so the check below catches it together
        // with a missing list.
        const auto list = row.is_object() ? row.find("BossConf") : row.end();
        if (!id || list == row.end() || !list->is_array()) {
            Log::logError(kOwner, "row", key, "has no boss list; left out");
            continue;
        }
        auto& bosses = t.bosses[*id];
        for (const auto& boss : *list) {
            const auto awards = boss.is_object() ? tablefile::awards(boss, "awards") : std::vector<AwardRecord>{};
            bosses.push_back(awards.empty() ? std::nullopt : std::optional<AwardRecord>(awards.front()));
        }
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(PersonalBossModel::kFile, kOwner, fillTable);
    return t;
}

const Table& loaded() { return table().get(); }

}  // namespace

void PersonalBossModel::initPersonalBossProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 55, &PersonalBossModel::onInfo);
    PacketDispatcher::register_protocol_callback(kSys, 56, &PersonalBossModel::onBossHp);
}

void PersonalBossModel::onInfo(const ProtocolArgs& args) {
    auto& p = args.pack();
    // Read one by one in wire order; as arguments of a single call their order would not be fixed
    // by C++.
    const int time = p.readInt();
    const int key = p.readInt();
    const int boss = p.readByte();
    auto win = PersonalBossWin::find();
    if (!win) {
        // The information may come while the loading screen still covers
        // the boss's scene: the panel takes it (and the boss's HP) hidden and
        // shows with the scene, in the dungeon still (its class waits).
        win = UIManager::instance().showWindowAs<PersonalBossWin>(kWindowName);
    }
    if (win) win->upDateInfo(time, key, boss);
}

void PersonalBossModel::onBossHp(const ProtocolArgs& args) {
    const int percent = args.pack().readByte();
    if (auto win = PersonalBossWin::find()) win->upDateBossHp(percent);
}

// Boss numbers start at 1. An unknown key, a number out of range and a boss without awards all
// give an empty result, so callers can't tell them apart.
std::optional<AwardRecord> PersonalBossModel::getAwards(int key, int bossIndex) {
    const auto& bosses = loaded().bosses;
    const auto row = bosses.find(key);
    if (row == bosses.end() || bossIndex < 1 || bossIndex > static_cast<int>(row->second.size())) return std::nullopt;
    return row->second[static_cast<std::size_t>(bossIndex - 1)];
}

void PersonalBossModel::resetTable() { table().reset(); }
