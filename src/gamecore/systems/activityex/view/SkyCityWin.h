// The sky city's side panel "skyCityWin": the floor, the next floor's ticket
// with the tickets owned against those needed, the gold and silver items
// owned and the boxes still to be won, with a rules panel.
// Game thread only.
#pragma once

#include <optional>

#include "common/ui/GUIWindow.h"

namespace engine {
class Text;
}

class SkyCityWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = "skyCityWin";
    static constexpr const char* kLayout = "activityex/skyCityWin";
    static constexpr int kTopFloor = 5;

    SkyCityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    static std::shared_ptr<SkyCityWin> find();

    void updateData(int tickets, int gold, int silver, int floor);
    void updateBoxNum(std::optional<int> silverNum, std::optional<int> goldNum);
    void setLeftTime(int) {}

private:
    std::shared_ptr<engine::Text> floor_, ticketName_, ticketCount_, gold_, silver_, goldBoxes_, silverBoxes_;
};
