/*
 * Loads page and item layouts and turns a failed load or a missing panel into an exception, so a
 * constructed page has a view.
 */
#include "gamecore/systems/fuli/view/FuliPage.h"

#include <stdexcept>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "engine/ui/Widget.h"

FuliPage::FuliPage(std::string_view layout) {
    // The cast gives null both when nothing was loaded and when the root node is not a Widget;
    // either case throws below.
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(layout).getNode());
    if (!view_) throw std::runtime_error("the page layout " + std::string(layout) + " cannot be loaded");
}

engine::WidgetPtr FuliPage::find(const engine::Node* root, std::string_view name) {
    return engineUIHelper::seekWidgetByName(root, name);
}

engine::WidgetPtr FuliPage::takePanel(std::string_view layout, std::string_view panel) {
    auto root = resourceHelper::loadCSB(layout).getNode();
    if (!root) throw std::runtime_error("the item layout " + std::string(layout) + " cannot be loaded");
    auto w = find(root.get(), panel);
    if (!w) throw std::runtime_error("the item layout " + std::string(layout) + " has no " + std::string(panel));
    // Detached so that the caller can put the panel under another parent; w shares ownership and
    // keeps it alive after root is released.
    w->removeFromParent(false);
    return w;
}
