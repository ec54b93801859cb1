// What the development world answers for the magic treasures (system 33):
//
//   (33, 1)  treasure kind (int8): the open state (33, 9), the activation
//            states (33, 6), the treasure list (33, 1) and the formation (33, 5)
//   (33, 2)  index (int16): activates the treasure, or awakens it when its
//            normal form is active; answered by the changed record (33, 4),
//            the activation states (33, 6) and the activation result (33, 7)
//            with the new config id
//   (33, 3)  index, auto flag (uint8): one star more within the stage, for
//            the stage's count of material 38001 from the bag; (33, 4)
//   (33, 5)  index, auto flag: at a stage's last star, star 0 of the next
//            stage, for the same material (flag 1: the material the bag
//            lacks is bought for nothing); (33, 4)
//   (33, 7)  index: takes the treasure out of the formation, or puts an
//            activated one into the first empty slot; (33, 5)
//   (33, 4)  index: the battle treasure: it changes places with slot 1;
//            (33, 5), then the battle treasure (33, 3)
//
// Requests the treasure cannot take (an unknown index, a treasure not
// activated, no next step, too little material, a full formation) are
// refused with a log line and no answer. The treasures follow the client's
// table (res/data/config/fabao/make_tables.py): six treasures, the second
// with 12 stages of 2 stars, the others 3 stages of 5. The world's first
// entry sends the open state, the states, the list and the formation.
// `@fabao material <n>` gives n of the training material.
//
// Test and development tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevItems;

class DevFabao {
public:
    static constexpr int kTreasures = 6;
    static constexpr int kMaterial = 38001;
    static constexpr int kSlots = 3;

    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Treasure {
        int id = 0;  // 0 not activated; the index, or 100 + index once awakened
        int star = 0;
        int stage = 1;
        int canActiveLow = 0;
    };

    DevFabao();

    // The answer to one of the requests above; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId, DevItems& items);
    std::optional<Answer> gm(std::string_view line, std::int32_t roleId, DevItems& items);
    // The frames of the first entry.
    std::vector<native::Frame> entryFrames() const;

    const std::array<Treasure, kTreasures>& treasures() const { return treasures_; }
    const std::array<int, kSlots>& formation() const { return formation_; }

private:
    native::Frame list() const;
    native::Frame record(int index) const;
    native::Frame states() const;
    native::Frame fazhen() const;

    std::array<Treasure, kTreasures> treasures_{};
    std::array<int, kSlots> formation_{};
};

}  // namespace devserver
