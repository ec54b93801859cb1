/*
 * Answers the client's messages about timed activities, activeness boxes and daily counts from
 * small fixed tables plus state kept in memory between requests. handle and gm choose a branch by
 * message id or command word and build their replies through stateFrame, targetFrame and
 * countFrame. schedule fills entries_ and so runs before the state list of sub 36 is built;
 * byTable then adds the one activity that follows table hours. An empty optional means the message
 * is not for this class, while an Answer without frames means it was taken and only logged.
 */
#include "tools/devserver/DevActivity.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "native/net/NetPacket.h"
#include "native/time/Clock.h"
#include "tools/devserver/DevTables.h"
#include "tools/devserver/DevWorld.h"

namespace devserver {

namespace {

constexpr std::uint8_t kSys = 26;
// Boxes are numbered from 1 up to this, so it is both the bound of a valid claim and the number of
// claims after which no box is open.
constexpr int kBoxes = 5;

native::Frame out(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

// The activeness targets and how often each was done today.
struct Target {
    int id, done;
};
constexpr Target kTargets[] = {{1, 2}, {2, 1}, {3, 0}, {4, 3}, {5, 2}, {6, 4}};
// The daily rows' dungeon counts of a new day: row, entries left,
// allowance. Every row the hall counts has one (a row without reads as done,
// the arena's as used up): the experience dungeon, the tower, the arena, the
// sect tasks, the three realms, the daily rings, the feast, the escort and
// the child trial.
struct Count {
    int id, left, max;
};
constexpr Count kCounts[] = {{4, 2, 2},   {5, 1, 1},  {7, 10, 10}, {8, 6, 10}, {10, 2, 6},
                             {11, 12, 20}, {12, 3, 3}, {13, 3, 3}, {14, 3, 3}};

constexpr std::int64_t kDay = 24 * 3600;

// "22:30" as seconds of the day.
std::optional<int> clockSeconds(const nlohmann::json& text) {
    if (!text.is_string()) return std::nullopt;
    int hour = 0, minute = 0;
    char colon = 0, rest = 0;
    std::istringstream in(text.get<std::string>());
    // The last read tries for one more character after the minutes; if there is one, as in
    // "22:30:00", the text is refused instead of being cut short.
    if (!(in >> hour >> colon >> minute) || colon != ':' || (in >> rest)) return std::nullopt;
    // Hour 24 is allowed so that a slot can end at "24:00", which gives 86400. An ordinary "22:30"
    // gives 22 * 3600 + 30 * 60 = 81000.
    if (hour < 0 || hour > 24 || minute < 0 || minute > 59) return std::nullopt;
    return hour * 3600 + minute * 60;
}

}  // namespace

// Keeps the whole list while any entry in state 2 still has its end ahead, so repeated requests
// see the same end time. Called first at 1000, it sets 8 to end at 2200 and 14 to start at 2800; a
// call at 2199 changes nothing, one at 2200 replaces the list, entries set by the GM line
// included.
void DevActivity::schedule(std::uint32_t serverTime) {
    const bool stillRunning = std::any_of(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.state == 2 && e.time > serverTime; });
    if (stillRunning) return;
    entries_ = {{8, 2, serverTime + 20 * 60}, {14, 1, serverTime + 30 * 60}};
}

std::optional<DevActivity::Entry> DevActivity::byTable(std::uint32_t serverTime) {
    // The outer optional says that the table was looked at, the inner one that a usable row was
    // found. The outer one is set before the read, so a table without a usable row is not read
    // again on every call.
    if (!hours_) {
        hours_.emplace();
        const auto rows = readTable(kActivityTableFile);
        for (const auto& row : rows.is_array() ? rows : nlohmann::json::array()) {
            if (!row.is_object()) continue;
            const auto id = row.find("id");
            if (id == row.end() || !id->is_number_integer() || id->get<int>() != kByTableId) continue;
            Hours h;
            const auto starts = row.value("starttimes", nlohmann::json::array());
            const auto ends = row.value("endtimes", nlohmann::json::array());
            // Starts and ends pair up by index; a surplus in the longer list is ignored.
            for (std::size_t i = 0; starts.is_array() && ends.is_array() && i < starts.size() && i < ends.size(); ++i) {
                const auto start = clockSeconds(starts[i]);
                const auto end = clockSeconds(ends[i]);
                // Both times count from the same midnight, so a slot must end after it starts; one
                // that runs past midnight is left out.
                if (start && end && *start < *end) h.slots.emplace_back(*start, *end);
            }
            for (const auto& day : row.value("weekdays", nlohmann::json::array())) {
                if (day.is_number_integer() && day.get<int>() >= 0 && day.get<int>() <= 6) h.weekdays.push_back(day.get<int>());
            }
            if (!h.slots.empty()) *hours_ = std::move(h);
            // Only the first row with the id counts, even when it gave no slot.
            break;
        }
    }
    if (!*hours_) return std::nullopt;
    const Hours& hours = **hours_;
    // The day's arithmetic of the client's countdowns: the local time of
    // day, whole days of 24 hours from the day's midnight.
    const auto date = native::Clock::localTime(std::int64_t{serverTime} + kServerTimeBase);
    if (!date) return std::nullopt;
    const std::int64_t now = serverTime;
    // The local midnight expressed in server stamps, so that slot times can be added to it and
    // compared with now directly.
    const std::int64_t midnight = now - (date->hour * 3600 + date->min * 60 + date->sec);
    // The clock's weekday counts from 1, the table's from 0.
    const int today = date->wday - 1;
    // Eight days are tried, not seven: if only today's weekday is allowed and its slots are over,
    // the next start is seven days ahead.
    for (int ahead = 0; ahead <= 7; ++ahead) {
        const int weekday = (today + ahead) % 7;
        if (!hours.weekdays.empty() &&
            std::find(hours.weekdays.begin(), hours.weekdays.end(), weekday) == hours.weekdays.end()) {
            continue;
        }
        // Slots are tried in table order, and the first that is running or still to come decides.
        // With 12:00 to 12:30 and 22:00 to 22:30, at 21:00 the first matches neither test and the
        // second gives state 1 with 22:00; at 22:10 it gives state 2 with 22:30. The end itself no
        // longer counts as running.
        for (const auto& [start, end] : hours.slots) {
            const std::int64_t from = midnight + ahead * kDay + start;
            const std::int64_t to = midnight + ahead * kDay + end;
            if (from <= now && now < to) return Entry{kByTableId, 2, static_cast<std::uint32_t>(to)};
            if (from > now) return Entry{kByTableId, 1, static_cast<std::uint32_t>(from)};
        }
    }
    return std::nullopt;
}

native::Frame DevActivity::stateFrame(std::uint8_t sub, std::uint32_t serverTime) {
    // Works on a copy so that the table's entry never lands in entries_. There it would count as
    // set by hand and go stale, and while running it would keep schedule from renewing the list.
    std::vector<Entry> entries = entries_;
    const bool set = std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.id == kByTableId; });
    if (!set) {
        if (auto entry = byTable(serverTime)) entries.push_back(*entry);
    }
    native::NetPacket p;
    p.writeInt(static_cast<std::int32_t>(entries.size()));
    for (const auto& e : entries) {
        p.writeInt(e.id);
        p.writeInt(e.state);
        p.writeInt(static_cast<std::int32_t>(e.time));
    }
    return out(kSys, sub, p);
}

// Two lists in a row, each with its own count in front: a word before the id and done pairs, a
// byte before the claimed box numbers.
native::Frame DevActivity::targetFrame() const {
    native::NetPacket p;
    p.writeWord(static_cast<std::uint16_t>(std::size(kTargets)));
    for (const auto& t : kTargets) {
        p.writeInt(t.id);
        p.writeInt(t.done);
    }
    p.writeByte(static_cast<std::uint8_t>(claimed_.size()));
    for (int b : claimed_) p.writeShort(static_cast<std::int16_t>(b));
    return out(kSys, 111, p);
}

native::Frame DevActivity::countFrame() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(std::size(kCounts)));
    for (const auto& c : kCounts) {
        // A count told by its feature replaces only what is left; the allowance always comes from
        // the table.
        const auto told = lefts_.find(c.id);
        p.writeChar(static_cast<std::int8_t>(c.id));
        p.writeShort(static_cast<std::int16_t>(told == lefts_.end() ? c.left : told->second));
        p.writeShort(static_cast<std::int16_t>(c.max));
    }
    return out(kSys, 115, p);
}

// Compares with what the hall would show now: the last told count, else the table's, else -1 for
// an id with neither. Row 7 starts at 10, so telling 10 gives nothing, telling 9 stores it and
// returns the frame, and telling 9 again gives nothing.
std::optional<native::Frame> DevActivity::tellCount(int id, int left) {
    const auto row = std::find_if(std::begin(kCounts), std::end(kCounts), [id](const Count& c) { return c.id == id; });
    const auto told = lefts_.find(id);
    const int known = told != lefts_.end() ? told->second : row != std::end(kCounts) ? row->left : -1;
    if (known == left) return std::nullopt;
    lefts_[id] = left;
    return countFrame();
}

std::vector<native::Frame> DevActivity::entryFrames(std::uint32_t serverTime) {
    schedule(serverTime);
    return {stateFrame(36, serverTime), countFrame()};
}

std::optional<DevActivity::Answer> DevActivity::unansweredEntry(const native::Frame& request) {
    if (request.systemId != 174 || request.subId != 213) return std::nullopt;
    auto p = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const int id = p.readInt();
    return Answer{{}, fmt::format("enter timed activity {}: its scene lies with its feature", id)};
}

std::optional<DevActivity::Answer> DevActivity::handle(const native::Frame& request, std::uint32_t serverTime) {
    // Opens the body only in the branch that reads it, so requests without fields never touch the
    // reader.
    const auto in = [&request] {
        return native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    };
    // The last results the detail window shows: the sealed beast's and the
    // melee's rankings, the city-lord war's winner and lord.
    if ((request.systemId == 10 && request.subId == 123) || (request.systemId == 138 && request.subId == 41)) {
        native::NetPacket p;
        const char* names[] = {"青云子", "白露", "寒川"};
        p.writeByte(static_cast<std::uint8_t>(std::size(names)));
        for (std::size_t i = 0; i < std::size(names); ++i) {
            p.writeByte(static_cast<std::uint8_t>(i + 1));
            p.writeString(names[i]);
        }
        // The reply goes out under the request's own ids, which lets one branch serve both
        // rankings.
        return Answer{{out(request.systemId, request.subId, p)}, "last ranking of a timed activity"};
    }
    if (request.systemId == 10 && request.subId == 122) {
        native::NetPacket p;
        p.writeByte(1);
        p.writeString("逍遥宗");
        p.writeString("玄冥");
        p.writeInt(1001);
        p.writeInt(0);
        p.writeInt(0);
        return Answer{{out(10, 122, p)}, "last city-lord war"};
    }
    if (request.systemId != kSys) return std::nullopt;
    switch (request.subId) {
        case 36:
            schedule(serverTime);
            return Answer{{stateFrame(36, serverTime)}, "activity states"};
        case 111:
            return Answer{{targetFrame()}, "activeness targets"};
        case 113: {
            auto p = in();
            const int box = p.readInt();
            // A box can be claimed once. A refused claim sends no frame and leaves claimed_ as it
            // was.
            if (box < 1 || box > kBoxes || std::find(claimed_.begin(), claimed_.end(), box) != claimed_.end()) {
                return Answer{{}, fmt::format("activeness box {} refused", box)};
            }
            claimed_.push_back(box);
            native::NetPacket reply;
            reply.writeByte(static_cast<std::uint8_t>(box));
            std::vector<native::Frame> frames{out(kSys, 113, reply)};
            // claimed_ holds distinct numbers from 1 to 5, so its size tells whether a box is
            // left: the first four claims also send 114, the fifth only 113.
            if (static_cast<int>(claimed_.size()) < kBoxes) frames.push_back(out(kSys, 114, native::NetPacket{}));
            return Answer{std::move(frames), fmt::format("activeness box {} claimed", box)};
        }
        case 115:
            return Answer{{countFrame()}, "daily dungeon counts"};
        default:
            return std::nullopt;
    }
}

std::optional<DevActivity::Answer> DevActivity::gm(std::string_view line, std::uint32_t serverTime) {
    std::istringstream words{std::string(line)};
    std::string cmd;
    words >> cmd;
    if (cmd == "@activityreset") {
        claimed_.clear();
        return Answer{{targetFrame()}, "activeness boxes reset"};
    }
    if (cmd != "@activity") return std::nullopt;
    int id = 0, state = 0, minutes = 0;
    if (!(words >> id >> state >> minutes) || id < 1 || id > 19 || state < 0 || state > 3) {
        return Answer{{}, "usage: @activity <id 1..19> <state 0..3> <minutes>"};
    }
    // The sum is signed and 64 bits wide, so negative minutes can reach back before the base and
    // stop at 0: stamp 100 with -5 minutes is -200, sent as 0.
    const auto time = static_cast<std::uint32_t>(std::max<std::int64_t>(0, std::int64_t{serverTime} + minutes * 60));
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) {
        entries_.push_back({id, state, time});
    } else {
        it->state = state;
        it->time = time;
    }
    // schedule is not called here: if the line left no entry running, it would replace the list
    // and the state just set would be lost before it was sent.
    return Answer{{stateFrame(60, serverTime)}, fmt::format("activity {} in state {}", id, state)};
}

}  // namespace devserver
