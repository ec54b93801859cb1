// The loading overlay: a full-screen layer that takes every touch, with a
// still image, a spinning image and one line of text, shown while the client
// waits ("正在登录" while logging in, "正在重连" while reconnecting).
// Utils::showLoadingBar and Utils::hideLoadingBar are this overlay.
//
// There is one overlay for the life of the client. Its first showing makes
// it: a layer the size of the screen on the UI root (z-order 999) with a
// solid black background, the still image "nopack/loading1.png", the
// spinning image "nopack/loading2.png" (one turn a second, for as long as
// the overlay exists) and a label in "font0.ttf" size 18 with a one-pixel
// outline, anchored at its centre. Every showing makes it visible and sets
// the label's text, the background's opacity and the layout:
// - no position: both images at the centre of the screen at scale 0.6, the
//   label 60 below the centre;
// - at (x, y): both images at (x, y) at scale 0.4, the label at
//   (x + 60, y - 3).
// Showing it again while it is visible changes nothing else: the spin keeps
// its one turn a second. Hiding only makes it invisible; it keeps its place
// on the UI root for the next showing. While visible it swallows every
// touch, so nothing under it can be touched.
//
// Game thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class ImageView;
class Layout;
class Text;
}  // namespace engine

class LoadingOverlay {
public:
    LoadingOverlay() = delete;

    static constexpr int kDefaultOpacity = 125;
    static constexpr int kZOrder = 999;
    static constexpr const char* kNodeName = "loadingOverlay";
    static constexpr const char* kStillImage = "nopack/loading1.png";
    static constexpr const char* kSpinningImage = "nopack/loading2.png";
    static constexpr const char* kFont = "font0.ttf";
    static constexpr float kFontSize = 18.0f;
    static constexpr engine::Color4B kOutline{0x32, 0x37, 0x3b, 255};
    static constexpr float kCentreScale = 0.6f;
    static constexpr float kPlacedScale = 0.4f;
    // The label below the centre, and beside a given position.
    static constexpr float kCentreLabelDrop = 60.0f;
    static constexpr float kPlacedLabelX = 60.0f;
    static constexpr float kPlacedLabelY = -3.0f;
    // Degrees a second of the spinning image.
    static constexpr float kSpinDegreesPerSecond = 360.0f;
    // The tag of the spin action on the spinning image.
    static constexpr int kSpinTag = 0x5917;

    // Shows the overlay with the text; at (x, y) when both are given, at the
    // centre otherwise; over a black backdrop of the opacity (0 to 255,
    // default 125).
    static void showLoadingBar(std::string text, std::optional<float> x = {}, std::optional<float> y = {},
                               std::optional<int> opacity = {});
    // Makes the overlay invisible; nothing when it has never been shown.
    static void hideLoadingBar();

    static bool isVisible();
    static const std::string& text();
    static std::optional<float> x();
    static std::optional<float> y();
    static int opacity();

    // The drawn parts; nullptr before the first showing.
    static engine::Layout* layer();
    static engine::ImageView* stillImage();
    static engine::ImageView* spinningImage();
    static engine::Text* label();

    // Forgets the overlay (taken off the screen): the next showing makes a new one.
    static void reset();
};
