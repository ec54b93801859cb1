// What the development world answers for the HUD's target panel and world
// level, so that a person can target the robot player and open its actions,
// and tap the world-level icon:
//
//   (26, 116) relation query (int32 player id, int32 count, uint32 property
//             ids)                the raw reply: the robot player is online
//                                 in no team (48) and no sect (47): online
//                                 flag 1 (uint8), the count (uint32), per
//                                 property the value 0 and its id (uint32
//                                 each); any other player is offline: flag
//                                 0 and the count. More than kMaxProperties
//                                 properties are refused (logged, nothing
//                                 sent).
//   (179, 31) world level         (179, 32) open: kaiqi 1 (int8), world
//                                 level kWorldLevel, the hero's level, bonus
//                                 kWorldBonus and requirement 0 (int32 each)
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

inline constexpr std::int32_t kWorldLevel = 60;
inline constexpr std::int32_t kWorldBonus = 10;

class DevTarget {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    static constexpr std::uint32_t kMaxProperties = 16;

    // The answer to one of the messages above, for a hero of that level;
    // nothing for any other message. Throws native::PacketReadError for a
    // body too short for its fields.
    static std::optional<Answer> handle(const native::Frame& request, int heroLevel);

    // The world-level reply as the world sends it.
    static native::Frame worldLevel(int heroLevel);
};

}  // namespace devserver
