// Rules every shipped layout keeps, read from the tree the layout builder
// makes (so a key the builder ignores cannot hide a fault):
//   - a panel that fills its layout's root (the root itself or a child of
//     the root of the root's size) and has a solid colour is either a veil,
//     at most kVeilOpacity of 255 (the world shows through it dimmed, on
//     purpose), or the window's body, which is opaque: a body a little short
//     of opaque lets the HUD and the scene show through the window;
//   - a button with a caption has a face (its normal picture): a bare
//     caption on the body reads as a line of text nobody thinks to press;
//   - a window's backdrop (a picture of the root named "bg" or "image_bg",
//     any case, centred on the root) covers at least kBackdropShare of the
//     root in each direction: a smaller one stands in the middle of the
//     body as a patch of another colour, with the body's plain ground
//     round it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace wincheck {

inline constexpr std::uint8_t kVeilOpacity = 200;

struct Finding {
    std::string window;  // the layout file or the window's name
    std::string widget;
    std::string rule;
    std::string detail;
};

std::string describe(const Finding& f);

// The body panels of a built layout tree that are not opaque.
std::vector<Finding> bodyOpacityFindings(const std::string& window, engine::Node& root);

// The captioned buttons of a built layout tree that have no face.
std::vector<Finding> bareButtonFindings(const std::string& window, engine::Node& root);

inline constexpr float kBackdropShare = 0.8f;

// The backdrops of a built layout tree that leave most of the body bare.
std::vector<Finding> smallBackdropFindings(const std::string& window, engine::Node& root);

// The layout paths ("mall/mallWin") of every layout file under res/ui of the
// project root (the files with a "root"; sprite sheets and style files are not layouts).
std::vector<std::string> shippedLayoutPaths(const std::string& projectRoot);

}  // namespace wincheck
