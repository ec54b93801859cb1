// The marriage advert window "MarryRecordWin": two texts by the hero's level
// when it opens; from the advert level on, a marquee of sample lines (a new
// line every 10 s, each crossing 1450 units in 15 s) and a go button that
// opens the marriage window. Opening it turns the HUD button's red point off.
// Game thread only.
#pragma once

#include <any>

#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class MarryRecordWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::MarryRecordWin;
    static constexpr const char* kLayout = "marry/MarryRecordWin";
    static constexpr const char* kGoTitle = "结为仙侣";
    static constexpr float kInterval = 10.0f;
    static constexpr float kCrossSeconds = 15.0f;
    static constexpr float kStripWidth = 725.0f;
    static constexpr float kStripHeight = 28.0f;

    MarryRecordWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    void initView() override;
    void startMarquee();
    void destroy() override;
    bool marqueeRunning() const { return !marquee_.isIdle(); }

private:
    void launch();
    Timer marquee_;
};
