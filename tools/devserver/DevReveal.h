// The advancement-line requests of the feature reveals in the development
// world.
//
// The query for the stages at which a line used a direct-rise pill (179, 33)
// (the line's server type, int32) is answered with an empty stage list
// (count 0, int8): in this world no pill was ever used, so a new-look reveal
// at a line's direct-rise stage goes on to the pill prompt. The request to
// leave the story dungeon (179, 29), sent when the reveal of a newly opened
// feature closes, is accepted and logged; the hero is never in a story
// dungeon here, so nothing else follows. A feature opened with the GM line
// "@sysopen <id> 1" (DevFeatures) raises the reveal of features 6 to 12.
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevReveal {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    // (179, 33) or (179, 29) from the client; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> onRequest(const native::Frame& request);

    // How many leave requests (179, 29) arrived.
    int quitRequests() const { return quits_; }

private:
    int quits_ = 0;
};

}  // namespace devserver
