// The daily container's window "dailyActivityWin".
// Game thread only.
#pragma once

#include <any>

#include "gamecore/systems/festivalActivity/view/EventContainerWin.h"

// Adds no behaviour to EventContainerWin: the constructor supplies the daily model as the
// container's data, and kLayout names the layout.
class DailyActivityWin : public EventContainerWin {
public:
    static constexpr const char* kLayout = "dailyactivity/dailyActivityWin";

    DailyActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);
};
