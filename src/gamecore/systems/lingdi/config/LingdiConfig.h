// The territory war's table (res/data/config/activity/LingdiWarConf.json):
// the war dungeon's id, the opening text and one row per territory spot,
// keyed by the spot's scene id. Read on first use; rows without a scene id
// are left out (logged).
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"

struct LingdiStone {
    std::string xianlingName;
    int x = 0;
    int y = 0;
};

struct LingdiScoreAward {
    int score = 0;
    std::vector<AwardRecord> awards;
};

struct LingdiSpot {
    int sceneId = 0;
    // The spot's slot on the territory map ("m_" followed by it).
    int lingdiIndex = 0;
    std::string lingdiName;
    std::string shudiName;
    int lingdiLv = 0;
    // The spot the holder of this one fights for next; 0 on the top spot.
    int nextOccupySceneId = 0;
    int shanShenX = 0;
    int shanShenY = 0;
    std::vector<LingdiStone> xianLing;
    std::vector<LingdiScoreAward> scoreAward;
};

class LingdiConfig {
public:
    LingdiConfig() = delete;
    static constexpr const char* kFile = "res/data/config/activity/LingdiWarConf.json";

    // The spot rows by scene id.
    static const std::map<int, LingdiSpot>& getLingdiConf();
    // The row of a scene id; nothing for an id without a row.
    static const LingdiSpot* spot(int sceneId);
    // For each spot, the rows whose next target it is; the top spot's 0
    // names no spot and is in no list.
    static std::map<int, std::vector<const LingdiSpot*>> getSortLingdi();
    static std::optional<int> getFbId();
    static std::string getOpenDesc();
    // Forgets the table: the next use reads it again.
    static void reload();
};
