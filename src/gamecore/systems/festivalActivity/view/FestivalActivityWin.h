// The festival container's window "FestivalActivityWin", and the festival
// pages built so far: the idle double-experience page.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "gamecore/systems/festivalActivity/view/EventContainerWin.h"

namespace engine {
class Text;
}

class FestivalActivityWin : public EventContainerWin {
public:
    static constexpr const char* kLayout = "festivalActivity/FestivalActivityWin";

    FestivalActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                        std::any param);
};

// 挂机双倍: the server doubles the experience of online idle play; the page
// tells the player so, with the event's dates.
class FestivalDoubleExpLayer : public EventPage {
public:
    static constexpr const char* kLayout = "csd/festivalActivity/guajishuangbei";
    static constexpr int kSettingId = 59;
    static constexpr const char* kRules =
        "活动规则:\n活动开放期间内, 玩家达到对应等\n级, 在线挂机即可获得2倍刷怪经\n验。离线挂机不能获得2倍奖励";

    explicit FestivalDoubleExpLayer(const EventPageArgs& args);
    // The page's maker for the festival window.
    static void registerPage();
    void update(int curIndex) override { curIndex_ = curIndex; }
    int curIndex() const { return curIndex_; }

private:
    int curIndex_ = 0;
};
