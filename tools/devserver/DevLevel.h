// The hero's level and experience in the development world: experience
// gained (quest awards, kills) fills the level's need of the hero's level
// table (DevHeroProps.h) and passes levels; a GM line sets a level.
//
// A new level goes out as one hero property list (0, 7) in the hero table's
// order: `level`, then the level's figures (life, full; attack, defence,
// hit, tenacity; the fight value, the experience and the experience the
// level needs, VIP), so the client sees the level change before the
// experience of the same message. Every active skill whose slot the new
// level opens is then learnt (5, 3). A lower level sends the same property
// list and learns nothing. Experience within a level goes out as the
// experience rows alone.
//
// "@level <n>" sets the level n, 1 to 255 (the role list carries it in one
// byte), with no experience gathered in it.
//
// Frames come back unnumbered (series 0); the world numbers them. Stateless:
// the level and the experience are the role's (DevWorld keeps them).
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

inline constexpr int kMaxDevLevel = 255;
// The experience a monster's kill brings for each of its levels.
inline constexpr int kExpPerMonsterLevel = 10;

class DevLevel {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
        // The role's new level; none for a refused line.
        std::optional<int> level;
        // The experience gathered in the new level.
        std::int64_t exp = 0;
    };
    struct Progress {
        int level = 1;
        std::int64_t exp = 0;
    };

    // "@level": the new level's frames, or a usage line without frames for
    // a level out of range; nothing when the line is another feature's.
    static std::optional<Answer> gm(std::string_view line, int current);
    // `amount` experience gained at `now`: the levels it passes (each the
    // need of its level) and what is left in the last one. At the top level
    // the experience stops at the level's need.
    static Progress gain(Progress now, std::int64_t amount);
    // The frames of a role going from one level to another, with `exp`
    // gathered in the new one.
    static std::vector<native::Frame> levelFrames(int from, int to, std::int64_t exp = 0);
    // The experience rows (0, 7) of `exp` gathered within `level`.
    static native::Frame expFrame(int level, std::int64_t exp);
    // The highest level a hero reaches.
    static int topLevel();
};

}  // namespace devserver
