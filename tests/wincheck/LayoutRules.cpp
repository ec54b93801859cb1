/*
 * Judges a built layout tree, and lists the layout files such trees can be built from. Each rule
 * has its own entry point that takes a window name and a root node, reads the tree without
 * changing it and returns its findings by value, so an empty list means the rule holds. The rules
 * share no state and can run in any order. They differ in reach: the opacity and backdrop rules
 * stop at the root's direct children, while the button rule walks the whole tree.
 */
#include "tests/wincheck/LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace wincheck {

namespace fs = std::filesystem;

std::string describe(const Finding& f) {
    return f.window + ": " + f.widget + ": " + f.rule + (f.detail.empty() ? "" : " (" + f.detail + ")");
}

namespace {

// Sizes are floats, so a difference under half a unit on each axis counts as equal.
bool sameSize(const engine::Size& a, const engine::Size& b) {
    return std::abs(a.width - b.width) < 0.5f && std::abs(a.height - b.height) < 0.5f;
}

// Judges this one node and does not descend; the caller picks the nodes. Only a visible,
// solid-coloured panel of the root's size can be reported. With kVeilOpacity at 200, opacities 0
// to 200 pass as a veil and 255 as an opaque body, so 201 to 254 are findings.
void checkBody(const std::string& window, engine::Node& node, const engine::Size& rootSize,
               std::vector<Finding>& out) {
    auto* panel = dynamic_cast<engine::Layout*>(&node);
    if (!panel || !node.isVisible()) return;
    if (panel->getBackGroundColorType() != engine::Layout::BackGroundColorType::Solid) return;
    if (!sameSize(node.getContentSize(), rootSize)) return;
    const int opacity = panel->getBackGroundColorOpacity();
    if (opacity <= kVeilOpacity || opacity == 255) return;
    out.push_back({window, node.getName().empty() ? "(root)" : node.getName(), "the body is opaque",
                   "background opacity " + std::to_string(opacity) + " of 255"});
}

// Visibility is not asked here, so a captioned button on a hidden page is reported too.
void checkFaces(const std::string& window, engine::Node& node, std::vector<Finding>& out) {
    if (auto* button = dynamic_cast<engine::Button*>(&node)) {
        if (!button->getTitleText().empty() && button->getNormalFile().empty()) {
            out.push_back({window, node.getName(), "a captioned button has a face",
                           "\"" + button->getTitleText() + "\" has no normal picture"});
        }
    }
    for (const auto& child : node.getChildren()) checkFaces(window, *child, out);
}

}  // namespace

std::vector<Finding> bareButtonFindings(const std::string& window, engine::Node& root) {
    std::vector<Finding> out;
    checkFaces(window, root, out);
    return out;
}

std::vector<Finding> bodyOpacityFindings(const std::string& window, engine::Node& root) {
    std::vector<Finding> out;
    const engine::Size size = root.getContentSize();
    checkBody(window, root, size, out);
    for (const auto& child : root.getChildren()) checkBody(window, *child, size, out);
    return out;
}

std::vector<Finding> smallBackdropFindings(const std::string& window, engine::Node& root) {
    std::vector<Finding> out;
    const engine::Size body = root.getContentSize();
    if (body.width <= 0 || body.height <= 0) return out;
    for (const auto& child : root.getChildren()) {
        if (!child->isVisible() || !dynamic_cast<engine::ImageView*>(child.get())) continue;
        std::string name = child->getName();
        // The lowered copy serves only the comparison; the finding keeps the name as the layout
        // spells it. Taking unsigned char keeps bytes above 127 from reaching tolower as negative
        // values, which is undefined.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name != "bg" && name != "image_bg") continue;
        const engine::Size size = child->getContentSize();
        // A mirrored picture has a negative scale, hence the absolute value.
        const float w = size.width * std::abs(child->getScaleX());
        const float h = size.height * std::abs(child->getScaleY());
        // A picture the window loads itself (none in the layout) has no size yet.
        if (w <= 0 || h <= 0) continue;
        const engine::Vec2 anchor = child->getAnchorPoint();
        // The position is that of the anchor, so the centre is worked out from it: a picture 960
        // wide at x 0 with anchor 0 has its centre at 480.
        const float cx = child->getPositionX() + (0.5f - anchor.x) * w;
        const float cy = child->getPositionY() + (0.5f - anchor.y) * h;
        // A picture off the centre is a part of the window's art, not its ground.
        if (std::abs(cx - body.width / 2) > body.width * 0.02f || std::abs(cy - body.height / 2) > body.height * 0.02f) {
            continue;
        }
        // Both directions must reach the share: on a 1000x600 body a 900x400 picture is reported,
        // since 400 is under 480.
        if (w >= body.width * kBackdropShare && h >= body.height * kBackdropShare) continue;
        out.push_back({window, child->getName(), "the backdrop covers the body",
                       std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)) + " of a " +
                           std::to_string(static_cast<int>(body.width)) + "x" +
                           std::to_string(static_cast<int>(body.height)) + " body"});
    }
    return out;
}

std::vector<std::string> shippedLayoutPaths(const std::string& projectRoot) {
    std::vector<std::string> out;
    const fs::path ui = fs::path(projectRoot) / "res/ui";
    for (const auto& entry : fs::recursive_directory_iterator(ui)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions off, a file that does not parse gives a discarded value, which is no
        // object and is skipped below.
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_object() || !doc.contains("root")) continue;
        fs::path rel = fs::relative(entry.path(), ui);
        // res/ui/mall/mallWin.json becomes mall/mallWin, with forward slashes on every platform.
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace wincheck
