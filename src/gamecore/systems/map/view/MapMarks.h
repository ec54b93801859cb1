// What the mini map and the map window share: the mark sprites, the picture
// point of a map pixel and the marks of a scene's tables on its picture.
// Game thread only.
#pragma once

#include <string>

#include "common/CommonDefines.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace mapmarks {

inline constexpr const char* kHeroCircle = "ui/common_/circle_blue.png";
inline constexpr const char* kRedDot = "ui/common_/circle_red.png";
inline constexpr const char* kGreenDot = "ui/common_/circle_green.png";
inline constexpr const char* kTeleport = "ui/common_/teleport.png";
inline constexpr engine::Vec2 kTeleportAnchor{0.5f, 0.17f};
inline constexpr float kNameFontSize = 15.0f;

// The sheet of the marks (the shared common sheet a scene entry loads).
inline constexpr const char* kMarkSheet = "ui/common_/0";

// Loads the marks' sheet unless it is loaded: the HUD's mini map is built
// before the first scene entry loads the shared sheets.
void loadMarkFrames();

inline engine::Color4B color(ColorRGB c) {
    return engine::Color4B(c.r, c.g, c.b, 255);
}

// The picture point (bottom-left origin) of a map pixel of the current scene at ratio `rate`.
engine::Vec2 picturePoint(float mapX, float mapY, double rate);
// The tile of a GL position in the current scene, written with `format` ("{},{}").
std::string tileText(float glX, float glY, std::string_view format);

// Adds the scene's marks to `picture`: a red dot for each monster area
// whose monster has a row and is not a collectable, a green dot for each
// NPC, a teleport sign for each teleport, each with its name beside it when
// `withNames`. Gives the number of marks added.
int addSceneMarks(engine::Node& picture, int sceneId, double rate, bool withNames);

}  // namespace mapmarks
