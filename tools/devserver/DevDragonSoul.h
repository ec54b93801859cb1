// What the development world answers for the dragon souls of the ten
// equipment slots:
//
//   (7, 45)  the hero's parts: attack-kind and defence-kind suit levels
//            (int32 each), part count (uint8), per part its position (uint8),
//            level (int32), attribute count (uint8) and per attribute its
//            type (uint8) and value (int32, the client's server units)
//   (7, 46)  position (uint8), rune item id (int32): activates the part or
//            raises it a level (7 at most); always succeeds and is answered
//            with a new (7, 45)
//   (7, 47)  player id (int32): that player's parts in the same form; the
//            viewed player's levels follow from the id
//
// The hero's parts are its own from the level at which the feature table
// opens the dragon-soul suit (feature kFeature, level 118): below it every
// part is answered as not activated (level 0, no attribute) and a step is
// refused, so that a new hero's equipment carries no dragon soul.
//
// Materials, body refining and runes are not checked. Positions outside 0..9
// are refused (logged, nothing sent). Frames come back unnumbered (series 0);
// the world numbers them. Not thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevDragonSoul {
public:
    static constexpr int kTopLevel = 7;
    // The dragon-soul suit in the feature table.
    static constexpr int kFeature = 226;

    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    DevDragonSoul();

    // The answer to one of the requests above from a hero at `heroLevel`;
    // nothing for another message. Throws native::PacketReadError for a
    // body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, int heroLevel);

    const std::array<int, 10>& heroLevels() const { return levels_; }
    // The level from which the hero's parts are its own.
    int openLevel() const { return openLevel_; }

private:
    static native::Frame list(int sub, const std::array<int, 10>& levels);

    std::array<int, 10> levels_{};  // by position
    int openLevel_ = 1;
};

}  // namespace devserver
