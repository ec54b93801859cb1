// The tables of the all-server events: the treasure boss's row, its three
// damage tiers, the blessing bags' record and the five floors of the sky
// city, read once from "res/data/config/activityex/activityexConf.json".
// A missing or broken table is logged once and reads as empty (no boss row,
// no tiers, no floors; a blessing bag then lives the default 60 s).
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/utils/AwardRecord.h"

struct ActivityBossRow {
    int bossId = 0;
    int scene = 0;
    int pos_x = 0;
    int pos_y = 0;
};

struct DamageTier {
    int totalDamage = 0;
    std::vector<AwardRecord> awards;
};

struct SkyCityFloor {
    int needItemid = 0;
    int needItemCount = 0;
    int sceneId = 0;
};

class ActivityExConfig {
public:
    static constexpr const char* kFile = "res/data/config/activityex/activityexConf.json";
    static constexpr int kDefaultRedBagTime = 60;

    // The damage tiers, tier 1 first.
    static const std::vector<DamageTier>& getHurtBossConf();
    // The first row of the boss table.
    static std::optional<ActivityBossRow> getBossMassage();
    // The life of a blessing bag in seconds.
    static int getRedBagTime();
    // The floor rows, floor 1 first.
    static const std::vector<SkyCityFloor>& getFloors();
    // The tickets that lead to the floor; 0 for a floor outside the table.
    static int getNeedTicketCount(int floor);
};
