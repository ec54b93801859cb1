// The national-day container's window "GuoQingActivityWin" and the makers
// of the national-day pages.
// Game thread only.
#pragma once

#include <any>
#include <vector>

#include "gamecore/systems/festivalActivity/view/EventContainerWin.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingPageHooks.h"

class GuoQingActivityWin : public EventContainerWin {
public:
    static constexpr const char* kLayout = "guoqing/GuoQingActivityWin";

    GuoQingActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    // The national-day pages' makers, by the class names the container's table gives (at start-up).
    static void addPages();

    // The consecutive recharge's tier list reaches its page only while row 2 is shown.
    void updateSevenRechargeAward(const std::vector<RechargeTier>& award);
};
