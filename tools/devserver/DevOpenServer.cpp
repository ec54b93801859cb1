/*
 * Answers the server-opening ranking requests from small constant tables and a few claim states
 * held in memory. handle() picks the reply by system and sub id, changes a state only for a claim
 * request, and builds the reply after that change, so a refused claim simply gets the unchanged
 * state back. The frame builders are const and depend only on their arguments, the constants and
 * the member states. Bodies carry no field names, so each count must match the rows written after
 * it, and a changed write order or width shifts everything that follows.
 */
#include "tools/devserver/DevOpenServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

// Series 0 leaves the frame without a number of its own; every builder below ends here.
native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

// The count goes out before the id, the reverse of the parameter order. Items use the default type
// 0; the money rows pass id 0 with type 7.
void award(native::NetPacket& p, int id, int count, int type = 0) {
    p.writeByte(1);
    p.writeInt(count);
    p.writeInt(id);
    p.writeByte(static_cast<std::uint8_t>(type));
}

// Two awards: items and bound yuanbao.
void awards(native::NetPacket& p, int items, int money) {
    // This count has to equal the number of award() calls that follow.
    p.writeByte(2);
    award(p, 38001, items);
    award(p, 0, money, 7);
}

// Lower bound exclusive, upper bound inclusive: {3, 10} covers ranks 4 to 10, and each tier starts
// where the one before ends. The upper bound is also used as a divisor, so it must not be 0.
constexpr std::array<std::pair<int, int>, 6> kRanks{{{0, 1}, {1, 2}, {2, 3}, {3, 10}, {10, 20}, {20, 50}}};

struct Top {
    const char* name;
    const char* guild;
    int body;
};
// Array order is ranking order: the index yields the role id and the falling values in both
// top-three frames.
constexpr std::array<Top, 3> kTop{{{"剑舞青霜", "青云宗", 1001}, {"月下听琴", "天音阁", 1002}, {"逍遥子", "", 1001}}};

// The index counts from 1, and only state 1 turns into 2. With {2, 1, 1, 0, 0}, index 2 gives {2,
// 2, 1, 0, 0}, while 1 (already claimed), 4 (not yet claimable), 0 and 6 (out of range) change
// nothing.
void claim(std::vector<int>& states, int index) {
    if (index >= 1 && index <= static_cast<int>(states.size()) && states[index - 1] == 1) states[index - 1] = 2;
}

}  // namespace

native::Frame DevOpenServer::display(int rankType) const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(rankType));
    p.writeByte(static_cast<std::uint8_t>(kTop.size()));
    for (std::size_t i = 0; i < kTop.size(); ++i) {
        const int n = static_cast<int>(i);
        p.writeInt(880001 + n);
        p.writeString(kTop[i].name);
        p.writeString(kTop[i].guild);
        // Type 16 yields 98000, 89000 and 80000; every other type 420000, 360000 and 300000.
        p.writeInt(rankType == 16 ? 98000 - 9000 * n : 420000 - 60000 * n);
        p.writeInt(kTop[i].body);
        p.writeInt(-1);
        p.writeInt(-1);
        p.writeInt(96 - 3 * n);
    }
    return unnumbered(26, 101, p);
}

// Not the layout of display(): the count is an int32 rather than a byte, and the name comes before
// the role id.
native::Frame DevOpenServer::towerDisplay() const {
    native::NetPacket p;
    p.writeInt(static_cast<std::int32_t>(kTop.size()));
    for (std::size_t i = 0; i < kTop.size(); ++i) {
        const int n = static_cast<int>(i);
        p.writeString(kTop[i].name);
        p.writeInt(880001 + n);
        p.writeInt(n % 2);
        p.writeInt(1);
        p.writeInt(kTop[i].body);
        p.writeInt(-1);
        p.writeInt(-1);
        p.writeInt(300000 - 40000 * n);
    }
    return unnumbered(48, 17, p);
}

// Writes two parallel lists, the states and then the stages with their awards. Both take their
// length from the same vector, so they cannot drift apart.
native::Frame DevOpenServer::stageStates(bool tower) const {
    const auto& states = tower ? towerStates_ : returnStates_;
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(states.size()));
    for (int s : states) p.writeByte(static_cast<std::uint8_t>(s));
    p.writeByte(static_cast<std::uint8_t>(states.size()));
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Tower stages run 3, 6, 9, 12 and return stages 3, 4, 5, 6, 7. The stage also sets the
        // award: stage 6 gives 6 items and 600 bound yuanbao.
        const int stage = tower ? 3 * static_cast<int>(i + 1) : 3 + static_cast<int>(i);
        p.writeByte(static_cast<std::uint8_t>(stage));
        awards(p, stage, 100 * stage);
    }
    return unnumbered(151, tower ? 8 : 6, p);
}

native::Frame DevOpenServer::rankTiers(int sub) const {
    native::NetPacket p;
    if (sub == 50) {
        // Three rank ranges times two positions; change it together with the loops below.
        p.writeByte(6);
        for (auto [lo, hi] : std::array<std::pair<int, int>, 3>{{{0, 1}, {1, 3}, {3, 10}}}) {
            for (int pos : {5, 1}) {
                p.writeShort(static_cast<std::int16_t>(hi));
                p.writeShort(static_cast<std::int16_t>(lo));
                p.writeByte(static_cast<std::uint8_t>(pos));
                // Integer division: the upper bounds 1, 3 and 10 give 500, 166 and 50.
                awards(p, pos == 5 ? 5 : 2, 500 / hi);
            }
        }
        return unnumbered(151, 50, p);
    }
    p.writeByte(static_cast<std::uint8_t>(kRanks.size()));
    for (auto [lo, hi] : kRanks) {
        p.writeShort(static_cast<std::int16_t>(hi));
        p.writeShort(static_cast<std::int16_t>(lo));
        // Item counts fall 60, 30, 20, 6, 3, 1. The floor of 1 keeps a tier with an upper bound
        // above 60 from offering zero items.
        awards(p, std::max(1, 60 / hi), 600 / hi);
    }
    return unnumbered(151, static_cast<std::uint8_t>(sub), p);
}

native::Frame DevOpenServer::target(int rankType) const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(targetState_));
    // The stage stays within 3 to 5 for the byte handle() reads; type 16 gives 3 + 1 = 4.
    p.writeByte(static_cast<std::uint8_t>(3 + rankType % 3));
    awards(p, 2, 200);
    p.writeByte(static_cast<std::uint8_t>(kRanks.size()));
    for (auto [lo, hi] : kRanks) {
        // The bounds are single bytes here but shorts in rankTiers(), so an upper bound above 255
        // would be cut off.
        p.writeByte(static_cast<std::uint8_t>(hi));
        p.writeByte(static_cast<std::uint8_t>(lo));
        awards(p, std::max(1, 80 / hi), 800 / hi);
    }
    return unnumbered(161, 10, p);
}

native::Frame DevOpenServer::equipRank() const {
    native::NetPacket p;
    for (int score : {12600, 5400, 2100, 3300}) p.writeInt(score);
    // Both bounds are inclusive here, unlike kRanks: {4, 10} is ranks 4 to 10.
    constexpr std::array<std::pair<int, int>, 5> kTiers{{{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 20}}};
    p.writeChar(static_cast<std::int8_t>(kTiers.size()));
    for (auto [left, right] : kTiers) {
        p.writeShort(static_cast<std::int16_t>(right));
        p.writeShort(static_cast<std::int16_t>(left));
        p.writeChar(static_cast<std::int8_t>(2));
        award(p, 38001, std::max(1, 20 / right));
        award(p, 0, 1000 / right, 7);
    }
    return unnumbered(151, 65, p);
}

// One row per login state, so the length of loginStates_ sets the number of rows. Row 7 gives 7
// items and 700 bound yuanbao.
native::Frame DevOpenServer::loginRows() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(loginStates_.size()));
    for (std::size_t i = 0; i < loginStates_.size(); ++i) {
        p.writeChar(static_cast<std::int8_t>(2));
        award(p, 38001, static_cast<int>(i) + 1);
        award(p, 0, 100 * static_cast<int>(i + 1), 7);
    }
    return unnumbered(151, 36, p);
}

native::Frame DevOpenServer::loginStates() const {
    native::NetPacket p;
    // The login days are fixed at 3, in step with the login states, where only the first three
    // rows are ever nonzero.
    p.writeChar(static_cast<std::int8_t>(3));
    p.writeChar(static_cast<std::int8_t>(loginStates_.size()));
    for (int s : loginStates_) p.writeByte(static_cast<std::uint8_t>(s));
    return unnumbered(151, 35, p);
}

std::optional<DevOpenServer::Answer> DevOpenServer::handle(const native::Frame& f) {
    auto in = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
    if (f.systemId == 26 && f.subId == 101) {
        const int type = in.readByte();
        return Answer{{display(type)}, fmt::format("server-opening top three of rank type {}", type)};
    }
    if (f.systemId == 48 && f.subId == 17) return Answer{{towerDisplay()}, "the tower's top three"};
    if (f.systemId == 161 && (f.subId == 10 || f.subId == 11)) {
        const int type = in.readByte();
        // One state serves all rank types, so a claim made under one type shows as claimed under
        // the others. Sub 10 only reads it.
        if (f.subId == 11 && targetState_ == 1) targetState_ = 2;
        return Answer{{target(type)}, fmt::format("advancement target of rank type {}: state {}", type, targetState_)};
    }
    if (f.systemId != 151) return std::nullopt;
    switch (f.subId) {
        case 5:
        case 7: {
            const int index = in.readByte();
            // The claim comes in on 5 or 7, but stageStates() answers as 6 or 8.
            claim(f.subId == 5 ? returnStates_ : towerStates_, index);
            return Answer{{stageStates(f.subId == 7)}, fmt::format("server-opening tier {} claimed", index)};
        }
        case 6: return Answer{{stageStates(false)}, "the advancement-return states"};
        case 8: return Answer{{stageStates(true)}, "the tower-floor states"};
        case 49:
        case 50:
        case 51:
        case 52: return Answer{{rankTiers(f.subId)}, fmt::format("server-opening tiers (151, {})", f.subId)};
        case 65: return Answer{{equipRank()}, "the equipment ranking's scores and tiers"};
        case 35: return Answer{{loginRows(), loginStates()}, "the login gift's rows and states"};
        case 36: {
            const int row = in.readByte();
            claim(loginStates_, row);
            return Answer{{loginRows(), loginStates()}, fmt::format("login gift row {} claimed", row)};
        }
        default: return std::nullopt;
    }
}

std::optional<DevOpenServer::Answer> DevOpenServer::gm(const std::string& text) {
    if (text != "@osreset") return std::nullopt;
    // The lengths must stay at 5, 4 and 7, because the builders derive their row counts and stages
    // from them.
    returnStates_ = {1, 1, 1, 1, 1};
    towerStates_ = {1, 1, 1, 1};
    targetState_ = 1;
    loginStates_ = {1, 1, 1, 0, 0, 0, 0};
    // Only the two stage frames go out here; the target and login states reach the client with the
    // next answer that carries them.
    return Answer{{stageStates(false), stageStates(true)}, "every server-opening tier is claimable again"};
}

}  // namespace devserver
