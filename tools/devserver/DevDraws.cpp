/*
 * Plays three draws against the state held in one object: cards opened, hangings and exchanges
 * left, tears, and the time of the next free draw. handle() picks the game by system and sub id;
 * the game's method checks the request, changes the state and builds its frames from the result,
 * so they show the values after the request. Lantern and chaos draws share the pick() sequence, so
 * draws in one game shift those of the other. Bag changes go through the DevItems passed in, whose
 * frames travel in the same answer.
 */
#include "tools/devserver/DevDraws.h"

#include <fmt/format.h>

#include <algorithm>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

namespace {

struct Prize {
    int type, id, count;
};

// The card-flip pools, one per deal in turn: items only, since a card of id 0
// is a face-down one.
constexpr Prize kDeals[2][8] = {
    {{0, 38001, 2}, {0, 38051, 5}, {0, 60000, 1}, {0, 38052, 3}, {0, 38110, 1}, {0, 38053, 3}, {0, 326, 1}, {0, 38054, 3}},
    {{0, 38055, 3}, {0, 38001, 5}, {0, 104, 1}, {0, 38120, 1}, {0, 38051, 10}, {0, 42127, 1}, {0, 38052, 5}, {0, 426, 1}}};
constexpr int kLanterns[5] = {38101, 38102, 38103, 38104, 38105};
// The shop rows of the lantern table (row 1): pairs of lantern and count, then the award.
struct ShopRow {
    // Item id and count alternate, so the length is even: {38101, 3, 38102, 3} asks for three of
    // each.
    std::vector<int> needs;
    Prize award;
};
// The row order is tied to exchangesLeft_, which holds one counter for each of the five rows. A
// row added here needs a counter there, because lanternData() indexes both with the same number.
const std::vector<ShopRow>& lanternShop() {
    static const std::vector<ShopRow> rows = {
        {{38101, 5}, {0, 38001, 3}},
        {{38101, 3, 38102, 3}, {0, 38051, 10}},
        {{38102, 2, 38103, 2, 38104, 1}, {0, 60000, 1}},
        {{38105, 1}, {0, 326, 1}},
        {{38104, 2, 38105, 2}, {0, 104, 1}},
    };
    return rows;
}
// The chaos board as the client's table variant 1 lists it, position 1 first.
constexpr Prize kBoard[14] = {{0, 38001, 5},  {0, 38051, 10}, {0, 60000, 1}, {11, 0, 20}, {0, 38052, 5},
                              {0, 38001, 10}, {0, 38053, 5},  {15, 0, 50},   {0, 38054, 5}, {0, 326, 1},
                              {0, 38055, 5},  {11, 0, 40},    {0, 426, 1},   {0, 104, 1}};
struct ShopEntry {
    int id, count, need;
};
// The item ids travel as int16.
constexpr ShopEntry kChaosShop[10] = {{322, 1, 60}, {102, 5, 20}, {325, 1, 80}, {221, 2, 20},  {426, 1, 120},
                                      {101, 5, 40}, {427, 1, 150}, {428, 1, 150}, {104, 1, 300}, {103, 1, 90}};
constexpr int kFreeEvery = 300;
constexpr const char* kOthers[] = {"云中鹤", "小桃红", "剑十三", "白衣卿相", "落雁"};

// The wire order is not the table order: {0, 38001, 2} goes out as 1, 2, 38001, 0, with the bind
// flag first and the type last.
void writePrize(native::NetPacket& p, const Prize& a) {
    p.writeByte(1);
    p.writeInt(a.count);
    p.writeInt(a.id);
    p.writeByte(static_cast<std::uint8_t>(a.type));
}

native::Frame frame(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& p) {
    return native::Frame{0, sys, sub, p.data()};
}

}  // namespace

// A linear congruential step in 32-bit unsigned arithmetic, where overflow wraps by definition.
// The result comes from the upper 16 bits because the low bits of such a sequence repeat quickly.
// From the starting seed 83 the upper half is 21323, so a first pick(5) gives 3 and a first
// pick(14) gives 1. n must be above 0.
int DevDraws::pick(int n) {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<int>((seed_ >> 16) % static_cast<std::uint32_t>(n));
}

// The ranges matter to the methods called: each handles its last sub id as the fall-through case,
// so a wider range here would send new ids into that branch.
std::optional<DevDraws::Answer> DevDraws::handle(const native::Frame& request, const Hero& hero, DevItems& items) {
    if (request.systemId == 151 && request.subId >= 75 && request.subId <= 78) return cards(request);
    if (request.systemId == 151 && request.subId >= 124 && request.subId <= 126) return lanterns(request, hero, items);
    if (request.systemId == 161 && request.subId >= 23 && request.subId <= 26) return chaos(request, hero, items);
    return std::nullopt;
}

// ---- the card flip ----

native::Frame DevDraws::deal(int flag) const {
    native::NetPacket p;
    p.writeChar(static_cast<std::int8_t>(flag));
    p.writeChar(static_cast<std::int8_t>(8));
    for (int i = 0; i < 8; ++i) {
        // The two pools take turns, and the open mark beside each prize is the card's state in the
        // current deal.
        writePrize(p, kDeals[dealNo_ % 2][i]);
        p.writeByte(open_[static_cast<std::size_t>(i)] ? 1 : 0);
    }
    return frame(151, 75, p);
}

native::Frame DevDraws::opened() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(freeFlips_));
    p.writeChar(static_cast<std::int8_t>(8));
    for (int i = 0; i < 8; ++i) {
        const bool on = open_[static_cast<std::size_t>(i)];
        // A face-down card goes out as an all-zero prize, so this frame does not reveal it. deal()
        // by contrast sends all eight faces.
        writePrize(p, on ? kDeals[dealNo_ % 2][i] : Prize{0, 0, 0});
    }
    return frame(151, 77, p);
}

DevDraws::Answer DevDraws::cards(const native::Frame& request) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    switch (request.subId) {
        case 75:
            return {{deal(0), opened()}, "card flip: the deal sent"};
        case 76: {
            const int i = in.readChar();
            // The range test must come first, since card numbers start at 1 and i - 1 is the array
            // index. A card already open is refused before it can use up a free flip.
            if (i < 1 || i > 8 || open_[static_cast<std::size_t>(i - 1)]) {
                return {{}, fmt::format("card flip: card {} refused", i)};
            }
            open_[static_cast<std::size_t>(i - 1)] = true;
            // Read before the decrement, so the log still marks the flip that took the last free
            // one. With none left the card opens all the same.
            const bool free = freeFlips_ > 0;
            if (free) --freeFlips_;
            return {{opened()}, fmt::format("card flip: card {} opened{}", i, free ? " (free)" : "")};
        }
        case 77: {
            for (bool on : open_) {
                if (!on) return {{}, "card flip: a wash before every card is open is refused"};
            }
            ++dealNo_;
            // The cards are turned down before deal() runs because it sends the open marks.
            // dealNo_ keeps growing and is reduced modulo 2 on reading, so the third deal shows
            // the first pool again.
            open_.fill(false);
            freeFlips_ = 2;
            return {{deal(2)}, fmt::format("card flip: washed into deal {}", dealNo_ + 1)};
        }
        default:
            return {{deal(1)}, "card flip: the awards sent"};
    }
}

// ---- the lantern hanging ----

native::Frame DevDraws::lanternData() const {
    native::NetPacket p;
    p.writeWord(static_cast<std::uint16_t>(freeHangings_));
    const auto& rows = lanternShop();
    p.writeByte(static_cast<std::uint8_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        p.writeShort(static_cast<std::int16_t>(exchangesLeft_[i]));
        p.writeShort(static_cast<std::int16_t>(i + 1));
        p.writeByte(1);
        writePrize(p, rows[i].award);
    }
    return frame(151, 124, p);
}

DevDraws::Answer DevDraws::lanterns(const native::Frame& request, const Hero& hero, DevItems& items) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    if (request.subId == 124) return {{lanternData()}, "lanterns: the data sent"};
    if (request.subId == 125) {
        const int kind = in.readByte();
        if (kind != 1 && kind != 2) return {{}, fmt::format("lanterns: hanging kind {} refused", kind)};
        const int n = kind == 1 ? 1 : 10;
        // Ten hangings at once neither need nor use a free one.
        const bool free = kind == 1 && freeHangings_ > 0;
        if (free) --freeHangings_;
        Answer a;
        native::NetPacket p;
        p.writeByte(static_cast<std::uint8_t>(n));
        // Tallies the draws per lantern, so each kind won reaches the bag in one give() with its
        // total, however often it came up.
        std::array<int, 5> won{};
        for (int i = 0; i < n; ++i) {
            const int k = pick(5);
            ++won[static_cast<std::size_t>(k)];
            // Lanterns are numbered from 1 on the wire but from 0 in kLanterns: a pick of 3 is
            // sent as 4 and gives item 38104.
            p.writeByte(static_cast<std::uint8_t>(k + 1));
        }
        p.writeShort(static_cast<std::int16_t>(freeHangings_));
        for (std::size_t k = 0; k < won.size(); ++k) {
            if (won[k]) a.frames.push_back(items.give(hero.roleId, kLanterns[k], won[k]));
        }
        // Pushed last, so the bag frames precede the result of the hanging.
        a.frames.push_back(frame(151, 125, p));
        a.log = fmt::format("lanterns: {} hung{}", n, free ? " (free)" : "");
        return a;
    }
    const int row = in.readByte();
    const auto& rows = lanternShop();
    // Both bounds are tested before exchangesLeft_ is indexed; the short-circuit order has to
    // stay.
    if (row < 1 || static_cast<std::size_t>(row) > rows.size() || exchangesLeft_[static_cast<std::size_t>(row - 1)] <= 0) {
        return {{}, fmt::format("lanterns: exchange of row {} refused", row)};
    }
    const auto& r = rows[static_cast<std::size_t>(row - 1)];
    Answer a;
    // Steps through the id and count pairs: row 3 is read at k = 0, 2 and 4, for two 38102, two
    // 38103 and one 38104.
    for (std::size_t k = 0; k + 1 < r.needs.size(); k += 2) {
        if (!items.pay(hero.roleId, r.needs[k], r.needs[k + 1], false, a.frames)) {
            return {std::move(a.frames), fmt::format("lanterns: row {} lacks lanterns", row)};
        }
    }
    // The exchange is counted only once every pair has been paid.
    --exchangesLeft_[static_cast<std::size_t>(row - 1)];
    if (r.award.type == 0) a.frames.push_back(items.give(hero.roleId, r.award.id, r.award.count));
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(row));
    p.writeShort(static_cast<std::int16_t>(exchangesLeft_[static_cast<std::size_t>(row - 1)]));
    a.frames.push_back(frame(151, 126, p));
    a.log = fmt::format("lanterns: row {} exchanged", row);
    return a;
}

// ---- the chaos treasure ----

native::Frame DevDraws::board(int label, double now) const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(label));
    // Seconds still to wait, never negative, with the fraction dropped: 299.6 is sent as 299.
    p.writeInt(static_cast<std::int32_t>(nextFree_ > now ? nextFree_ - now : 0));
    p.writeWord(50);
    // The count must equal the length of kBoard, as must the 14 given to pick() in chaos().
    p.writeByte(14);
    for (const auto& a : kBoard) writePrize(p, a);
    p.writeInt(tears_);
    return frame(161, 23, p);
}

native::Frame DevDraws::shop() const {
    native::NetPacket p;
    p.writeInt(tears_);
    p.writeWord(static_cast<std::uint16_t>(std::size(kChaosShop)));
    for (const auto& e : kChaosShop) {
        p.writeShort(static_cast<std::int16_t>(e.id));
        p.writeShort(static_cast<std::int16_t>(e.count));
        p.writeChar(static_cast<std::int8_t>(0));
        p.writeShort(static_cast<std::int16_t>(e.need));
    }
    return frame(161, 25, p);
}

native::Frame DevDraws::history() const {
    native::NetPacket p;
    const std::size_t n = std::min<std::size_t>(lastDrawn_.size(), 12);
    p.writeByte(static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        p.writeInt(lastDrawn_[i].second);
        p.writeInt(1);
        // The names rotate with the number of draws made: after the second draw the list starts at
        // index 2, and it wraps after the fifth name.
        p.writeString(kOthers[(static_cast<std::size_t>(chaosDraws_) + i) % std::size(kOthers)]);
        p.writeInt(lastDrawn_[i].first);
    }
    return frame(161, 31, p);
}

DevDraws::Answer DevDraws::chaos(const native::Frame& request, const Hero& hero, DevItems& items) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    switch (request.subId) {
        case 23: {
            const int label = in.readByte();
            return {{board(label, hero.now)}, fmt::format("chaos treasure: the board of label {} sent", label)};
        }
        case 24: {
            const int label = in.readByte();
            const int kind = in.readByte();
            if (kind < 1 || kind > 3) return {{}, fmt::format("chaos treasure: draw kind {} refused", kind)};
            // A draw exactly at nextFree_ is allowed. One taken at 1000 sets the next to 1300;
            // kinds 2 and 3 leave that time alone.
            if (kind == 1 && nextFree_ > hero.now) return {{}, "chaos treasure: the free draw is not due"};
            if (kind == 1) nextFree_ = hero.now + kFreeEvery;
            const int n = kind == 3 ? 10 : 1;
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(n));
            // Cleared for each draw, so history() shows the latest draw alone.
            lastDrawn_.clear();
            for (int i = 0; i < n; ++i) {
                const int pos = pick(14) + 1;
                p.writeWord(static_cast<std::uint16_t>(pos));
                const Prize& a = kBoard[pos - 1];
                if (a.type == 11) tears_ += a.count;
                lastDrawn_.emplace_back(a.type, a.id);
            }
            // Each prize drawn brings 2 tears on top of what type 11 adds: ten draws with a single
            // {11, 0, 20} among them bring 40.
            tears_ += 2 * n;
            p.writeInt(tears_);
            p.writeInt(static_cast<std::int32_t>(nextFree_ > hero.now ? nextFree_ - hero.now : 0));
            ++chaosDraws_;
            Answer a{{frame(161, 24, p)}, fmt::format("chaos treasure: {} drawn (label {}, kind {})", n, label, kind)};
            // Counts draw requests, not prizes, so a draw of ten moves the parity by one.
            if (chaosDraws_ % 2 == 0) a.frames.push_back(history());
            return a;
        }
        case 25:
            return {{shop()}, "chaos treasure: the shop sent"};
        default: {
            const int index = in.readWord();
            // The index is proved to lie in 1 to 10 before its price is read. With the starting
            // 120 tears entry 5 can be bought and leaves 0, while entry 7, at 150, is refused and
            // costs nothing.
            if (index < 1 || index > static_cast<int>(std::size(kChaosShop)) || tears_ < kChaosShop[index - 1].need) {
                return {{}, fmt::format("chaos treasure: exchange {} refused", index)};
            }
            tears_ -= kChaosShop[index - 1].need;
            return {{items.give(hero.roleId, kChaosShop[index - 1].id, kChaosShop[index - 1].count)},
                    fmt::format("chaos treasure: exchange {} made", index)};
        }
    }
}

}  // namespace devserver
