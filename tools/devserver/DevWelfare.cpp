/*
 * Answers the welfare hall's requests from one role's counters and claim bits. entryFrames starts
 * the online count and takes the open day; handle then checks each request against the config
 * tables, changes the state if the claim holds, and builds the reply from the state as it then
 * stands. A refused claim changes nothing, and its log line starts with "error:". The GM lines
 * overwrite the online and sign counters directly.
 */
#include "tools/devserver/DevWelfare.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "gamecore/systems/fuli/config/FuLiConfig.h"
#include "native/net/NetPacket.h"
#include "native/time/Clock.h"

namespace devserver {

namespace {

// The system id that most of the hall's messages share; offline hang-up uses 26 and the gift code
// 153.
constexpr std::uint8_t kSys = 150;

native::Frame out(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

// Claim numbers count from 1, so number n sits at bit n - 1: in word 5 (binary 101) numbers 1 and
// 3 are set. A number outside 1 to 31 reads as not set, so a false here does not prove the number
// is in range.
bool bit(std::int64_t word, int n) {
    return n >= 1 && n <= 31 && ((word >> (n - 1)) & 1) != 0;
}

// The days from 1970-01-01 to the calendar date (the proleptic Gregorian
// calendar), so that two dates' difference counts the days between them.
std::int64_t dayNumber(const native::DateRecord& d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    const std::int64_t y = d.month <= 2 ? d.year - 1 : d.year;
    // C++ division rounds toward zero; taking 399 off first makes it round down for negative
    // years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t m = d.month;
    // Day of the March-based year, from 0: 1 March gives 0, 1 January gives (153 * 10 + 2) / 5 =
    // 306.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 moves day 0 to 1970-01-01: that date gives 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

}  // namespace

DevWelfare::Standing DevWelfare::standingOf(std::int64_t createdAt, std::int64_t now) {
    const auto made = native::Clock::localTime(createdAt);
    const auto today = native::Clock::localTime(now);
    // When either time has no calendar date, the role counts as made today.
    if (!made || !today) return Standing{0, 1};
    const std::int64_t days = std::max<std::int64_t>(0, dayNumber(*today) - dayNumber(*made));
    // Days before this month do not count as signed: a role made on 29 May and met on 3 June has 5
    // days, but min(5, 2) = 2 signed days, and login day min(6, 3) = 3.
    const std::int64_t thisMonth = std::min<std::int64_t>(days, today->day - 1);
    return Standing{static_cast<int>(std::min<std::int64_t>(thisMonth, kDemoSignedDays)),
                    static_cast<int>(std::min<std::int64_t>(days + 1, kDemoLoginDay))};
}

DevWelfare::DevWelfare() : DevWelfare(Standing{}) {}

DevWelfare::DevWelfare(Standing standing) : signDays_(standing.signedDays), loginDay_(standing.loginDay) {
    // Floors 1 to 3 of each category claimable, floor 4 claimed, the rest not yet earned.
    for (int c = 1; c <= 3; ++c) {
        const auto& rows = FuLiConfig::getBossGiftConf(c);
        int seq = 0;
        for (const auto& row : rows) {
            ++seq;
            const int state = row.ceng <= 3 ? 1 : row.ceng == 4 ? 2 : 0;
            // Categories 1 and 2 number their gifts by place in the table; category 3 uses the
            // floor itself, so bossFrame sends no separate floor for it.
            boss_[static_cast<std::size_t>(c - 1)].push_back(Gift{c == 3 ? row.ceng : seq, state, row.ceng});
        }
    }
}

int DevWelfare::onlineSeconds(std::int64_t now) const {
    if (!onlineSince_) return onlineStart_;
    // A clock that went back adds nothing. With the starting 540 s, an entry at 1000 gives 600 s
    // at 1060.
    return onlineStart_ + static_cast<int>(std::max<std::int64_t>(0, now - *onlineSince_));
}

void DevWelfare::returned(std::int64_t now) {
    if (!onlineSince_) onlineSince_ = now;
}

native::Frame DevWelfare::signFrame() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(signDays_));
    p.writeByte(static_cast<std::uint8_t>(signState_));
    p.writeInt(boxBits_);
    // This is the open day given at the last entry; a later change shows here after the next one.
    p.writeInt(openDay_);
    return out(kSys, 1, p);
}

native::Frame DevWelfare::onlineFrame(std::int64_t now) const {
    native::NetPacket p;
    p.writeInt(onlineSeconds(now));
    p.writeByte(static_cast<std::uint8_t>(onlineBits_));
    return out(kSys, 2, p);
}

native::Frame DevWelfare::levelFrame() const {
    native::NetPacket p;
    p.writeInt(levelBits_);
    return out(kSys, 4, p);
}

native::Frame DevWelfare::sevenFrame() const {
    native::NetPacket p;
    p.writeInt(loginDay_);
    p.writeInt(sevenBits_);
    return out(kSys, 6, p);
}

native::Frame DevWelfare::offlineTimeFrame() const {
    native::NetPacket p;
    p.writeInt(offlineLeft_);
    p.writeByte(static_cast<std::uint8_t>(offlineOn_));
    return out(26, 119, p);
}

native::Frame DevWelfare::bossFrame() const {
    native::NetPacket p;
    for (std::size_t c = 0; c < boss_.size(); ++c) {
        // Each list is led by its length in one byte, so an empty list still sends its 0 and the
        // next one stays readable.
        p.writeByte(static_cast<std::uint8_t>(boss_[c].size()));
        for (const Gift& g : boss_[c]) {
            p.writeChar(static_cast<std::int8_t>(g.index));
            p.writeByte(static_cast<std::uint8_t>(g.state));
            if (c < 2) p.writeByte(static_cast<std::uint8_t>(g.ceng));
        }
    }
    return out(kSys, 10, p);
}

std::optional<native::Frame> DevWelfare::offlineResult(std::int64_t away, int heroLevel) {
    if (away < kLeastOffline || offlineOn_ != 1 || offlineLeft_ <= 0) return std::nullopt;
    // The time away is capped by the time left, which this call uses up. Two hours away from a
    // full 19200 s spend 7200 s: 93600 experience, items for 2 hours (6 of item 39000) and 12000 s
    // left.
    const int spent = static_cast<int>(std::min<std::int64_t>(away, offlineLeft_));
    offlineLeft_ -= spent;
    const int hours = spent / 3600;
    native::NetPacket result;
    result.writeInt(spent * kExpPerSecond);
    result.writeInt(heroLevel);
    result.writeInt(heroLevel);
    result.writeInt(spent);
    // Items for each whole hour of hang-up.
    std::vector<std::pair<int, int>> items;
    if (hours > 0) {
        for (const auto& [id, perHour] : std::vector<std::pair<int, int>>{
                 {39000, 3}, {39001, 2}, {50007, 1}, {43001, 5}, {39002, 5}}) {
            items.emplace_back(id, perHour * hours);
        }
    }
    // Sent even when 0, as after less than an hour, so that the fields behind the items can still
    // be found.
    result.writeInt(static_cast<std::int32_t>(items.size()));
    for (const auto& [id, count] : items) {
        result.writeInt(id);
        result.writeInt(count);
    }
    result.writeUInt(static_cast<std::uint32_t>(spent) * kJadeExpPerSecond);
    result.writeInt(hours);
    return out(26, 120, result);
}

std::vector<native::Frame> DevWelfare::entryFrames(std::int64_t now, int openDay,
                                                   std::optional<std::int64_t> offlineSeconds, int heroLevel) {
    onlineSince_ = now;
    // Must be set before the frames are built, because signFrame reads it.
    openDay_ = openDay;
    std::vector<native::Frame> frames{signFrame(), levelFrame()};
    if (offlineSeconds) {
        if (auto result = offlineResult(*offlineSeconds, heroLevel)) frames.push_back(std::move(*result));
    }
    return frames;
}

std::optional<DevWelfare::Answer> DevWelfare::handle(const native::Frame& request, std::int64_t now, int heroLevel) {
    // The body is opened in the cases that have fields to read, so a request without fields may
    // come with an empty body.
    const auto in = [&request] {
        return native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    };
    if (request.systemId == 26 && request.subId == 118) {
        auto p = in();
        // Any byte other than 1 switches hang-up off.
        offlineOn_ = p.readByte() == 1 ? 1 : 0;
        return Answer{{offlineTimeFrame()}, fmt::format("offline hang-up switched {}", offlineOn_ ? "on" : "off")};
    }
    if (request.systemId == 26 && request.subId == 119) return Answer{{offlineTimeFrame()}, "offline time left"};
    if (request.systemId == 153 && request.subId == 1) {
        auto p = in();
        const std::string code = p.readString();
        return Answer{{}, fmt::format("gift code of {} bytes received; nothing given", code.size())};
    }
    if (request.systemId != kSys) return std::nullopt;
    switch (request.subId) {
        case 1: {
            const auto& days = FuLiConfig::getAllSignConf();
            // The first sign of a day needs state 0 and a row left in the sign table. The VIP
            // second sign below needs state 1, so it always follows a first one or an "@sign".
            if (signState_ == 0 && signDays_ < static_cast<int>(days.size())) {
                ++signDays_;
                signState_ = 1;
                return Answer{{signFrame()}, fmt::format("signed: day {}", signDays_)};
            }
            if (signState_ == 1 && signDays_ >= 1 && days[static_cast<std::size_t>(signDays_ - 1)].vip > 0) {
                signState_ = 2;
                return Answer{{signFrame()}, fmt::format("VIP second sign of day {}", signDays_)};
            }
            return Answer{{signFrame()}, "error: nothing to sign today; refused"};
        }
        case 2: return Answer{{onlineFrame(now)}, fmt::format("online {} s", onlineSeconds(now))};
        case 3: {
            auto p = in();
            const int i = p.readByte();
            const auto& rows = FuLiConfig::getAllOnlineConf();
            // The range check comes first because it guards the index into rows. Row times are
            // minutes: a time of 10 needs 600 s.
            const bool ok = i >= 1 && i <= static_cast<int>(rows.size()) && !bit(onlineBits_, i) &&
                            onlineSeconds(now) >= rows[static_cast<std::size_t>(i - 1)].time * 60;
            native::NetPacket r;
            r.writeByte(ok ? 1 : 0);
            // A refusal sends the 0 alone, without a new online frame.
            if (!ok) return Answer{{out(kSys, 3, r)}, fmt::format("error: online award {} not claimable; refused", i)};
            onlineBits_ |= 1 << (i - 1);
            return Answer{{out(kSys, 3, r), onlineFrame(now)}, fmt::format("online award {} claimed", i)};
        }
        case 4: {
            auto p = in();
            const int i = p.readByte();
            const auto& rows = FuLiConfig::getAllLevelConf();
            // As with the online awards, the range check must stand before the row is read.
            if (i >= 1 && i <= static_cast<int>(rows.size()) && !bit(levelBits_, i) &&
                heroLevel >= rows[static_cast<std::size_t>(i - 1)].level) {
                levelBits_ |= 1 << (i - 1);
                return Answer{{levelFrame()}, fmt::format("level gift {} claimed", i)};
            }
            return Answer{{levelFrame()}, fmt::format("error: level gift {} not claimable; refused", i)};
        }
        case 6: return Answer{{sevenFrame()}, fmt::format("login day {}", loginDay_)};
        case 7: {
            auto p = in();
            const int i = p.readByte();
            if (!bit(boxBits_, i) && FuLiConfig::isCanOpenBox(i, signDays_)) {
                boxBits_ |= 1 << (i - 1);
                return Answer{{signFrame()}, fmt::format("month box {} claimed", i)};
            }
            return Answer{{signFrame()}, fmt::format("error: month box {} not claimable; refused", i)};
        }
        case 9: {
            auto p = in();
            const int i = p.readByte();
            if (i >= 1 && i <= 7 && !bit(sevenBits_, i) && loginDay_ >= i) {
                sevenBits_ |= 1 << (i - 1);
                return Answer{{sevenFrame()}, fmt::format("login day {} claimed", i)};
            }
            return Answer{{sevenFrame()}, fmt::format("error: login day {} not claimable; refused", i)};
        }
        case 10: return Answer{{bossFrame()}, "boss-gift lists"};
        case 11: {
            auto p = in();
            const int category = p.readByte();
            const int floor = p.readByte();
            int claimed = 0;
            if (category >= 1 && category <= 3) {
                // Several gifts may share a floor, and one request claims them all. Those in state
                // 0 or 2 stay as they are, and the lists go out again even when nothing was
                // claimed.
                for (Gift& g : boss_[static_cast<std::size_t>(category - 1)]) {
                    if (g.ceng == floor && g.state == 1) {
                        g.state = 2;
                        ++claimed;
                    }
                }
            }
            return Answer{{bossFrame()}, fmt::format("boss gifts of category {} floor {}: {} claimed", category,
                                                     floor, claimed)};
        }
        default: return std::nullopt;
    }
}

std::optional<DevWelfare::Answer> DevWelfare::gm(std::string_view line, std::int64_t now) {
    std::istringstream in{std::string(line)};
    std::string command;
    in >> command;
    if (command == "@online") {
        int seconds = 0;
        // A known command with bad arguments returns a usage line and not nullopt, so the caller
        // does not offer the line to other features.
        if (!(in >> seconds) || seconds < 0) return Answer{{}, "usage: @online <seconds>"};
        // Setting both the start value and the moment makes the count run on from the given
        // seconds.
        onlineStart_ = seconds;
        onlineSince_ = now;
        return Answer{{onlineFrame(now)}, fmt::format("@online: {} s", seconds)};
    }
    if (command == "@sign") {
        int days = 0, state = 0;
        if (!(in >> days >> state) || days < 0 || days > 28 || state < 0 || state > 2) {
            return Answer{{}, "usage: @sign <days 0-28> <state 0-2>"};
        }
        signDays_ = days;
        signState_ = state;
        return Answer{{signFrame()}, fmt::format("@sign: {} days, state {}", days, state)};
    }
    return std::nullopt;
}

}  // namespace devserver
