// The item tooltip on the screen, read as the player sees it: the touched
// window of a comparison overlay on the UI root when one is up, else the
// topmost open tooltip window of the window manager. It gives the window's
// name, the record it shows (series 0 for a template view), every visible
// text of the window (the item's name among them) and the titles of its
// button column, top to bottom.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GUIWindow;

namespace testsupport {

struct ShownTip {
    std::string window;
    std::shared_ptr<GUIWindow> view;
    // The item of the record or of the template view; 0 when the window does not say.
    int itemId = 0;
    std::int64_t series = 0;
    std::vector<std::string> texts;
    std::vector<std::string> buttons;

    // True when one of the window's texts contains `text`.
    bool shows(std::string_view text) const;
    // True when the window shows the template name of the item.
    bool showsItem(int itemId) const;
};

// The tooltip shown now, none when no tooltip is open.
std::optional<ShownTip> shownTip();

// Closes every open tooltip window and comparison overlay, as the player's
// taps beside them would.
void closeTips();

}  // namespace testsupport
