// The ring contest's waiting-area panel "FbLeiTaiSaiInfoWin": the hero's next
// fight (list and round), the time left to it on the game clock, the
// opponent, a quit button and shortcuts to the growth windows (moved onto
// the window's root, near the top right of the screen).
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/jingjichang/view/DuelCounts.h"

class FbLeiTaiSaiInfoWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::FbLeiTaiSaiInfoWin;
    static constexpr const char* kLayout = "csd/shenjiefenghuo/FbLeiTaiSaiInfoWin";
    static constexpr const char* kQuitText = "您是否要退出擂台赛？";
    static constexpr const char* kForfeitText = "\n退出视为弃权，无缘下一轮。";
    static constexpr int kIcons = 5;

    FbLeiTaiSaiInfoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    static std::shared_ptr<FbLeiTaiSaiInfoWin> find();

    void updateView() override;
    void destroy() override;
    void pressExit();
    void pressIcon(int n);
    bool counting() const { return !timer_down_counter_.isIdle(); }
    // The quit question (with the forfeit warning while the contest runs).
    static std::string quitText();

private:
    Timer timer_down_counter_;
    ClockCount clock_;
};
