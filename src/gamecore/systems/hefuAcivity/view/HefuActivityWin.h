// The server-merge container's window "hefuActivity".
// Game thread only.
#pragma once

#include <any>

#include "gamecore/systems/festivalActivity/view/EventContainerWin.h"

// Gives the container window its own type and layout, so that the feature's window list can
// register it by both.
class HefuActivityWin : public EventContainerWin {
public:
    static constexpr const char* kLayout = "hefuActivity/hefuActivity";

    HefuActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
};
