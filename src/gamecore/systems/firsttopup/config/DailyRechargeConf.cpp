/*
 * Parses the recharge table from JSON into nested vectors of days, rewards and stages, and answers
 * lookups with pointers into them. Lookups are meant to be chained: a day feeds reward, a reward
 * feeds stage, a stage feeds showItem. A null at one step passes through the later ones, so a
 * caller need only check the last result.
 */
#include "gamecore/systems/firsttopup/config/DailyRechargeConf.h"

#include <string_view>

#include "config/LazyTable.h"
#include "config/TableFile.h"

using namespace dailyrechargeconf;

namespace {

constexpr std::string_view kOwner = "DailyRechargeConf:";

struct Table {
    std::vector<Day> days;
};


template <typename T>
const T* at(const std::vector<T>& list, int n) {
    // Without the n < 1 test, 0 would pass the size check and index far outside the list. With
    // three entries, 3 gives index 2, while 0 and 4 give null.
    if (n < 1 || static_cast<std::size_t>(n) > list.size()) return nullptr;
    return &list[static_cast<std::size_t>(n - 1)];
}

const nlohmann::json* listOf(const nlohmann::json& row, std::string_view key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_array() ? &*it : nullptr;
}

Stage readStage(const nlohmann::json& s) {
    Stage stage;
    stage.items = tablefile::awards(s, "items");
    for (const auto& a : tablefile::awards(s, "showItem")) stage.showItem.push_back(a.id);
    return stage;
}

DayReward readReward(const nlohmann::json& r) {
    DayReward reward;
    reward.goal = tablefile::int32(r, "goal").value_or(0);
    reward.yuanbao = tablefile::int32(r, "yuanbao").value_or(0);
    if (const auto* stages = listOf(r, "jinjie")) {
        for (const auto& s : *stages) {
            if (s.is_object()) reward.jinjie.push_back(readStage(s));
        }
    }
    return reward;
}

void fillTable(Table& t, const nlohmann::json& doc) {
    const auto* days = listOf(doc, "confId");
    if (!days) return;
    for (const auto& d : *days) {
        // Skipped entries take no number: if the second of three entries is not an object, the
        // third becomes day 2.
        if (!d.is_object()) continue;
        Day day;
        day.flag = tablefile::int32(d, "flag").value_or(0);
        if (const auto* rewards = listOf(d, "Reward")) {
            for (const auto& r : *rewards) {
                if (r.is_object()) day.Reward.push_back(readReward(r));
            }
        }
        t.days.push_back(std::move(day));
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(DailyRechargeConf::kFile, kOwner, fillTable);
    return t;
}

const Table& loaded() { return table().get(); }

}  // namespace

const Day* DailyRechargeConf::day(int n) { return at(loaded().days, n); }

const DayReward* DailyRechargeConf::reward(const Day* day, int mode) { return day ? at(day->Reward, mode) : nullptr; }

const Stage* DailyRechargeConf::stage(const DayReward* reward, int n) { return reward ? at(reward->jinjie, n) : nullptr; }

std::optional<int> DailyRechargeConf::showItem(const Stage* stage, int n) {
    if (const int* id = stage ? at(stage->showItem, n) : nullptr) return *id;
    return std::nullopt;
}

int DailyRechargeConf::dayCount() { return static_cast<int>(loaded().days.size()); }

// Day, reward and stage pointers from earlier lookups point into the table, so they must not be
// kept across a reload.
void DailyRechargeConf::reload() { table().reset(); }
