/*
 * Reads the three activity tables into maps keyed by id and answers lookups from them. Each getter
 * owns a static LazyTable whose fill function turns the JSON rows into structs and drops the ones
 * it cannot use. The schedule rows are checked strictly here, so that the calendar code can take
 * the first slot, the last open day and readable clocks for granted. The description tables share
 * one row type and one fill function.
 */
#include "gamecore/systems/activity/config/ActivityConfig.h"

#include <charconv>
#include <map>
#include <optional>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

// A missing key or a value that is no array gives an empty list, and entries that are not strings
// are skipped. A skipped time therefore shortens its list, which the size comparison in
// fillSchedules can notice.
std::vector<std::string> texts(const nlohmann::json& row, std::string_view key) {
    std::vector<std::string> out;
    const auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_string()) out.push_back(v.get<std::string>());
    }
    return out;
}

std::vector<int> ints(const nlohmann::json& row, std::string_view key) {
    std::vector<int> out;
    const auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_number_integer()) out.push_back(v.get<int>());
    }
    return out;
}

// An empty list passes, so fillSchedules tests for emptiness on its own.
bool clocksReadable(const std::vector<std::string>& list) {
    int h = 0, m = 0;
    for (const auto& t : list) {
        if (!ActivityConfig::parseClock(t, h, m)) return false;
    }
    return true;
}

using Schedules = std::map<int, ActivityScheduleRow>;
using Descriptions = std::map<int, ActivityDesRow>;

void fillSchedules(Schedules& out, const nlohmann::json& list) {
    for (const auto& row : list) {
        if (!row.is_object()) continue;
        ActivityScheduleRow r;
        const auto id = tablefile::int32(row, "id");
        r.name = tablefile::text(row, "name").value_or("");
        r.starttimes = texts(row, "starttimes");
        r.endtimes = texts(row, "endtimes");
        r.weekdays = ints(row, "weekdays");
        r.weekdaysLimit = tablefile::int32(row, "weekdaysLimit").value_or(0);
        r.openSrvDays = ints(row, "openSrvDays");
        // Starts and ends are paired by index, so their numbers must match. The lists must not be
        // empty because activitymodel takes the front of the times and the back of openSrvDays.
        if (!id || r.starttimes.empty() || r.starttimes.size() != r.endtimes.size() || !clocksReadable(r.starttimes) ||
            !clocksReadable(r.endtimes) || r.openSrvDays.empty() || r.weekdays.empty()) {
            Log::logError("ActivityConfig: a row without an id, time slots, weekdays or open days is left out");
            continue;
        }
        r.id = *id;
        // When an id occurs twice, the later row replaces the earlier one.
        out[r.id] = std::move(r);
    }
}

void fillDes(Descriptions& out, const nlohmann::json& list, std::string_view owner) {
    for (const auto& row : list) {
        // A row that is no object counts as one without an id and is logged under the owner's tag.
        // Other missing columns fall back to empty text or 0.
        const auto id = row.is_object() ? tablefile::int32(row, "id") : std::nullopt;
        if (!id) {
            Log::logError(owner, "a row without an id is left out");
            continue;
        }
        ActivityDesRow r;
        r.id = *id;
        r.name = tablefile::text(row, "name").value_or("");
        r.desc = tablefile::text(row, "desc").value_or("");
        r.typeName = tablefile::text(row, "typeName").value_or("");
        r.type = tablefile::int32(row, "type").value_or(0);
        r.openday = tablefile::int32(row, "openday").value_or(0);
        r.cancheck = tablefile::int32(row, "cancheck").value_or(0);
        r.iconid = tablefile::int32(row, "iconid").value_or(0);
        if (const auto tiers = row.find("reward"); tiers != row.end() && tiers->is_array()) {
            for (const auto& t : *tiers) {
                if (!t.is_object()) continue;
                // A tier without a level gets level 0, so its place in the list is kept.
                r.reward.push_back({tablefile::int32(t, "level").value_or(0), tablefile::awards(t, "Award")});
            }
        }
        out[r.id] = std::move(r);
    }
}

// A description table: its rows' errors are logged under the table's own tag.
LazyTable<Descriptions> descriptions(std::string_view file, std::string_view owner) {
    // The lambda runs later, at the first use of the table, so it owns copies of both names
    // instead of views into the caller's text.
    return LazyTable<Descriptions>([file = std::string(file), owner = std::string(owner)](Descriptions& out) {
        if (auto list = tablefile::readList(file, owner)) fillDes(out, *list, owner);
    });
}

// The pointer leads into the map itself, so it holds only as long as the table keeps that row.
template <typename Row>
const Row* find(const std::map<int, Row>& rows, int id) {
    const auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

}  // namespace

const ActivityScheduleRow* ActivityConfig::getRow(int id) {
    static auto rows = LazyTable<Schedules>::list(kScheduleFile, "ActivityConfig:", fillSchedules);
    return find(rows.get(), id);
}

const ActivityDesRow* ActivityConfig::getActivityDes(int id) {
    static auto rows = descriptions(kActivityDesFile, "activityDes:");
    return find(rows.get(), id);
}

const ActivityDesRow* ActivityConfig::getFubenDes(int id) {
    static auto rows = descriptions(kFubenDesFile, "fubenDes:");
    return find(rows.get(), id);
}

// "15:30" splits at index 2 into 15 and 30. ":30", "15:" and "15:3x" fail, the last because the
// number must use up its whole part. The hour has no upper bound, so "24:00" can stand for the end
// of a day. The outputs may already be written when the result is false: "15:75" sets 15 and 75
// before the minute is refused.
bool ActivityConfig::parseClock(std::string_view text, int& hour, int& minute) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size()) return false;
    auto number = [](std::string_view part, int& out) {
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc{} && end == part.data() + part.size();
    };
    return number(text.substr(0, colon), hour) && number(text.substr(colon + 1), minute) && hour >= 0 &&
           minute >= 0 && minute < 60;
}

std::optional<ActivityConfig::Hours> ActivityConfig::firstHours(int id) {
    const auto* row = getRow(id);
    if (!row || row->starttimes.empty() || row->endtimes.empty()) return std::nullopt;
    return Hours{row->starttimes.front(), row->endtimes.front()};
}

// An empty result means there is no such row, which differs from a row whose limit is 0.
std::optional<int> ActivityConfig::weekdaysLimit(int id) {
    const auto* row = getRow(id);
    if (!row) return std::nullopt;
    return row->weekdaysLimit;
}
