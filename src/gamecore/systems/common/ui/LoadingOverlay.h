// The loading overlay: a full-screen layer that takes every touch, with a
// spinning image and one line of text, shown while the client waits (for
// instance "正在重连" while reconnecting). Utils::showLoadingBar and
// Utils::hideLoadingBar are this overlay.
//
// For now the overlay is not drawn: it keeps whether it is visible and what
// it would show, so the client and its tests can see it. The window step
// puts the layer on the UI root (z-order 999) behind the same operations.
// Game thread only.
#pragma once

#include <optional>
#include <string>

class LoadingOverlay {
public:
    LoadingOverlay() = delete;

    static constexpr int kDefaultOpacity = 125;

    // Shows the overlay with the text at (x, y) over a black backdrop of the
    // given opacity (0 to 255). A second show while it is visible changes
    // only its text, position and opacity.
    static void showLoadingBar(std::string text, std::optional<float> x = {}, std::optional<float> y = {},
                               std::optional<int> opacity = {});
    // Makes the overlay invisible; nothing when it is not shown.
    static void hideLoadingBar();

    static bool isVisible();
    static const std::string& text();
    static std::optional<float> x();
    static std::optional<float> y();
    static int opacity();
    // How many times it was made visible from hidden.
    static int timesShown();

    // Hidden, never shown (tests).
    static void resetForTests();
};
