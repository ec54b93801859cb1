/*
 * Files quests into lists by id and works out a quest's state from where it is found. setAccepted,
 * addAccepted, addCanTake and setDisableTask also copy a main quest into mainTask_; the copy
 * outlives removal from the lists, and setProgress does not update it. Item pointers returned here
 * point into accepted_ and must not be kept across a change to that list.
 */
#include "gamecore/systems/task/model/QuestBook.h"

#include <algorithm>

QuestBook::Item QuestBook::makeItem(int taskId, std::vector<std::int32_t> progress) {
    Item item;
    item.taskId = taskId;
    item.progress = std::move(progress);
    if (const TaskRecord* record = TaskConfig::getConfigById(taskId)) {
        item.config = *record;
        item.hasConfig = true;
    }
    return item;
}

void QuestBook::removeFirst(std::vector<Item>& list, int taskId) {
    auto it = std::find_if(list.begin(), list.end(), [taskId](const Item& t) { return t.taskId == taskId; });
    if (it != list.end()) list.erase(it);
}

QuestBook::Item* QuestBook::find(int taskId) {
    auto it = std::find_if(accepted_.begin(), accepted_.end(), [taskId](const Item& t) { return t.taskId == taskId; });
    return it == accepted_.end() ? nullptr : &*it;
}

// ---- accepted quests ----

void QuestBook::setAccepted(std::vector<Item> items) {
    accepted_ = std::move(items);
    // jbTask searches accepted_, so the new list has to be in place first.
    if (jbTask()) guildTask_.reset();
    for (const auto& item : accepted_) {
        if (TaskConfig::isMainTask(item.taskId)) {
            mainTask_ = item;
            break;
        }
    }
}

const QuestBook::Item* QuestBook::addAccepted(Item item) {
    removeFirst(canTake_, item.taskId);
    // Kept apart because the item is moved into the list before its id is needed again.
    const int taskId = item.taskId;
    if (TaskConfig::isMainTask(taskId)) {
        mainTask_ = item;
        accepted_.insert(accepted_.begin(), std::move(item));
    } else {
        accepted_.push_back(std::move(item));
    }
    if (TaskConfig::isGuildTask(taskId)) guildTask_.reset();
    return this->item(taskId);
}

void QuestBook::removeAccepted(int taskId) {
    removeFirst(accepted_, taskId);
}

const QuestBook::Item* QuestBook::item(int taskId) const {
    for (const auto& item : accepted_) {
        if (item.taskId == taskId) return &item;
    }
    return nullptr;
}

const QuestBook::Item* QuestBook::setProgress(int taskId, int index, std::int32_t value) {
    Item* item = find(taskId);
    if (!item || index < 0) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    // Progress {2} with index 2 and value 5 becomes {2, 0, 5}.
    if (item->progress.size() <= at) item->progress.resize(at + 1, 0);
    item->progress[at] = value;
    return item;
}

bool QuestBook::isFinish(int taskId) const {
    // A sect quest therefore shows as Accepted in state, whatever its progress.
    if (TaskConfig::isGuildTask(taskId)) return false;
    const Item* item = this->item(taskId);
    if (!item) return false;
    const auto& targets = item->config.target;
    if (targets.empty() || item->progress.empty()) return true;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // For target counts 3 and 1, progress {3} is unfinished because the second target has no
        // value yet; {3, 1} is finished.
        if (i >= item->progress.size() || item->progress[i] < targets[i].count) return false;
    }
    return true;
}

bool QuestBook::isTaskMission(int taskId) const {
    const Item* item = this->item(taskId);
    // Empty progress answers no here, although isFinish takes it as done.
    if (!item || item->config.target.empty() || item->progress.empty()) return false;
    return std::any_of(item->config.target.begin(), item->config.target.end(),
                       [](const TaskTarget& t) { return TaskConfig::isTalkTask(t.type); });
}

const QuestBook::Item* QuestBook::jbTask() const {
    for (const auto& item : accepted_) {
        if (TaskConfig::isGuildTask(item.taskId)) return &item;
    }
    return nullptr;
}

// ---- can-take, waiting and offered quests ----

void QuestBook::addCanTake(Item item) {
    if (TaskConfig::isMainTask(item.taskId)) {
        mainTask_ = item;
        canTake_.insert(canTake_.begin(), std::move(item));
    } else {
        canTake_.push_back(std::move(item));
    }
}

void QuestBook::removeCanTake(int taskId) {
    removeFirst(canTake_, taskId);
}

void QuestBook::setDisableTask(std::optional<Item> item) {
    disableTask_ = std::move(item);
    // Passing nothing clears the waiting quest but leaves mainTask_ as it was.
    if (disableTask_) mainTask_ = disableTask_;
}

// ---- states ----

std::optional<int> QuestBook::state(int taskId) const {
    // The order of the checks decides: an accepted quest is reported as such even if it is also
    // still listed as can-take or waiting.
    if (item(taskId)) return isFinish(taskId) ? TaskState::Finished : TaskState::Accepted;
    for (const auto& item : canTake_) {
        if (item.taskId == taskId) return TaskState::CanAccpet;
    }
    if (guildTask_ && TaskConfig::isGuildTask(taskId)) return TaskState::CanAccpet;
    if (disableTask_ && disableTask_->taskId == taskId) return TaskState::CanNotAccpet;
    if (flyUpDisableTask_ && flyUpDisableTask_->taskId == taskId) return TaskState::CanNotAccpet;
    return std::nullopt;
}

// A sect quest that is merely on offer does not count here, though state answers CanAccpet for it.
bool QuestBook::has(int taskId) const {
    if (item(taskId)) return true;
    for (const auto& item : canTake_) {
        if (item.taskId == taskId) return true;
    }
    return (disableTask_ && disableTask_->taskId == taskId) ||
           (flyUpDisableTask_ && flyUpDisableTask_->taskId == taskId);
}

// ---- ring records ----

bool QuestBook::setDaily(DailyRecord record) {
    // A count of 19 is kept and leaves one ring; 20 drops the record, and dailyRingsLeft then
    // gives 0.
    if (record.finishCount >= kDailyRings) {
        daily_.reset();
        return false;
    }
    daily_ = record;
    return true;
}

int QuestBook::weeklyRingsLeft() const {
    const int max = TaskConfig::getMaxLoop();
    // The current ring still counts as left, hence the minus one: with a maximum of 10, ring 3
    // leaves 10 - 2 = 8.
    return weekly_ ? max - (weekly_->finishCount - 1) : max;
}
