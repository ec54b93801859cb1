// The cross-server boss ("洪荒巨兽", timed activity 18): three stages fought
// camp against camp in one dungeon. The model keeps the current stage, the
// player's score and whether the player's camp owns the boss (none of them
// is ever reset: each keeps its value until the next message of its kind),
// answers the week schedule of the activity's countdowns from the game
// clock, looks the place rewards up and hands the replies of system 183
// (149 to 159) to the windows that are open; 150 opens the stage window, 159
// the result screen.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/crossServerJJC/config/CrossContestConfig.h"

class ProtocolArgs;

// The last run's first player and sect and the boss state (183/149).
struct KfBossWinInfo {
    std::string lastFirstPlayerName;
    std::string lastFirstGuildName;
    std::int32_t lastFirstPlayerBody = 0;
    std::int32_t lastFirstPlayerWing = 0;
    std::int32_t lastFirstPlayerWeapon = 0;
    int bossStatus = 0;  // 0 the boss lives, else killed
};

// A stage-2 target (183/152).
struct KfBossTarget {
    std::int32_t x = 0, y = 0;  // logic tiles
    int guildCamp = 0;
    int haveKill = 0;
    std::int32_t id = 0;  // monster id
};

// A row of the hall rankings (183/154, 183/155).
struct KfBossCountRow {
    std::string name;
    int num = 0;
};

// A row of the in-dungeon score ranking (183/158).
struct KfBossScoreRow {
    std::int32_t plat_id = 0;
    std::int32_t id = 0;
    std::int32_t num = 0;
    std::string name;
};

// The schedule's answer: the activity's state, the seconds to the end of the
// run that is on or to the start of the next, today's weekday (0 Sunday) and
// the weekday of that run.
struct KfBossSchedule {
    int status = 0;
    double remaining = 0.0;
    int today = 0;
    int day = 0;
};

class kfBossFubenModel : public ModelSingleton<kfBossFubenModel> {
public:
    static constexpr int kActivityId = 18;
    static constexpr int kXianMoActivityId = 19;
    static constexpr int kBossTab = 3;
    static constexpr int kXianMoTab = 6;
    static constexpr int kRankCount = 20;

    // Registers the handlers of system 183, sub ids 149 to 159.
    void initProtocol();

    // The hall on the boss tab, or on the camp-battle tab.
    static bool openKfBossFubenWin();
    static bool openXianMoBattleWin();

    static const std::vector<AwardRecord>& getAwards() { return CrossContestConfig::kuaFuBoss().awards; }
    static const std::vector<BossPlaceRow>& getwinAwards() { return CrossContestConfig::kuaFuBoss().winAwards; }
    static const std::vector<BossPlaceRow>& getloseAwards() { return CrossContestConfig::kuaFuBoss().loseAwards; }
    static const std::vector<BossStepRow>& getBossCfg() { return CrossContestConfig::kuaFuBoss().step3; }
    // The awards of the first row holding the place: of the owning camp's
    // list while the player's camp owns the boss, else of the other's; empty
    // when no row holds it.
    const std::vector<AwardRecord>& getAwardsByRank(int rankIndex) const;
    // The same first-row rule over one list.
    static const std::vector<AwardRecord>& awardsOfRank(const std::vector<BossPlaceRow>& rows, int rank);

    // The state of the activity in the activity list (0 before any list or after its reset).
    static int activityState(int id = kActivityId);
    // Ready or running.
    static bool activityOpen() {
        const int s = activityState();
        return s == 1 || s == 2;
    }

    // The week schedule of the activity at the game clock's time (in the
    // date record's time zone); none for a row without weekdays or times,
    // or with a weekday outside 0 to 6.
    std::optional<KfBossSchedule> getKfBossFubenActivityInfos(int id = kActivityId) const;
    // The same at a given server time.
    static std::optional<KfBossSchedule> scheduleAt(double serverTime, int status, const std::vector<int>& weekdays,
                                                    int startSeconds, int endSeconds);
    // The boss position (1-based) of the run that is on or next; 1 without one.
    int getBossIndexByWday() const;
    // The schedule of the boss at a position: the activity's own while its
    // weekday is the run's, else status 3 and the time to its own next start.
    std::optional<KfBossSchedule> getBossOpenTimeByIndex(int bossIndex) const;
    // The same at a given server time.
    static std::optional<KfBossSchedule> bossScheduleAt(double serverTime, int status, const std::vector<int>& weekdays,
                                                        int startSeconds, int endSeconds, int bossIndex);

    // Requests.
    void askWinInfo();
    void askGotoFuben();
    void askWeekRankInfo();
    void askPeopleInfo();
    void askAttackGuishuInfo();
    void askSceneRankInfo();

    int currentSceneIndex() const { return state_.currentSceneIndex; }
    std::int32_t myJifen() const { return state_.myJifen; }
    bool isMyGuishu() const { return state_.isMyGuishu; }

    // Back as the program started (the game itself never resets these
    // fields: a new client in the same process does).
    void reset() { state_ = State{}; }

    // Whether a ranking record is the hero's: its role id, and its platform
    // id where the client knows its own.
    static bool isHeroRow(const KfBossScoreRow& row);

private:
    friend ModelSingleton;
    kfBossFubenModel() = default;

    void onWinInfo(const ProtocolArgs& args);
    void onStage(const ProtocolArgs& args);
    void onStage1(const ProtocolArgs& args);
    void onStage2(const ProtocolArgs& args);
    void onStage3(const ProtocolArgs& args);
    void onCountRank(const ProtocolArgs& args, int rankType);
    void onScore(const ProtocolArgs& args);
    void onOwnerPlace(const ProtocolArgs& args);
    void onSceneRank(const ProtocolArgs& args);
    void onEnd(const ProtocolArgs& args);

    // Never reset: each keeps its value until the next message of its kind.
    struct State {
        int currentSceneIndex = 0;
        std::int32_t myJifen = 0;
        bool isMyGuishu = false;
    };
    State state_;
};
