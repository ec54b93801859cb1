/*
 * Reads the event award tables from JSON into one in-memory store and answers lookups from it. A
 * lookup goes through tables(), which fills the store on first use, and then searches it by key or
 * by position. References and pointers handed out point into that store: reload() only marks it
 * stale, and the next lookup replaces the contents, so callers should not keep them across a
 * reload. Lookups that return vectors or strings by value give copies that outlive it.
 */
#include "gamecore/systems/dailyactivity/config/YunYingConfig.h"

#include <algorithm>
#include <string_view>

#include "config/TableFile.h"

using namespace yunyingconfig;

namespace {

constexpr std::string_view kOwner = "YunYingConfig:";

// The key of the tables that are looked up by day and configuration together. A number missing
// from the file is kept as 0.
struct DayRow {
    int day = 0;
    int confId = 0;
};

// The parsed tables. The vectors keep the order of the files, because lookups take the first
// match, the first row or the row at a given position.
struct Tables {
    std::vector<SevenRechargeRow> seven;
    std::vector<std::pair<DayRow, std::vector<AwardRecord>>> addUp;
    std::vector<YiYuanRow> yiYuan;
    std::vector<std::pair<DayRow, std::vector<ConsumeRoundEntry>>> consumeRound;
    std::vector<HundredReturnRow> hundred;
    struct Upstep {
        int day = 0;
        // Kept optional so that a row without a stage or name answers none instead of 0 or an
        // empty text.
        std::optional<int> stage;
        std::optional<std::string> name;
    };
    std::vector<Upstep> upstep;
    std::vector<std::pair<int, std::vector<AwardRecord>>> kingRoad;
    std::vector<FashionExchangeRow> fashion;
    std::vector<std::vector<OpenServerTarget>> targets;
};

bool loaded = false;

// A function-local static, so the tables are built on first use and not during program start-up.
Tables& store() {
    static Tables t;
    return t;
}

// For example, folder "baibeifanli" and table "baibeifanliConf" give
// res/data/config/yunying/baibeifanli/baibeifanliConf.json.
std::string path(std::string_view folder, std::string_view table) {
    return std::string(YunYingConfig::kFolder) + std::string(folder) + "/" + std::string(table) + ".json";
}

// The rows of a list table; none (logged) when the file is missing or broken.
std::vector<nlohmann::json> rowsOf(std::string_view folder, std::string_view table) {
    std::vector<nlohmann::json> rows;
    const auto list = tablefile::readList(path(folder, table), kOwner);
    if (!list) return rows;
    for (const auto& row : *list) {
        if (row.is_object()) rows.push_back(row);
    }
    return rows;
}

DayRow dayRow(const nlohmann::json& row) {
    return {tablefile::int32(row, "day").value_or(0), tablefile::int32(row, "confId").value_or(0)};
}

// Appends to the vectors without clearing them, so it has to be given an empty Tables, as tables()
// does. Field names are matched exactly and differ in case between files: "Award" in one, "award"
// or "reward" in others. Missing numbers become 0 and missing texts become empty.
void load(Tables& t) {
    for (const auto& r : rowsOf("qitianlianchong", "QiTianLianChong")) {
        t.seven.push_back({tablefile::int32(r, "day").value_or(0), tablefile::int32(r, "rechargeMoney").value_or(0),
                           tablefile::text(r, "tips").value_or(""), tablefile::awards(r, "award")});
    }
    for (const auto& r : rowsOf("rechargeaddup", "RechargeAddUpConf")) {
        t.addUp.emplace_back(dayRow(r), tablefile::awards(r, "Award"));
    }
    for (const auto& r : rowsOf("yiquanjubao", "YiYuanReward")) {
        t.yiYuan.push_back({tablefile::int32(r, "idx").value_or(0), tablefile::awards(r, "reward")});
    }
    for (const auto& r : rowsOf("consumeround", "ConsumeRoundConf")) {
        std::vector<ConsumeRoundEntry> sectors;
        // A row without a sector list is still stored with no sectors, so getConsumeroundConfig
        // finds it and returns an empty list, not none.
        if (const auto it = r.find("awardTypeToday"); it != r.end() && it->is_array()) {
            for (const auto& e : *it) {
                if (!e.is_object()) continue;
                // The award fields sit beside the sector's own index in the same object, so they
                // are read one by one here and not as a nested award list.
                AwardRecord a;
                a.type = tablefile::int32(e, "type").value_or(0);
                a.id = tablefile::int32(e, "id").value_or(0);
                a.count = tablefile::integer(e, "count").value_or(0);
                a.bind = tablefile::int32(e, "bind").value_or(0);
                sectors.push_back({tablefile::int32(e, "index").value_or(0), a});
            }
        }
        t.consumeRound.emplace_back(dayRow(r), std::move(sectors));
    }
    for (const auto& r : rowsOf("baibeifanli", "baibeifanliConf")) {
        t.hundred.push_back({tablefile::int32(r, "idx").value_or(0), tablefile::int32(r, "needMoney").value_or(0),
                             tablefile::awards(r, "award")});
    }
    // This file is an object with the rows under QMJJConf, not a bare list, so rowsOf cannot read
    // it.
    if (const auto general = tablefile::readObject(path("quanminjinjie", "QMJJGeneralConf"), kOwner)) {
        if (const auto it = general->find("QMJJConf"); it != general->end() && it->is_array()) {
            for (const auto& r : *it) {
                if (!r.is_object()) continue;
                t.upstep.push_back({tablefile::int32(r, "day").value_or(0), tablefile::int32(r, "stage"),
                                    tablefile::text(r, "name")});
            }
        }
    }
    for (const auto& r : rowsOf("wangzhizhilu", "WZZLConf")) {
        t.kingRoad.emplace_back(tablefile::int32(r, "day").value_or(0), tablefile::awards(r, "ItemConf"));
    }
    for (const auto& r : rowsOf("openservertarget", "fashionExchangeConf")) {
        t.fashion.push_back({tablefile::int32(r, "fashionId").value_or(0), tablefile::awards(r, "cost")});
    }
    for (const auto& r : rowsOf("openservertarget", "OpenServerTargetConf")) {
        std::vector<OpenServerTarget> day;
        if (const auto it = r.find("targets"); it != r.end() && it->is_array()) {
            for (const auto& e : *it) {
                if (!e.is_object()) continue;
                day.push_back({tablefile::int32(e, "type").value_or(0), tablefile::integer(e, "value").value_or(0),
                               tablefile::text(e, "desc").value_or(""), tablefile::awards(e, "award")});
            }
        }
        // A day without targets is stored too: getSevenTargetByDay finds a day by its position,
        // and leaving one out would move the later days forward.
        t.targets.push_back(std::move(day));
    }
}

const Tables& tables() {
    auto& t = store();
    if (!loaded) {
        // Starting from an empty store keeps a reload from adding a second copy of the rows.
        t = Tables{};
        load(t);
        // Set even when some files were missing, so they are not read and logged again on each
        // lookup; only reload() brings another try. Being set after load also means that an
        // exception there leaves the next lookup to start over.
        loaded = true;
    }
    return t;
}

// Serves the tables whose entries pair a DayRow with a payload. Both numbers must match; the
// result points into the table, or is null without a match.
template <class Rows>
auto byDay(const Rows& rows, int day, int confId) -> const typename Rows::value_type* {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
        return r.first.day == day && r.first.confId == confId;
    });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// Keeps the old contents in place until the next lookup, so pointers handed out earlier stay valid
// up to that moment.
void YunYingConfig::reload() {
    loaded = false;
}

const std::vector<SevenRechargeRow>& YunYingConfig::getSevenRecharge() {
    return tables().seven;
}

std::string YunYingConfig::getSevenRechargeTips() {
    const auto& rows = tables().seven;
    return rows.empty() ? std::string() : rows.front().tips;
}

// None means there is no such row, while an empty list means the row exists but has no awards.
std::optional<std::vector<AwardRecord>> YunYingConfig::getHappyRecharge(int day, int confId) {
    const auto* row = byDay(tables().addUp, day, confId);
    if (!row) return std::nullopt;
    return row->second;
}

const std::vector<YiYuanRow>& YunYingConfig::getYiYuanReward() {
    return tables().yiYuan;
}

// Matches the idx stored in the row, not its position. The pointer is null without a match.
const YiYuanRow* YunYingConfig::getYiYuanRewardByIndex(int index) {
    const auto& rows = tables().yiYuan;
    const auto it = std::find_if(rows.begin(), rows.end(), [index](const YiYuanRow& r) { return r.idx == index; });
    return it == rows.end() ? nullptr : &*it;
}

std::optional<std::vector<ConsumeRoundEntry>> YunYingConfig::getConsumeroundConfig(int day, int confId) {
    const auto* row = byDay(tables().consumeRound, day, confId);
    if (!row) return std::nullopt;
    return row->second;
}

// Day and configuration play no part: if two wheels both hold index 3, the sector of the earlier
// row answers. Use getConsumeroundConfig when the wheel matters.
const ConsumeRoundEntry* YunYingConfig::getConsumeroundByIndex(int index) {
    for (const auto& [key, sectors] : tables().consumeRound) {
        for (const auto& s : sectors) {
            if (s.index == index) return &s;
        }
    }
    return nullptr;
}

const std::vector<HundredReturnRow>& YunYingConfig::getHundredReturn() {
    return tables().hundred;
}

// The first row of the day decides: if it has no stage the answer is none, even when a later row
// of the same day has one.
std::optional<int> YunYingConfig::getAllmenUpstep(int day) {
    for (const auto& r : tables().upstep) {
        if (r.day == day) return r.stage;
    }
    return std::nullopt;
}

std::optional<std::string> YunYingConfig::getAllmenUpstepName(int day) {
    for (const auto& r : tables().upstep) {
        if (r.day == day) return r.name;
    }
    return std::nullopt;
}

std::optional<std::vector<AwardRecord>> YunYingConfig::getKindRoadConfig(int day) {
    for (const auto& [d, items] : tables().kingRoad) {
        if (d == day) return items;
    }
    return std::nullopt;
}

std::vector<OpenServerTarget> YunYingConfig::getSevenTargetByDay(int day) {
    const auto& rows = tables().targets;
    // Days count from 1: with 7 rows, day 7 reads index 6, while days 0 and 8 give an empty list.
    if (day < 1 || day > static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(day - 1)];
}

// Null when the table has no rows, so callers must test the result.
const FashionExchangeRow* YunYingConfig::getFashionConf() {
    const auto& rows = tables().fashion;
    return rows.empty() ? nullptr : &rows.front();
}
