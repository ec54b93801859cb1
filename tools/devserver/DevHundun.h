// What the development world answers for the chaos cards:
//
//   (26, 153)  the owned cards: count (int16), per card id and star (int16 each)
//   (26, 154)  card id (int16): activates a card not owned (star 0) or raises
//              an owned one a star (17 at most); answered with id and star
//   (26, 155)  the sockets: part count (uint8), per part its number (uint8)
//              and socket count (uint8), per socket card id (int16), socket (uint8)
//   (26, 156)  part (uint8), card id (int16), socket (uint8): the card goes
//              into the socket; answered with the same three fields
//
// Costs and stages are not checked. Parts outside 0..9, sockets outside
// 1..6 and cards the world does not own are refused (logged, nothing sent).
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevHundun {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    DevHundun();

    // The answer to one of the requests above; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request);

private:
    std::map<int, int> stars_;                   // card id -> star
    std::map<int, std::map<int, int>> sockets_;  // part -> socket -> card id
};

}  // namespace devserver
