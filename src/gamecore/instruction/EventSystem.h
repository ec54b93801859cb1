// The guide's event system: the events that start and advance the guide
// steps. For now it holds the least: its start, whose body runs once per run
// of the application; the guide's feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class EventSystem : public ModelSingleton<EventSystem> {
public:
    void init() {
        if (started_) return;
        started_ = true;
    }
    bool isStarted() const { return started_; }

private:
    friend ModelSingleton;
    EventSystem() = default;
    bool started_ = false;
};
