/*
 * Builds widgets by loading a layout, hanging its root under a view node and looking up the named
 * parts once, so later calls work on stored pointers. The title bar and the money bar tolerate a
 * layout that fails to load: their parts stay null and the setters skip them. The plain layout
 * widget instead refuses to be created without its root. Control comes back through touch handlers
 * and, for the money bar, through a property event that reruns the same refresh the constructor
 * does.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/common/component/TopWidgets.h"

#include <utility>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/EngineEventHelper.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"

namespace {

// A null root gives null instead of a search, so after a failed load every part looked up this way
// is null and its users must check.
template <typename T>
std::shared_ptr<T> find(const engine::NodePtr& root, std::string_view name) {
    return root ? engineUIHelper::findWidgetByName<T>(root.get(), name) : nullptr;
}

// The layout's root added to the view, or nullptr.
engine::NodePtr loadInto(engine::Node& view, std::string_view layout) {
    // The view gets the root as its child, and the caller gets it back only to search it for named
    // parts.
    auto root = resourceHelper::loadCSB(layout, false, false).getNode();
    if (root) view.addChild(root);
    return root;
}

}  // namespace

// ---- ModuleTitle ----------------------------------------------------------------

ModuleTitle::ModuleTitle(engine::NodePtr viewNode) : GUINode(std::move(viewNode)) {
    const auto root = loadInto(*view, kLayout);
    // The offset is taken from the window height: on a screen 720 high the bar's y is 620.
    view->setPosition(0, engine::Director::instance().getWinSize().height - kTopOffset);
    icon_ = find<engine::ImageView>(root, "module_icon");
    title_ = find<engine::ImageView>(root, "module_title");
    close_ = find<engine::Button>(root, "module_close_btn");
    if (close_) {
        engineEventHelper::registerWidgetLisnter(
            close_.get(),
            [this](engine::Widget*, int) {
                // onClose_ is read at touch time, so the callback can be set or replaced after
                // construction.
                if (onClose_) onClose_();
            },
            CCEVENT_TOUCHENDED);
    }
}

void ModuleTitle::setModuleIcon(const std::string& icon, engine::TextureResType texType) {
    if (icon_) icon_->loadTexture(icon, texType);
}

void ModuleTitle::setModuleTitle(const std::string& title, engine::TextureResType texType) {
    if (title_) title_->loadTexture(title, texType);
}

void ModuleTitle::setModuleTitleContentSize(float width, float height) {
    if (title_) title_->setContentSize({width, height});
}

void ModuleTitle::destroy() {
    // The listener captures this and close_ still holds the button after the view is gone, so the
    // handler is cleared first. The part pointers stay set; a second call finds view null and only
    // clears the listener again.
    if (close_) close_->addTouchEventListener({});
    if (view) view->removeFromParent();
    view.reset();
}

// ---- MoneyInfo ------------------------------------------------------------------

MoneyInfo::MoneyInfo(engine::NodePtr viewNode) : GUINode(std::move(viewNode)) {
    const auto root = loadInto(*view, kLayout);
    strength_ = find<engine::Text>(root, "strength_value");
    coin_ = find<engine::Text>(root, "coin_value");
    gold_ = find<engine::Text>(root, "gold_value");
    addStrength_ = find<engine::Button>(root, "add_strength_btn");
    addCoin_ = find<engine::Button>(root, "add_coin_btn");
    addDiamond_ = find<engine::Button>(root, "add_diamond_btn");
    if (addStrength_) {
        // Captures nothing, so the handler does not depend on this object still existing.
        engineEventHelper::registerWidgetLisnter(
            addStrength_.get(), [](engine::Widget*, int) { UIManager::instance().showWindow(winnames::buyStrengthWin); },
            CCEVENT_TOUCHENDED);
    }
    // Bound to the layout's root: the listener ends when the bar leaves the scene.
    if (root) {
        listener_ = engineEventHelper::listenCustomEvent(
            CustomEvent::HeroPropChange, [this](engine::EventCustom*) { update(); }, root.get());
    }
    // The event only reports later changes; this call fills in the amounts for the first time.
    update();
}

void MoneyInfo::update() {
    const auto hero = EntityManager::instance().get_player_avatar();
    // With no hero the texts keep what they showed before; they are not set to 0.
    if (!hero) return;
    // An amount the purse does not have is shown as 0.
    updateCoin(hero->purse().getNoBindCoin().value_or(0));
    updateStrength(0);
    updateDiamond(hero->purse().getNoBindYuanBao().value_or(0));
}

void MoneyInfo::updateStrength(std::int64_t num) {
    if (strength_) strength_->setString(std::to_string(num));
}

void MoneyInfo::updateCoin(std::int64_t num) {
    if (coin_) coin_->setString(std::to_string(num));
}

void MoneyInfo::updateDiamond(std::int64_t num) {
    if (gold_) gold_->setString(std::to_string(num));
}

// ---- CSBWidget ------------------------------------------------------------------

CSBWidget::CSBWidget(engine::NodePtr viewNode, engine::NodePtr layoutRoot)
    : GUIWidget(std::move(viewNode)), root_(std::move(layoutRoot)) {
    // The view takes the layout's size, so code that measures the widget sees the layout's extent.
    // root_ is dereferenced here and must not be null, which create() checks beforehand.
    view->setContentSize(root_->getContentSize());
    view->addChild(root_);
}

std::shared_ptr<CSBWidget> CSBWidget::create(std::string_view layoutPath) {
    auto root = resourceHelper::loadCSB(layoutPath, false, false).getNode();
    if (!root) return nullptr;
    return std::make_shared<CSBWidget>(engine::Widget::create(), std::move(root));
}

engine::NodePtr CSBWidget::seekWidgetByName(std::string_view name) const {
    // The search starts at the layout's root, not at the view, so nodes added to the view beside
    // the layout are not found.
    return engineUIHelper::findWidgetByName(root_.get(), name);
}
