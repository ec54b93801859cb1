/*
 * Binds the shared event container window to the daily model; the other arguments are only passed
 * on, and the base class does the rest.
 */
#include "gamecore/systems/dailyactivity/view/DailyActivityWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"

DailyActivityWin::DailyActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : EventContainerWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param),
                        DailyActivityModel::instance()) {}
