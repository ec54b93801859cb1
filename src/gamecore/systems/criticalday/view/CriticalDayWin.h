// The critical-day notice "CriticalDayWin": the day's critical advancement
// line as two pictures and the caption of its advance button, which opens
// the advancement window on that line's tab. Each building asks the server
// for the kind; until it answers the window shows its layout.
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/criticalday/model/CriticalDayModel.h"

namespace engine {
class Button;
class ImageView;
}  // namespace engine

class CriticalDayWin : public GUIWindow, public CriticalDayView {
public:
    static constexpr const char* kLayout = "criticalday/CriticalDayWin";

    CriticalDayWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    void flushWinType(int kind) override;
    void destroy() override {}

private:
    std::shared_ptr<engine::ImageView> name1_, name2_;
    std::shared_ptr<engine::Button> jinJie_;
};
