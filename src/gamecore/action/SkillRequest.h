// The hero's skill requests to the server: the plain use of a skill and the
// use with a displacement. The skill feature's requests are these.
// Game thread only.
#pragma once

#include <cstdint>

namespace skillrequest {

// (5, 2): use a skill at the target (handle 0 for none) and point (map
// pixels), the caster facing `dir` (0 to 7). Every call sends.
void useSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir);
// (5, 25): the same, with the map point where the hero stands after the skill.
void useDisplacementSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir, int moveX, int moveY);

}  // namespace skillrequest
