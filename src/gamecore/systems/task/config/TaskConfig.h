// Read-only access to the quest data: the numbering the quest client shares
// (quest kinds, states, move kinds, state texts and colours, loop award
// kinds), the quest records read page by page, the kind and target tests, the
// daily and weekly ring tables, the NPC words and buttons, the story
// dungeons and the run table (the auto-run level limit `TaskAutoRunLevel`
// and the feature-target links `TaskLink`).
//
// Quest records live in pages of 500 ids, "res/data/config/quest/Quest<n>.json"
// for ids 500·n to 500·n + 499. A page is read on first use and kept for the
// rest of the run (a page that does not exist is not kept, so a later lookup
// tries again); later lookups are two map searches.
//
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamecore/action/CommandType.h"

// The quest states, also the index of the state texts and colours.
namespace TaskState {
inline constexpr int CanAccpet = 1;
inline constexpr int Accepted = 2;
inline constexpr int Finished = 3;
inline constexpr int CanNotAccpet = 4;
}  // namespace TaskState

// The award kinds of the ring tables (values of the shared award numbering).
namespace LoopTaskAwardType {
inline constexpr int item = 0;
inline constexpr int exp = 2;
inline constexpr int coin = 5;
inline constexpr int yuanbao = 15;
}  // namespace LoopTaskAwardType

struct TaskCond {
    int type = 0;
    int count = 0;
};

struct TaskTarget {
    int type = 0;
    int id = 0;
    int count = 0;
    int sceneid = 0;
};

// Where a quest is taken (`prom`) or handed back (`comp`, with its hand-in
// kind: 0 = at that NPC).
struct TaskNpcPlace {
    std::optional<int> npcId;
    std::optional<int> sceneId;
    int type = 0;
};

struct TaskAward {
    int type = 0;
    int id = 0;
    std::int64_t count = 0;
};

// One quest record. The talk lists hold the lines in order and, last, the
// comma-separated order of the merged conversation; a list given as a plain
// text in the data holds nothing.
struct TaskRecord {
    int id = 0;
    int type = -1;
    std::string name;
    std::string desc;
    // The list line per state: content[state - 1].
    std::vector<std::string> content;
    std::vector<TaskCond> conds;
    std::vector<TaskTarget> target;
    TaskNpcPlace prom;
    TaskNpcPlace comp;
    int fbid = 0;
    bool autofly = false;
    std::vector<TaskAward> awards;
    std::vector<std::string> PromMsTalks;
    std::vector<std::string> PromMsSelfTalks;
    std::vector<std::string> CompMsTalks;
    std::vector<std::string> CompMsSelfTalks;
    std::vector<std::string> PassMsTalks;
    std::vector<std::string> PassMsSelfTalks;

    // The list line of a state, empty when the record has none for it.
    std::string contentFor(int state) const;
    // The count of the first condition of the type (0 the hero's level, 4
    // the fly-up level), or the fallback.
    int condCount(int condType, int fallback) const;
};

// One story dungeon (`questfubenconf`).
struct QuestFubenRow {
    int fbid = 0;
    int sceneid = 0;
    std::array<int, 2> EnterPos{};
    // x1, y1, x2, y2 in tiles: where the waves appear.
    std::array<int, 4> refreshPos{};
    int waveNbr = 0;
    std::vector<int> MonIds;
    std::vector<int> MonNbrPerWave;
    int delayTimes = 0;
};

struct LoopExtraAward {
    int type = 0;
    int id = 0;
    std::int64_t count = 0;
};

struct WeeklyTaskConf {
    // Ring -> its extra rewards.
    std::vector<std::pair<int, std::vector<LoopExtraAward>>> loopExtraAwards;
    int maxLoopId = 0;
};

class TaskConfig {
public:
    TaskConfig() = delete;

    static constexpr int kPageSize = 500;
    static constexpr const char* kPageFolder = "res/data/config/quest/";
    static constexpr const char* kLoopFile = "res/data/config/quest/loopQuestConfig.json";
    static constexpr const char* kWeekLoopFile = "res/data/config/quest/weekLoopQuestConfig.json";
    static constexpr const char* kQuestFubenFile = "res/data/config/fuben/questfubenconf.json";
    static constexpr const char* kRunFile = "res/data/config/quest/TaskRunConf.json";

    static constexpr int TYPE_MAIN = 0;
    static constexpr int TYPE_BRANCH = 1;
    static constexpr int TYPE_FUBEN = 2;
    static constexpr int TYPE_DAILY = 3;
    static constexpr int TYPE_GUILD = 4;
    static constexpr int TYPE_CHALLENGE = 5;
    static constexpr int TYPE_ADVENTURE = 6;
    static constexpr int TYPE_ACTIVITY = 7;
    static constexpr int TYPE_REWARD = 8;
    static constexpr int TYPE_FEISHENG = 10;
    static constexpr int TYPE_WEEK = 11;
    static constexpr int TYPE_RELIC = 12;

    // The story dungeon id that marks the battlefield quest.
    static constexpr int kBattlefieldFbid = 34;

    // The list tag of a quest kind ("【主】" for 0 ...); empty for the kinds
    // without one.
    static std::string_view typeText(int type);
    // The state texts and their 24-bit colours; empty / 0 outside 1..4.
    static std::string_view stateText(int state);
    static std::uint32_t stateTextColor(int state);

    // The page of a quest id.
    static int pageOf(int taskId) { return taskId < 0 ? -1 : taskId / kPageSize; }
    // The record, or nullptr without an id, page or row. The pointer stays
    // valid for the run (pages are never dropped).
    static const TaskRecord* getConfigById(std::optional<int> taskId);

    static bool isMainTask(std::optional<int> taskId) { return isKind(taskId, TYPE_MAIN); }
    static bool isBranchTask(std::optional<int> taskId) { return isKind(taskId, TYPE_BRANCH); }
    static bool isDailyTask(std::optional<int> taskId) { return isKind(taskId, TYPE_DAILY); }
    static bool isGuildTask(std::optional<int> taskId) { return isKind(taskId, TYPE_GUILD); }
    static bool isFeiShengTask(std::optional<int> taskId) { return isKind(taskId, TYPE_FEISHENG); }
    static bool isWeeklyTask(std::optional<int> taskId) { return isKind(taskId, TYPE_WEEK); }
    static bool isRelicTask(std::optional<int> taskId) { return isKind(taskId, TYPE_RELIC); }
    // The record's hand-in NPC id is above 0.
    static bool isNPCTask(std::optional<int> taskId);

    // Target tests on a target's type (and entity id).
    static bool isKillMonsterTask(int type, std::optional<int> entityId);
    static bool isCollectTask(int type, std::optional<int> entityId);
    static bool isTalkTask(int type) { return type == 6; }
    static bool isTalkEnterFuben(int type) { return type == 7; }
    static bool isNewerTask(int type) { return type == 8; }
    static bool isJBPTask(int type) { return type == 9; }
    // The accepted quest has a feature target whose count is not shown (the
    // wings stage, 103, or the arena rank, 111).
    static bool isIgnoreTargetText(int taskId);

    // The extra rewards of a daily ring; nothing for a ring the table lacks.
    static std::optional<std::vector<LoopExtraAward>> getLoopTaskAward(int ring);
    // The yuanbao price of finishing `ring` rings at once.
    static std::int64_t getLoopTaskFinishMoney(int ring);

    static std::optional<std::string> getNpcWords(std::optional<int> npcId);
    static std::optional<std::string> getNpcName(std::optional<int> npcId);
    // The NPC's button flag and its first button setting.
    static std::optional<std::pair<bool, std::string>> getNpcBtnConfig(std::optional<int> npcId);

    static const QuestFubenRow* getQuestFuben(int fbid);

    static const WeeklyTaskConf& getWeeklyTaskConf();
    static const std::vector<std::pair<int, std::vector<LoopExtraAward>>>& getLoopExtraAwards() {
        return getWeeklyTaskConf().loopExtraAwards;
    }
    static int getMaxLoop() { return getWeeklyTaskConf().maxLoopId; }

    // Up to this hero level the main quest goes on by itself (0 without a
    // run table).
    static int getTaskAutoRunLevel();
    // The link-router link of a feature target id, or nothing.
    static std::optional<int> getTaskLink(int systemId);

    // How many pages were read so far (the cache's size).
    static std::size_t cachedPages();
    // Forgets the side tables (ring, weekly, story dungeons, run table) so
    // the next read loads them again. The page cache stays, as in play.
    static void reloadTables();
    // As at start: the quest pages are forgotten too, and read again when asked for.
    static void reset();

private:
    static bool isKind(std::optional<int> taskId, int type) {
        const TaskRecord* record = getConfigById(taskId);
        return record && record->type == type;
    }
};
