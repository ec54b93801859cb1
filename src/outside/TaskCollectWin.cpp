/*
 * Creates the view at a fixed size of 200 by 20.
 */
#include "outside/TaskCollectWin.h"

#include "engine/ui/Layout.h"

TaskCollectWin::TaskCollectWin() : view_(engine::Layout::create()) {
    view_->setContentSize({200.0f, 20.0f});
}
