// The three-realms dungeon's table
// ("res/data/config/activity/sanjiehuanjing/sanjiehuanjingConf.json"): the
// dungeon id, the pass, best-time and rank award rows, the stamina settings
// and the three stage rows (scene, start tiles, the stage-3 buff, the stage
// descriptions). The centres of the stage-1 board's tiles come from the
// stage-1 scene's own area list. Read once on first use; a missing or broken
// table reads as empty rows and zeros (logged).
//
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/scene/SceneConfig.h"

struct SanjieAwardRow {
    std::vector<AwardRecord> awardList;
    int chenghaoId = 0;
    int passType = 0;
    int rankMin = 0;
    int rankMax = 0;
    int recordTime = 0;
};

class SanjieConfig {
public:
    SanjieConfig() = delete;

    static constexpr const char* kFile = "res/data/config/activity/sanjiehuanjing/sanjiehuanjingConf.json";

    // The dungeon id, under both names the callers use.
    static int getFbid();
    static int getFbId() { return getFbid(); }
    static const std::vector<SanjieAwardRow>& getClearance();
    static const std::vector<SanjieAwardRow>& getBestRecord();
    static const std::vector<SanjieAwardRow>& getRankAward();
    static int getDailyTiLi();
    static int getTiLiMax();
    static int getPerTiLi();
    static int getPerTime();
    static int getTickets();
    static const std::vector<int>& getFubenAreaList();
    // The stage-3 buff; nothing when the table has none.
    static std::optional<int> getBuffid();
    // The description of stage 1, 2 or 3; nothing for another stage.
    static std::optional<std::string> getDesc(int stage);
    // The dungeon's scene (stage 1's); nothing when the table has none.
    static std::optional<int> getSceneId();
    // The start tiles of stage 1 and of stage 3 (logic tiles).
    static std::pair<int, int> getSceneXY();
    static std::pair<int, int> getScene3XY();
    // The centre of the first area of the dungeon's scene with that id;
    // nothing when no area has it or the scene has no table.
    static std::optional<TilePos> getJieshiPos(int id);

    // Reads the table again at the next question.
    static void reload();
};
