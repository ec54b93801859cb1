// The quest model's book: the player's quests as the server reports them.
// It keeps the accepted quests with their progress, the quests that can be
// taken, the main and fly-up quests waiting for their conditions, the sect
// quest on offer, the last main quest seen and the daily and weekly ring
// records, and answers what state a quest is in. It tells nobody: the quest
// model (TaskModel) refreshes the HUD and acts on what changed.
//
// Lists are never sorted: a main quest goes to the front, any other quest to
// the end, in message order. Removing takes out the first item with the id.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "gamecore/systems/task/config/TaskConfig.h"

class QuestBook {
public:
    // One quest of the lists: its id, its record (a copy; `hasConfig` false
    // when the quest data has none) and, for accepted quests, one progress
    // value per target of the record.
    struct Item {
        int taskId = 0;
        TaskRecord config;
        std::vector<std::int32_t> progress;
        bool hasConfig = false;
    };
    // The daily ring record: `finishCount` is the number of finished rings.
    struct DailyRecord {
        std::int32_t totalCount = 0;
        std::int32_t finishCount = 0;
        std::int32_t taskId = 0;
        int taskStage = 0;
        int hasAward = 0;
    };
    // The weekly ring record: `finishCount` is the current ring, as sent.
    struct WeeklyRecord {
        std::int32_t totalCount = 0;
        std::int32_t finishCount = 0;
        std::int32_t taskId = 0;
        int taskStage = 0;
        // Quest 0 is the record of a week whose rings are all done.
        bool hasRingQuest() const { return taskId != 0; }
    };

    // All daily rings: a record reaching it is dropped.
    static constexpr int kDailyRings = 20;

    // An item of the quest with its record; `progress` as given.
    static Item makeItem(int taskId, std::vector<std::int32_t> progress = {});

    // Forgets every list and record (leaving the game scene).
    void clear() { *this = QuestBook{}; }

    // ---- accepted quests ----

    const std::vector<Item>& accepted() const { return accepted_; }
    // The whole list: its first main quest becomes the main quest, and an
    // accepted sect quest withdraws the one on offer.
    void setAccepted(std::vector<Item> items);
    // Leaves the can-take list; a main quest goes to the front and becomes
    // the main quest; a sect quest withdraws the one on offer. Answers the
    // item as the list keeps it.
    const Item* addAccepted(Item item);
    void removeAccepted(int taskId);
    const Item* item(int taskId) const;
    // `index` counts from 0 (the first target); values up to it that the
    // server never sent count as 0. Answers the item, or nothing when the
    // quest is not accepted or the index is negative.
    const Item* setProgress(int taskId, int index, std::int32_t value);
    // All targets reached (a quest without targets or progress is finished);
    // never for a sect quest.
    bool isFinish(int taskId) const;
    // The accepted quest has a talk target.
    bool isTaskMission(int taskId) const;
    // The first accepted sect quest.
    const Item* jbTask() const;

    // ---- can-take, waiting and offered quests ----

    const std::vector<Item>& canTake() const { return canTake_; }
    void setCanTake(std::vector<Item> items) { canTake_ = std::move(items); }
    // A main quest goes to the front and becomes the main quest.
    void addCanTake(Item item);
    void removeCanTake(int taskId);
    const std::optional<Item>& disableTask() const { return disableTask_; }
    // A waiting main quest becomes the main quest.
    void setDisableTask(std::optional<Item> item);
    void clearDisableTask() { disableTask_.reset(); }
    const std::optional<Item>& flyUpDisableTask() const { return flyUpDisableTask_; }
    void setFlyUpDisableTask(std::optional<Item> item) { flyUpDisableTask_ = std::move(item); }
    void clearFlyUpDisableTask() { flyUpDisableTask_.reset(); }
    const std::optional<Item>& guildTask() const { return guildTask_; }
    void setGuildTask(std::optional<Item> item) { guildTask_ = std::move(item); }
    void clearGuildTask() { guildTask_.reset(); }
    // The last main quest seen (accepted, can-take or waiting).
    const std::optional<Item>& mainTask() const { return mainTask_; }

    // ---- states ----

    // Accepted or Finished for an accepted quest, CanAccpet for a can-take
    // one (or any sect quest while one is on offer), CanNotAccpet for a
    // waiting one, else nothing.
    std::optional<int> state(int taskId) const;
    // In the accepted, can-take or waiting quests.
    bool has(int taskId) const;

    // ---- ring records ----

    const std::optional<DailyRecord>& daily() const { return daily_; }
    // A record whose finished rings reach kDailyRings is dropped: false then.
    bool setDaily(DailyRecord record);
    void clearDaily() { daily_.reset(); }
    const std::optional<WeeklyRecord>& weekly() const { return weekly_; }
    void setWeekly(WeeklyRecord record) { weekly_ = record; }
    void clearWeekly() { weekly_.reset(); }
    // The daily rings left (0 without a record) and the weekly rings left
    // (all of them without a record).
    int dailyRingsLeft() const { return daily_ ? kDailyRings - daily_->finishCount : 0; }
    int weeklyRingsLeft() const;

private:
    static void removeFirst(std::vector<Item>& list, int taskId);
    Item* find(int taskId);

    std::vector<Item> accepted_;
    std::vector<Item> canTake_;
    std::optional<Item> guildTask_;
    std::optional<Item> disableTask_;
    std::optional<Item> flyUpDisableTask_;
    std::optional<Item> mainTask_;
    std::optional<DailyRecord> daily_;
    std::optional<WeeklyRecord> weekly_;
};
