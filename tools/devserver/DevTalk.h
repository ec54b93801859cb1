// The NPC operations of the development world: the client's (0, 5) (NPC
// handle, operation 1 take / 2 hand in / 3 talk target done, quest id) is
// answered with its result (0, 11) (flag 1, the handle, the operation, the
// quest id); a take also reports the quest accepted with (6, 2) (quest id,
// uint16), through the quest book when the quest is on offer there; a
// hand-in of a quest of the book whose target is reached adds the book's
// answer ((6, 3) and the next quest). A quest id that does not fit the
// accepted message, or an unknown operation, is answered with flag 0 and
// nothing else.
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

class DevQuests;

class DevTalk {
public:
    using Frames = std::vector<native::Frame>;

    struct Answer {
        Frames frames;
        std::string log;
        // The quest of the book handed in by this operation, if any.
        std::optional<int> handedIn;
    };

    // (0, 5) from the client; nothing for another message. Throws
    // native::PacketReadError for a body too short for its fields.
    std::optional<Answer> onRequest(const native::Frame& request, DevQuests& quests);

    // The quests taken at NPCs so far, in order.
    const std::vector<std::uint32_t>& taken() const { return taken_; }

private:
    std::vector<std::uint32_t> taken_;
};

}  // namespace devserver
