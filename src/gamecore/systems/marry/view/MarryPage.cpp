/*
 * Loads a page's layout into `view`, looks widgets up below it and holds looped effects under the
 * address of the panel they play in.
 */
#include "gamecore/systems/marry/view/MarryPage.h"

#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"

MarryPage::MarryPage(std::string_view layout, std::string windowName) : _windowName(std::move(windowName)) {
    view = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(layout).getNode());
    // The cast also gives null when the layout's root is a plain node, so a constructed page has a
    // non-null `view`.
    if (!view) throw std::runtime_error("the page layout " + std::string(layout) + " cannot be loaded");
}

engine::WidgetPtr MarryPage::seekWidgetByName(std::string_view name) const {
    return engineUIHelper::seekWidgetByName(view.get(), name);
}

void MarryPage::keepEffect(const engine::Widget* panel, std::shared_ptr<CsbFileEffect> effect) {
    if (effect) effects_[panel].push_back(std::move(effect));
}

void MarryPage::emptyPanel(const engine::WidgetPtr& panel) {
    if (!panel) return;
    panel->removeAllChildren();
    // Drops the page's references to this panel's effects; a panel that never had any is simply
    // not found.
    effects_.erase(panel.get());
}

engine::WidgetPtr MarryPage::takePanel(std::string_view layout, std::string_view panel) {
    auto root = resourceHelper::loadCSB(layout).getNode();
    if (!root) throw std::runtime_error("the item layout " + std::string(layout) + " cannot be loaded");
    auto w = engineUIHelper::seekWidgetByName(root.get(), panel);
    if (!w) throw std::runtime_error("the item layout " + std::string(layout) + " has no " + std::string(panel));
    // `w` holds the panel, so it outlives `root`, which is released on return.
    w->removeFromParent(false);
    return w;
}
