// The NPC operations of the development world: the client's (0, 5) (NPC
// handle, operation 1 take / 2 hand in / 3 talk target done, quest id) is
// answered with its result (0, 11) (flag 1, the handle, the operation, the
// quest id). A take of a quest the book has on offer adds the accepted
// quest (6, 2); a talk target done at the NPC adds its progress (6, 8); a
// hand-in of a quest whose targets are reached adds the book's answer ((6, 3)
// and the next quest) and names its awards for the world to give. A take of
// a quest not on offer, a quest id that does not fit the accepted message,
// or an unknown operation, is answered with flag 0 and nothing else.
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevQuests.h"

namespace devserver {

class DevTalk {
public:
    using Frames = std::vector<native::Frame>;

    struct Answer {
        Frames frames;
        std::string log;
        // The quest of the book handed in by this operation, if any, and its awards.
        std::optional<int> handedIn;
        std::vector<QuestAward> awards;
        // Whether the book changed (a take, a talk, a hand-in).
        bool changed = false;
    };

    // (0, 5) from the client; nothing for another message. `npcOf` gives
    // the NPC id of a handle in the hero's scene (0 for none); `level` is
    // the hero's. Throws native::PacketReadError for a body too short for
    // its fields.
    std::optional<Answer> onRequest(const native::Frame& request, DevQuests& quests, int level,
                                    const std::function<std::int32_t(std::int64_t)>& npcOf);

    // The quests taken at NPCs so far, in order.
    const std::vector<std::uint32_t>& taken() const { return taken_; }

private:
    std::vector<std::uint32_t> taken_;
};

}  // namespace devserver
