// One role's quest book in the development world, and the quest rows it is
// made of.
//
// The quests are the rows of the client's shipped quest pages
// (res/data/config/quest/Quest<n>.json, quest id / 500 = n): their kinds,
// level conditions, targets (type 0 kill or gather by the monster table's
// entity type, 6 talk to an NPC, 7 enter a dungeon), givers and takers and
// awards. The world adds the order of its main line (kMainLine, written into
// the page by res/data/config/quest/make_main_line.py): a new role has the
// first quest on offer; handing in one offers the next, or lists it as
// waiting (6, 13) while the hero is below its level, and a level reached
// later puts it on offer again (the client moves its copy by itself). The
// branch quests of kBranches come on offer (6, 9) at their level. The
// daily rings of 20 alternate between 6 "日常：除狼" and 15 "日常：采药"; the
// weekly rings (their number the weekly ring table's maxLoopId) between 8
// "周环：巡山" and 16 "周环：除妖": the first ring's quest comes on offer at
// its giver, the village head, when the feature table opens the weekly
// rings (34), and each hand-in takes the next ring's quest. A ring's
// hand-in gives its quest's awards and the ring table's extra awards of
// that ring. The sect's treasure gathering 7 "宗门：聚宝" comes on offer at
// the village head (6, 10) to a hero in a sect from the level the feature
// table opens the sect at (45); one draw of the treasure bowl reaches its
// target, and it is handed in at the village head. It is played once.
//
// Answers:
// - (6, 1) the quest lists: the accepted quests with their progress (6, 1),
//   the can-take quests (6, 5), the waiting main quest (6, 13);
// - (6, 2) the branch quest window's hand-in: (6, 3) when the quest is done;
// - (146, 1) the daily ring record; (146, 6) the daily hand-in of the
//   current ring's quest when its target is reached: (6, 3); then, before
//   ring 20 is done, the next ring's quest taken (6, 2) and the ring record
//   (146, 1); after ring 20 the record of ring 21 (every ring done); the
//   first ring's quest is taken when the daily rings open (levelReached);
// - (146, 9) the weekly hand-in of the current ring's quest when its
//   target is reached: (6, 3); then, before the last ring is done, the next
//   ring's quest taken (6, 2) and the weekly record (146, 7); after the last
//   ring the record of the ring past it with no quest (every ring done).
//   Taking the first ring's quest sends the record too, and so do the quest
//   lists (6, 1) once the weekly rings are under way (the client forgets the
//   record when it leaves the game);
// - (26, 24) a gather with a non-zero handle: started (1) and finished (2)
//   for 灵芝, and the progress (6, 8); handle 0 (a stop) is logged (the
//   world resolves the handle to its collectable first: collect());
// - "@dailydone": the current ring's quest accepted with its target reached;
// - "@questdone <id>": an accepted quest's targets reached, each sent as its
//   progress (6, 8), as if its kills, gathers and talks were done.
// The sect quest follows the hero's standing (sectStanding) and a bowl's
// draw counts through treasureBowlDrawn().
// The NPC talks take (accept), finish a talk target (talked) and hand in
// (handIn) a quest; kills, gathers and dungeon entries count through
// kill(), collect() and enteredDungeon().
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

inline constexpr int kQuestKillWolves = 1;
inline constexpr int kQuestCollect = 2;
inline constexpr int kQuestStoryDungeon = 3;
inline constexpr int kQuestDaily = 6;
// The other daily ring quest; the rings alternate between the two.
inline constexpr int kQuestDailyHerbs = 15;
inline constexpr int kDailyRings = 20;
// The weekly ring quests: two 石傀儡, one 黑风妖, in the village.
inline constexpr int kQuestWeeklyGolems = 8;
inline constexpr int kQuestWeeklyDemon = 16;
// The ring tables: each ring's extra awards, the number of weekly rings.
inline constexpr const char* kDailyRingTableFile = "res/data/config/quest/loopQuestConfig.json";
inline constexpr const char* kWeeklyRingTableFile = "res/data/config/quest/weekLoopQuestConfig.json";
inline constexpr std::int32_t kCollectableId = 10011;
inline constexpr int kStoryDungeonId = 26;
// A branch quest on offer from level 40 (the treasure waves' first level row):
// enter the treasure waves (dungeon 23) once.
inline constexpr int kQuestTreasureDungeon = 18;
inline constexpr int kTreasureDungeonId = 23;
inline constexpr int kTreasureQuestLevel = 40;
// The sect's treasure-gathering quest: one draw of the treasure bowl, taken
// and handed in at the village head.
inline constexpr int kQuestSect = 7;
// The collect time the panel shows.
inline constexpr std::int32_t kCollectTime = 3;

// The main line in its order: the village, the cave, the wolf wood, back to
// the village; 25 waits for level 12, 4 for level 60.
inline constexpr std::array<int, 13> kMainLine = {1, 2, 3, 19, 20, 21, 22, 23, 24, 25, 26, 27, 4};
// The branch quests and the level their row asks for: the village head's
// three that fill the gap before quest 25, the treasure waves' at 40.
inline constexpr std::array<int, 4> kBranches = {30, 31, 32, kQuestTreasureDungeon};
// The last quest of the line that a role reaches by play: its hand-in brings level 15.
inline constexpr int kQuestMount = 27;

// A quest row as the world reads it.
struct QuestTarget {
    enum class Kind { Kill, Collect, Talk, EnterDungeon, TreasureBowl, Other };
    Kind kind = Kind::Other;
    std::int32_t id = 0;  // the monster, the collectable, the NPC or the dungeon
    std::int32_t count = 0;
    int sceneId = 0;
};
// The award types the world gives (the shared award numbering).
inline constexpr int kAwardItem = 0;
inline constexpr int kAwardExp = 2;
inline constexpr int kAwardCopper = 5;
struct QuestAward {
    int type = 0;  // 0 item, 2 experience, 5 copper
    std::int32_t id = 0;
    std::int64_t count = 0;
};
inline constexpr int kAwardYuanbao = 15;
inline constexpr int kQuestTypeDaily = 3;
inline constexpr int kQuestTypeWeekly = 11;
inline constexpr int kQuestTypeSect = 4;
struct QuestRow {
    int id = 0;
    int type = 0;  // 0 main, 1 branch, 3 daily, 11 weekly ...
    std::string name;
    int level = 1;  // the level its condition asks for (1 without one)
    std::vector<QuestTarget> targets;
    std::int32_t giver = 0;  // NPC id
    int giverScene = 0;
    std::int32_t taker = 0;
    int takerScene = 0;
    int fbid = 0;
    std::vector<QuestAward> awards;
};
// The row of a quest; nothing for a quest no page holds (pages are read once).
const QuestRow* questRow(int taskId);

// The quest mark an NPC shows (0, 33), as the client reads it.
enum class NpcMark : std::uint8_t { None = 0, CanTake = 1, HandIn = 2, UnderWay = 3 };

class DevQuests {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    // A hand-in: its frames and the awards the world gives.
    struct HandIn {
        Answer answer;
        std::vector<QuestAward> awards;
    };

    // The book of a new role at that level: the main line's first quest on
    // offer (and the branch quests of the level).
    explicit DevQuests(int level = 1);

    // A quest request from the client; nothing for another message. Throws
    // native::PacketReadError for a body too short for its fields.
    std::optional<Answer> onRequest(const native::Frame& request);

    // The quest is taken: (6, 2), and for the weekly ring's quest the weekly
    // record (146, 7); nothing when it is not on offer.
    std::optional<Answer> accept(int taskId);
    // The accepted quest is handed in when its targets are reached: (6, 3),
    // then the next quest of the line on offer (6, 9) or waiting (6, 13);
    // nothing otherwise. `level`: the hero's, before the awards.
    std::optional<HandIn> handIn(int taskId, int level);
    // The talk targets of the accepted quest at that NPC are done: their progress (6, 8).
    std::optional<Answer> talked(int taskId, std::int32_t npcId);
    // "@dailydone": the current ring's quest accepted with its target
    // reached, in the quest lists (6, 1), (6, 5), (6, 13); nothing for
    // another line.
    std::optional<Answer> gm(std::string_view line);
    // A monster of that id died: the progress of accepted quests that count it.
    std::optional<Answer> kill(std::int32_t monsterId);
    // A gather of the collectable of that handle: started (1) and finished
    // (2), then the progress of the quests that count it.
    Answer collect(std::int64_t handle, std::int32_t collectableId);
    // The hero stands at that level (on entry or after a level change): the
    // waiting main quest whose level is reached goes on offer (the client
    // moves its own copy: nothing is sent), the branch quests of the level
    // and, from the weekly rings' opening level (the feature table's, 34),
    // the first weekly ring's quest come on offer, (6, 9) for them; from the daily rings' opening level
    // (the feature table's, 86) the first ring's quest is taken, (6, 2) and
    // the ring record (146, 1).
    std::optional<Answer> levelReached(int level);
    // The hero entered that dungeon: the progress of the accepted quest that asks for it.
    std::optional<Answer> enteredDungeon(std::int32_t fbid);
    // The sect quest follows the hero's standing: in a sect at or above the
    // level the feature table opens the sect at, it comes on offer (6, 10)
    // unless it is taken or done; out of a sect, or below that level, an
    // offered one is withdrawn ((6, 10) with 0). Nothing when nothing changes.
    std::optional<Answer> sectStanding(int level, bool inSect);
    // One draw of the treasure bowl: the progress of the accepted quests that ask for one.
    std::optional<Answer> treasureBowlDrawn();
    // The sect quest is on offer (not yet taken).
    bool sectOffered() const { return sectOffered_; }

    // The mark of that NPC for this book: a quest to hand in there before
    // one to take, before one under way that it takes back.
    NpcMark markOf(std::int32_t npcId) const;
    // Whether the quest is accepted with every target reached.
    bool finished(int taskId) const;
    bool isAccepted(int taskId) const { return accepted_.count(taskId) != 0; }
    std::optional<int> waiting() const { return waiting_; }
    // What the last ring hand-in (146, 6) or (146, 9) of onRequest gives:
    // its quest's awards and the ring table's for that ring; cleared by the call.
    std::vector<QuestAward> takeRingAwards() { return std::exchange(ringAwards_, {}); }
    // The current weekly ring (from 1; past the last when all are done) and its quest.
    int weeklyRing() const { return weeklyRing_; }
    int weeklyQuest() const { return weeklyQuest_; }

    const std::vector<int>& canTake() const { return canTake_; }
    // Accepted quests and their progress values, one per target.
    const std::map<int, std::vector<std::int32_t>>& accepted() const { return accepted_; }

    // The book as JSON and back (the world's save file); a book that cannot
    // be read is a new role's.
    nlohmann::json save() const;
    static DevQuests restore(const nlohmann::json& saved, int level);

private:
    std::optional<Answer> progress(int taskId, std::size_t index, std::int32_t value);
    // The progress of every accepted quest with a target of that kind and id.
    std::optional<Answer> progressAll(QuestTarget::Kind kind, std::int32_t id);
    // (6, 1), (6, 5) and (6, 13): the accepted quests, the quests on offer, the waiting one.
    std::vector<native::Frame> lists() const;
    std::optional<Answer> dailyHandIn(int taskId);
    // "@questdone <id>": the accepted quest's targets reached (6, 8).
    std::optional<Answer> questDone(std::string_view rest);
    // A ring's quest taken, with no progress: its (6, 2).
    native::Frame takeRingQuest(int taskId);
    // A ring's quest handed in: its (6, 3), and its awards with the ring
    // table's extras for that ring kept for the hand-in's award.
    Answer handInRingQuest(int taskId, const char* ringTable, int ring);
    native::Frame dailyRecord() const;
    std::optional<Answer> weeklyHandIn(int taskId);
    // (146, 7): the ring count, the current ring, its quest (0 past the last ring), stage 0.
    native::Frame weeklyRecord() const;
    // Whether the first weekly ring's quest was taken: the rings are under way.
    bool weeklyUnderWay() const;
    // Offers the quest (6, 9), or lists it as waiting (6, 13) below its level.
    void offer(int taskId, int level, Answer& into);

    std::vector<int> canTake_;
    std::optional<int> waiting_;
    std::vector<int> branchesOffered_;
    std::map<int, std::vector<std::int32_t>> accepted_;
    // The current daily ring (from 1; above kDailyRings when all are done) and its quest.
    int dailyRing_ = 1;
    int dailyQuest_ = kQuestDaily;
    std::vector<QuestAward> ringAwards_;
    int weeklyRing_ = 1;
    int weeklyQuest_ = kQuestWeeklyGolems;
    // The first weekly ring's quest was put on offer (once).
    bool weeklyOffered_ = false;
    // The sect quest is on offer; it was handed in (it is not offered again).
    bool sectOffered_ = false;
    bool sectDone_ = false;
};

}  // namespace devserver
