// What the development world answers for the festival pages and the two
// exchange shops:
//
//   (150, 101)  day (uint8): today signs (state 1 -> 2) or a missed day is
//               made up (0 -> 2); answers the whole state (150, 101): day
//               uint8, the day states uint8 each, the box count and the box
//               states (a box is claimable once 3, 7 or 12 days are signed)
//   (150, 107)  box (uint8): a claimable box is claimed; a new (150, 101)
//   (151, 111)  the lucky data (151, 112); the first ask also pushes the
//               sign-in state, as the server does at the start of play
//   (151, 113)  today's draw: a number from 1 to 9 into the next slot,
//               answered (151, 114); the reward is claimable with three
//   (151, 115)  the reward claimed: a new (151, 112)
//   (151, 235)  the wish wall and the fireworks gifts; (151, 238) the three
//               kinds' settings; (151, 234) kind, wish, auto-buy: the
//               broadcast (151, 239), the new wall line (151, 243) and a
//               gift waiting (151, 237); (151, 236) the gifts claimed
//   (151, 229)  the sending state and the robbed ids; (151, 230) the
//               envelope wall; (151, 231) tier: one envelope of five shares
//               sent (the rain (151, 231), state and wall again); (151, 232)
//               id: one envelope with its takers; (151, 233) id: one share
//               robbed by the hero, then state and wall
//   (142, 5), (149, 5)  the goods of the festival and the merge exchange;
//               (142, 6), (149, 6) seq: one purchase, then the goods again
//
// GM lines: "@festsign <day 1..14>" moves the sign-in to that day (days
// before it left unsigned are missed); "@lucky" grants one more draw;
// "@envelopes <n>" gives n envelopes of every tier to send.
// Prices, gold and items are not checked.
// Test and development tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevFestival {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Envelope {
        std::int32_t id = 0;
        int count = 0;
        std::int32_t itemId = 0;
        std::vector<std::pair<std::int32_t, std::string>> takers;
        std::string sender;
    };
    struct Goods {
        int seq = 0;
        int itemId = 0;
        int itemCount = 0;
        int remain = 0;
        int oldPrice = 0;
        int newPrice = 0;
    };

    DevFestival();
    std::optional<Answer> handle(const native::Frame& request, std::uint32_t now, const std::string& heroName);
    std::optional<Answer> gm(const std::string& text);

    int signDay() const { return day_; }
    const std::vector<Envelope>& wall() const { return wall_; }

private:
    native::Frame signFrame() const;
    native::Frame luckyFrame() const;
    native::Frame fireListFrame() const;
    native::Frame fireConfigFrame() const;
    native::Frame envelopeStateFrame() const;
    native::Frame envelopeWallFrame() const;
    native::Frame envelopeFrame(const Envelope& e) const;
    native::Frame goodsFrame(std::uint8_t sys) const;
    void refreshBoxes();

    int day_ = 3;
    std::vector<int> days_;
    std::array<int, 3> boxes_{};
    bool signPushed_ = false;
    int draws_ = 1;
    std::array<int, 3> lucky_{};
    int luckyClaimed_ = 0;
    std::uint32_t seed_ = 81;
    struct WallLine {
        std::uint32_t time;
        std::string name;
        int type;
        std::string wish;
    };
    std::vector<WallLine> fireWall_;
    std::array<int, 3> gifts_{};
    std::array<int, 3> envelopesToSend_{1, 1, 1};
    std::vector<std::int32_t> robbed_;
    std::vector<Envelope> wall_;
    std::int32_t nextId_ = 1;
    std::vector<Goods> festivalGoods_, mergeGoods_;
};

}  // namespace devserver
