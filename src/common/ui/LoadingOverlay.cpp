/*
 * Keeps one loading overlay in a function-local state and updates it at each showing.
 * showLoadingBar builds the nodes if there are none, hangs the layer on the current UI root, makes
 * sure the spin runs, stores the text, position and opacity, and lays the nodes out from those
 * stored values. Hiding only turns the layer invisible, so the getters still report the last
 * showing. Only reset empties the state, after which the next showing builds everything again.
 */
#include "common/ui/LoadingOverlay.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

// The four node pointers are set together by make() and cleared together by reset(), so testing
// layer alone tells whether the overlay exists. x and y are likewise both set or both empty.
struct OverlayState {
    std::shared_ptr<engine::Layout> layer;
    std::shared_ptr<engine::ImageView> still;
    std::shared_ptr<engine::ImageView> spinner;
    std::shared_ptr<engine::Text> label;
    std::string text;
    std::optional<float> x;
    std::optional<float> y;
    int opacity = LoadingOverlay::kDefaultOpacity;
};

OverlayState& overlay() {
    static OverlayState state;
    return state;
}

void make(OverlayState& s) {
    s.layer = engine::Layout::create();
    s.layer->setName(LoadingOverlay::kNodeName);
    // Built invisible and without a parent; showLoadingBar attaches it and then makes it visible.
    s.layer->setVisible(false);
    s.layer->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
    s.layer->setBackGroundColor(engine::Color3B{0, 0, 0});
    // Every touch ends here: nothing under the overlay can be touched.
    s.layer->setTouchEnabled(true);
    s.layer->setSwallowTouches(true);

    s.still = engine::ImageView::create(LoadingOverlay::kStillImage);
    s.still->setName("loadingStill");
    s.still->setAnchorPoint({0.5f, 0.5f});
    s.layer->addChild(s.still);

    s.spinner = engine::ImageView::create(LoadingOverlay::kSpinningImage);
    s.spinner->setName("loadingSpin");
    s.spinner->setAnchorPoint({0.5f, 0.5f});
    s.layer->addChild(s.spinner);

    s.label = engine::Text::create("", LoadingOverlay::kFont, LoadingOverlay::kFontSize);
    s.label->setName("loadingText");
    s.label->enableOutline(LoadingOverlay::kOutline, 1);
    s.label->setAnchorPoint({0.5f, 0.5f});
    s.layer->addChild(s.label);
}

// On the UI root at its z-order. The root is one node for the life of the
// client; tests make a new one, and the overlay follows it.
void attach(OverlayState& s) {
    engine::Node* root = UIManager::instance().get_ui_root();
    // With no UI root the layer stays where it is, and the next showing tries again.
    if (root == nullptr || s.layer->getParent() == root) return;
    if (s.layer->getParent() != nullptr) s.layer->removeFromParent(false);
    root->addChild(s.layer, LoadingOverlay::kZOrder);
}

// One spin, started once: a second showing never adds to it. It is started
// again only when it is gone (a new director in tests).
void spin(OverlayState& s) {
    // Looking the action up by its tag is what keeps repeated showings from stacking turns, which
    // would add up to a faster spin.
    if (s.spinner->getNumberOfRunningActionsByTag(LoadingOverlay::kSpinTag) > 0) return;
    auto turn = engine::RepeatForever::create(engine::RotateBy::create(1.0f, LoadingOverlay::kSpinDegreesPerSecond));
    turn->setTag(LoadingOverlay::kSpinTag);
    s.spinner->runAction(turn);
}

void layOut(OverlayState& s) {
    const engine::Size screen = engine::Director::instance().getWinSize();
    s.layer->setContentSize(screen);
    s.layer->setPosition({0.0f, 0.0f});
    // Placed at (200, 100), both images go there and the label goes to (260, 97).
    if (s.x && s.y) {
        const engine::Vec2 at{*s.x, *s.y};
        for (auto* image : {s.still.get(), s.spinner.get()}) {
            image->setPosition(at);
            image->setScale(LoadingOverlay::kPlacedScale);
        }
        s.label->setPosition({at.x + LoadingOverlay::kPlacedLabelX, at.y + LoadingOverlay::kPlacedLabelY});
        return;
    }
    // On a 1280 by 720 screen the images go to (640, 360) and the label to (640, 300). The size is
    // read at every showing, so a changed window size is followed at the next one.
    const engine::Vec2 centre{screen.width * 0.5f, screen.height * 0.5f};
    for (auto* image : {s.still.get(), s.spinner.get()}) {
        image->setPosition(centre);
        image->setScale(LoadingOverlay::kCentreScale);
    }
    s.label->setPosition({centre.x, centre.y - LoadingOverlay::kCentreLabelDrop});
}

}  // namespace

void LoadingOverlay::showLoadingBar(std::string text, std::optional<float> x, std::optional<float> y,
                                    std::optional<int> opacity) {
    auto& s = overlay();
    if (!s.layer) {
        make(s);
        Log::print("showLoadingBar:", x, y);
    }
    attach(s);
    spin(s);
    s.layer->setVisible(true);
    s.text = std::move(text);
    s.label->setString(s.text);
    // A position needs both coordinates.
    if (x && y) {
        // With only one coordinate given both are cleared, so a position from an earlier showing
        // cannot linger.
        s.x = x;
        s.y = y;
    } else {
        s.x.reset();
        s.y.reset();
    }
    // Out-of-range values are pulled in before the narrowing cast below: 300 becomes 255 and -5
    // becomes 0, where the cast alone would wrap them round.
    s.opacity = std::clamp(opacity.value_or(kDefaultOpacity), 0, 255);
    s.layer->setBackGroundColorOpacity(static_cast<std::uint8_t>(s.opacity));
    // Must come after x and y are stored, since layOut reads the position from the state.
    layOut(s);
}

void LoadingOverlay::hideLoadingBar() {
    auto& s = overlay();
    if (s.layer) s.layer->setVisible(false);
}

bool LoadingOverlay::isVisible() {
    const auto& s = overlay();
    return s.layer && s.layer->isVisible();
}

// The reference is to the shared state, so its content changes with the next showing or reset;
// copy it to keep the text.
const std::string& LoadingOverlay::text() {
    return overlay().text;
}

std::optional<float> LoadingOverlay::x() {
    return overlay().x;
}

std::optional<float> LoadingOverlay::y() {
    return overlay().y;
}

int LoadingOverlay::opacity() {
    return overlay().opacity;
}

engine::Layout* LoadingOverlay::layer() {
    return overlay().layer.get();
}

engine::ImageView* LoadingOverlay::stillImage() {
    return overlay().still.get();
}

engine::ImageView* LoadingOverlay::spinningImage() {
    return overlay().spinner.get();
}

engine::Text* LoadingOverlay::label() {
    return overlay().label.get();
}

// Takes the layer off its parent before the state drops its pointers; otherwise the parent would
// go on holding the old layer beside a new one.
void LoadingOverlay::reset() {
    auto& s = overlay();
    if (s.layer && s.layer->getParent() != nullptr) s.layer->removeFromParent(true);
    s = OverlayState{};
}
