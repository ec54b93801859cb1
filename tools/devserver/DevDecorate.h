// What the development world answers for the hero's avatar decorations, their
// star-up and the renaming, per role for the run of the server:
//
//   (26, 129) head list        (26, 129): uint16 count, then int32 id and
//                              int32 flag (0 locked, 1 activated, 2 can be
//                              activated); a new role has head 0 activated,
//                              head 1 to activate and head 2 locked
//   (26, 130) activate head    a head of flag 2 becomes 1; answered by a new
//                              head list
//   (26, 128) wear head        an activated head becomes the hero's `iconId`
//                              (hero property list (0, 7))
//   (26, 136) bubble list      (26, 136) as the head list: bubble 0
//                              activated, bubble 1 to activate
//   (26, 138) activate bubble  (26, 138): int32 id, int32 flag 1
//   (26, 137) wear bubble      `bubbleId` (0, 7)
//   (26, 139), (26, 141), (26, 140): the same for head frames (`iconFrameId`)
//   (26, 146) star state       (26, 146): uint8 type, uint8 star, int32 progress
//   (26, 147) star-up          one progress towards the next star of the
//                              star table; the star rises when the progress
//                              reaches the row's need; (26, 147) as above;
//                              at the top nothing changes
//   (26, 148) resolve          (26, 148) empty once the list was read whole
//   (26, 131) rename           the cooldown starts (seven days)
//   (26, 132) rename cooldown  (26, 132): int32 seconds still to run
//
// A request cut short, an unknown id or a flag that does not allow the step
// is refused (logged, nothing changes). The material and the bag are not
// touched: the bag answers are the items world's. Frames come back unnumbered
// (series 0). Not thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "native/net/Framing.h"
#include "tools/devserver/DevHud.h"

namespace devserver {

class DevDecorate {
public:
    using Answer = DevHud::Answer;
    static constexpr std::int64_t kRenameCooldownSeconds = 7 * 24 * 3600;

    // The answer to one of the messages above; nothing for any other.
    // `now` is the server clock in seconds.
    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId, std::int64_t now);

private:
    struct Star {
        int star = 0;
        int progress = 0;
    };
    struct Role {
        std::map<int, int> heads{{0, 1}, {1, 2}, {2, 0}};
        std::map<int, int> bubbles{{0, 1}, {1, 2}};
        std::map<int, int> frames{{0, 1}, {1, 2}};
        std::array<Star, 3> stars{};
        std::int64_t renameFreeAt = 0;
    };
    // The three decoration kinds' requests, by kind.
    struct Kind {
        std::map<int, int> Role::*flags;
        std::uint8_t list, activate, wear;
        const char* property;
        bool answerActivationWithList;
    };

    Answer decoration(const Kind& kind, const native::Frame& request, Role& role);
    Answer starUp(const native::Frame& request, Role& role, bool raise);
    Answer resolve(const native::Frame& request);

    std::map<std::int32_t, Role> roles_;
};

}  // namespace devserver
