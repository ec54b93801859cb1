// The mini map in the main HUD's map corner: the current scene's map picture
// at half the map window's scale, clipped to the HUD's map button, moved so
// that the hero stands at the view centre, with the scene's monster areas,
// NPCs and teleports marked on it, and along its foot the line label and
// the hero's tile (text widgets on the map's button).
//
// One mini map for the whole client: the HUD builds it at its construction
// (init) and releases it when it goes (destroy). Until init, and after
// destroy, every operation does nothing. Marks are children of the picture,
// so following the hero moves one sprite; they are made only at a scene change.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class MiniMap {
public:
    MiniMap() = delete;

    // The picture is drawn at 1 / kScaleDivisor of the map window's scale.
    static constexpr float kScaleDivisor = 2.0f;
    // The view is 126 x 152 points; the hero stands at its centre.
    static constexpr engine::Vec2 kViewCentre{63.0f, 76.0f};
    static constexpr float kLabelFontSize = 17.0f;
    static constexpr int kHeroMarkZ = 10;
    // The labels' widget names.
    static constexpr const char* kLineLabelName = "Text_line";
    static constexpr const char* kPositionLabelName = "Text_tile";

    // Builds the mini map in `parent`, its picture clipped by `stencil`.
    static void init(engine::Node* parent, engine::Node* stencil);
    // Loads the scene's picture and its marks.
    static void resetMap(int sceneId);
    // Places the picture for the hero's GL position; the camera point is not used.
    static void lookAt(float cameraX, float cameraY, float heroX, float heroY);
    // The line label: the line's number and "线".
    static void updateLine(int line);
    // Puts or moves the red dot of one entity at a map pixel.
    static void updateEntityPoint(std::int64_t handle, float mapX, float mapY);
    static void removeEntityPoint(std::int64_t handle);
    static void destroy();

    // What the mini map shows.
    static engine::Sprite* picture();
    static std::string lineText();
    static std::string positionText();
    static bool isBuilt();
    // The picture's marks from the scene tables and the entity marks.
    static int sceneMarkCount();
    static int entityMarkCount();
};
