/*
 * Answers the event requests of systems 151 and 152 from state held in memory. handle() first
 * changes flags, counts or slots, then a frame builder writes the state as it now stands, so a
 * claim that changes nothing still gets the current state back. The smash board is the flow with
 * several steps: a closed slot moves to shown_ when smashed, to board_ when claimed, and a full
 * board is cleared. Nothing here is keyed by hero, so all callers share one set of finds and
 * flags. nullopt leaves a request or GM line to other features; an Answer without frames carries
 * just a log line.
 */
#include "tools/devserver/DevNationalDay.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr std::uint8_t kEvents = 151;
constexpr std::uint8_t kRecharge = 152;
// Slots run from 1 to kSlots. The reset compares the board's size with this number, so a key
// outside the range must not get into shown_ or board_.
constexpr int kSlots = 8;
// The rewards a slot may hold, as the client's item table names them.
constexpr std::array<std::pair<int, int>, 6> kPrizes = {{{101, 5}, {102, 2}, {103, 2}, {104, 1}, {101, 10}, {102, 4}}};

native::Frame frame(std::uint8_t sys, std::uint8_t sub, native::NetPacket& p) { return native::Frame{0, sys, sub, p.data()}; }

// The count goes out before the id, the reverse of the board, finds and claim replies: {101, 5} is
// written as 1, 5, 101, 0.
void award(native::NetPacket& p, int id, int count) {
    p.writeByte(1);
    p.writeInt(count);
    p.writeInt(id);
    p.writeByte(0);
}

// Pairs are (id, count). The length is a single byte, so a list must stay below 256 entries.
void awards(native::NetPacket& p, std::initializer_list<std::pair<int, int>> list) {
    p.writeByte(static_cast<std::uint8_t>(list.size()));
    for (const auto& [id, count] : list) award(p, id, count);
}

}  // namespace

// Advances a linear congruential generator and maps it to a prize. The seed starts at a fixed
// value, so the same series of smashes gives the same prizes in every run.
DevNationalDay::Find DevNationalDay::pick(int slot) {
    seed_ = seed_ * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short cycles, so the lowest eight are dropped
    // before the remainder is taken. From seed 57 the first step gives 2770839166, shifted
    // 10823590, remainder 4: the prize {101, 10}.
    const auto& prize = kPrizes[(seed_ >> 8) % kPrizes.size()];
    // Odd slots get one more than the table says, so that first prize is 11 pieces in slot 1 and
    // 10 in slot 2. The name stays empty until the claim fills in the finder.
    return Find{"", prize.first, prize.second + (slot % 2)};
}

// Slots go out in ascending order, as the map keeps them. A slot that is smashed but not yet
// claimed is in shown_ and does not appear here. The second list outlives a reset, which clears
// board_ alone.
native::Frame DevNationalDay::boardFrame() const {
    native::NetPacket p;
    p.writeInt(static_cast<std::int32_t>(board_.size()));
    for (const auto& [slot, f] : board_) {
        p.writeInt(slot);
        p.writeInt(f.id);
        p.writeInt(f.count);
    }
    p.writeInt(static_cast<std::int32_t>(mine_.size()));
    for (const auto& f : mine_) {
        p.writeInt(f.id);
        p.writeInt(f.count);
    }
    return frame(kEvents, 95, p);
}

native::Frame DevNationalDay::findsFrame() const {
    native::NetPacket p;
    p.writeInt(static_cast<std::int32_t>(all_.size()));
    for (const auto& f : all_) {
        p.writeString(f.name);
        p.writeInt(f.id);
        p.writeInt(f.count);
    }
    return frame(kEvents, 98, p);
}

// Bags up to the current day show an amount, later ones 0: on day 3, bag 3 shows 355 and bag 4
// shows 0.
native::Frame DevNationalDay::redBagFrame() const {
    native::NetPacket p;
    p.writeByte(1);
    p.writeInt(redBagDay_);
    p.writeInt(7);
    for (int i = 1; i <= 7; ++i) {
        p.writeInt(i);
        p.writeInt(i <= redBagDay_ ? 100 * i + 55 : 0);
        // Before day 8 the state is sent as 0 whatever bagState_ holds. The claim (151, 107) tests
        // the same day limit, and the two must agree or the client would be offered a bag that the
        // claim leaves untouched.
        p.writeByte(static_cast<std::uint8_t>(redBagDay_ < 8 ? 0 : bagState_[static_cast<std::size_t>(i - 1)]));
    }
    return frame(kEvents, 106, p);
}

native::Frame DevNationalDay::grouponFrame(std::uint32_t now) {
    // The first look fixes the base time for good. Taking `now` on each call would push the sale
    // windows ahead of the clock, and the second one would never open.
    if (!grouponDay_) grouponDay_ = now;
    const auto base = static_cast<std::int32_t>(*grouponDay_);
    native::NetPacket p;
    p.writeInt(1);
    p.writeInt(3);
    // On sale for an hour; starting 30 s after the first look; over an hour ago.
    const std::array<std::pair<std::int32_t, std::int32_t>, 3> windows = {
        {{base - 600, base + 3600}, {base + 30, base + 7200}, {base - 7200, base - 3600}}};
    // The buy (151, 128) has its own copy of these caps; change both together.
    const std::array<std::int32_t, 3> caps = {50, 30, 10};
    for (std::size_t i = 0; i < 3; ++i) {
        p.writeInt(static_cast<std::int32_t>(i) + 1);
        p.writeInt(caps[i]);
        p.writeInt(grouponBuyers_[i]);
        p.writeByte(grouponBought_[i] ? 1 : 0);
        p.writeInt(windows[i].first);
        p.writeInt(windows[i].second);
    }
    return frame(kEvents, 127, p);
}

native::Frame DevNationalDay::happyFrame() const {
    native::NetPacket p;
    p.writeWord(60);
    p.writeByte(9);
    for (std::size_t i = 0; i < 9; ++i) {
        p.writeByte(static_cast<std::uint8_t>(taskFlag_[i]));
        // The second value is made up from the flag: a task in state 0 shows 0, 1 or 2 by its
        // index, any other shows 5. The third task (i = 2, state 0) shows 2, the first (state 2)
        // shows 5.
        p.writeShort(static_cast<std::int16_t>(taskFlag_[i] == 0 ? i % 3 : 5));
    }
    p.writeByte(1);
    p.writeByte(static_cast<std::uint8_t>(scoreFlag_));
    return frame(kEvents, 120, p);
}

native::Frame DevNationalDay::happyAwardFrame() const {
    native::NetPacket p;
    p.writeByte(9);
    // The first award changes with the task and the second is fixed: task 1 gets 101 x2 and 102
    // x1, task 5 gets 101 x6 and 102 x1.
    for (int i = 0; i < 9; ++i) awards(p, {{101 + i % 4, 2 + i}, {102, 1}});
    p.writeByte(1);
    p.writeInt(1);
    return frame(kEvents, 121, p);
}

native::Frame DevNationalDay::moonFrame() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(welfareFlag_));
    awards(p, {{103, 2}, {101, 10}});
    p.writeByte(static_cast<std::uint8_t>(giftBought_));
    awards(p, {{104, 1}, {102, 5}, {103, 3}});
    return frame(kEvents, 108, p);
}

native::Frame DevNationalDay::happyRechargeFrame() const {
    native::NetPacket p;
    p.writeInt(680);
    p.writeInt(3);
    for (std::size_t i = 0; i < 3; ++i) {
        p.writeShort(static_cast<std::int16_t>(i + 1));
        p.writeByte(static_cast<std::uint8_t>(happyTier_[i]));
    }
    // The amount sent above, 680, lies past the first goal alone, which fits the initial tier
    // states 1, 0, 0.
    const std::array<int, 3> goals = {300, 1000, 3000};
    for (std::size_t i = 0; i < 3; ++i) {
        p.writeInt(goals[i]);
        awards(p, {{101 + static_cast<int>(i), 5}, {104, 1}});
    }
    return frame(kRecharge, 109, p);
}

native::Frame DevNationalDay::sevenStatesFrame() const {
    native::NetPacket p;
    // The total is kept as a long long but the field is an int32, so larger sums are sent as
    // 2147483647 instead of wrapping to a negative number.
    p.writeInt(static_cast<std::int32_t>(std::min<long long>(todayRecharge_, 0x7fffffff)));
    p.writeByte(2);
    p.writeByte(4);
    for (int s : sevenTier_) p.writeByte(static_cast<std::uint8_t>(s));
    return frame(kRecharge, 20, p);
}

native::Frame DevNationalDay::sevenTiersFrame() const {
    native::NetPacket p;
    p.writeByte(4);
    for (int d = 1; d <= 4; ++d) {
        p.writeByte(static_cast<std::uint8_t>(d));
        p.writeInt(60);
        awards(p, {{100 + d, d * 2}});
    }
    return frame(kRecharge, 53, p);
}

// All states go out first, then all award lists, both in tier order, so position k of one belongs
// to position k of the other.
native::Frame DevNationalDay::rapidFrame() const {
    native::NetPacket p;
    p.writeByte(3);
    for (int s : rapidTier_) p.writeByte(static_cast<std::uint8_t>(s));
    p.writeByte(3);
    for (int i = 0; i < 3; ++i) awards(p, {{101 + i, 3}, {104, 1}});
    return frame(kRecharge, 55, p);
}

std::optional<DevNationalDay::Answer> DevNationalDay::gm(const std::string& text) {
    const std::string cmd = "@redbag";
    // Tests that the text starts with the command; any other line is left to the other features.
    if (text.rfind(cmd, 0) != 0) return std::nullopt;
    int day = 0;
    try {
        // stoi skips the blank before the number and throws when there is no number or it does not
        // fit an int. Both cases end as day 0, which the range check answers with the usage line.
        day = std::stoi(text.substr(cmd.size()));
    } catch (const std::exception&) {
        day = 0;
    }
    if (day < 1 || day > 30) return Answer{{}, "usage: @redbag <day 1..30>"};
    redBagDay_ = day;
    return Answer{{redBagFrame()}, fmt::format("the red bag's day is {}", day)};
}

std::optional<DevNationalDay::Answer> DevNationalDay::handle(const native::Frame& request, std::uint32_t now,
                                                             const std::string& heroName) {
    const int sub = request.subId;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    // Reads an optional one-byte argument. An empty body gives nullopt, so the cases below can
    // refuse it or leave their state alone rather than read past the end.
    auto byte = [&]() -> std::optional<int> {
        if (in.remaining() < 1) return std::nullopt;
        return in.readByte();
    };
    // The system must be told apart before the sub id: 108 and 110 exist in both systems with
    // different meanings.
    if (request.systemId == kRecharge) {
        switch (sub) {
            case 108: return Answer{{happyRechargeFrame()}, "the cumulative recharge sent"};
            case 110: {
                if (in.remaining() < 2) return Answer{{}, "a cumulative claim without a tier refused"};
                const int id = in.readShort();
                // Claims share one rule: state 1 becomes 2, and other states or positions out of
                // range change nothing. Positions are 1-based on the wire, hence the - 1 for the
                // array.
                if (id >= 1 && id <= 3 && happyTier_[static_cast<std::size_t>(id - 1)] == 1) {
                    happyTier_[static_cast<std::size_t>(id - 1)] = 2;
                }
                return Answer{{happyRechargeFrame()}, fmt::format("cumulative tier {} claimed", id)};
            }
            case 20: return Answer{{sevenStatesFrame()}, "the seven-day states sent"};
            case 53: return Answer{{sevenTiersFrame()}, "the seven-day tiers sent"};
            case 21: {
                const auto place = byte();
                if (place && *place >= 1 && *place <= 4 && sevenTier_[static_cast<std::size_t>(*place - 1)] == 1) {
                    sevenTier_[static_cast<std::size_t>(*place - 1)] = 2;
                }
                return Answer{{sevenStatesFrame()}, fmt::format("seven-day tier {} claimed", place.value_or(0))};
            }
            case 55: return Answer{{rapidFrame()}, "the single recharge sent"};
            case 56: {
                const auto index = byte();
                if (index && *index >= 1 && *index <= 3 && rapidTier_[static_cast<std::size_t>(*index - 1)] == 1) {
                    rapidTier_[static_cast<std::size_t>(*index - 1)] = 2;
                }
                return Answer{{rapidFrame()}, fmt::format("single tier {} claimed", index.value_or(0))};
            }
            default: return std::nullopt;
        }
    }
    if (request.systemId != kEvents) return std::nullopt;
    switch (sub) {
        case 95: return Answer{{boardFrame()}, "the smash board sent"};
        case 98: return Answer{{findsFrame()}, "the server's finds sent"};
        case 96:
        case 101: {
            std::vector<int> slots;
            if (sub == 96) {
                const auto slot = byte();
                // A slot may be smashed once per board, so it must be in neither map. This also
                // keeps a shown prize from being drawn again before its claim.
                if (!slot || *slot < 1 || *slot > kSlots || board_.contains(*slot) || shown_.contains(*slot)) {
                    return Answer{{}, "a smash of an opened or unknown slot refused"};
                }
                slots.push_back(*slot);
            } else {
                // Gathers the slots still closed. With none left the reply is a valid list of
                // length 0.
                for (int s = 1; s <= kSlots; ++s) {
                    if (!board_.contains(s) && !shown_.contains(s)) slots.push_back(s);
                }
            }
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(slots.size()));
            for (int s : slots) {
                const Find f = pick(s);
                shown_[s] = f;
                p.writeByte(static_cast<std::uint8_t>(s));
                p.writeInt(f.id);
                p.writeInt(f.count);
            }
            return Answer{{frame(kEvents, 96, p)}, fmt::format("{} slot(s) smashed", slots.size())};
        }
        case 97: {
            const auto slot = byte();
            // shown_ holds keys from 1 to 8 only, so finding the slot there is also the range
            // check.
            if (!slot || !shown_.contains(*slot)) return Answer{{}, "a claim of no shown slot refused"};
            // Copied before the erase, which would destroy the entry.
            Find f = shown_[*slot];
            shown_.erase(*slot);
            f.name = heroName;
            board_[*slot] = f;
            mine_.push_back(f);
            all_.push_back(f);
            // The list grows by one find per claim, so dropping the single oldest entry is enough
            // to hold it at 50.
            if (all_.size() > 50) all_.erase(all_.begin());
            native::NetPacket p;
            p.writeString(f.name);
            p.writeInt(f.id);
            p.writeInt(f.count);
            return Answer{{frame(kEvents, 100, p), boardFrame()}, fmt::format("slot {} claimed", *slot)};
        }
        case 99:
            // A full board means all eight slots were claimed, so shown_ is empty by then and
            // needs no clearing.
            if (static_cast<int>(board_.size()) < kSlots) return Answer{{}, "a reset of a board not full refused"};
            board_.clear();
            return Answer{{boardFrame()}, "the smash board reset"};
        case 106: return Answer{{redBagFrame()}, "the red bags sent"};
        case 107: {
            const auto bag = byte();
            if (bag && *bag >= 1 && *bag <= 7 && redBagDay_ >= 8 && bagState_[static_cast<std::size_t>(*bag - 1)] == 1) {
                bagState_[static_cast<std::size_t>(*bag - 1)] = 2;
            }
            return Answer{{redBagFrame()}, fmt::format("red bag {} claimed", bag.value_or(0))};
        }
        case 127: return Answer{{grouponFrame(now)}, "the group buy sent"};
        case 128: {
            if (in.remaining() < 4) return Answer{{}, "a buy without goods refused"};
            const int place = in.readInt();
            if (place < 1 || place > 3) return Answer{{}, "a buy of unknown goods refused"};
            const auto i = static_cast<std::size_t>(place - 1);
            const std::array<std::int32_t, 3> caps = {50, 30, 10};
            // A second buy or a full group changes nothing and gets the same two frames with the
            // current count. From the initial counts, goods 2 (29 of 30) take one more buyer and
            // goods 3 (10 of 10) none.
            if (!grouponBought_[i] && grouponBuyers_[i] < caps[i]) {
                grouponBought_[i] = true;
                ++grouponBuyers_[i];
            }
            native::NetPacket p;
            p.writeInt(place);
            p.writeInt(grouponBuyers_[i]);
            p.writeInt(caps[i]);
            // The list first: the buy reply redraws the counts from it.
            return Answer{{grouponFrame(now), frame(kEvents, 128, p)}, fmt::format("goods {} bought", place)};
        }
        case 120: return Answer{{happyFrame()}, "the happy mid-autumn sent"};
        case 121: return Answer{{happyAwardFrame()}, "the happy mid-autumn awards sent"};
        case 108: return Answer{{moonFrame()}, "the full-moon half sent"};
        case 122: {
            const auto task = byte();
            if (task && *task >= 1 && *task <= 9 && taskFlag_[static_cast<std::size_t>(*task - 1)] == 1) {
                taskFlag_[static_cast<std::size_t>(*task - 1)] = 2;
            }
            return Answer{{happyFrame()}, fmt::format("task {} claimed", task.value_or(0))};
        }
        case 123:
            if (scoreFlag_ == 1) scoreFlag_ = 2;
            return Answer{{happyFrame()}, "the score award claimed"};
        case 109:
            if (welfareFlag_ == 1) welfareFlag_ = 2;
            return Answer{{moonFrame()}, "the marriage welfare claimed"};
        case 110:
            giftBought_ = 1;
            return Answer{{moonFrame()}, "the gift pack bought"};
        default: return std::nullopt;
    }
}

}  // namespace devserver
