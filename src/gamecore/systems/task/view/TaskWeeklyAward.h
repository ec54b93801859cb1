// The weekly award window "TaskWeeklyAward", opened with the award index the
// server gave (the window's parameter) and filled through setData.
// Game thread only.
#pragma once

#include <optional>

#include "common/ui/WindowNames.h"
#include "gamecore/systems/task/view/TaskInfoWin.h"

class TaskWeeklyAward : public TaskInfoWin {
public:
    TaskWeeklyAward(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

    static constexpr const char* kWindowName = winnames::TaskWeeklyAward;

    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false, "the award tier"};

    // The award index of the weekly rings.
    void setData(int awardIndex);
    const std::optional<int>& awardIndex() const { return index_; }

private:
    std::optional<int> index_;

public:

private:
    const char* windowName() const override { return kWindowName; }
};
