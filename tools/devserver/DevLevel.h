// The hero's level in the development world: a GM line sets it, and each
// quest of the village head's chain handed in raises it by one (the quest's
// reward), so that a new role leaves level 1 and the features that open
// with the level can be played.
//
// A new level goes out as one hero property list (0, 7) in the hero table's
// order: `level`, then the figures that follow it (fight value, experience
// and the experience the level needs, VIP; DevHeroProps.h), so the client
// sees the level change before the experience of the same message. Every
// active skill whose slot the new level opens is then learnt (5, 3). A lower
// level sends the same property list and learns nothing.
//
// "@level <n>" sets the level n, 1 to 255 (the role list carries it in one
// byte).
//
// Frames come back unnumbered (series 0); the world numbers them. Stateless:
// the level is the role's (DevWorld keeps it).
//
// Test and development tooling only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

inline constexpr int kMaxDevLevel = 255;

class DevLevel {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
        // The role's new level; none for a refused line.
        std::optional<int> level;
    };

    // "@level": the new level's frames, or a usage line without frames for
    // a level out of range; nothing when the line is another feature's.
    static std::optional<Answer> gm(std::string_view line, int current);
    // The quest reward: one level more (at most kMaxDevLevel).
    static Answer questReward(int questId, int current);
    // The frames of a role going from one level to another.
    static std::vector<native::Frame> levelFrames(int from, int to);
};

}  // namespace devserver
