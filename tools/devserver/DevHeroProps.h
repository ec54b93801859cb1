// The hero's figures that grow with its level, as the development world
// sends them in the hero message: the fight value, the experience and the
// experience the next level needs, and the VIP level. A level-1 hero keeps
// the figures of a new role (the experience words with their high half set,
// so the client's joining of the two halves is exercised).
//
// Test and development tooling only: the client never depends on it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace devserver {

// Fight value of a level-1 hero and what each further level adds.
inline constexpr std::int64_t kBaseFightValue = 3500;
inline constexpr std::int64_t kFightValuePerLevel = 450;

// Writes the level's figures over the hero's values (field name to value).
void applyLevelFigures(std::map<std::string, std::int64_t, std::less<>>& values, int level);

}  // namespace devserver
