// The activation display "fabaoDisplayWin": each treasure the server reports
// activated (33, 7) is shown with its model and name until the player
// confirms; activations that arrive meanwhile wait in a queue that outlives
// the window, each id at most once. Game thread only.
#pragma once

#include <any>
#include <deque>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class Layout;
class Text;
}  // namespace engine

class Callback;

class FabaoDisplayWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::fabaoDisplayWin;
    static constexpr const char* kLayout = "fabao/fabaoDisplayWin";
    static constexpr float kRetoggleDelay = 1.0f;

    FabaoDisplayWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

    // Re-toggles a formation slot that holds the treasure, then queues and shows it.
    static void createByData(int fabaoId);
    // The ids waiting, the one shown first.
    static std::deque<int>& sysShow();
    // Shows the first id of the queue.
    void setData();
    void clickOk();

    std::shared_ptr<engine::Layout> panel() const { return panel_; }
    std::shared_ptr<engine::Text> nameText() const { return name_; }

private:
    std::shared_ptr<engine::Layout> panel_;
    std::shared_ptr<engine::Text> name_;
};
