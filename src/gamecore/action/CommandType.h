// How an auto-run ends once the hero reaches its tile: with a plain walk,
// walking up to an NPC, or walking to a monster and attacking it.
#pragma once

namespace CommandType {

inline constexpr int MOVE = 1;
inline constexpr int MOVE_AND_ASK_NPC = 2;
inline constexpr int MOVE_AND_KILL_MONSTER = 3;

}  // namespace CommandType
