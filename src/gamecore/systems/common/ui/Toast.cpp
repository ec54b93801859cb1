/*
 * Shows a short message by hanging a container with a bar and a label under the UI root, then lets
 * an action sequence on the bar end it. One function-local static holds weak references to the
 * current nodes and the list of past texts. The accessors therefore check that a node is still
 * attached before handing it out.
 */
#include "gamecore/systems/common/ui/Toast.h"

#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"

namespace {

struct State {
    std::weak_ptr<engine::Node> container;
    std::weak_ptr<engine::LayerColor> bar;
    std::weak_ptr<engine::Text> text;
    std::vector<std::string> texts;
};

State& state() {
    static State s;
    return s;
}

// Keeps the module's reference only while the container is in the scene tree.
std::shared_ptr<engine::Node> live(const std::weak_ptr<engine::Node>& weak) {
    auto node = weak.lock();
    return node && node->getParent() ? node : nullptr;
}

}  // namespace

void Toast::show(std::string_view message, float seconds) {
    if (message.empty()) return;
    auto& s = state();
    // Dropping the oldest entry before appending caps the list at 100: with 100 stored, the next
    // call erases entry 0 and adds the new text at the end.
    if (s.texts.size() >= 100) s.texts.erase(s.texts.begin());
    s.texts.emplace_back(message);

    // The old toast goes before the root is looked up, so with no root the text is still recorded
    // and the previous toast is gone.
    if (auto old = live(s.container)) old->removeFromParent();
    s.container.reset();
    engine::Node* root = UIManager::instance().get_ui_root();
    if (!root) return;

    const engine::Size visible = engine::Director::instance().getVisibleSize();
    auto container = engine::Node::create();
    auto bar = engine::LayerColor::create(engine::Color4B(0, 0, 0, kBarOpacity), visible.width, visible.height * 0.1f);
    bar->setPosition(0.0f, 0.0f);
    auto label = engine::Text::create(std::string(message), "", TOAST_FONT_SIZE);
    label->setTextColor(engine::Color4B(111, 222, 111, 255));
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(visible.width * 0.5f, visible.height * 0.05f);
    bar->addChild(label);
    container->addChild(bar);
    root->addChild(container, TOAST_ZORDER);

    // RemoveSelf acts on the bar, so the sequence leaves the empty container under the root. With
    // the default time the whole run takes 0.5 + 3 + 0.5 = 4 s.
    bar->runAction(engine::Sequence::create({
        engine::FadeIn::create(kFadeSeconds),
        engine::DelayTime::create(seconds),
        engine::FadeOut::create(kFadeSeconds),
        engine::RemoveSelf::create(),
    }));
    s.container = container;
    s.bar = bar;
    s.text = label;
}

std::shared_ptr<engine::Node> Toast::container() {
    return live(state().container);
}

std::shared_ptr<engine::LayerColor> Toast::bar() {
    auto bar = state().bar.lock();
    // The bar can leave a container that is itself still attached, so both links are checked.
    return bar && bar->getParent() && container() ? bar : nullptr;
}

std::shared_ptr<engine::Text> Toast::text() {
    return bar() ? state().text.lock() : nullptr;
}

const std::vector<std::string>& Toast::shown() {
    return state().texts;
}

void Toast::clearAll() {
    auto& s = state();
    if (auto old = live(s.container)) old->removeFromParent();
    s = State{};
}
