// What every chaos-card widget draws the same way: the picture paths by card
// id and colour, the quality colour of a card's texts, the number of lit star
// marks and the display of attribute values.
// Colours outside 1..5 draw as colour 1 (the frames exist for 1..5 only).
// Game thread only.
#pragma once

#include <string>

#include "engine/base/Types.h"

namespace hunduncardlook {

inline constexpr int kStarMarks = 5;

int frameColor(int color);
// "icon/hunduncard/<id>.png"; the default picture for an id the card table
// lacks (such a card keeps its empty record: no name, colour 1, no rows).
std::string iconPath(int cardId);
// The frame of a card item on a page: "ui/hunduncard/frame_nomal_<colour>.png".
std::string itemFramePath(int color);
// The frame of a card tile in a socket or the chooser: "ui/hunduncard/color_<colour>.png".
std::string tileFramePath(int color);
// The text colour of a card of that colour.
engine::Color4B qualityColor(int color);
// The outline the quality-coloured texts are drawn with.
inline constexpr engine::Color4B kEdge{20, 12, 6, 255};
// The lit marks of a star: star modulo 6, a star below 0 counts as 0.
int litMarks(int star);
// The attribute name, "" for a type without one.
std::string attributeName(int type);
// An attribute value as stored: an integer without decimals.
std::string valueText(double value);
}  // namespace hunduncardlook
