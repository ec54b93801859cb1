#include "tools/devserver/DevHeroProps.h"

#include <algorithm>

namespace devserver {

void applyLevelFigures(std::map<std::string, std::int64_t, std::less<>>& values, int level) {
    if (level <= 1) return;
    const std::int64_t lv = level;
    values["fightValue"] = kBaseFightValue + (lv - 1) * kFightValuePerLevel;
    // Part of the way through the level: 40 % of 100 x level^2.
    values["maxExpL"] = 100 * lv * lv;
    values["maxExpH"] = 0;
    values["expL"] = 40 * lv * lv;
    values["expH"] = 0;
    // One VIP level per ten hero levels, up to 10.
    values["vip"] = std::min<std::int64_t>(lv / 10, 10);
}

}  // namespace devserver
