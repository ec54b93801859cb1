#include "engine/ui/Tap.h"

#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// The touch id of taps; the backends' fingers and the mouse use others.
constexpr int kTapTouchId = 2000;

}  // namespace

Vec2 tapPoint(const Node& node) {
    const Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

TapTakers tapAt(Vec2 at, const std::function<void(const TapTakers&)>& began) {
    auto& director = Director::instance();
    director.noteActivity();
    EventDispatcher& dispatcher = director.getEventDispatcher();
    Touch touch(kTapTouchId, Touch::newSerial(), at);
    EventTouch down(EventTouch::EventCode::Began, {&touch});
    dispatcher.dispatchEvent(down);
    TapTakers takers;
    for (const auto& listener : dispatcher.listenersHolding(touch)) {
        Node* node = listener->getSceneGraphNode();
        takers.push_back(node ? node->shared_from_this() : NodePtr());
    }
    if (began) began(takers);
    EventTouch up(EventTouch::EventCode::Ended, {&touch});
    dispatcher.dispatchEvent(up);
    return takers;
}

bool tapWidget(Widget& target) {
    Touch touch(kTapTouchId, Touch::newSerial(), tapPoint(target));
    EventTouch down(EventTouch::EventCode::Began, {&touch});
    if (!target.onTouchBegan(&touch, &down)) return false;
    EventTouch up(EventTouch::EventCode::Ended, {&touch});
    target.onTouchEnded(&touch, &up);
    return true;
}

}  // namespace engine
