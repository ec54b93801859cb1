// The local tier tables of the server-opening rankings (our own tables under
// res/data/config/yunying/openserverrank/): the number, order and captions of
// each page's tiers. The award contents come from the server's replies; the
// rewards kept here are what the daily container's advancement-return page
// draws. Tiers are lists in display order; a table that is missing or holds
// no rows for the day gives an empty list (logged once).
// Game thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"

// One award tier, of whichever kind: a rank tier covers ranks min + 1 to
// max; a sect tier adds `pos` (5 the leader's tier); a stage tier names the
// stage of the day's advancement line (on the tower page the floor).
struct OpenServerTier {
    int min = 0;
    int max = 0;
    std::optional<int> pos;
    int stage = 0;
    std::vector<AwardRecord> rewards;

    bool operator==(const OpenServerTier&) const = default;
};

// The advancement ranking's target: the stage to reach and its rewards.
struct UpsetTarget {
    int targetStage = 0;
    std::vector<AwardRecord> targetRewards;
};

// One grade row of the equipment page: scores from min to max (both
// included) show the grade image named by `name`.
struct EquipGradeRow {
    int min = 0;
    int max = 0;
    std::string name;
};

class OpenServerConfig {
public:
    static constexpr const char* kDir = "res/data/config/yunying/openserverrank/";

    static std::vector<OpenServerTier> getUpsetRankConf(int day);
    static std::optional<UpsetTarget> getUpsetRankTarget(int day);
    static std::vector<OpenServerTier> getUpsetReturnConf(int day, int confId);
    static std::vector<OpenServerTier> getXianZongConf();
    static std::vector<OpenServerTier> getTuJianConf();
    static std::vector<OpenServerTier> getLevelRankConf();
    static std::vector<OpenServerTier> getPowerRankConf();
    // The tower page's floor tiers (the floor in `stage`).
    static std::vector<OpenServerTier> getWDXMRankConf();
    // The four grade lists, in the order equipment, strengthening, inlay,
    // refining.
    static const std::array<std::vector<EquipGradeRow>, 4>& getEquipGrades();
};
