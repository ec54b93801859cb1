/*
 * Creates the gathering bar's view and sends the collect request for the entity that setData
 * stored.
 */
#include "gamecore/systems/task/view/TaskCollectWin.h"

#include "engine/ui/Layout.h"
#include "gamecore/systems/task/model/TaskModel.h"

TaskCollectWin::TaskCollectWin() : view_(engine::Layout::create()) {
    view_->setContentSize({200.0f, 20.0f});
}

void TaskCollectWin::autoCollect() {
    if (!entity_) return;
    collecting_ = true;
    requestCollectTask(*entity_);
}
