// What the development world answers for the daily container's operational
// pages (system 156; the kind byte names the event):
//
//   (156, 1) kind       a tier event: kind uint8, amount int32, tiers (uint8
//                       count; goal int32, state uint8, awards each): 1 the
//                       cumulative recharge, 2 the hundredfold rebate, 3 the
//                       spending gift, 4 the single recharge. A tier is
//                       claimable once the amount reaches its goal
//   (156, 2) kind, tier a claimable tier is claimed: its awards go into the
//                       bag; then (156, 1) again
//   (156, 3) kind       a draw board: kind uint8, amount, step, cost, draws
//                       left int32, sectors (uint8 count; awards each), the
//                       last hit uint8: 1 the spending wheel (a draw per 100
//                       ingots spent today), 2 the treasure bowl (10 ingots a
//                       draw, 5 a day)
//   (156, 4) kind       one draw: the world picks a sector, its award goes
//                       into the bag; then (156, 3) with the hit. Without a
//                       draw left only the board again
//   (156, 5)            the day's limited goods (uint8 count; index uint8,
//                       price, original price int32, limit, bought uint8,
//                       awards)
//   (156, 6) index      one of the goods bought while under its limit: into
//                       the bag; then (156, 5) again
//
// Gold is not checked. Awards are lists of (bind uint8, count int32, id
// int32, type uint8).
// Test and development tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevItems;

class DevDailyPages {
public:
    static constexpr std::uint8_t kSys = 156;
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    using Awards = std::vector<std::pair<int, int>>;  // item id, count

    // The answer to one of the requests above; nothing for any other message.
    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId, DevItems& items);
    // The draws made so far on a board (kind 1 the spending wheel, 2 the treasure bowl; 0 for another kind).
    int drawsMade(int kind) const {
        return kind >= 1 && kind <= 2 ? boards_[static_cast<std::size_t>(kind - 1)].used : 0;
    }
    static constexpr int kTreasureBowl = 2;

    struct Tier {
        std::int32_t goal = 0;
        bool claimed = false;
        Awards awards;
    };
    struct TierEvent {
        std::int32_t amount = 0;
        std::vector<Tier> tiers;
    };
    struct Board {
        std::int32_t amount = 0;
        std::int32_t step = 0;
        std::int32_t cost = 0;
        int drawsPerDay = 0;
        int used = 0;
        std::vector<Awards> sectors;
        int last = 0;
        int left() const;
    };
    struct Goods {
        std::int32_t price = 0;
        std::int32_t original = 0;
        int limit = 0;
        int bought = 0;
        Awards awards;
    };

private:
    native::Frame tierFrame(int kind) const;
    native::Frame boardFrame(int kind) const;
    native::Frame goodsFrame() const;
    std::vector<native::Frame> give(std::int32_t roleId, DevItems& items, const Awards& awards);

    std::array<TierEvent, 4> tiers_{{
        {680, {{100, false, {{101, 5}}}, {300, true, {{102, 2}, {101, 3}}}, {500, false, {{103, 2}, {102, 3}}},
               {1000, false, {{104, 1}, {103, 5}}}}},
        {1280, {{648, false, {{103, 10}, {102, 10}}}, {1280, false, {{104, 2}, {103, 10}}},
                {3280, false, {{104, 5}, {102, 30}}}}},
        {520, {{200, true, {{101, 10}}}, {500, false, {{102, 5}, {101, 5}}}, {1000, false, {{103, 3}, {102, 5}}},
               {2000, false, {{104, 1}, {103, 5}}}}},
        {328, {{98, false, {{101, 8}, {102, 1}}}, {328, false, {{102, 4}, {103, 1}}}, {648, false, {{104, 1}}}}},
    }};
    std::array<Board, 2> boards_{{
        {360, 100, 0, 0, 0,
         {{{101, 5}}, {{102, 1}}, {{103, 1}}, {{101, 10}}, {{104, 1}}, {{102, 3}}, {{103, 2}}, {{101, 20}}}, 0},
        {0, 0, 10, 5, 0, {{{102, 2}}, {{103, 2}}, {{101, 15}}, {{104, 1}}, {{102, 6}}, {{103, 4}}}, 0},
    }};
    std::vector<Goods> goods_{
        {20, 60, 3, 0, {{101, 10}}},
        {68, 200, 2, 0, {{102, 5}}},
        {128, 388, 1, 0, {{103, 5}}},
        {298, 888, 1, 1, {{104, 1}}},
    };
    std::uint32_t seed_ = 17;
};

}  // namespace devserver
