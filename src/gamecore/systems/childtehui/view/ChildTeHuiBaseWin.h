// The advancement offer window "ChildTeHuiBaseWin", shown for the child
// offer (activity 90) or the rune offer (activity 91). For now it holds the
// least its callers need: it opens empty under its name with the activity it
// shows (the opening parameter, an int; 90 without one), and its grade-line
// redraw notes the call with the activity and the grade it would show.
// Game thread only.
// stand-in: 37
#pragma once

#include <any>

#include "common/ui/StandInWin.h"

class ChildTeHuiBaseWin : public StandInWin {
public:
    static constexpr const char* kWindowName = "ChildTeHuiBaseWin";

    ChildTeHuiBaseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    static void registerIfAbsent();

    int getCurActId() const { return actId_; }
    // The line of the grade reached: the child's shown grade (0 without a
    // child) for 90, the seal's tier for 91.
    void flushCurGrade();

private:
    int actId_ = 90;
};
