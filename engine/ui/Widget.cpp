/*
 * Turns raw touches into highlight changes, phase callbacks and clicks, and keeps a widget's size,
 * look, red dot and guide pulse in step with its parent and its content. A touch passes one test
 * at its start; each later phase goes to the widget and its widget ancestors before its own
 * callback, so one of them can take the touch over as a drag. Size changes run down to the widget
 * children and then ask the parent layout for a new pass. Listener registration needs a shared
 * owner and is tried again on entering; cloning copies properties first and children second.
 */
#include "engine/ui/Widget.h"

#include <utility>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

// The path and kind of the red dot, kept together because drawNotice reloads when either of them
// differs from what a widget has loaded.
struct NoticeImage {
    std::string path = "ui/common_/red_dot.png";
    TextureResType type = TextureResType::File;
};

// One instance serves every widget. It is built on first use, so setNoticeImage may run before any
// widget exists.
NoticeImage& noticeImage() {
    static NoticeImage image;
    return image;
}

// Searches depth first in child order: a match deep under an earlier sibling wins over a direct
// child that comes later. A plain node with the wanted name is not returned, but its subtree is
// still searched.
WidgetPtr seekIn(const Node& node, std::string_view name) {
    for (const auto& child : node.getChildren()) {
        if (child->getName() == name) {
            if (auto w = std::dynamic_pointer_cast<Widget>(child)) return w;
        }
        if (auto found = seekIn(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Opacity and colour cascade from the start, so fading or tinting a panel also affects what it
// contains.
Widget::Widget() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

Widget::~Widget() = default;

// ---- touch ----

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    if (enabled) {
        ensureTouchListener();
        return;
    }
    // Dropping the pointer as well makes a later enable build and register a fresh listener. The
    // highlight is cleared below because no further phase will arrive to end it.
    if (_touchListener) {
        if (Director* d = Director::current()) d->getEventDispatcher().removeEventListener(_touchListener);
        _touchListener.reset();
    }
    setHighlighted(false);
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

// Can be called repeatedly: it does nothing while a registered listener exists, and replaces one
// that the dispatcher no longer holds. For a widget not yet owned by a shared_ptr, such as one
// still in its constructor, it returns quietly and onEnter tries again.
void Widget::ensureTouchListener() {
    if (!_touchEnabled) return;
    if (_touchListener && _touchListener->isRegistered()) return;
    // Registered once the widget is owned (at the latest when it enters), so
    // the dispatcher can keep it alive during its own callbacks.
    if (weak_from_this().expired()) return;
    // The listener belongs to this widget: the dispatcher drops it when the
    // widget is cleaned up or destroyed and keeps the widget alive while it calls.
    auto listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(_swallowTouches);
    listener->onTouchBegan = [this](Touch* t, EventTouch* e) { return onTouchBegan(t, e); };
    listener->wouldClaim = [this](Vec2 at) { return wouldTakeTouchAt(at); };
    listener->onTouchMoved = [this](Touch* t, EventTouch* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, EventTouch* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, EventTouch* e) { onTouchCancelled(t, e); };
    _touchListener = listener;
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

// The point is brought into the widget's own space, so scale and rotation need no special
// handling. An empty box is never hit, which keeps a widget without a size from taking touches.
bool Widget::hitTest(Vec2 worldPoint) const {
    const Size s = getContentSize();
    if (s.empty()) return false;
    const Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, s.width, s.height).containsPoint(p);
}

// Checks every clipping layout up the tree, not just the nearest, since nested scroll areas each
// cut away part of the widget.
bool Widget::isClippingParentContainsPoint(Vec2 worldPoint) const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* layout = dynamic_cast<Layout*>(p);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) return false;
    }
    return true;
}

// Plain nodes have no enabled state and are passed over; one disabled widget anywhere above is
// enough to refuse.
bool Widget::isAncestorsEnabled() const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* w = dynamic_cast<Widget*>(p);
        if (w && !w->isEnabled()) return false;
    }
    return true;
}

bool Widget::isAncestorsVisible() const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    return true;
}

void Widget::addClickEventListener(ClickCallback callback) {
    _clickCallback = std::move(callback);
    // Without this the guide could still call the handler that was just replaced.
    _instructionCB = nullptr;
}

void Widget::releaseListeners() {
    _touchCallback = nullptr;
    _clickCallback = nullptr;
    _instructionCB = nullptr;
}

void Widget::addClickEventListenerEx(ClickCallback callback) {
    addClickEventListener(std::move(callback));
}

void Widget::addClickEventListenerInstruction(ClickCallback callback) {
    // Copied here and moved on the next line; the order matters, since a moved-from callback would
    // leave the click slot without its handler.
    _clickCallback = callback;
    _instructionCB = std::move(callback);
}

// Began and the closing phases reach the whole chain, while Moved stops at the first widget that
// takes it. From then on moves go to that owner alone. The owner is held weakly: if it is
// destroyed during the drag, the next move is offered to the chain again.
bool Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    if (type == TouchEventType::Moved) {
        if (auto owner = _gestureOwner.lock()) {
            owner->interceptTouchEvent(type, this, touch);
            return true;
        }
    }
    // The chain is taken before any call, so a handler that changes the tree
    // cannot leave it dangling.
    std::vector<WidgetPtr> chain;
    // The widget itself comes first, so it can claim its own drag before an ancestor does. With
    // propagation off it is the only entry in the chain.
    if (auto self = std::dynamic_pointer_cast<Widget>(weak_from_this().lock())) chain.push_back(std::move(self));
    if (_propagateTouchEvents) {
        for (Node* p = getParent(); p; p = p->getParent()) {
            if (!dynamic_cast<Widget*>(p)) continue;
            if (auto held = p->weak_from_this().lock()) chain.push_back(std::static_pointer_cast<Widget>(held));
        }
    }
    switch (type) {
        case TouchEventType::Began:
            // An owner left from an earlier touch must not receive the moves of this one.
            _gestureOwner.reset();
            for (auto& w : chain) w->interceptTouchEvent(type, this, touch);
            return false;
        case TouchEventType::Moved:
            for (auto& w : chain) {
                if (w->interceptTouchEvent(type, this, touch)) {
                    _gestureOwner = w;
                    return true;
                }
            }
            return false;
        case TouchEventType::Ended:
        case TouchEventType::Cancelled: {
            const bool hadOwner = !_gestureOwner.expired();
            _gestureOwner.reset();
            for (auto& w : chain) w->interceptTouchEvent(type, this, touch);
            return hadOwner;
        }
    }
    return false;
}

bool Widget::interceptTouchEvent(TouchEventType, Widget*, Touch*) {
    return false;
}

bool Widget::wouldTakeTouchAt(Vec2 p) const {
    if (!_touchEnabled || !isVisible() || !_enabled || !isAncestorsVisible() || !isAncestorsEnabled()) return false;
    return hitTest(p) && isClippingParentContainsPoint(p);
}

// Resets the state of the previous touch before any callback runs. The result of propagating Began
// is not used: a drag can only be claimed by a move.
bool Widget::onTouchBegan(Touch* touch, EventTouch*) {
    const Vec2 p = touch->getLocation();
    if (!wouldTakeTouchAt(p)) return false;
    _touchBeganPosition = p;
    _touchMovePosition = p;
    _touchTaken = false;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::Began, touch);
    dispatchTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, EventTouch*) {
    _touchMovePosition = touch->getLocation();
    const bool taken = propagateTouchEvent(TouchEventType::Moved, touch);
    // Checked after propagating, so the drag's owner keeps receiving moves while this widget stays
    // silent.
    if (_touchTaken) return;
    // Runs once per touch: the flag set here keeps the later end or cancel from reporting a second
    // time.
    if (taken) {
        _touchTaken = true;
        setHighlighted(false);
        dispatchTouchEvent(TouchEventType::Cancelled);
        return;
    }
    setHighlighted(hitTest(_touchMovePosition) && isClippingParentContainsPoint(_touchMovePosition));
    dispatchTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, EventTouch*) {
    _touchEndPosition = touch->getLocation();
    propagateTouchEvent(TouchEventType::Ended, touch);
    // The callback already received Cancelled when the drag was taken, so neither an end nor a
    // click may follow.
    if (_touchTaken) {
        _touchTaken = false;
        return;
    }
    // Where the touch ends decides, also when no move came before the end.
    const bool inside = hitTest(_touchEndPosition) && isClippingParentContainsPoint(_touchEndPosition);
    // Cleared before the callbacks, so a handler that sets its own look is not overwritten
    // afterwards.
    setHighlighted(false);
    if (inside) {
        dispatchTouchEvent(TouchEventType::Ended);
        dispatchClick();
        onReleasedInside();
    } else {
        dispatchTouchEvent(TouchEventType::Cancelled);
    }
}

void Widget::onTouchCancelled(Touch* touch, EventTouch*) {
    _touchEndPosition = touch->getLocation();
    propagateTouchEvent(TouchEventType::Cancelled, touch);
    if (_touchTaken) {
        _touchTaken = false;
        return;
    }
    setHighlighted(false);
    dispatchTouchEvent(TouchEventType::Cancelled);
}

void Widget::dispatchTouchEvent(TouchEventType type) {
    if (!_touchCallback) return;
    // A copy: the callback may replace itself.
    TouchCallback fn = _touchCallback;
    fn(this, type);
}

void Widget::dispatchClick() {
    if (!_clickCallback) return;
    // The copy keeps the running function alive if the handler registers another one or calls
    // releaseListeners.
    ClickCallback fn = _clickCallback;
    fn(this);
}

// ---- state ----

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) setHighlighted(false);
}

void Widget::setBright(bool bright) {
    _bright = bright;
    if (bright) {
        // Forces the style to be applied. After Normal, then not bright, the stored style is still
        // Normal, and setBrightStyle would return early and leave the disabled look on screen.
        _brightStyle = BrightStyle::None;
        setBrightStyle(_highlight ? BrightStyle::Highlight : BrightStyle::Normal);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style) {
    if (_brightStyle == style) return;
    _brightStyle = style;
    updateBrightLook();
}

void Widget::updateBrightLook() {
    switch (_brightStyle) {
        case BrightStyle::Normal:
            onPressStateChangedToNormal();
            break;
        case BrightStyle::Highlight:
            onPressStateChangedToPressed();
            break;
        case BrightStyle::None:
            break;
    }
}

// The flag is recorded even while the widget is not bright, so a later setBright(true) picks the
// matching style.
void Widget::setHighlighted(bool highlighted) {
    if (highlighted == _highlight) return;
    _highlight = highlighted;
    if (_bright) {
        setBrightStyle(highlighted ? BrightStyle::Highlight : BrightStyle::Normal);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setFlippedX(bool flipped) {
    if (_flippedX == flipped) return;
    _flippedX = flipped;
    onFlipChanged();
}

void Widget::setFlippedY(bool flipped) {
    if (_flippedY == flipped) return;
    _flippedY = flipped;
    onFlipChanged();
}

// ---- notice ----

void Widget::setNoticePos(float x, float y) {
    _noticePos = Vec2(x, y);
    _noticePosSet = true;
}

Vec2 Widget::getNoticePos() const {
    if (_noticePosSet) return _noticePos;
    const Size s = getContentSize();
    // Half a default side in from the top and right edges: a 100 by 50 widget gets its dot centred
    // at (90, 40), so a dot of 20 by 20 just touches both edges. Computed on each call, it follows
    // size changes until a position is set.
    return Vec2(s.width - kNoticeDefaultSide * 0.5f, s.height - kNoticeDefaultSide * 0.5f);
}

void Widget::setNoticeImage(std::string path, TextureResType type) {
    noticeImage().path = std::move(path);
    noticeImage().type = type;
}

const std::string& Widget::getNoticeImage() {
    return noticeImage().path;
}

void Widget::drawNotice(Renderer& renderer) {
    if (!_noticeVisible) return;
    const NoticeImage& wanted = noticeImage();
    // Each widget compares its own slot with the shared choice at draw time, so a change through
    // setNoticeImage shows at the next draw without visiting every widget.
    if (_noticeImage.path() != wanted.path || _noticeImage.type() != wanted.type) {
        _noticeImage.load(wanted.path, wanted.type);
    }
    _noticeImage.resolve();
    Size s = _noticeImage.size();
    if (s.empty()) s = Size(kNoticeDefaultSide, kNoticeDefaultSide);
    const Vec2 c = getNoticePos();
    ImageDrawOptions o;
    // The dot fades with the widget but ignores its tint.
    o.color = Color4B(Color3B::WHITE, getDisplayedOpacity());
    drawUiImage(renderer, _noticeImage, Rect(c.x - s.width * 0.5f, c.y - s.height * 0.5f, s.width, s.height),
                getNodeToWorldTransform(), o);
}

// ---- size and position ----

void Widget::setContentSize(Size size) {
    // The requested size is stored even when the natural one wins. With 100 by 40 asked for and an
    // image of 64 by 64, the widget is 64 by 64 while it adapts and returns to 100 by 40 once
    // adapting is switched off.
    _customSize = size;
    Size actual = size;
    if (_ignoreSize) {
        const Size natural = getVirtualRendererSize();
        if (!natural.empty()) actual = natural;
    }
    if (actual == getContentSize()) return;
    Node::setContentSize(actual);
    onSizeChanged();
}

// Goes straight to the node's size and leaves the custom size untouched. An unknown natural size
// keeps the current size.
void Widget::rendererSizeChanged() {
    if (!_ignoreSize) return;
    const Size natural = getVirtualRendererSize();
    if (natural.empty() || natural == getContentSize()) return;
    Node::setContentSize(natural);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    if (_ignoreSize == ignore) return;
    _ignoreSize = ignore;
    if (ignore) {
        rendererSizeChanged();
        return;
    }
    // With no size ever asked for, the current one is adopted, so switching adaptation off does
    // not collapse the widget to nothing.
    if (_customSize.empty()) _customSize = getContentSize();
    if (_customSize != getContentSize()) {
        Node::setContentSize(_customSize);
        onSizeChanged();
    }
}

void Widget::onSizeChanged() {
    // Stops recursion when a child, while adapting, causes this widget to be resized again.
    if (_inSizeChange) return;
    _inSizeChange = true;
    const Size s = getContentSize();
    // A copy: a child may change the tree while it adapts.
    const std::vector<NodePtr> children = getChildren();
    for (const auto& c : children) {
        if (auto* w = dynamic_cast<Widget*>(c.get())) w->updateSizeAndPosition(s);
    }
    _inSizeChange = false;
    requestParentLayout();
}

void Widget::setSizeType(SizeType type) {
    _sizeType = type;
    updateSizeAndPosition();
}

void Widget::setSizePercent(Vec2 percent) {
    _sizePercent = percent;
    updateSizeAndPosition();
}

void Widget::setPositionType(PositionType type) {
    _positionType = type;
    updateSizeAndPosition();
}

void Widget::setPositionPercent(Vec2 percent) {
    _positionPercent = percent;
    updateSizeAndPosition();
}

// Without a parent nothing happens yet; percent values set early take effect when onEnter calls
// this again.
void Widget::updateSizeAndPosition() {
    if (Node* p = getParent()) updateSizeAndPosition(p->getContentSize());
}

void Widget::updateSizeAndPosition(Size parentSize) {
    if (_sizeType == SizeType::Percent) {
        // Percent values are fractions: (0.5, 0.2) in a parent of 400 by 300 gives 200 by 60.
        const Size wanted(parentSize.width * _sizePercent.x, parentSize.height * _sizePercent.y);
        const bool keepIgnore = _ignoreSize;
        // A percent size is a custom size by nature.
        _ignoreSize = false;
        setContentSize(wanted);
        _ignoreSize = keepIgnore;
    }
    if (_positionType == PositionType::Percent) {
        setPosition(parentSize.width * _positionPercent.x, parentSize.height * _positionPercent.y);
    }
}

Rect Widget::getWorldBoundingBox() const {
    const Size s = getContentSize();
    return getNodeToWorldTransform().apply(Rect(0, 0, s.width, s.height));
}

// The parameter is shared, not copied. Editing it in place later requests no layout; only setting
// it here does.
void Widget::setLayoutParameter(std::shared_ptr<LayoutParameter> parameter) {
    _layoutParameter = std::move(parameter);
    requestParentLayout();
}

// Only a direct parent is asked, so a plain node in between keeps the request from reaching a
// layout further up.
void Widget::requestParentLayout() {
    if (auto* layout = dynamic_cast<Layout*>(getParent())) layout->requestDoLayout();
}

// ---- tree ----

WidgetPtr Widget::seekWidgetByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    if (getName() == name) {
        // This cast needs the widget to be owned by a shared_ptr.
        return std::const_pointer_cast<Widget>(std::static_pointer_cast<const Widget>(shared_from_this()));
    }
    return seekIn(*this, name);
}

Widget* Widget::getWidgetParent() const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(p)) return w;
    }
    return nullptr;
}

WidgetPtr Widget::clone() const {
    WidgetPtr copy = createCloneInstance();
    copy->copyProperties(*this);
    copy->copyClonedWidgetChildren(*this);
    return copy;
}

// A plain child node is skipped together with everything below it, including any widgets there.
void Widget::copyClonedWidgetChildren(const Widget& model) {
    for (const auto& child : model.getChildren()) {
        if (auto* w = dynamic_cast<Widget*>(child.get())) addChild(w->clone(), child->getLocalZOrder());
    }
}

void Widget::copyProperties(const Widget& model) {
    setName(model.getName());
    setTag(model.getTag());
    setVisible(model.isVisible());
    setLocalZOrder(model.getLocalZOrder());
    setAnchorPoint(model.getAnchorPoint());
    setIgnoreAnchorPointForPosition(model.isIgnoreAnchorPointForPosition());
    setPosition(model.getPosition());
    setScale(model.getScaleX(), model.getScaleY());
    setRotation(model.getRotation());
    setSkewX(model.getSkewX());
    setSkewY(model.getSkewY());
    setCascadeOpacityEnabled(model.isCascadeOpacityEnabled());
    setCascadeColorEnabled(model.isCascadeColorEnabled());
    setOpacity(model.getOpacity());
    setColor(model.getColor());
    setUserData(model.getUserData());

    // Handlers are copied too, so a clone reacts like its model, but they receive the clone as
    // sender.
    _touchCallback = model._touchCallback;
    _clickCallback = model._clickCallback;
    _instructionCB = model._instructionCB;
    _swallowTouches = model._swallowTouches;
    _propagateTouchEvents = model._propagateTouchEvents;
    _enabled = model._enabled;
    _flippedX = model._flippedX;
    _flippedY = model._flippedY;
    _program = model._program;
    _sizeType = model._sizeType;
    _sizePercent = model._sizePercent;
    _positionType = model._positionType;
    _positionPercent = model._positionPercent;
    _noticeVisible = model._noticeVisible;
    _noticePos = model._noticePos;
    _noticePosSet = model._noticePosSet;
    // Cloned, so that changing the copy's margin or alignment does not move the model.
    if (model._layoutParameter) _layoutParameter = model._layoutParameter->clone();

    copySpecialProperties(model);

    // Size is written after the subclass hook, so whatever the hook did to it is replaced by the
    // model's values. Setting it on the node directly also avoids adapting and child updates.
    _ignoreSize = model._ignoreSize;
    _customSize = model._customSize;
    Node::setContentSize(model.getContentSize());
    // Comes after the swallow flag was copied, because a listener created here reads it. The flip
    // fields were assigned directly, which is why onFlipChanged is called by hand below.
    setTouchEnabled(model._touchEnabled);
    setBright(model._bright);
    onFlipChanged();
}

// ---- guide highlight ----

void Widget::playSelectAction(bool flag) {
    if (!flag) {
        if (!_selectPlaying) return;
        _selectPlaying = false;
        stopAllActionsByTag(kSelectActionTag);
        // Stopping may catch the pulse midway, so the starting scale is put back explicitly.
        setScale(_selectBaseScale.x, _selectBaseScale.y);
        return;
    }
    if (isSelectActionPlaying()) return;
    // A pulse that something else stopped (all the widget's actions, say)
    // starts again from the scale it started from the first time.
    if (!_selectPlaying) _selectBaseScale = Vec2(getScaleX(), getScaleY());
    _selectPlaying = true;
    const float sx = _selectBaseScale.x;
    const float sy = _selectBaseScale.y;
    // A base scale of 0.8 grows to 0.88 in half a second and returns in the next half.
    auto pulse = RepeatForever::create(
        Sequence::create({ScaleTo::create(kSelectActionHalf, sx * kSelectActionPeak, sy * kSelectActionPeak),
                          ScaleTo::create(kSelectActionHalf, sx, sy)}));
    pulse->setTag(kSelectActionTag);
    runAction(pulse);
}

// The flag alone is not enough: it stays set when something else stops the action.
bool Widget::isSelectActionPlaying() const {
    return _selectPlaying && getNumberOfRunningActionsByTag(kSelectActionTag) > 0;
}

// ---- lifecycle and drawing ----

void Widget::onEnter() {
    // The parent is known by now, so percent size and position can be worked out.
    updateSizeAndPosition();
    Node::onEnter();
    ensureTouchListener();
    // A child that joins a running panel takes part in its next layout pass.
    requestParentLayout();
}

void Widget::onExit() {
    Node::onExit();
    setHighlighted(false);
}

void Widget::visit(Renderer& renderer) {
    if (!isVisible()) return;
    // Must precede the drawing, since resolving an image may change the size; the dot is drawn
    // last to lie above the children.
    prepareToDraw();
    Node::visit(renderer);
    drawNotice(renderer);
}

Color4B Widget::displayedColor4B() const {
    return Color4B(getDisplayedColor(), getDisplayedOpacity());
}

// Blend mode and nine-slice settings keep their defaults here.
ImageDrawOptions Widget::imageOptions() const {
    ImageDrawOptions o;
    o.color = displayedColor4B();
    o.program = _program;
    o.flipX = _flippedX;
    o.flipY = _flippedY;
    return o;
}

}  // namespace engine
