// What the development world answers for three draws:
//
// The card flip (system 151):
//   (151, 75)  the deal: (151, 75) flag 0 with the eight cards (int8 flag,
//              int8 count; per card bind uint8, count int32, id int32, type
//              uint8, won uint8), then (151, 77) the opened cards
//   (151, 76)  card (int8, 1 to 8): a face-down card opens, free while free
//              flips are left: (151, 77) free count (uint8), the eight cards
//              (int8 count; bind, count, id, type), id 0 for a face-down one
//   (151, 77)  wash: once every card is open the next deal, (151, 75) flag 2
//              with two free flips again; refused (logged) before that
//   (151, 78)  the deal's awards with their won marks: (151, 75) flag 1
// The lantern hanging:
//   (151, 124) free hangings (uint16), the five shop rows (uint8 count; per
//              row exchanges left int16, row number int16, its awards)
//   (151, 125) kind (uint8): 1 one hanging (free while free hangings are
//              left), 2 ten; the lanterns go into the bag and (151, 125)
//              count (uint8), lantern numbers (uint8, 1 to 5), free left (int16)
//   (151, 126) row (uint8): takes the row's lanterns from the bag and gives
//              its award; (151, 126) row, exchanges left (int16). Refused
//              (logged) without lanterns or exchanges
// The chaos treasure (system 161):
//   (161, 23)  label (uint8): the board: label, seconds to the free draw
//              (int32), paid draws left (uint16), 14 prizes (uint8 count;
//              bind, count, id, type), tears (int32)
//   (161, 24)  label, kind (1 free, 2 one, 3 ten): the drawn positions
//              (uint8 count, uint16 each), tears (int32), seconds to the
//              next free draw (int32); every second draw also the all-server
//              history (161, 31): uint8 count; id int32, count int32, name,
//              award type int32. A free draw before its time is refused
//   (161, 25)  the shop: tears (int32), ten entries (uint16 count; id int16,
//              count int16, star int8, tears needed int16)
//   (161, 26)  entry (uint16, from 1): bought into the bag when the tears cover
//              it; no answer of its own
//
// Prices and gold are not checked. Prizes and shop rows follow the client's
// tables (res/data/config/yunying/make_draw_tables.py). Draws are picked by a
// fixed sequence, the same every run. Test and development tooling only;
// not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevItems;

class DevDraws {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Hero {
        std::int32_t roleId = 0;
        std::string name;
        double now = 0;
    };

    std::optional<Answer> handle(const native::Frame& request, const Hero& hero, DevItems& items);

    int freeFlips() const { return freeFlips_; }
    int freeHangings() const { return freeHangings_; }
    int tears() const { return tears_; }

private:
    Answer cards(const native::Frame& request);
    Answer lanterns(const native::Frame& request, const Hero& hero, DevItems& items);
    Answer chaos(const native::Frame& request, const Hero& hero, DevItems& items);
    native::Frame deal(int flag) const;
    native::Frame opened() const;
    native::Frame lanternData() const;
    native::Frame board(int label, double now) const;
    native::Frame shop() const;
    native::Frame history() const;
    int pick(int n);

    int dealNo_ = 0;
    std::array<bool, 8> open_{};
    int freeFlips_ = 2;
    int freeHangings_ = 3;
    std::array<int, 5> exchangesLeft_{3, 3, 2, 1, 1};
    int tears_ = 120;
    double nextFree_ = 0;
    int chaosDraws_ = 0;
    std::vector<std::pair<int, int>> lastDrawn_;  // award type and id of the last draw's prizes
    std::uint32_t seed_ = 83;
};

}  // namespace devserver
