// A tap: one touch that begins and ends at one point of the design space,
// with a serial of its own (Touch::newSerial).
//
// - tapAt gives it to the director's event dispatcher, as a finger's: the
//   touch listeners take it in their order (the topmost node first) and a
//   swallowing one that claims it keeps it from everything below, so a
//   widget covered by another is not reached. The input counts as activity
//   (Director::noteActivity).
// - touchTakersAt asks, without a touch, who would take one at a point.
// - tapWidget gives it to one widget alone, at the centre of its box,
//   through the widget's own touch handling: the widget's rules decide
//   (touch enabled, visible and enabled with its ancestors, the point inside
//   its box and its clipping ancestors); what covers it is not asked.
//
// Game thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {

// Where a finger taps a node: the centre of its box (0, 0, content size), in
// design space; of the part of it left visible when a clipping layout above
// it (a list, an input's frame) cuts it.
Vec2 tapPoint(const Node& node);

// The nodes whose listeners claimed the touch as it began, in the order the
// touch reached them; a fixed-priority listener (of no node) is a null entry.
using TapTakers = std::vector<NodePtr>;

// The tap at `at` through the event dispatcher. `began`, when given, sees the
// takers after the touch began and before it ends (the end may close what
// took it). Answers the takers.
TapTakers tapAt(Vec2 at, const std::function<void(const TapTakers&)>& began = {});

// What a touch beginning at `at` would reach, asked without delivering it
// (EventDispatcher::touchTakersAt): the nodes whose listeners would claim
// it, in the order the touch would reach them, up to the first that keeps it
// from those below (then `kept`); `settled` false when that last one is a
// listener that can only tell by being touched. No listener runs: a list
// does not select its row, a button is not pressed.
struct TouchReach {
    TapTakers takers;
    bool settled = true;
    bool kept = false;
};
TouchReach touchTakersAt(Vec2 at);

// The tap at the widget's centre given to the widget alone; true when the
// widget took the touch (then it also had the end).
bool tapWidget(Widget& target);

}  // namespace engine
