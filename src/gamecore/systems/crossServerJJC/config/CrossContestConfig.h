// The cross-server contest tables under "res/data/config/activity/": the
// cross-server arena "crossarena/CrossArenaConf.json" (its dungeon and
// scene, the weekly honour fights, the tiers by score), the cross-server boss
// "kuafuboss/KuaFuBossConf.json" (place rewards of the two camps) and the
// ring contest "leitaisai/leitaisaiConf.json" (its fight and waiting
// dungeons, its reminder seconds, its place rewards and the cheer price). Each is read once on first use; a missing key reads its shipped
// value. The relic contest's "xianmoyiji/XianMoYiJiConf.json" is shipped for
// its own model, which lies outside the client.
//
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"

struct CrossArenaTier {
    int min = 0;
    int max = 0;
    std::string desc;
    int group = 0;
    std::vector<AwardRecord> awards;
};

// A win-count reward: the fights won that earn it (also what its claim
// carries) and what it pays.
struct CrossArenaWinAward {
    int winNum = 0;
    std::vector<AwardRecord> awards;
};

struct CrossArenaConf {
    int fbid = 33;
    int sceneid = 1010;
    int minLevel = 50;
    int needSceneId = 9;
    int pkAwardsNum = 100;
    std::vector<CrossArenaTier> rank;
    std::vector<CrossArenaWinAward> specWinAwards;
};

// A place reward of the ring contest: the place range (both ends included),
// what it pays, what the reward lists show besides, the title it grants and
// its fashion (0 for none).
struct RingRewardRow {
    int min = 0;
    int max = 0;
    std::vector<AwardRecord> award;
    std::vector<AwardRecord> extraRewardDisplay;
    int chenghaoId = 0;
    int fahsionId = 0;
};

// A place row of the cross-server boss: the places rank1 to rank2 (both
// included) and what they pay.
struct BossPlaceRow {
    int rank1 = 0;
    int rank2 = 0;
    std::vector<AwardRecord> awards;
};

// A boss of the cross-server boss's week, in the order of the activity's
// weekdays: its monster, its skill ids (0 for none) and its place in logic tiles.
struct BossStepRow {
    int boss = 0;
    std::vector<int> skills;
    int x = 0;
    int y = 0;
};

// The cross-server boss table: the personal owner prize, the place rewards
// of the owning camp (win) and of the other (lose), the stage buffs, the
// first stage-1 monster's tile, the bosses and the scores of a kill and an
// assist.
struct KuaFuBossConf {
    std::vector<AwardRecord> awards;
    std::vector<BossPlaceRow> winAwards;
    std::vector<BossPlaceRow> loseAwards;
    int step1Buff = 0;
    std::optional<int> step1X, step1Y;
    int step2Buff = 0;
    std::vector<BossStepRow> step3;
    int killScore = 5;
    int assistScore = 1;
};

// The price of one cheer.
struct RingCheerCost {
    int moneyType = 3;
    int moneyValue = 20;
};

class CrossContestConfig {
public:
    CrossContestConfig() = delete;

    static constexpr const char* kCrossArenaFile = "res/data/config/activity/crossarena/CrossArenaConf.json";
    static constexpr const char* kBossFile = "res/data/config/activity/kuafuboss/KuaFuBossConf.json";
    static constexpr const char* kRingFile = "res/data/config/activity/leitaisai/leitaisaiConf.json";

    static const CrossArenaConf& crossArena();
    // The tier whose score range holds the score; nothing outside every tier.
    static const CrossArenaTier* tierOf(int score);

    // The cross-server boss's reward of a place: the first row of the camp's
    // list (the owning camp's when `won`) whose range holds it; empty when
    // none does.
    static const std::vector<AwardRecord>& bossPlaceAwards(bool won, int place);
    // The whole cross-server boss table.
    static const KuaFuBossConf& kuaFuBoss();

    // The ring contest's fight dungeon and scene and its waiting dungeon.
    static int ringFightFbId();
    static int ringFightSceneId();
    static int ringWaitFbId();
    // The seconds before the start at which a contestant is reminded.
    static const std::vector<int>& ringRemindTimes();
    // The place rewards of list 1 (heaven) or of any other list (earth), in
    // placing order.
    static const std::vector<RingRewardRow>& ringRewards(int listType);
    static const RingCheerCost& ringCheerCost();

    static void reload();
};
