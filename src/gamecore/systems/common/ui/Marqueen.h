// The broadcast marquee: a band at 60 % of the screen height across which
// rich-text lines scroll from right to left, 4 px a frame. Lines wait in a
// first-in first-out queue; the next one enters at the band's right edge once
// the last one's right edge is at least 50 px inside it (at most one a
// frame), and a line leaves once it is wholly past the band's left edge. The
// bar shows only while a line is on it.
//
// Built once by the first show(); its frame timer then runs for the rest of
// the process. Game thread only.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

class marqueen {
public:
    marqueen() = delete;

    static constexpr const char* kLayout = "csb/common/marqueen";
    static constexpr float MARQUEEN_ITEM_PADDING = 50.0f;
    static constexpr int MARQUEEN_ZORDER = 1000;
    static constexpr float kSpeed = 4.0f;

    static void show();
    static void setVisible(bool visible);
    // Queues one line of rich-text markup.
    static void push(const std::string& chatMsg);
    // Empties both queues, stops the timer and clears the built flag (the
    // layout stays on the scene).
    static void destroy();

    static bool built();
    static std::shared_ptr<engine::Node> view();
    static std::shared_ptr<engine::Widget> bar();
    static engine::Rect rect();
    static const std::deque<std::string>& msgs();
    static const std::vector<std::shared_ptr<engine::Node>>& showingQueen();
    static bool showingQueenIsFull();

    // One frame: lines past the band leave, the rest move, one may enter.
    static void update();
    // Takes the band off the screen and forgets every line, as at start.
    static void clearAll();
};
