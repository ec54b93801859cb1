// A small scene for looking at the desktop backend (and for its screenshot
// test), built from the layout file res/ui/sample/demo.json: a background
// colour panel, an image, a button with a Chinese title and a Chinese text.
// The constants below are what that file says; tests/desktop checks the file
// against them and finds them again in the screenshot. Positions are in the
// 1136 x 640 design space (origin bottom-left, y up).
#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Scene.h"

namespace demo {

// Layout path of the scene's file, and the animation it plays.
inline constexpr const char* kLayoutPath = "sample/demo";
inline constexpr const char* kPulseAnimation = "pulse";

// The root panel: a solid background over the whole design size.
inline constexpr const char* kRootName = "demo_root";
inline constexpr engine::Color3B kBackground{30, 60, 120};

// The image: res/test/red.png (64 x 48, one colour) at scale 2, centred here.
inline constexpr const char* kImageName = "image_demo";
inline constexpr const char* kImageFile = "test/red.png";
inline constexpr engine::Vec2 kImageCentre{200, 400};
inline constexpr engine::Size kImageSize{64, 48};
inline constexpr float kImageScale = 2.0f;
inline constexpr engine::Color3B kImageColour{220, 30, 30};

// The button: res/test/button.png (160 x 60, green with a white border 3
// texels wide) centred here, with a white title; it pulses up to 5% larger.
inline constexpr const char* kButtonName = "button_demo";
inline constexpr const char* kButtonFile = "test/button.png";
inline constexpr engine::Vec2 kButtonCentre{568, 200};
inline constexpr engine::Size kButtonSize{160, 60};
inline constexpr engine::Color3B kButtonColour{40, 160, 80};
inline constexpr const char* kButtonTitle = "开始游戏";
inline constexpr float kButtonTitleSize = 28.0f;

// The text, white, centred here.
inline constexpr const char* kTextName = "text_demo";
inline constexpr engine::Vec2 kTextCentre{568, 420};
inline constexpr float kTextSize = 48.0f;
inline constexpr const char* kText = "你好，世界";

}  // namespace demo

// The demonstration scene; when its layout file cannot be loaded (the error
// is logged by the loader) the scene is empty.
engine::ScenePtr makeDemoScene();
