// Keeps the name plates of figures standing together readable. Every plate
// (a figure's name with the head labels over it) sits at its place over its
// figure's head; where two overlap on screen, the plate of the figure
// further back is raised just clear of the other, the hero's never. Figures
// drawn in front of a plate cover it too, so a plate also clears the bodies
// of the figures standing in front of its own. Figures are taken front to
// back, so a plate only ever clears what stands in front of it, and a raised
// plate drops back as soon as the figures part. A plate rises to the lowest
// room of its height above its place, at most kMostRise pixels: in a crowd
// too dense for that (hundreds of figures on the screen) a plate that finds
// no room so near stays where it stands, under the plates in front of it.
// A pass costs the same for each plate however many stand around it.
#pragma once

#include <optional>

#include "engine/base/Types.h"

class Entity;

namespace nameplates {

// Figures further to the front are drawn over those behind: the entity
// layer orders its figures by the height of their feet, one step of z-order
// for every kDepthStep pixels, between kBackZOrder (the top of the map) and
// kFrontZOrder (its foot), below the layer's flying numbers and marks.
inline constexpr int kBackZOrder = 100;
inline constexpr int kFrontZOrder = 999;
inline constexpr float kDepthStep = 8.0f;
int depthZOrder(float y);

// Space left between two plates, in window pixels.
inline constexpr float kGap = 2.0f;
// The most a plate is raised, in window pixels.
inline constexpr float kMostRise = 160.0f;

// Where a shown figure stands on the screen (world space): the box round
// what it draws (its body and what it rides and wears, its shadow, its
// plate over the head); nothing while it shows nothing.
std::optional<engine::Rect> figureBox(Entity& entity);

// Where a shown figure's name plate stands now, raised or not (world
// space); nothing while it shows none.
std::optional<engine::Rect> plateBox(Entity& entity);

// Orders the figures of the registry by depth and arranges the plates of
// the shown ones, leaving out the figures known to lie well outside the
// window (what they drew last, plate included, lies more than a margin
// beyond it): their plates keep their lifts until they come near, and no
// plate on the window is raised for them. While the registry can tell
// which figures stand near the window (EntityPlaces::nearWindow)
// the pass reads those alone; the others keep their depths too until they
// come near, before the entity layer draws them.
void arrangeAll();

}  // namespace nameplates
