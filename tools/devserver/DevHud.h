// What the development world answers for the HUD's combat corner, so that a
// person can walk, cast, ride and switch modes (the skill list (5, 1) and
// the casts are DevCombat's):
//
//   (24, 3) PK mode (uint8)      the hero's new mode as its property pkMode
//                                (0, 7); a mode outside 0 to 4 is refused
//                                (logged, nothing sent)
//   (1, 20) mount state (uint8)  the hero's state word (0, 7) with the ride
//                                bit (1) or the flying bit (2), none for 0;
//                                other states are refused. A state word the
//                                fights send later carries no mount bits: a
//                                struck hero is off its mount.
//   "@learn <skill id> [level]"  a skill learnt (5, 3): skill id (uint16),
//                                level (uint8, 1 by default, 1 to 255)
//   "@unite <skill id> <secs>"   the unite skill offered (5, 27): skill id
//                                (uint16), end time (int32 server seconds)
//                                that many seconds from now (0 to 3600)
//   "@potion <secs>"             the restore pills' state (8, 38) with that
//                                cool time (1 to 3600 s): the HUD's potion
//                                button sweeps for as long
//
// GM lines travel as chat (9, 1) on the GM channel. Frames come back
// unnumbered (series 0); the world numbers them. Not thread-safe: DevWorld
// calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevHud {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    // The hero of the session: its role and the server clock (seconds since
    // the 2010 base) for the unite skill's end time.
    struct Hero {
        std::int32_t roleId = 0;
        std::int64_t serverSeconds = 0;
    };

    static constexpr std::uint8_t kMountSystem = 1;
    static constexpr std::uint8_t kMountSub = 20;
    static constexpr std::int64_t kMaxUniteSeconds = 3600;
    static constexpr std::int64_t kMaxPotionSeconds = 3600;

    // The answer to one of the messages above; nothing for any other
    // message (or a GM line of another feature). Throws
    // native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, const Hero& hero);

private:
    Answer pkMode(const native::Frame& request);
    Answer mountState(const native::Frame& request);
    std::optional<Answer> gm(std::string_view line, const Hero& hero);
};

}  // namespace devserver
