// Collects the nearest collectable.
//
//   ActionGather  0  breakable  (no name)
//
// On its first step a riding actor leaves its mount. Each running step
// looks for the nearest collectable; the first time there is one the
// collection is asked for (the collectable's handle with the action's map
// point and direction) and the progress bar shows for the gather time. With
// a count above 1 the request is sent again, the bar shown again, every
// gather time + 1 s. The action does not end by itself: the end (the
// collection done) hides the bar and stops the repeats; a stop also asks the
// server to end the running collection.
// Game thread only.
#pragma once

#include <string>

#include "common/helpers/Timer.h"
#include "gamecore/action/Action.h"

class ActionGather : public ActionBase {
public:
    struct Args {
        std::string target_name;
        int x = 0;  // map pixels
        int y = 0;
        int direction = 0;
        float gatherTime = 0.0f;  // seconds
        int gatherCount = 1;
    };
    static constexpr float kRepeatPause = 1.0f;

    explicit ActionGather(Args args);
    bool isStarted() const { return started_; }
    bool isRepeating() const { return !repeat_.isIdle(); }

protected:
    void _on_ready() override;
    void _on_doing() override;
    void _on_end() override;
    void _on_fail() override;

private:
    void request(std::int64_t handle);
    void finish();

    Args args_;
    bool started_ = false;
    Timer repeat_;
};
