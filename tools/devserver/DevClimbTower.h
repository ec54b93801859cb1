// The climb tower of the development world (dungeon 4, system 48), so that a
// person can climb it, sweep it and read its ranking:
//
//   (48, 5)             the player data: floor reached (int16), floor swept
//                       today (int16, 0 before the sweep), a flag byte (0),
//                       the sweepable floor (int16: the floor reached until
//                       the sweep, then 0), sweeps left (int16: 1, then 0),
//                       the best climber's floor (int32) and name (string);
//                       the best climber is the hero once he passes
//                       kRivalFloor, else the rival kRivalName
//   (48, 6) floor       the hero enters the tower (dungeon 4, drawn on the
//                       village's map at the entry point): (48, 6) with the
//                       floor (int16) and kFloorSeconds (uint32); a floor
//                       that is not the next one or lies past the top floor
//                       is refused (logged, nothing sent)
//   kWinAfterMs later   the floor is won: (48, 9) with flag 1 (a first
//                       clear) and the floor (int32), which becomes the
//                       floor reached
//   (48, 7)             inside, after a won floor: the next floor, (48, 6)
//                       again, won kWinAfterMs later; past the top floor
//                       nothing
//   (48, 18)            inside: (48, 6) with the seconds left
//   (48, 12)            the ranking (raw): count (int32), then per climber
//                       name (string), id (int32), floors passed (int32);
//                       the hero stands among the rivals by his floor
//   (48, 15)            the sweep: with a floor reached and no sweep today,
//                       (48, 9) with flag 4 and the floor reached, then
//                       (48, 5); otherwise nothing (logged)
//   (26, 33)            inside: the hero enters the village again (dungeon
//                       0); outside the tower it is another feature's
//   (35, 1), (35, 2)    the experience wheel as far as the tower's pop-up
//                       leads to it: (35, 1) with the wheel level (uint16,
//                       1 at the start), 0 s gathered (int32), the floor
//                       reached (uint16) and 0 claims (uint8); (35, 2)
//                       raises the level and answers it (uint16)
//   "@climbfloor n"     sets the floor reached (0 to the top floor), clears
//                       today's sweep and answers (48, 5)
//   "@climbwin"         inside: the floor is won now
//   "@climblose"        inside: the floor is lost now, (48, 9) with flag 2
//   "@climbagain"       inside: the floor is won again, (48, 9) with flag 0
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevDungeon.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

class DevClimbTower {
public:
    static constexpr int kClimbFuben = 4;
    static constexpr int kTopFloor = 12;
    static constexpr std::uint32_t kFloorSeconds = 60;
    static constexpr std::int64_t kWinAfterMs = 3000;
    static constexpr int kRivalFloor = 6;
    static constexpr const char* kRivalName = "问天";

    using Answer = DevDungeon::Answer;

    // A GM line of the tower; nothing for another feature's line.
    std::optional<Answer> gm(std::string_view line, std::int64_t nowMs);
    // (48, x) from the client and (26, 33) while inside; nothing for another
    // message. `heroName` names the hero in the ranking. Throws
    // native::PacketReadError for a request too short for its fields.
    std::optional<Answer> onRequest(const native::Frame& request, std::int64_t nowMs, const std::string& heroName);
    // The floor's result once its time has come; none otherwise.
    std::vector<native::Frame> tick(std::int64_t nowMs);

    bool inside() const { return inside_; }
    int reached() const { return reached_; }
    int floor() const { return floor_; }

private:
    native::Frame data(const std::string& heroName) const;
    native::Frame entered(std::int64_t nowMs) const;
    native::Frame result(int flag, int floor) const;
    native::Frame ranking(const std::string& heroName) const;
    Answer enterFloor(int floor, std::int64_t nowMs, bool placeHero);
    std::vector<native::Frame> win(int flag);

    int reached_ = 0;
    int swept_ = 0;
    int wheelLevel_ = 1;
    bool inside_ = false;
    int floor_ = 0;
    bool fighting_ = false;
    std::int64_t startedAt_ = 0;
    std::int64_t winAt_ = 0;
};

}  // namespace devserver
