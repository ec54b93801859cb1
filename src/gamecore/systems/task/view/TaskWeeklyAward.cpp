/*
 * Shows the weekly award tier as one text line under a fixed title, through the base window's
 * show, with no quest item.
 */
#include "gamecore/systems/task/view/TaskWeeklyAward.h"

#include <string>
#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"

TaskWeeklyAward::TaskWeeklyAward(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : TaskInfoWin(std::move(root), type, std::move(timeline), std::move(frame), param) {
    // The base gets a copy of param, so it can still be read here; a parameter that holds no int
    // leaves index_ empty.
    if (const int* index = std::any_cast<int>(&param)) setData(*index);
}

void TaskWeeklyAward::setData(int awardIndex) {
    index_ = awardIndex;
    show("周环奖励", nullptr, "奖励档位：" + std::to_string(awardIndex));
}
