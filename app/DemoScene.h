// A small scene for looking at the desktop backend (and for its screenshot
// test): a colour layer, an image sprite, a button-like sprite with a
// caption and a Chinese label. Positions are fixed in the 1136 x 640 design
// space; tests/desktop reads them back from the screenshot.
#pragma once

#include "engine/scene/Scene.h"

namespace demo {

inline constexpr engine::Color3B kBackground{30, 60, 120};
// The image sprite: res/test/red.png (64 x 48) at scale 2, centred here.
inline constexpr engine::Vec2 kImageCentre{200, 400};
// The Chinese label, centred here, 48 design units high.
inline constexpr engine::Vec2 kLabelCentre{568, 420};
inline constexpr float kLabelSize = 48.0f;
inline constexpr const char* kLabelText = "你好，世界";
inline constexpr engine::Vec2 kButtonCentre{568, 200};

}  // namespace demo

engine::ScenePtr makeDemoScene();
