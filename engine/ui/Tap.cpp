/*
 * Synthesizes touches in code, either through the director's dispatcher or straight into one
 * widget's handlers, and works out which point to touch. A tap uses a single Touch object for both
 * its begin and its end, so the two share an id and serial. The query function only translates the
 * dispatcher's answer into nodes and sends no event.
 */
#include "engine/ui/Tap.h"

#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

// The touch id of taps; the backends' fingers and the mouse use others.
constexpr int kTapTouchId = 2000;

// The box of the node on the screen (of its corners, for a turned node).
Rect screenBox(const Node& node) {
    const Size size = node.getContentSize();
    const Vec2 corners[] = {node.convertToWorldSpace({0.0f, 0.0f}), node.convertToWorldSpace({size.width, 0.0f}),
                            node.convertToWorldSpace({0.0f, size.height}),
                            node.convertToWorldSpace({size.width, size.height})};
    Rect box(corners[0], Size());
    // Bounds all four corners, so a 100 by 20 node turned by 90 degrees yields a box 20 wide and
    // 100 high.
    for (const Vec2& c : corners) box = box.unionWith(Rect(c, Size()));
    return box;
}

}  // namespace

Vec2 tapPoint(const Node& node) {
    const Size size = node.getContentSize();
    const Vec2 centre = node.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
    Rect box = screenBox(node);
    bool cut = false;
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        const auto* layout = dynamic_cast<const Layout*>(above);
        if (!layout || !layout->isClippingEnabled()) continue;
        // Each clipping ancestor narrows what the previous ones left, so nested lists add up.
        const Rect kept = box.intersection(screenBox(*layout));
        // Wholly cut away: the finger taps where the node is, and misses.
        if (kept.size.width <= 0.0f || kept.size.height <= 0.0f) return centre;
        cut = cut || !(kept == box);
        box = kept;
    }
    // The centre of the remaining part is used just when something was cut: a box from x = 0 to
    // 100 clipped at 60 is tapped at x = 30.
    return cut ? Vec2(box.getMidX(), box.getMidY()) : centre;
}

TapTakers tapAt(Vec2 at, const std::function<void(const TapTakers&)>& began) {
    auto& director = Director::instance();
    director.noteActivity();
    EventDispatcher& dispatcher = director.getEventDispatcher();
    Touch touch(kTapTouchId, Touch::newSerial(), at);
    EventTouch down(EventTouch::EventCode::Began, {&touch});
    dispatcher.dispatchEvent(down);
    TapTakers takers;
    // Asked between begin and end, while the listeners that claimed the touch still hold it.
    for (const auto& listener : dispatcher.listenersHolding(touch)) {
        Node* node = listener->getSceneGraphNode();
        // The shared pointer keeps the node alive even if handling the end removes it from the
        // scene. The null entry keeps the order of takers intact.
        takers.push_back(node ? node->shared_from_this() : NodePtr());
    }
    if (began) began(takers);
    EventTouch up(EventTouch::EventCode::Ended, {&touch});
    dispatcher.dispatchEvent(up);
    return takers;
}

TouchReach touchTakersAt(Vec2 at) {
    TouchReach reach;
    auto query = Director::instance().getEventDispatcher().touchTakersAt(at);
    reach.settled = query.settled;
    reach.kept = query.kept;
    for (const auto& listener : query.takers) {
        Node* node = listener->getSceneGraphNode();
        reach.takers.push_back(node ? node->shared_from_this() : NodePtr());
    }
    return reach;
}

bool tapWidget(Widget& target) {
    Touch touch(kTapTouchId, Touch::newSerial(), tapPoint(target));
    EventTouch down(EventTouch::EventCode::Began, {&touch});
    // A widget that refuses the begin gets no end, just as with a claimed touch in a dispatcher.
    if (!target.onTouchBegan(&touch, &down)) return false;
    EventTouch up(EventTouch::EventCode::Ended, {&touch});
    target.onTouchEnded(&touch, &up);
    return true;
}

}  // namespace engine
