// What the development world answers when the hero views another player
// (the robot player 云游子, kRobotId) and for the partner requests of the
// character window:
//
//   (7, 5)    role id (int32)   the robot's panel: id, name, sect "云游宗",
//                               partner "", camp 1 (int8), 22 attribute
//                               positions (int32 each: level 80, fight value
//                               88888, life 52000 ...), three advancement
//                               lines (mount 6, wings 7, divine weapon 9) and
//                               three worn pieces (137-byte item records)
//   (7, 52)   role id           star colour of slots 0 and 1, enchant of slot 0
//   (7, 55)   role id           soul fusion of slot types 1 and 2
//   (7, 20)   role id, line     the line's stage, model, fight value, its life,
//                               attack and defence, one piece at position 0
//   (the character window's partner requests (148, 7) and (148, 11) are
//   DevMarry's)
//
// A player of the rankings (DevFriends::rankedPlayer) gets the same panel
// with his own name, sect, camp, level and fight value; another player id
// gets an empty panel under its own id;
// an unknown line gets nothing (logged). Frames come back unnumbered
// (series 0); the world numbers them. Not thread-safe: DevWorld calls in
// under its lock.
//
// Test and development tooling only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevRole {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    // The answer to one of the requests above; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    static std::optional<Answer> handle(const native::Frame& request);
};

}  // namespace devserver
