// What of the HUD a player reads or taps, for what floats over it for a
// while (the corner tips, the scrolling notice) and keeps clear of it: the
// buttons of the HUD and of the dungeon's side panel, which stands on it,
// with their captions, and the HUD's device strip (signal, battery, clock),
// read at a glance.
// Game thread only.
#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace hudControls {

// Their boxes on the screen now (world space); none while no HUD shows.
std::vector<engine::Rect> boxes(const engine::Size& screen);

// The box widened by `gap` on every side: the air a floating box leaves
// round the HUD's controls, so that it does not stand against one.
engine::Rect withGap(const engine::Rect& box, float gap);

}  // namespace hudControls
