// The hero's warehouse in the development world: two stacks to start with,
// sent whole on the client's request (23, 1); a stack moved in from the bag
// (23, 2) comes back as an added stack, one moved to the bag (23, 3) or
// discarded (23, 4) as a removal; opening cells (23, 5) is accepted and
// logged (the cell counts travel with the hero's properties, which this
// world leaves as they are).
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

class DevStore {
public:
    struct Stack {
        std::int64_t series = 0;
        int itemId = 0;
        int count = 0;
    };
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    DevStore();

    // A system-23 request; nothing for another message. Throws
    // native::PacketReadError for a body too short for its fields.
    std::optional<Answer> onRequest(const native::Frame& request);

    const std::vector<Stack>& stacks() const { return stacks_; }
    // The item the bag hands over when a stack is moved in (the bag's own
    // records live elsewhere).
    static constexpr int kMovedInItem = 101;

private:
    std::vector<Stack> stacks_;
};

}  // namespace devserver
