// The damage statistics panel of the main HUD over its "FBStatisticsPanel":
// it waits 220 px left of its place and slides in (needShow) while the task
// area is slid out for it, and slides away again (needHide) before the task
// area comes back.
//
// NEEDSHOW, shared by the class and every panel and outliving any HUD, says
// whether the statistics are to take the task area's place: the two ranking
// sources set it, every scene change clears it. setNeedShow also slides the
// open HUD's task area to match.
// Game thread only.
#pragma once

#include <functional>
#include <memory>

namespace engine {
class Widget;
}  // namespace engine

class BossStatisticsPanel {
public:
    static constexpr float kSlide = 220.0f;
    static constexpr float kSeconds = 0.18f;

    explicit BossStatisticsPanel(std::shared_ptr<engine::Widget> panel);

    // Slides the panel in, only while NEEDSHOW is set.
    void needShow();
    // Slides the panel away, then hides it and calls cb; always runs.
    void needHide(std::function<void()> cb);
    bool isVisible() const;

    static void setNeedShow(bool flag);
    static bool getNeedShow() { return NEEDSHOW; }

    std::shared_ptr<engine::Widget> panel;

private:
    static inline bool NEEDSHOW = false;
};
