/*
 * Sizes and names the view once; an update only counts the request and overwrites the last item.
 */
#include "outside/TaskMiniWin.h"

#include "engine/ui/Layout.h"

TaskMiniWin::TaskMiniWin() : view_(engine::Layout::create()) {
    view_->setContentSize({kWidth, kHeight});
    view_->setName("taskMiniWin");
}

void TaskMiniWin::update(std::optional<TaskItem> item) {
    ++updates_;
    lastItem_ = item;
}
