// What the quest model keeps of the daily and weekly rings besides their
// records, across a stay in the game: the ring quest whose window was shown
// last (the ring the other ring's hand-in goes back to), the weekly award
// index, the hand-in flags (set from a ring hand-in until the next ring
// record) and whether the guide took over at the last finish.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>

class QuestRings {
public:
    const std::optional<int>& windowQuest() const { return windowQuest_; }
    void setWindowQuest(std::optional<int> taskId) { windowQuest_ = taskId; }
    std::int32_t awardIndex() const { return awardIndex_; }
    void setAwardIndex(std::int32_t index) { awardIndex_ = index; }

    // A ring quest was handed in; the next record of its ring takes the flag.
    void markDailyHandIn() { dailyHandIn_ = true; }
    void markWeeklyHandIn() { weeklyHandIn_ = true; }
    bool isDailyHandInPending() const { return dailyHandIn_; }
    bool isWeeklyHandInPending() const { return weeklyHandIn_; }
    // Whether the flag was set, clearing it.
    bool takeDailyHandIn() { return take(dailyHandIn_); }
    bool takeWeeklyHandIn() { return take(weeklyHandIn_); }

    void setGuideStopped(bool stopped) { guideStopped_ = stopped; }
    bool guideStoppedLastFinish() const { return guideStopped_; }

private:
    static bool take(bool& flag) {
        const bool was = flag;
        flag = false;
        return was;
    }

    std::optional<int> windowQuest_;
    std::int32_t awardIndex_ = 0;
    bool dailyHandIn_ = false;
    bool weeklyHandIn_ = false;
    bool guideStopped_ = false;
};
