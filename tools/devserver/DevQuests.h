// The quest book of the development world: a short main chain at the village
// head and its answers.
//
// The chain (quest ids of the client's shipped quest pages): 1 "初入江湖",
// kill three 山野狼 (10001); 2 "采集灵芝", collect two 灵芝 (10011); 3 "镇妖洞",
// the story dungeon 26 (one 6051). The branch quest 18 "法宝秘境", on offer
// from level 40, asks for one entry into the treasure waves (dungeon 23); a
// tap on it in the quest list opens the treasure dungeon's window. Each is taken and handed in at the village
// head (NPC 1). The daily ring record names the daily quest 6 at ring 1.
// The daily rings of 20 alternate between 6 "日常：除狼" (kill five 山野狼)
// and 15 "日常：采药" (collect one 灵芝); "@dailydone" makes the current
// ring's quest accepted with its target reached (a ring finished but not
// handed in), and its hand-in (146, 6) brings the next ring.
//
// Answers:
// - (6, 1) the quest lists: the accepted quests with their progress (6, 1),
//   the can-take quests (6, 5), the waiting quests (6, 13, none);
// - (6, 5) the can-take quests again; (146, 1) the daily ring record;
// - (6, 2) the branch quest window's hand-in: (6, 3) when the quest is done;
// - (26, 24) a collect request with a non-zero handle: started (1) and
//   finished (2) for 灵芝, and the progress of the collect quest (6, 8);
//   handle 0 (a stop) is logged;
// - (179, 28) enter the story dungeon of quest 3: this world has no dungeon
//   map, so its wave counts as beaten at once (6, 8).
// - (146, 6) the daily hand-in of the current ring's quest when its target
//   is reached: (6, 3) the quest done; then, before ring 20 is done, the
//   next ring's quest taken (6, 2) and the ring record (146, 1); after ring
//   20 the record of ring 21 (every ring done). Another quest is refused.
// The NPC talks take (accept) and hand in (handIn) a quest; kills count
// through kill(). Quest 1 taken answers (6, 2); a hand-in answers (6, 3)
// and offers the next quest of the chain (6, 9).
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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
inline constexpr std::int32_t kCollectableId = 10011;
inline constexpr int kStoryDungeonId = 26;
// A branch quest on offer from level 40 (the treasure waves' first level row):
// enter the treasure waves (dungeon 23) once.
inline constexpr int kQuestTreasureDungeon = 18;
inline constexpr int kTreasureDungeonId = 23;
inline constexpr int kTreasureQuestLevel = 40;
// The collect time the panel shows.
inline constexpr std::int32_t kCollectTime = 3;

class DevQuests {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    // A quest request from the client; nothing for another message. Throws
    // native::PacketReadError for a body too short for its fields.
    std::optional<Answer> onRequest(const native::Frame& request);

    // The quest is taken: (6, 2); nothing when it is not on offer.
    std::optional<Answer> accept(int taskId);
    // The accepted quest is handed in when its target is reached: (6, 3) and
    // the next quest of the chain on offer (6, 9); nothing otherwise.
    std::optional<Answer> handIn(int taskId);
    // "@dailydone": the current ring's quest accepted with its target
    // reached, in the quest lists (6, 1), (6, 5), (6, 13); nothing for
    // another line.
    std::optional<Answer> gm(std::string_view line);
    // A monster of that id died: the progress of accepted quests that count it.
    std::optional<Answer> kill(std::int32_t monsterId);
    // The hero stands at that level (on entry or after a level change): the
    // branch quests of the level come on offer, (6, 9) for the new ones.
    std::optional<Answer> levelReached(int level);
    // The hero entered that dungeon: the progress of the accepted quest that asks for it.
    std::optional<Answer> enteredDungeon(std::int32_t fbid);

    const std::vector<int>& canTake() const { return canTake_; }
    // Accepted quests and their first progress value.
    const std::map<int, std::int32_t>& accepted() const { return accepted_; }

private:
    struct Step {
        enum class Kind { Kill, Collect, Dungeon };
        int taskId;
        Kind kind;
        std::int32_t target;  // the monster, the collectable or the dungeon
        std::int32_t count;
    };
    static const Step* step(int taskId);
    std::optional<Answer> progress(int taskId, std::int32_t by);
    // The progress of every accepted quest of that kind and target.
    std::optional<Answer> progressAll(Step::Kind kind, std::int32_t target);
    // (6, 1), (6, 5) and (6, 13): the accepted quests, the quests on offer, none waiting.
    std::vector<native::Frame> lists() const;
    std::optional<Answer> dailyHandIn(int taskId);
    native::Frame dailyRecord() const;

    std::vector<int> canTake_{kQuestKillWolves};
    bool treasureOffered_ = false;
    std::map<int, std::int32_t> accepted_;
    // The current daily ring (from 1; above kDailyRings when all are done) and its quest.
    int dailyRing_ = 1;
    int dailyQuest_ = kQuestDaily;
};

}  // namespace devserver
