// Where the controls of a shown tree stand on the screen: for what floats
// over the windows and the HUD for a while (a corner tip, the fight-value
// banner) and keeps clear of what the player taps.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}  // namespace engine

namespace shownControls {

// Appends the boxes (world space) of the controls `node`'s tree shows now:
// its widgets that are drawn (shown and not faded out, nor any of their
// parents) and take a touch (a button, a list row, a joystick, a chat
// strip), each with its captions and time labels, which may stand outside
// it. A clear button over what its drawn parent shows (the tap of a panel)
// counts too. A touchable layer over an eighth of the screen (a window's
// frame, a region) is no control. Inside a clipping layout (a list, a scroll view)
// only what the clip leaves drawn counts: a row scrolled out shows nothing.
void collect(const engine::Node& node, const engine::Size& screen, std::vector<engine::Rect>& out);

// The boxes of the controls of every window shown now, the HUD among them.
std::vector<engine::Rect> ofShownWindows(const engine::Size& screen);

// A layer on the UI root that lies over every window and hides them while
// it is drawn (a full-screen reveal). `parts` gives the boxes (world space)
// of what it shows that must stay readable: its picture, its name, its
// button. Forgotten once the layer is gone.
void addCover(const std::shared_ptr<engine::Node>& layer, std::function<std::vector<engine::Rect>()> parts);

// What something floating over the screen keeps clear of: while a cover is
// drawn, the parts of the covers drawn now (the windows below them are not
// seen); otherwise the controls of every shown window.
std::vector<engine::Rect> toKeepClear(const engine::Size& screen);

// Whether a widget of that name is an item slot: the layouts name their
// slots so ("slot", "Image_slot1", "BagSlot").
bool namedForASlot(const std::string& name);

// Appends the boxes (world space) of what `node`'s tree shows now to be
// read: its text widgets with a string and its item slots (the widgets named
// for a slot), that are drawn, as far as the clipping layouts round them
// leave them drawn (a row scrolled out shows nothing).
void collectReadable(const engine::Node& node, std::vector<engine::Rect>& out);

// What something floating over the windows keeps clear of so that they stay
// to be read and used: what toKeepClear gives, and while no cover is drawn
// what every shown window shows to be read (collectReadable) as well.
std::vector<engine::Rect> toKeepReadable(const engine::Size& screen);

// The box (world space) round everything `node`'s tree draws now: the nodes
// that are shown, with their parents, and have a size.
engine::Rect drawnBox(const engine::Node& node);

// Whether the box shares an area with any of the boxes.
bool coversAny(const engine::Rect& box, const std::vector<engine::Rect>& boxes);

}  // namespace shownControls
