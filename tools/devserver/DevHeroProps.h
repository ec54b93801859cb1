// The hero's figures that grow with its level, as the development world
// sends them: the rows of the hero's level table (kHeroLevelTableFile, our
// own table, res/data/config/hero/make_tables.py): life, attack, defence,
// hit, tenacity, the fight value and the experience each level takes, and
// the VIP level (one per ten levels).
//
// The experience words carry what the hero has gathered within its level;
// an ordinary role's experience fits the low half, so the high halves are 0.
//
// Test and development tooling only: the client never depends on it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace devserver {

inline constexpr const char* kHeroLevelTableFile = "res/data/config/hero/HeroLevelConf.json";

// One level's row of the table.
struct HeroLevelRow {
    int level = 1;
    std::int64_t maxExp = 0;  // the experience that takes the hero to the next level
    std::int64_t maxHp = 0;
    std::int64_t attack = 0;
    std::int64_t defence = 0;
    std::int64_t hit = 0;
    std::int64_t tenacity = 0;
    std::int64_t fightValue = 0;
};

// The row of the level (the table's first or last row for a level outside
// it). The table is read once; without it (a world started without the
// client's tables) the figures of a level-1 hero stand for every level.
const HeroLevelRow& heroLevelRow(int level);
// The highest level the table holds.
int heroTopLevel();

// Fight value of a level-1 hero and what each further level adds (the table's rows).
inline constexpr std::int64_t kBaseFightValue = 3500;
inline constexpr std::int64_t kFightValuePerLevel = 450;

// Writes the level's figures over the hero's values (field name to value):
// life (full), the four fighting figures, the fight value, the experience
// gathered `exp` of the level's need, the VIP level.
void applyLevelFigures(std::map<std::string, std::int64_t, std::less<>>& values, int level, std::int64_t exp);

}  // namespace devserver
