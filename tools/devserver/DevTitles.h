// What the development world answers for the collectible titles and the
// cultivation head title:
//
//   (43, 1) title list     (43, 1): worn title (uint16), special worn title
//                          (uint16), count (uint16), per title id (uint16),
//                          seconds left (int32) and state (uint8: 0 gained,
//                          1 activated)
//   (43, 2) wear id (uint16), special flag (int8): the title goes into the
//                          slot of the flag (id 0 empties it); answered with
//                          the list; a title not activated is refused
//   (43, 3) activate id (uint16): a gained title becomes activated; answered
//                          with the list; any other id is refused
//   (26, 105) head title   (26, 105): the hero's handle (int64) and its new
//                          level (int16), one above the last; refused at the
//                          top of the head-title table
//
// The world starts with a title activated, one gained to activate and a
// time-limited one (seven days); after the first entry into the world a
// further title is gained and announced with (43, 2): count (uint8), ids
// (uint16). Fight values and items are not checked. Frames come back
// unnumbered (series 0); the world numbers them. Not thread-safe: DevWorld
// calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace native {
class NetPacket;
}

namespace devserver {

class DevTitles {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Hero {
        std::int32_t roleId = 0;
        std::uint64_t handle = 0;
    };
    struct Title {
        std::int32_t leftTime = 0;
        int state = 0;
    };
    // The title gained after the first entry.
    static constexpr int kNewsTitle = 11;
    static constexpr std::int32_t kWeek = 7 * 86400;

    DevTitles();

    // The answer to one of the requests above; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, const Hero& hero);
    // After an entry into the world: the news of the title gained, the first
    // time only.
    std::vector<native::Frame> entryFrames();

    const std::map<int, Title>& titles() const { return titles_; }
    int headTitleOf(std::int32_t roleId) const;

private:
    native::Frame list() const;
    Answer wear(native::NetPacket& in);
    Answer activate(native::NetPacket& in);
    Answer upgrade(const Hero& hero);

    std::map<int, Title> titles_;
    int current_ = 0;
    int special_ = 0;
    bool announced_ = false;
    std::map<std::int32_t, int> headTitles_;  // role -> level
};

}  // namespace devserver
