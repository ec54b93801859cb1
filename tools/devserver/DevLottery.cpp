/*
 * Runs three separate lotteries behind one entry point, handle, which picks the lottery by system
 * and message number. Each reads its request from the frame body, changes its own counters and
 * records, and builds the reply from the state after the draw. They share the generator behind
 * pick, so a draw in one shifts the results of the others. Refused requests come back with a log
 * line and no frames. The god-devil prizes also go into the role's warehouse, which DevTips holds.
 */
#include "tools/devserver/DevLottery.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevTips.h"

namespace devserver {

namespace {

// The board of the client's ShenMoJianBaoConf and its progress targets.
constexpr int kBoard[] = {104, 60000, 38105, 50000, 38104, 40001, 38001, 38103, 38051, 102};
// Ascending draw totals; the position here is also the position in progress_, sent as 1 to 5.
constexpr int kTargets[5] = {10, 50, 100, 200, 500};
// Indexed by the requested option less one: option 2 draws 10 times.
constexpr int kTimes[3] = {1, 10, 50};
// The pools of the five treasuries (item ids; counts grow with the depth).
constexpr std::array<std::array<int, 8>, 5> kPools{{
    {38001, 38051, 40001, 102, 38103, 38001, 38051, 50000},
    {38051, 40001, 102, 38103, 38104, 38001, 50000, 38105},
    {40001, 102, 38103, 38104, 38105, 50000, 60000, 38001},
    {102, 38104, 38105, 50000, 60000, 104, 40001, 38103},
    {38105, 50000, 60000, 104, 38104, 40001, 102, 38001},
}};
// The winter pools by stage (stage values 0, 500, 2000 of DragonBoatConf).
constexpr int kWinterPrizes[] = {38001, 38051, 40001, 102, 38103, 38104, 50000, 38105, 60000, 104, 38110};
constexpr int kFreeEvery = 300;
constexpr const char* kOthers[] = {"云中鹤", "小桃红", "剑十三", "白衣卿相", "落雁", "孤舟"};

native::Frame frame(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& p) {
    return native::Frame{0, sys, sub, p.data()};
}

}  // namespace

// A linear congruential step whose result is taken from bit 16 upwards, because the low bits of
// such a generator repeat after short periods. The result is 0 to n - 1, n must be above 0, and
// the same seed gives the same sequence.
int DevLottery::pick(int n) {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<int>((seed_ >> 16) % static_cast<std::uint32_t>(n));
}

std::optional<DevLottery::Answer> DevLottery::handle(const native::Frame& request, const Hero& hero, DevTips& tips) {
    // The range also covers numbers used only for replies, such as 77, 80 and 81; as requests they
    // end in godDevil's default branch.
    if (request.systemId == 175 && request.subId >= 74 && request.subId <= 84 && request.subId != 79) {
        return godDevil(request, hero, tips);
    }
    if (request.systemId == 151 && request.subId >= 131 && request.subId <= 133) return machine(request, hero);
    if (request.systemId == 151 && request.subId >= 248 && request.subId <= 251) return winter(request, hero);
    return std::nullopt;
}

// ---- the god-devil treasure ----

native::Frame DevLottery::progress() const {
    native::NetPacket p;
    p.writeInt(draws_);
    p.writeByte(5);
    for (int i = 0; i < 5; ++i) {
        p.writeChar(static_cast<std::int8_t>(i + 1));
        // 0 means the target is not reached, 1 that its reward can be claimed and 2 that it has
        // been claimed.
        p.writeChar(static_cast<std::int8_t>(progress_[i]));
    }
    return frame(175, 83, p);
}

native::Frame DevLottery::serverHistory() const {
    native::NetPacket p;
    const std::size_t n = std::min<std::size_t>(serverRecord_.size(), 20);
    p.writeChar(static_cast<std::int8_t>(n));
    // Sends the newest 20, oldest of them first: with 25 records the loop runs from 5 to 24.
    for (std::size_t i = serverRecord_.size() - n; i < serverRecord_.size(); ++i) {
        p.writeString(serverRecord_[i].first);
        p.writeInt(serverRecord_[i].second);
    }
    return frame(175, 76, p);
}

DevLottery::Answer DevLottery::godDevil(const native::Frame& request, const Hero& hero, DevTips& tips) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    // Runs before any request is handled, so a hero's first draw lands after these entries. Steps
    // of 3 through the ten board places give eight different items.
    if (serverRecord_.empty()) {
        // The other players' finds the ticker starts with.
        for (int k = 0; k < 8; ++k) serverRecord_.emplace_back(kOthers[k % 6], kBoard[(k * 3) % 10]);
    }
    // Must stay a reference: the draws below append to it, and the warehouse request (175, 78)
    // reads them back later.
    auto& warehouse = tips.warehouseOf(hero.roleId);
    switch (request.subId) {
        case 74: {
            const int option = in.readChar();
            // Checked before the option is used as an index into kTimes.
            if (option < 1 || option > 3) return {{}, fmt::format("god-devil: option {} refused", option)};
            const int times = kTimes[option - 1];
            native::NetPacket result;
            result.writeChar(static_cast<std::int8_t>(std::min(times, 100)));
            native::NetPacket added;
            added.writeChar(static_cast<std::int8_t>(times));
            std::vector<native::Frame> frames;
            std::vector<native::Frame> items;
            // Each draw goes into the result, the history update, both records, the warehouse and
            // an item frame of its own. Equal items are not merged: every draw is a new stack of 1
            // with its own series.
            for (int k = 0; k < times; ++k) {
                const int id = kBoard[pick(10)];
                result.writeInt(id);
                result.writeInt(1);
                result.writeInt(0);
                result.writeInt(1);
                added.writeInt(id);
                myRecord_.push_back(id);
                serverRecord_.emplace_back(hero.name, id);
                DevItems::Stack s;
                s.series = nextSeries_++;
                s.itemId = id;
                s.count = 1;
                s.flag = 1;
                warehouse.push_back(s);
                native::NetPacket one;
                DevItems::recordOf(s).write_pack(one);
                items.push_back(frame(175, 80, one));
            }
            // Keeps the newest 100, so 80 records and 50 draws drop the oldest 30. The history
            // reply writes this size in one byte, which the limit keeps within range.
            if (myRecord_.size() > 100) myRecord_.erase(myRecord_.begin(), myRecord_.end() - 100);
            draws_ += times;
            for (int i = 0; i < 5; ++i) {
                // Only a state of 0 moves on, so a claimed reward does not open again. One request
                // can open several: going from 5 to 55 draws reaches both 10 and 50.
                if (progress_[i] == 0 && draws_ >= kTargets[i]) progress_[i] = 1;
            }
            frames.push_back(frame(175, 81, result));
            frames.insert(frames.end(), items.begin(), items.end());
            frames.push_back(frame(175, 77, added));
            frames.push_back(progress());
            return {std::move(frames), fmt::format("god-devil: {} draws, {} in all", times, draws_)};
        }
        case 75: {
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(myRecord_.size()));
            for (int id : myRecord_) p.writeInt(id);
            return {{frame(175, 75, p)}, fmt::format("god-devil: own history of {}", myRecord_.size())};
        }
        case 76:
            return {{serverHistory()}, "god-devil: all-server history"};
        case 78: {
            native::NetPacket p;
            p.writeInt(static_cast<std::int32_t>(warehouse.size()));
            for (const auto& s : warehouse) DevItems::recordOf(s).write_pack(p);
            return {{frame(175, 78, p)}, fmt::format("god-devil: warehouse of {}", warehouse.size())};
        }
        case 83:
            return {{progress()}, "god-devil: progress"};
        case 84: {
            const int index = in.readChar();
            // The range test comes first and guards the array access. A second claim finds state 2
            // and is refused.
            if (index < 1 || index > 5 || progress_[index - 1] != 1) {
                return {{}, fmt::format("god-devil: progress reward {} not claimable", index)};
            }
            progress_[index - 1] = 2;
            return {{progress()}, fmt::format("god-devil: progress reward {} claimed", index)};
        }
        default:
            return {{}, fmt::format("god-devil: (175, {}) has no answer", request.subId)};
    }
}

// ---- the mechanism treasury ----

native::Frame DevLottery::storeData(int index) const {
    // Index 0 stands for the treasury the machine is in. The reply's first byte carries that
    // current treasury even when another one is asked about; the figures and the pool are those of
    // `at`, which must be 1 to 5.
    const int at = index == 0 ? treasury_ : index;
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(treasury_));
    // Treasuries 1 and 2 send 30 and 60 here and deeper ones 0; the next figure climbs from 50 to
    // 150 in steps of 25.
    p.writeInt(at <= 2 ? 30 * at : 0);
    p.writeInt(50 + 25 * (at - 1));
    const auto& pool = kPools[static_cast<std::size_t>(at - 1)];
    p.writeByte(static_cast<std::uint8_t>(pool.size()));
    for (std::size_t k = 0; k < pool.size(); ++k) {
        p.writeByte(static_cast<std::uint8_t>(k + 1));
        // Item ids go out in 16 bits, so a pool can hold no id above 65535; the largest now is
        // 60000.
        p.writeWord(static_cast<std::uint16_t>(pool[k]));
        p.writeWord(static_cast<std::uint16_t>(at + static_cast<int>(k % 3)));
    }
    return frame(151, 131, p);
}

native::Frame DevLottery::machineRecords() const {
    native::NetPacket p;
    const std::size_t n = std::min<std::size_t>(machineWins_.size(), 20);
    p.writeByte(static_cast<std::uint8_t>(n));
    for (std::size_t i = machineWins_.size() - n; i < machineWins_.size(); ++i) {
        p.writeWord(static_cast<std::uint16_t>(1 + i % 9));
        p.writeString(machineWins_[i].first);
        p.writeInt(machineWins_[i].second);
    }
    return frame(151, 132, p);
}

DevLottery::Answer DevLottery::machine(const native::Frame& request, const Hero& hero) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    if (machineWins_.empty()) {
        for (int k = 0; k < 6; ++k) machineWins_.emplace_back(kOthers[k], kPools[4][static_cast<std::size_t>(k)]);
    }
    switch (request.subId) {
        case 131: {
            const int index = in.readByte();
            if (index > 5) return {{}, fmt::format("mechanism: treasury {} refused", index)};
            return {{storeData(index)}, fmt::format("mechanism: treasury data for {}", index)};
        }
        case 132:
            return {{machineRecords()}, "mechanism: all-server records"};
        default: {
            // Counts from 1, as the positions in storeData do, so the client can find the drawn
            // item in the list it was sent.
            const int drawn = 1 + pick(8);
            // The item is looked up before treasury_ moves, since the draw belongs to the treasury
            // the hero was in; the reply then names the new one.
            const int item = kPools[static_cast<std::size_t>(treasury_ - 1)][static_cast<std::size_t>(drawn - 1)];
            machineWins_.emplace_back(hero.name, item);
            // Forward, back or staying.
            const int step = pick(3) - 1;
            // At either end a step outwards becomes staying: in treasury 1, a step of -1 leaves it
            // at 1.
            treasury_ = std::clamp(treasury_ + step, 1, 5);
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(drawn));
            p.writeByte(static_cast<std::uint8_t>(treasury_));
            return {{frame(151, 133, p)}, fmt::format("mechanism: reward {} drawn, now in treasury {}", drawn, treasury_)};
        }
    }
}

// ---- the winter contest ----

native::Frame DevLottery::standing(const Hero& hero) const {
    native::NetPacket p;
    // From 300 points the hero is 3rd, below that 11th, just outside the ten-row list. rankList
    // uses the same limit to put the hero's name in its third row, and the (151, 250) reply
    // repeats it, so the three must change together.
    p.writeUInt(score_ >= 300 ? 3 : 11);
    p.writeUInt(score_);
    // Once the free draw is available the current time is sent in place of one already past.
    p.writeUInt(static_cast<std::uint32_t>(std::max(nextFree_, hero.now)));
    return frame(151, 248, p);
}

native::Frame DevLottery::rankList(std::uint8_t sub, int n, const Hero& hero) const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(n));
    for (int i = 0; i < n; ++i) {
        p.writeInt(1 + i % 3);
        p.writeByte(static_cast<std::uint8_t>(i % 2));
        p.writeString(i == 2 && score_ >= 300 ? hero.name : kOthers[i % 6]);
        p.writeByte(static_cast<std::uint8_t>(i % 2));
        // Falls by 250 a row, 3000 down to 750 for ten rows; more than 13 rows would take it below
        // 0 and wrap in the unsigned field.
        p.writeUInt(static_cast<std::uint32_t>(3000 - 250 * i));
    }
    return frame(151, sub, p);
}

DevLottery::Answer DevLottery::winter(const native::Frame& request, const Hero& hero) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    switch (request.subId) {
        case 248:
            return {{standing(hero), rankList(251, 3, hero)}, fmt::format("winter: standing, score {}", score_)};
        case 249:
            return {{rankList(249, 10, hero)}, "winter: the full list"};
        case 250: {
            const int kind = in.readChar();
            if (kind < 1 || kind > 3) return {{}, fmt::format("winter: kind {} refused", kind)};
            // Tested before nextFree_ is renewed, so a refused request does not push the wait
            // further. A free draw at 1000 sets 1300: a request at 1299 is refused, one at 1300
            // passes.
            if (kind == 1 && nextFree_ > hero.now) return {{}, "winter: a free draw before its time is refused"};
            if (kind == 1) nextFree_ = hero.now + kFreeEvery;
            const int n = kind == 1 ? 1 : kind == 2 ? 10 : 50;
            native::NetPacket p;
            // At most 20 prizes are picked and listed, so 50 draws show 20.
            const int shown = std::min(n, 20);
            p.writeByte(static_cast<std::uint8_t>(shown));
            for (int k = 0; k < shown; ++k) {
                p.writeByte(1);
                p.writeInt(1);
                p.writeInt(kWinterPrizes[pick(11)]);
                p.writeByte(0);
            }
            // The score counts all n draws and not just those shown: kind 3 adds 500. It is raised
            // before the score and rank are written, so the reply holds the new standing.
            score_ += static_cast<unsigned>(n * 10);
            p.writeUInt(static_cast<std::uint32_t>(std::max(nextFree_, hero.now)));
            p.writeUInt(score_);
            p.writeUInt(score_ >= 300 ? 3 : 11);
            return {{frame(151, 250, p)}, fmt::format("winter: {} draws, score {}", n, score_)};
        }
        default:
            return {{}, fmt::format("winter: (151, {}) has no answer", request.subId)};
    }
}

}  // namespace devserver
