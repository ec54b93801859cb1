// The melee model: a free-for-all in a dungeon where every player holds
// lives and gathers score; the server sends every score, rank and life count
// and the final table, and the client shows them in the statistics window
// "luandouDataWin", the full ranking "luandouRankWin" and the final table
// "luandouResultWin". The player enters from the activity hall.
//
// Every reply is read whole before anything changes; a message too short for
// its fields gets the dispatcher's error banner. Counts below 0 read as none.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

// One player of the full ranking (138/33).
struct PlayerDataStruct {
    std::string playName;
    int playRank = 0;
    int score = 0;
    int maxKill = 0;
    int life = 0;
};

// One player of the top five (138/35).
struct RankDataStruct {
    std::string playName;
    int playRank = 0;
    int score = 0;
    int life = 0;
    int maxKill = 0;
};

// One row of the final table (138/36).
struct ResultDataStruct {
    std::string playName;
    int playRank = 0;
    int score = 0;
    int killCount = 0;
    int life = 0;
    int maxKill = 0;
};

class LuandouModel : public ModelSingleton<LuandouModel> {
public:
    static constexpr int kActivityId = 11;
    static constexpr const char* kConfFile = "res/data/config/activity/daluandou/daluandouconf.json";

    // Registers the handlers of system 138, sub ids 33 to 38, and the three windows.
    void initLuandouProtocol();

    // The activity hall's entry of the melee; true: the hall closes.
    bool reqEnterActivity();
    void reqExit();
    void reqRankData();

    // Element 1 of the score row's awards and the row's score; none without the row.
    std::optional<std::pair<AwardRecord, int>> getAwardAndScore(int index);
    void reloadConfig();

    void setFiveBeforeData(std::vector<RankDataStruct> list) { beforeData = std::move(list); }
    const std::vector<RankDataStruct>& getFiveBeforeData() const { return beforeData; }

    // ---- replies ----
    void allPlayerDataResponse(native::NetPacket& p);
    void playerDataResponse(native::NetPacket& p);
    void fiveBeforeResponse(native::NetPacket& p);
    void fubenResultResponse(native::NetPacket& p);
    void playerStateResponse(native::NetPacket& p);
    void leftTimeResponse(native::NetPacket& p);

    std::vector<RankDataStruct> beforeData;

private:
    friend ModelSingleton;
    LuandouModel() = default;

    struct ScoreRow {
        int needScore = 0;
        std::vector<AwardRecord> awards;
    };
    bool tableRead_ = false;
    std::vector<ScoreRow> scoreAwards_;
};
