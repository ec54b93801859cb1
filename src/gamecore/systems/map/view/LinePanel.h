// The line chooser "linePanel", opened from the map window's line button:
// one button per line from 1 to one more than the maximum line, three to a
// row. A button asks the server for its line (26, 56) with the hero's tile,
// unless the hero is fighting or the line is the one the client is on; the
// client's line changes only when the server confirms (26, 55).
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class ListView;
}  // namespace engine

class LinePanel : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::linePanel;
    static constexpr const char* kLayout = "map/linePanel";
    static constexpr engine::Size kRowSize{500.0f, 60.0f};
    static constexpr float kButtonStep = 168.0f;
    static constexpr int kPerRow = 3;

    LinePanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);
    // Opens the chooser and fills it.
    static void open();

    // Fills the open chooser with its line buttons.
    static void updateLine();
    void fill();
    // A click on the button of a line, with the current line as its row remembered it.
    void clickLine(int line, int rememberedLine);

    // The line buttons shown, row by row.
    std::vector<std::vector<std::shared_ptr<engine::Button>>> rows() const;

private:
    std::shared_ptr<engine::ListView> list_;
};
