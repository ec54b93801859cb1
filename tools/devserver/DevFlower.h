// What the development world answers for the flower-giving (96), charm (97)
// and recharge (100) rankings (system 151):
//
//   (151, 245)  activity (int8): the page data: activity int8, the first
//               place's body, weapon, wing and title (int32 each), the
//               hero's amount, rank and likes left (int32 each), then the
//               reward rows (int8 count; last rank int16, first rank int16,
//               awards int8 count; bind uint8, count int32, id int32, type
//               uint8 each): ranks 1, 2, 3, 4-10 and 11-20
//   (151, 246)  activity (int8), count (int8): the rank list: activity int8,
//               rows (int8 count; role int32, amount int32, level int32,
//               sex uint8, name, sect, server int16 each), the hero's rank
//               and amount (int32 each)
//   (151, 247)  activity (int8): a like for the first place: one like less
//               while any is left; answers activity int8, likes left int8
//
// The hero is 5th of the flower-giving list, 2nd of the charm list and not
// ranked in the recharge list; each list starts with three likes. Another
// activity id is answered with nothing (logged).
// Test and development tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevFlower {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    static constexpr int kLikes = 3;

    std::optional<Answer> handle(const native::Frame& request);
    int likesLeft(int activity) const;

private:
    native::Frame pageFrame(int activity) const;
    native::Frame rankFrame(int activity) const;

    std::map<int, int> likes_{{96, kLikes}, {97, kLikes}, {100, kLikes}};
};

}  // namespace devserver
