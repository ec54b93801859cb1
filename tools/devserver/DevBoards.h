// What the development world answers for the two board games (system 174):
//
// The linglong illusion (activity 110), every message led by its board kind
// (int8: 1 the illusion board, 2 the pavilion hunt):
//   (174, 220) kind: the view: kind, free flag (int8: 1 a free draw, 2 not),
//              the server time the free draw returns (int32), points (int32),
//              hunts made (int32), the board's cell (int8), the rewards
//              (int8 count; row index int16, position uint8), the taken
//              positions (int8 count; uint8 each)
//   (174, 221) kind, draw kind: the board throws one die per draw (free 1,
//              one 2, ten 3) and walks; the hunt wins an untaken slot:
//              (174, 221) kind, die (int8), positions (int8 count; int8 each)
//   (174, 222) kind, refresh kind: a new set of eight hunt rewards, the
//              taken marks cleared: (174, 222) kind, rewards, then the view
//   (174, 223) kind: what the last draw won goes into the bag: (174, 223)
//              kind, awards (int8 count; bind uint8, count int32, id int32,
//              type uint8), then the view
// The dragon-cave treasure (activity 33):
//   (174, 216) the board: cell (uint8), free rolls (uint8), scroll figure
//              (int32), reset flag (uint8), resets left (uint8), the log
//              (int32 count; type uint8, id int32, count int32, bind uint8)
//   (174, 217) kind (uint8): the die (uint8) and the target cell (int32)
//   (174, 218) cell (uint8): chest kind, claim state, reward state (uint8
//              each; every seventh cell doubled); the last cell of a walk
//              also sends the board
//   (174, 219) on the last cell with resets left: (174, 219) 1 and the gold
//              (int32), then the board from cell 0; else 0
//
// Rewards follow the client's tables (res/data/config/yunying). Dice and
// slots are picked by a fixed sequence, the same every run; prices are not
// checked. Test and development tooling only; not thread-safe (DevWorld
// calls in under its lock).
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

// The client's tables of the two boards.
inline constexpr const char* kLinglongTableFile = "res/data/config/yunying/linglonghuanjingConf.json";
inline constexpr const char* kCaveTableFile = "res/data/config/yunying/LKBXGeneralConf.json";

class DevItems;

class DevBoards {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Award {
        int type = 0, id = 0, count = 0, bind = 1;
    };

    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId, double now, DevItems& items);

    int boardCell() const { return boardPos_; }
    int caveCell() const { return cavePos_; }

private:
    Answer linglong(const native::Frame& request, std::int32_t roleId, double now, DevItems& items);
    Answer cave(const native::Frame& request, std::int32_t roleId, DevItems& items);
    native::Frame view(int kind) const;
    native::Frame caveBoard() const;
    void deal();
    void give(const std::vector<Award>& awards, std::int32_t roleId, DevItems& items, Answer& a) const;
    int pick(int n);

    // The illusion board.
    int boardPos_ = 0;
    bool free_ = true;
    double freeAt_ = 0;
    int jifen_ = 0;
    int duobaoNum_ = 0;
    // The hunt: reward row index by slot, and the taken slots.
    std::vector<int> hunt_;
    std::set<int> taken_;
    std::vector<Award> pending_[3];
    // The dragon cave.
    int cavePos_ = 0;
    int caveFree_ = 3;
    int resets_ = 2;
    int walkEnd_ = 0;
    std::vector<Award> log_;
    std::uint32_t seed_ = 86;
};

}  // namespace devserver
