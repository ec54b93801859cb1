// The sky city's side panel "skyCityWin": the floor, the next floor's ticket
// with the tickets owned against those needed, the gold and silver items
// owned and the boxes still to be won, with a help panel that reads the
// first section of the activity's rulebook.
// Game thread only.
#pragma once

#include <optional>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Text;
class Widget;
}

class SkyCityWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::skyCityWin;
    static constexpr const char* kLayout = "activityex/skyCityWin";
    static constexpr int kTopFloor = 5;
    // The timed activity whose rulebook the help shows, and how its text is set.
    static constexpr int kActivityId = 13;
    static constexpr int kRuleFontSize = 22;
    static constexpr int kRuleColour = 0x384962;
    static constexpr float kRuleWidth = 395.0f;
    static constexpr float kRuleDrop = 45.0f;

    SkyCityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    static std::shared_ptr<SkyCityWin> find();

    void updateData(int tickets, int gold, int silver, int floor);
    void updateBoxNum(std::optional<int> silverNum, std::optional<int> goldNum);
    void setLeftTime(int) {}

private:
    void showRules(engine::Widget& tips);

    std::shared_ptr<engine::Text> floor_, ticketName_, ticketCount_, gold_, silver_, goldBoxes_, silverBoxes_;
};
