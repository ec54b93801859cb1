// The sealed beast model: a sect activity in dungeon 20 (the city-lord war,
// in dungeon 24, reuses it). Players score for themselves and their sect;
// the server ranks both and sends the personal score awards. The sect
// ranking takes over the HUD's statistics panel, the award flags pick the
// grade of the HUD's score panel, and the ranking window "fengyinyaoshouWin"
// shows the player and sect rankings with the activity's countdown.
//
// Every reply is read whole before anything changes; a message too short for
// its fields gets the dispatcher's error banner. Counts below 0 read as none.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class FengyinyaoshouModel : public ModelSingleton<FengyinyaoshouModel> {
public:
    static constexpr const char* kWindowName = winnames::fengyinyaoshouWin;
    static constexpr int kFubenId = 20;
    static constexpr int kCzzFubenId = 24;
    static constexpr int kCzzActivity = 5;

    struct Entry {
        int value = 0;
        std::string name;
    };
    struct SelfInfo {
        std::optional<int> rank, score;
        std::optional<std::string> name;
        std::optional<int> guildRank, guildScore;
        std::optional<std::string> guildName;
    };
    // The grade the HUD score panel shows and its flag.
    struct Grade {
        int grade = 1;
        int flag = 0;
    };

    // Registers the handlers of system 10, sub ids 115 to 118, 124, and the ranking window.
    void registerProtocol();

    void reqPlayerFYYSInfo();
    void reqPlayerCZZInfo();
    // Claims the personal score award of a grade: (10, 124) with the grade as one byte.
    void reqSelfScoreAwards(int grade);
    // The activity hall's entry of the city-lord war.
    void reqEnterCZZ();
    void endFun() {}

    const std::vector<Entry>& getPlayerFYYSInfo() const { return players_; }
    const std::vector<Entry>& getGuildFYYSInfo() const { return guilds_; }
    const SelfInfo& getSelfInfo() const { return self_; }

    // The first grade whose flag is 0 or 1, with its flag; the last grade when every one is claimed.
    static Grade chooseGrade(const std::vector<int>& flags);

    void repPlayerFYYSInfo(native::NetPacket& p);
    void repguildFYYSInfo(native::NetPacket& p);
    void repguildFYYScoreAwards(native::NetPacket& p);

private:
    friend ModelSingleton;
    FengyinyaoshouModel() = default;

    std::vector<Entry> players_;
    std::vector<Entry> guilds_;
    SelfInfo self_;
};
