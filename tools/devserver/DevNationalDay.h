// What the development world answers for the national-day, smash and
// mid-autumn events (systems 151 and 152):
//
//   (151, 95)   the smash board: the opened slots (int32 count; slot, item,
//               count int32 each) and the hero's finds (int32 count; item,
//               count int32 each)
//   (151, 96)   slot (uint8): the world picks the slot's reward and answers
//               (151, 96) (uint8 count 1; slot uint8, item int32, count
//               int32); an opened or unknown slot is refused (logged)
//   (151, 101)  every unopened slot at once: one (151, 96) with them all
//   (151, 97)   the claim of a shown slot: its reward becomes one of the
//               hero's finds and of the server's, pushed as (151, 100)
//               (name string, item int32, count int32); then a new (151, 95)
//   (151, 98)   the server's finds (int32 count; name string, item int32,
//               count int32 each), oldest first
//   (151, 99)   a full board is reset: a new (151, 95)
//   (151, 106)  the spending red bag: configuration uint8, day int32, seven
//               bags (int32 count; day int32, money int32, state uint8)
//   (151, 107)  bag (uint8): a claimable bag is claimed; a new (151, 106)
//   (151, 127)  the group buy of the day (curday int32; int32 count; index,
//               cap, buyers int32, bought uint8, start and end int32)
//   (151, 128)  goods place (int32): bought once while on sale and not
//               full; answers (151, 128) (index, buyers, cap int32)
//   (151, 120), (151, 121), (151, 108)  the mid-autumn halves; (151, 122)
//               task, (151, 123) score, (151, 109) welfare, (151, 110) gift:
//               claimed or bought, then the half's state again
//   (152, 108)  -> (152, 109) the cumulative recharge; (152, 110) tier id
//   (152, 20), (152, 53)  the seven-day recharge (today's amount is the
//               world's top-ups of the day); (152, 21) tier place
//   (152, 55)   the single recharge; (152, 56) tier index
//
// The world's day of the red bag is `redBagDay` (gm `@redbag <day>` sets it);
// prices and gold are not checked.
// Test and development tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevNationalDay {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Find {
        std::string name;
        std::int32_t id = 0;
        std::int32_t count = 0;
    };

    // `now` in the client's server time; `heroName` the finder.
    std::optional<Answer> handle(const native::Frame& request, std::uint32_t now, const std::string& heroName);
    void setRedBagDay(int day) { redBagDay_ = day; }
    // The ingots recharged today, which the seven-day state (152, 20) sends
    // (the world passes its top-ups' total before each request).
    void setTodayRecharge(long long ingots) { todayRecharge_ = ingots; }
    // "@redbag <day 1..30>": the red bag's event day; answers a new (151, 106).
    std::optional<Answer> gm(const std::string& text);

    const std::map<int, Find>& board() const { return board_; }
    const std::vector<Find>& serverFinds() const { return all_; }

private:
    native::Frame boardFrame() const;
    native::Frame findsFrame() const;
    native::Frame redBagFrame() const;
    native::Frame grouponFrame(std::uint32_t now);
    native::Frame happyFrame() const;
    native::Frame happyAwardFrame() const;
    native::Frame moonFrame() const;
    native::Frame happyRechargeFrame() const;
    native::Frame sevenStatesFrame() const;
    native::Frame sevenTiersFrame() const;
    native::Frame rapidFrame() const;
    Find pick(int slot);

    std::map<int, Find> board_;
    std::map<int, Find> shown_;
    std::vector<Find> mine_;
    std::vector<Find> all_{{"逍遥子", 103, 2}, {"青云客", 101, 5}, {"紫霞仙", 104, 1}};
    std::uint32_t seed_ = 57;
    int redBagDay_ = 8;
    std::array<int, 7> bagState_{1, 1, 1, 1, 1, 2, 1};
    std::vector<std::int32_t> grouponBuyers_{12, 29, 10};
    std::vector<bool> grouponBought_{false, false, false};
    std::optional<std::uint32_t> grouponDay_;
    std::array<int, 9> taskFlag_{2, 1, 0, 0, 1, 0, 0, 0, 0};
    int scoreFlag_ = 1;
    int welfareFlag_ = 1;
    int giftBought_ = 0;
    std::array<int, 3> happyTier_{1, 0, 0};
    std::array<int, 4> sevenTier_{2, 1, 0, 0};
    long long todayRecharge_ = 60;
    std::array<int, 3> rapidTier_{1, 0, 2};
};

}  // namespace devserver
