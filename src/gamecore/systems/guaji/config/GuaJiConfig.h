// The idle hunt's table "LimitGuaji" (ours: res/data/config/fuben/LimitGuaji.json):
// the kill count from which hunting gains are reduced, the count from which
// they stop, and the monsters to hunt by level range ("min,max", both ends
// included) with the map where each lives. Read once, on first use.
// Game thread only.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

class GuaJiConfig {
public:
    static constexpr std::string_view kFile = "res/data/config/fuben/LimitGuaji.json";

    struct Target {
        int min = 0;
        int max = -1;
        int monsterID = 0;
        int sceneID = 0;
    };
    struct Conf {
        int reductionStartCount = 0;
        int noGainStartCount = 0;
        std::vector<Target> targetMonsterTable;
    };
    struct Choice {
        int monsterID = 0;
        int sceneID = 0;
    };

    static const Conf& getAllConf();
    // One of the rows whose range holds the level, chosen uniformly with the
    // random source seeded by the game clock's whole second (so choices in
    // the same second agree); none, logged, without a row.
    static std::optional<Choice> getMonster(int level);
    static std::optional<Choice> getMonster(int level, long long second);

    static void reset();
};
