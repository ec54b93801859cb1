/*
 * Scrolls queued lines across a band, all from one static state. push puts markup in msgs; each
 * frame update() drops the lines that have left, moves the rest and lets pop() turn the oldest
 * waiting markup into a text node on the bar. The showing list runs from the oldest line to the
 * newest, so its last entry alone decides whether another line fits.
 */
#include "gamecore/systems/common/ui/Marqueen.h"

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widget.h"
#include "outside/RichTextHelper.h"

namespace {

struct State {
    bool built = false;
    engine::NodePtr view;
    engine::WidgetPtr bar;
    engine::Rect rect;
    std::deque<std::string> msgs;
    std::vector<engine::NodePtr> showing;
    std::shared_ptr<Timer> timer;
};

State& state() {
    static State s;
    return s;
}

float right(const engine::NodePtr& line) {
    return line->getBoundingBox().getMaxX();
}

// Does nothing while no line waits or the band has not been built, so pushed lines simply stay
// queued.
void pop() {
    auto& s = state();
    if (s.msgs.empty() || !s.bar) return;
    const std::string markup = std::move(s.msgs.front());
    s.msgs.pop_front();
    auto line = RichTextHelper::create(RichTextHelper::label(markup, 20, 0xffffff, 255));
    // Laid out at once, because right() needs the line's real width from the next frame on.
    line->formatText();
    line->setAnchorPoint({0.0f, 0.5f});
    float x = s.rect.size.width;
    // Keeps the gap to the line ahead even if the band is still full: with a width of 600 and a
    // last right edge at 580, the new line starts at 630.
    if (!s.showing.empty()) x = std::max(x, right(s.showing.back()) + marqueen::MARQUEEN_ITEM_PADDING);
    line->setPosition(x, s.rect.size.height / 2);
    s.bar->addChild(line);
    s.showing.push_back(line);
}

}  // namespace

void marqueen::show() {
    auto& s = state();
    if (s.built) return;
    const auto& scene = engine::Director::instance().getRunningScene();
    engine::NodePtr view = engine::LayoutLoader::instance().createNode(kLayout);
    engine::WidgetPtr bar = view ? engineUIHelper::seekWidgetByName(view.get(), "marqueen_bg") : nullptr;
    // The built flag is still unset here, so a later show() tries again.
    if (!scene || !bar) {
        Log::print("marqueen", "the marquee layout cannot be used");
        return;
    }
    s.built = true;
    s.view = view;
    s.bar = bar;
    bar->setVisible(false);
    s.rect = bar->getBoundingBox();
    // Lines pushed before the band was built are dropped here.
    s.msgs.clear();
    s.showing.clear();
    s.timer = Timer::create();
    s.timer->start_global(0.0f, [](float) { update(); });
    view->setPosition(0.0f, engine::Director::instance().getVisibleSize().height * 0.6f);
    scene->addChild(view, MARQUEEN_ZORDER);
}

void marqueen::setVisible(bool visible) {
    if (state().built) state().view->setVisible(visible);
}

void marqueen::push(const std::string& chatMsg) {
    state().msgs.push_back(chatMsg);
}

void marqueen::destroy() {
    auto& s = state();
    s.msgs.clear();
    for (const auto& line : s.showing) line->removeFromParent();
    s.showing.clear();
    if (s.timer) s.timer->stop();
    s.timer.reset();
    s.built = false;
}

// With a width of 600, a last right edge at 551 is full (601 > 600), while one at 550 leaves room.
bool marqueen::showingQueenIsFull() {
    const auto& s = state();
    if (s.showing.empty()) return false;
    return right(s.showing.back()) + MARQUEEN_ITEM_PADDING > s.rect.size.width;
}

void marqueen::update() {
    auto& s = state();
    if (!s.bar) return;
    // Lines are children of the bar: the band runs from 0 to its width there.
    std::erase_if(s.showing, [](const engine::NodePtr& line) {
        if (right(line) >= 0.0f) return false;
        line->removeFromParent();
        return true;
    });
    // Moving comes after the removal, so a line whose right edge goes from 3 to -1 is taken off in
    // the next frame.
    for (const auto& line : s.showing) line->setPositionX(line->getPositionX() - kSpeed);
    if (!showingQueenIsFull()) pop();
    s.bar->setVisible(!s.showing.empty());
}

bool marqueen::built() {
    return state().built;
}
std::shared_ptr<engine::Node> marqueen::view() {
    return state().view;
}
std::shared_ptr<engine::Widget> marqueen::bar() {
    return state().bar;
}
engine::Rect marqueen::rect() {
    return state().rect;
}
const std::deque<std::string>& marqueen::msgs() {
    return state().msgs;
}
const std::vector<std::shared_ptr<engine::Node>>& marqueen::showingQueen() {
    return state().showing;
}

// destroy() goes first, while the state still holds the lines and the timer it has to remove and
// stop; the reset then drops the view and the bar as well.
void marqueen::clearAll() {
    auto& s = state();
    destroy();
    if (s.view) s.view->removeFromParent();
    s = State{};
}
