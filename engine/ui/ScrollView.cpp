/*
 * Keeps a container larger than the view moving inside it, by touch, by animation or by direct
 * calls. Touches enter through interceptTouchEvent, which turns them into drag steps and a
 * release; a release may start an animated scroll, which update() carries on each tick. Drags,
 * animated scrolls and jumps change the position through moveContainerTo, which compares it with
 * the ends and sends the events, while resizing and cloning set it directly. Tick updates run just
 * while a touch or an animated scroll needs them, and they also drive the clock that dates the
 * drag samples. Listeners run in the middle of these steps, so state is stored before an event
 * goes out and checked again after it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kEdgeEpsilon = 0.01f;
constexpr float kBounceBackTime = 0.3f;
constexpr float kInertiaTime = 0.5f;
// Seconds of release velocity added as glide distance: 400 units per second carries the container
// 100 units further.
constexpr float kInertiaFactor = 0.25f;
constexpr float kInertiaMinSpeed = 50.0f;
constexpr double kVelocityWindow = 0.1;

// Maps linear progress 0..1 to eased progress. The attenuated curve is a cubic that starts fast
// and flattens out: t 0.5 gives 1 - 0.125 = 0.875. Both curves give 0 at 0 and 1 at 1, so a scroll
// still starts and ends at its given points.
float ease(float t, bool attenuated) {
    if (!attenuated) return t;
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

}  // namespace

// The container tells its scroll view when something inside asks for a
// layout pass, so that list views lay out their items again.
class ScrollView::InnerContainer : public Layout {
public:
    explicit InnerContainer(ScrollView* owner) : _owner(owner) {}
    void requestDoLayout() override {
        Layout::requestDoLayout();
        // The owner is null once the scroll view has gone, because the container is shared and
        // someone else may still hold it.
        if (_owner) _owner->requestDoLayout();
    }
    void forget() { _owner = nullptr; }

private:
    // The scroll view owns this container and clears the pointer when it goes.
    ScrollView* _owner;
};

ScrollView::ScrollView() : _inner(std::make_shared<InnerContainer>(this)) {
    setClippingEnabled(true);
    setTouchEnabled(true);
    // The call is qualified because the view's own addChild forwards to the container, which would
    // then be added to itself.
    Node::addChild(_inner);
}

ScrollView::~ScrollView() {
    static_cast<InnerContainer&>(*_inner).forget();
}

// ---- children ----

void ScrollView::addChild(NodePtr child) {
    // The child calls here all forward to the container, so getChildren() lists the content and
    // not the container itself.
    _inner->addChild(std::move(child));
}

void ScrollView::addChild(NodePtr child, int localZOrder) {
    _inner->addChild(std::move(child), localZOrder);
}

void ScrollView::addChild(NodePtr child, int localZOrder, int tag) {
    _inner->addChild(std::move(child), localZOrder, tag);
}

void ScrollView::addChild(NodePtr child, int localZOrder, std::string_view name) {
    _inner->addChild(std::move(child), localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    _inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) {
    _inner->removeAllChildren(cleanup);
}

NodePtr ScrollView::getChildByName(std::string_view name) const {
    return _inner->getChildByName(name);
}

NodePtr ScrollView::getChildByTag(int tag) const {
    return _inner->getChildByTag(tag);
}

const std::vector<NodePtr>& ScrollView::getChildren() const {
    return _inner->getChildren();
}

std::size_t ScrollView::getChildrenCount() const {
    return _inner->getChildrenCount();
}

// ---- container ----

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    const Size wanted(std::max(size.width, view.width), std::max(size.height, view.height));
    const Size before = _inner->getContentSize();
    if (wanted == before) return;
    // The top edge stays where it was.
    Vec2 pos = _inner->getPosition();
    pos.y += before.height - wanted.height;
    _inner->setContentSize(wanted);
    _inner->setPosition(clampPosition(pos));
    // The position is already set, so this counts as no move and sends no event; it just brings
    // the at-end flags up to date with the new size.
    moveContainerTo(_inner->getPosition());
}

Size ScrollView::getInnerContainerSize() const {
    return _inner->getContentSize();
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    moveContainerTo(position);
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return _inner->getPosition();
}

void ScrollView::setDirection(Direction direction) {
    _direction = direction;
}

// The container grows with the view when it must but does not shrink with it.
void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    const Size view = getContentSize();
    const Size inner = _inner->getContentSize();
    const Size wanted(std::max(inner.width, view.width), std::max(inner.height, view.height));
    if (wanted != inner) {
        Vec2 pos = _inner->getPosition();
        pos.y += inner.height - wanted.height;
        _inner->setContentSize(wanted);
        _inner->setPosition(pos);
    }
    // Needed even when the container kept its size, since a larger view narrows the range. With a
    // container 800 high at y -500, a view growing from 300 to 400 raises the minimum to -400, and
    // the container follows.
    _inner->setPosition(clampPosition(_inner->getPosition()));
}

// The position at the top and right ends. It is at most 0 on each axis, and exactly 0 where the
// content fits; clampPosition relies on this, because std::clamp needs its lower bound not to
// exceed the upper one.
Vec2 ScrollView::minPosition() const {
    const Size view = getContentSize();
    const Size inner = _inner->getContentSize();
    return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::clampPosition(Vec2 p) const {
    const Vec2 lo = minPosition();
    return Vec2(std::clamp(p.x, lo.x, 0.0f), std::clamp(p.y, lo.y, 0.0f));
}

bool ScrollView::isOutOfBounds() const {
    const Vec2 p = _inner->getPosition();
    return !clampPosition(p).fuzzyEquals(p, kEdgeEpsilon);
}

void ScrollView::dispatchScrollEvent(EventType type) {
    if (!_callback) return;
    // Calls a copy, since the listener may replace or clear _callback, which would destroy the
    // function while it runs.
    Callback fn = _callback;
    fn(this, type);
}

// Takes the position as given, without clamping, because a drag with bounce has to pass the ends;
// callers that need limits clamp first. An end event is sent on arrival and not again while the
// container stays there. On an axis where the content fits, both ends count as reached.
void ScrollView::moveContainerTo(Vec2 position) {
    const Vec2 before = _inner->getPosition();
    _inner->setPosition(position);
    const Vec2 lo = minPosition();
    const bool vertical = _direction == Direction::Vertical || _direction == Direction::Both;
    const bool horizontal = _direction == Direction::Horizontal || _direction == Direction::Both;
    const bool atTop = vertical && position.y <= lo.y + kEdgeEpsilon;
    const bool atBottom = vertical && position.y >= -kEdgeEpsilon;
    const bool atLeft = horizontal && position.x >= -kEdgeEpsilon;
    const bool atRight = horizontal && position.x <= lo.x + kEdgeEpsilon;
    const bool moved = !before.fuzzyEquals(position, 1e-4f);
    const bool reachedTop = atTop && !_atTop;
    const bool reachedBottom = atBottom && !_atBottom;
    const bool reachedLeft = atLeft && !_atLeft;
    const bool reachedRight = atRight && !_atRight;
    // The flags are stored before any event goes out, so a listener that moves the container again
    // compares with the current state and its own result is not overwritten afterwards.
    _atTop = atTop;
    _atBottom = atBottom;
    _atLeft = atLeft;
    _atRight = atRight;
    if (!moved) return;
    dispatchScrollEvent(EventType::ContainerMoved);
    dispatchScrollEvent(EventType::Scrolling);
    if (reachedTop) dispatchScrollEvent(EventType::ScrollToTop);
    if (reachedBottom) dispatchScrollEvent(EventType::ScrollToBottom);
    if (reachedLeft) dispatchScrollEvent(EventType::ScrollToLeft);
    if (reachedRight) dispatchScrollEvent(EventType::ScrollToRight);
}

// ---- animated scrolls ----

void ScrollView::startAutoScroll(Vec2 target, float time, bool attenuated) {
    if (time <= 0.0f) {
        _autoScrolling = false;
        moveContainerTo(target);
        dispatchScrollEvent(EventType::AutoscrollEnded);
        onAutoScrollEnded();
        return;
    }
    _autoScrolling = true;
    _autoAttenuated = attenuated;
    _autoStart = _inner->getPosition();
    _autoTarget = target;
    _autoDuration = time;
    _autoElapsed = 0.0f;
    keepUpdating();
}

void ScrollView::stopAutoScroll() {
    _autoScrolling = false;
}

// Schedules once, however many touches and scrolls ask for it; update() drops the schedule when
// neither is left.
void ScrollView::keepUpdating() {
    if (_updating) return;
    _updating = true;
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    _clock += dt;
    if (_autoScrolling) {
        _autoElapsed += dt;
        // Progress is capped at 1, so a long frame cannot carry the container beyond the target.
        const float t = _autoDuration > 0.0f ? std::min(1.0f, _autoElapsed / _autoDuration) : 1.0f;
        moveContainerTo(Vec2::lerp(_autoStart, _autoTarget, ease(t, _autoAttenuated)));
        // The flag is tested again because a listener called by the move may have stopped the
        // scroll, and then no arrival is reported.
        if (t >= 1.0f && _autoScrolling) {
            _autoScrolling = false;
            dispatchScrollEvent(EventType::AutoscrollEnded);
            onAutoScrollEnded();
            // A drag is over once its inertia or bounce has arrived. If a listener or
            // onAutoScrollEnded has started another scroll, ScrollingEnded waits for that one.
            if (_releasedByDrag && !_autoScrolling) {
                _releasedByDrag = false;
                dispatchScrollEvent(EventType::ScrollingEnded);
            }
        }
    }
    // Stays scheduled during a touch even with nothing to animate, because the drag samples need a
    // running clock.
    if (!_touching && !_autoScrolling && _updating) {
        _updating = false;
        unscheduleUpdate();
    }
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    // Pending layout may still change the container's size, and with it the target, so it is
    // settled first. The other scroll calls do the same.
    forceDoLayout();
    startAutoScroll(Vec2(_inner->getPositionX(), minPosition().y), time, attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated) {
    forceDoLayout();
    startAutoScroll(Vec2(_inner->getPositionX(), 0.0f), time, attenuated);
}

void ScrollView::scrollToLeft(float time, bool attenuated) {
    forceDoLayout();
    startAutoScroll(Vec2(0.0f, _inner->getPositionY()), time, attenuated);
}

void ScrollView::scrollToRight(float time, bool attenuated) {
    forceDoLayout();
    startAutoScroll(Vec2(minPosition().x, _inner->getPositionY()), time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    forceDoLayout();
    // NaN is caught separately because std::clamp would let it through to the position.
    const float p = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
    const float lo = minPosition().y;
    // Percent 0 is the minimum y and 100 is y 0. With a minimum of -500, 25 percent gives -500 +
    // 125 = -375.
    startAutoScroll(Vec2(_inner->getPositionX(), lo - lo * p / 100.0f), time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    forceDoLayout();
    const float p = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
    // Horizontal percents run the other way from vertical ones: 0 is x 0 and 100 is the minimum x.
    startAutoScroll(Vec2(minPosition().x * p / 100.0f, _inner->getPositionY()), time, attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float time, bool attenuated) {
    forceDoLayout();
    const float px = std::isnan(percent.x) ? 0.0f : std::clamp(percent.x, 0.0f, 100.0f);
    const float py = std::isnan(percent.y) ? 0.0f : std::clamp(percent.y, 0.0f, 100.0f);
    const Vec2 lo = minPosition();
    startAutoScroll(Vec2(lo.x * px / 100.0f, lo.y - lo.y * py / 100.0f), time, attenuated);
}

// The jump calls are scrolls with zero time, so the move and its events are finished when they
// return.
void ScrollView::jumpToTop() {
    scrollToTop(0.0f, false);
}

void ScrollView::jumpToBottom() {
    scrollToBottom(0.0f, false);
}

void ScrollView::jumpToLeft() {
    scrollToLeft(0.0f, false);
}

void ScrollView::jumpToRight() {
    scrollToRight(0.0f, false);
}

void ScrollView::jumpToPercentVertical(float percent) {
    scrollToPercentVertical(percent, 0.0f, false);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    scrollToPercentHorizontal(percent, 0.0f, false);
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    scrollToPercentBothDirection(percent, 0.0f, false);
}

float ScrollView::getScrolledPercentVertical() const {
    const float lo = minPosition().y;
    // Nothing to scroll on this axis; this also avoids a division by zero.
    if (lo >= 0.0f) return 0.0f;
    // Inverse of the percent scroll: minimum -500 and y -375 give -125 / -500, or 25. The clamp
    // covers a container pulled past an end.
    return std::clamp((lo - _inner->getPositionY()) / lo * 100.0f, 0.0f, 100.0f);
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float lo = minPosition().x;
    if (lo >= 0.0f) return 0.0f;
    return std::clamp(_inner->getPositionX() / lo * 100.0f, 0.0f, 100.0f);
}

// ---- touches ----

bool ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled() || !isEnabled() || _direction == Direction::None) return false;
    const Vec2 loc = touch->getLocation();
    switch (type) {
        case TouchEventType::Began:
            // A second finger, or the same touch seen again through another listener, changes nothing.
            if (_touching) return false;
            _touching = true;
            _dragging = false;
            _touchSerial = touch->getSerial();
            _touchSender = sender;
            _touchStart = loc;
            _touchLast = loc;
            _samples.clear();
            _samples.push_back({_clock, _inner->getPosition()});
            // Touching the view halts a running scroll where it stands.
            _autoScrolling = false;
            _releasedByDrag = false;
            // Keeps the clock advancing; otherwise the samples would share one time and the
            // release would have no velocity.
            keepUpdating();
            return false;
        case TouchEventType::Moved: {
            if (!_touching || touch->getSerial() != _touchSerial) return false;
            // The same touch reported by another sender learns whether a drag is on, but does not
            // move the container a second time.
            if (sender != _touchSender) return _dragging;
            if (!_dragging) {
                const Vec2 offset = loc - _touchStart;
                const float ax = std::fabs(offset.x);
                const float ay = std::fabs(offset.y);
                bool fits = false;
                switch (_direction) {
                    case Direction::Vertical:
                        // The movement must also be mainly along the scroll axis, so a sideways
                        // swipe stays with the child.
                        fits = ay >= _dragThreshold && ay >= ax;
                        break;
                    case Direction::Horizontal:
                        fits = ax >= _dragThreshold && ax >= ay;
                        break;
                    case Direction::Both:
                        fits = offset.length() >= _dragThreshold;
                        break;
                    case Direction::None:
                        break;
                }
                if (!fits) {
                    // Following the finger below the threshold keeps the container from jumping
                    // when the drag starts. With a threshold of 10, moves to 6 and then 12 shift
                    // it by 6, not 12.
                    _touchLast = loc;
                    return false;
                }
                _dragging = true;
                dispatchScrollEvent(EventType::ScrollingBegan);
            }
            handleMove(loc - _touchLast);
            _touchLast = loc;
            return true;
        }
        case TouchEventType::Ended:
        case TouchEventType::Cancelled: {
            if (!_touching || touch->getSerial() != _touchSerial || sender != _touchSender) return false;
            _touching = false;
            _touchSender = nullptr;
            if (_dragging) {
                _dragging = false;
                _releasedByDrag = true;
                handleRelease();
                // Sent now if the release started no animated scroll; otherwise update() sends it
                // when that scroll arrives.
                if (_releasedByDrag && !_autoScrolling) {
                    _releasedByDrag = false;
                    dispatchScrollEvent(EventType::ScrollingEnded);
                }
            }
            return false;
        }
    }
    return false;
}

void ScrollView::handleMove(Vec2 delta) {
    if (_direction == Direction::Vertical) delta.x = 0.0f;
    if (_direction == Direction::Horizontal) delta.y = 0.0f;
    Vec2 target = _inner->getPosition() + delta;
    if (_bounce) {
        // Past an end the container follows at half the finger's speed.
        const Vec2 clamped = clampPosition(_inner->getPosition());
        // The test uses the position before this step, so the step that crosses an end still
        // counts in full and the following ones are halved.
        if (!clamped.fuzzyEquals(_inner->getPosition(), kEdgeEpsilon)) target = _inner->getPosition() + delta * 0.5f;
    } else {
        target = clampPosition(target);
    }
    moveContainerTo(target);
    // Samples hold where the container really went, so pushing against an end without bounce adds
    // no speed. Old samples are dropped, but two are kept so that a velocity can still be worked
    // out.
    _samples.push_back({_clock, _inner->getPosition()});
    while (_samples.size() > 2 && _clock - _samples.front().time > kVelocityWindow) _samples.pop_front();
}

Vec2 ScrollView::releaseVelocity() const {
    if (_samples.size() < 2) return {};
    const Sample& first = _samples.front();
    const Sample& last = _samples.back();
    const double dt = last.time - first.time;
    // Samples from practically the same moment would divide by almost zero, so they count as no
    // velocity.
    if (dt < 1e-4) return {};
    return (last.position - first.position) / static_cast<float>(dt);
}

// A container past an end goes back first and gets no inertia. Past the top, y lies below the
// minimum, so a target with a larger y means BounceTop.
void ScrollView::handleRelease() {
    const Vec2 pos = _inner->getPosition();
    if (_bounce && isOutOfBounds()) {
        const Vec2 target = clampPosition(pos);
        if (target.y > pos.y + kEdgeEpsilon) dispatchScrollEvent(EventType::BounceTop);
        if (target.y < pos.y - kEdgeEpsilon) dispatchScrollEvent(EventType::BounceBottom);
        if (target.x < pos.x - kEdgeEpsilon) dispatchScrollEvent(EventType::BounceLeft);
        if (target.x > pos.x + kEdgeEpsilon) dispatchScrollEvent(EventType::BounceRight);
        startAutoScroll(target, kBounceBackTime, true);
        return;
    }
    if (!_inertia) return;
    const Vec2 v = releaseVelocity();
    if (v.length() < kInertiaMinSpeed) return;
    // The glide target is clamped, so inertia stops at an end and does not overshoot it.
    const Vec2 target = clampPosition(pos + v * kInertiaFactor);
    // Already at the end in that direction: no scroll is started, and the caller closes the drag
    // at once.
    if (target.fuzzyEquals(pos, kEdgeEpsilon)) return;
    startAutoScroll(target, kInertiaTime, true);
}

// ---- cloning ----

void ScrollView::copySpecialProperties(const Widget& model) {
    Layout::copySpecialProperties(model);
    const auto* m = dynamic_cast<const ScrollView*>(&model);
    if (!m) return;
    _direction = m->_direction;
    _bounce = m->_bounce;
    _inertia = m->_inertia;
    _dragThreshold = m->_dragThreshold;
    _callback = m->_callback;
    _inner->setContentSize(m->_inner->getContentSize());
    _inner->setPosition(m->_inner->getPosition());
}

void ScrollView::copyClonedWidgetChildren(const Widget& model) {
    const auto* m = dynamic_cast<const ScrollView*>(&model);
    if (!m) {
        Layout::copyClonedWidgetChildren(model);
        return;
    }
    for (const auto& child : m->getChildren()) {
        // Just the children that are widgets are cloned, with their z-order; plain nodes are left
        // out. The view's addChild puts the clones in the new container.
        if (auto* w = dynamic_cast<Widget*>(child.get())) addChild(w->clone(), child->getLocalZOrder());
    }
}

}  // namespace engine
