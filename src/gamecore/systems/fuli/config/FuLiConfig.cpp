/*
 * Reads the JSON tables on first request and answers later lookups from the cached rows. Each
 * table has its own pointer in a single shared Tables object; a getter that finds it null reads
 * the file, converts its entries and keeps the result. The month box functions all work on the
 * rows of getAllMonthConf. reload swaps in a fresh Tables object, so the next getter reads again.
 */
#include "gamecore/systems/fuli/config/FuLiConfig.h"

#include <array>
#include <memory>

#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "FuLiConfig:";
using json = nlohmann::json;

// Null means not read yet, while an empty vector means read without rows. That difference keeps a
// missing or broken file from being read again on every call.
struct Tables {
    std::unique_ptr<std::vector<FuLiConfig::SignRow>> sign;
    std::unique_ptr<std::vector<FuLiConfig::OnlineRow>> online;
    std::unique_ptr<std::vector<FuLiConfig::LevelRow>> level;
    std::unique_ptr<std::vector<FuLiConfig::MonthRow>> month;
    std::unique_ptr<std::vector<FuLiConfig::SevenDayRow>> seven;
    std::unique_ptr<std::array<std::vector<FuLiConfig::BossGiftRow>, 3>> boss;
};

Tables& tables() {
    static Tables t;
    return t;
}

std::string file(const char* name) {
    return std::string(FuLiConfig::kDir) + name + ".json";
}

// A field that yields no value becomes 0, so the row is kept rather than dropped.
int intOf(const json& row, const char* key) {
    return tablefile::int32(row, key).value_or(0);
}

// The rows of a list file, each made by `make`; rows that are not objects are left out.
template <typename Row, typename Make>
std::unique_ptr<std::vector<Row>> readRows(const char* name, Make make) {
    auto rows = std::make_unique<std::vector<Row>>();
    if (const auto list = tablefile::readList(file(name), kOwner)) {
        for (const auto& r : *list) {
            if (r.is_object()) rows->push_back(make(r));
        }
    }
    return rows;
}

}  // namespace

const std::vector<FuLiConfig::SignRow>& FuLiConfig::getAllSignConf() {
    auto& t = tables();
    if (!t.sign) {
        t.sign = readRows<SignRow>("SignConf", [](const json& r) {
            return SignRow{intOf(r, "vip"), tablefile::awards(r, "awards")};
        });
    }
    return *t.sign;
}

const std::vector<FuLiConfig::OnlineRow>& FuLiConfig::getAllOnlineConf() {
    auto& t = tables();
    if (!t.online) {
        t.online = readRows<OnlineRow>("OnlineConf", [](const json& r) {
            return OnlineRow{intOf(r, "time"), tablefile::awards(r, "awards")};
        });
    }
    return *t.online;
}

const std::vector<FuLiConfig::LevelRow>& FuLiConfig::getAllLevelConf() {
    auto& t = tables();
    if (!t.level) {
        t.level = readRows<LevelRow>("LevelAwardConf", [](const json& r) {
            return LevelRow{intOf(r, "level"), tablefile::awards(r, "awards")};
        });
    }
    return *t.level;
}

const std::vector<FuLiConfig::MonthRow>& FuLiConfig::getAllMonthConf() {
    auto& t = tables();
    if (!t.month) {
        t.month = readRows<MonthRow>("monthRewardConf", [](const json& r) {
            return MonthRow{intOf(r, "index"), intOf(r, "needDay"), tablefile::awards(r, "awards")};
        });
    }
    return *t.month;
}

// Looks up by position and not by the row's own index field, so the table has to list the boxes in
// order from 1.
const FuLiConfig::MonthRow* FuLiConfig::getMonthRewardByIndex(int index) {
    const auto& rows = getAllMonthConf();
    if (index < 1 || index > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(index - 1)];
}

bool FuLiConfig::isCanOpenBox(int index, int signDay) {
    const MonthRow* row = getMonthRewardByIndex(index);
    return row && signDay >= row->needDay;
}

// Stops at the first box not reached, so the rows must be in ascending needDay. With needDay 2, 5
// and 10, a signDay of 4 passes the first row and stops at the second: reached is that row's index
// 2 minus 1, and percent is (4 - 2) * 100 / 3, about 66.7. On day 5 the second box counts as
// reached and the percent starts again at 0.
FuLiConfig::MonthProgress FuLiConfig::getMonthRewardByDay(int signDay) {
    const auto& rows = getAllMonthConf();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (signDay >= rows[i].needDay) continue;
        MonthProgress p;
        p.reached = rows[i].index - 1;
        if (i == 0) {
            // The first box has no predecessor, so its percent runs from day 0. The 100.0 keeps
            // the division in floating point: 1 day of 3 gives about 33.3, not 33.
            p.percent = rows[0].needDay > 0 ? signDay * 100.0 / rows[0].needDay : 0.0;
        } else {
            const int from = rows[i - 1].needDay;
            const int span = rows[i].needDay - from;
            p.percent = span > 0 ? (signDay - from) * 100.0 / span : 0.0;
        }
        return p;
    }
    // Also the result for an empty table: 0 boxes reached and no percent.
    return MonthProgress{static_cast<int>(rows.size()), std::nullopt};
}

const FuLiConfig::SevenDayRow* FuLiConfig::getSevenDayConfig(int day) {
    auto& t = tables();
    if (!t.seven) {
        t.seven = readRows<SevenDayRow>("sevenDayLoginConf", [](const json& r) {
            return SevenDayRow{intOf(r, "days"), tablefile::text(r, "desc").value_or(""),
                               tablefile::awards(r, "awards")};
        });
    }
    // Matches the days field, not the position; if two rows share a day, the first one wins.
    for (const auto& row : *t.seven) {
        if (row.days == day) return &row;
    }
    return nullptr;
}

const std::vector<FuLiConfig::BossGiftRow>& FuLiConfig::getBossGiftConf(int category) {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<BossGiftRow> none;
    auto& t = tables();
    if (!t.boss) {
        // Set before the file is opened, so a failed read leaves three empty lists and is not
        // repeated until reload.
        t.boss = std::make_unique<std::array<std::vector<BossGiftRow>, 3>>();
        // The order here fixes the category numbers: the key at position 1, "fengmotanConf", is
        // category 2. A key that is missing or holds no array leaves just its own category empty.
        static constexpr std::array<const char*, 3> kKeys{"zhenyaotaConf", "fengmotanConf", "yewaibossConf"};
        if (const auto obj = tablefile::readObject(file("bossGiftConf"), kOwner)) {
            for (std::size_t c = 0; c < kKeys.size(); ++c) {
                const auto it = obj->find(kKeys[c]);
                if (it == obj->end() || !it->is_array()) continue;
                for (const auto& r : *it) {
                    if (!r.is_object()) continue;
                    (*t.boss)[c].push_back(BossGiftRow{intOf(r, "ceng"), intOf(r, "bossIcon"),
                                                       tablefile::text(r, "bossName").value_or(""),
                                                       tablefile::text(r, "sceneName").value_or(""),
                                                       intOf(r, "level"), tablefile::awards(r, "awards")});
                }
            }
        }
    }
    if (category < 1 || category > 3) return none;
    return (*t.boss)[static_cast<std::size_t>(category - 1)];
}

// Destroys the rows handed out so far, so references and pointers taken from the getters must not
// be used after this call.
void FuLiConfig::reload() {
    tables() = Tables{};
}
