// What the development world answers for the fashions, so that a person can
// activate, wear and star up fashions in the fashion window:
//
//   at an entry          (163, 4): the owned fashions awaiting activation
//                        that were not announced yet (fashion 4 at the
//                        first entry); nothing once each was told, and never
//                        one already activated or worn
//   (163, 1) list        (163, 1): the worn id, then every owned fashion
//                        (id, seconds left, expiry byte, activation byte,
//                        star): 1 worn, 5 activated at star 1, 4 gained and
//                        awaiting activation, 6 time-limited with a day left
//   (163, 2) wear        fashion id (uint16): (163, 2) result 1 and the id
//                        for an owned, activated, unexpired fashion; result 0
//                        otherwise
//   (163, 3) activate    fashion id (uint16): an owned fashion awaiting
//                        activation becomes activated; a new (163, 1) (there
//                        is no (163, 3) answer); refused otherwise (logged)
//   (163, 5) star up     fashion id (uint16): one star more for an activated
//                        fashion below the top of its star table; (163, 5)
//                        id (int16) and the new star; refused otherwise
//
// Materials are not checked: the world's bag does not hold them. The star
// tables are the client's fashion table (res/data/config/fashion). Frames
// come back unnumbered (series 0); the world numbers them. Not thread-safe:
// DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevFashion {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    DevFashion();

    // The can-activate news sent at the hero's first entry of a connection:
    // each fashion is announced once.
    std::vector<native::Frame> entryFrames();
    // The answer to one of the requests above; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request);

private:
    struct Owned {
        int id = 0;
        std::int32_t secondsLeft = 0;
        bool expired = false;
        bool activated = false;
        int star = 0;
        bool announced = false;  // its can-activate news went out
    };
    native::Frame list() const;
    Owned* find(int id);
    Answer wear(int id);
    Answer activate(int id);
    Answer upStar(int id);

    int worn_ = 0;
    std::vector<Owned> owned_;
};

}  // namespace devserver
