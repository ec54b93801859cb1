#include "tests/wincheck/LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace wincheck {

namespace fs = std::filesystem;

std::string describe(const Finding& f) {
    return f.window + ": " + f.widget + ": " + f.rule + (f.detail.empty() ? "" : " (" + f.detail + ")");
}

namespace {

bool sameSize(const engine::Size& a, const engine::Size& b) {
    return std::abs(a.width - b.width) < 0.5f && std::abs(a.height - b.height) < 0.5f;
}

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

std::vector<std::string> shippedLayoutPaths(const std::string& projectRoot) {
    std::vector<std::string> out;
    const fs::path ui = fs::path(projectRoot) / "res/ui";
    for (const auto& entry : fs::recursive_directory_iterator(ui)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_object() || !doc.contains("root")) continue;
        fs::path rel = fs::relative(entry.path(), ui);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace wincheck
