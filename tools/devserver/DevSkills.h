// The hero's skill list (5, 1) of the development world, by the open levels:
// the four normal attacks, and each active skill of slots 1 to 4 (the base
// ids 5 to 8, the same for both sexes) once the hero's level has reached the
// level at which its slot opens. The open levels are the client's table
// (res/data/config/skill/skillOpenConfig.json, {"openLevels": [l1 .. l4]}),
// read from the working folder; without it every slot opens at level 1.
//
// Test and development tooling only.
#pragma once

#include <array>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

inline constexpr const char* kSkillOpenFile = "res/data/config/skill/skillOpenConfig.json";
inline constexpr std::uint8_t kSkillListLevel = 1;

// The open level of each slot 1 to 4.
std::array<int, 4> skillOpenLevels();
// The skill ids a hero of the level holds, normal attacks first.
std::vector<int> heroSkillIds(int heroLevel);
// (5, 1): count (uint8), then per skill id (uint16), level (uint8), cooldown
// left in milliseconds (int32, 0), exp (int32, 0).
native::Frame skillListFrame(int heroLevel);

}  // namespace devserver
