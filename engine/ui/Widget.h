// The base of every UI widget: a node that can take touches, report them to
// a touch callback and a click handler, show a pressed (highlighted) and a
// disabled (not bright) look, carry a red-dot notice, size itself in percent
// of its parent and copy itself.
//
// Touch rules:
// - A widget takes a touch only while touch is enabled, it and all its
//   ancestors are visible and enabled, the touch begins inside its box
//   (0, 0, content size) and inside every clipping ancestor (scroll views).
// - Its touch callback then receives the phases began 0, moved 1, ended 2 and
//   cancelled 3. The widget is highlighted while the touch is inside its box.
//   A touch that ends inside gives "ended" and then the click; one that ends
//   outside gives "cancelled" and no click.
// - By default a widget swallows the touches it takes, so widgets below it
//   see nothing of them.
// - Touch phases are offered to the scroll views around the widget first; one
//   that takes the touch as a drag cancels it for the widget: the widget gets
//   "cancelled" at once and no click.
//
// Click handlers: addClickEventListener, addClickEventListenerEx and
// addClickEventListenerInstruction fill the one click slot, a later call
// replacing the earlier handler. The instruction form also exposes the handler
// as instructionCB(), so the new-player guide can press the widget; a later
// plain registration clears it again.
//
// Callbacks run on the game thread inside the event dispatch; a widget may
// remove itself in its own callback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Where a widget goes inside a linear (vertical, horizontal) or relative layout.
class LayoutParameter {
public:
    enum class Gravity { None, Left, Top, Right, Bottom, CenterVertical, CenterHorizontal };
    enum class Align {
        None,
        ParentTopLeft,
        ParentTopCenterHorizontal,
        ParentTopRight,
        ParentLeftCenterVertical,
        CenterInParent,
        ParentRightCenterVertical,
        ParentLeftBottom,
        ParentBottomCenterHorizontal,
        ParentRightBottom,
        LocationAboveLeftAlign,
        LocationAboveCenter,
        LocationAboveRightAlign,
        LocationLeftOfTopAlign,
        LocationLeftOfCenter,
        LocationLeftOfBottomAlign,
        LocationRightOfTopAlign,
        LocationRightOfCenter,
        LocationRightOfBottomAlign,
        LocationBelowLeftAlign,
        LocationBelowCenter,
        LocationBelowRightAlign,
    };

    static std::shared_ptr<LayoutParameter> create() { return std::make_shared<LayoutParameter>(); }

    void setMargin(Margin m) { _margin = m; }
    const Margin& getMargin() const { return _margin; }
    // Linear layouts.
    void setGravity(Gravity g) { _gravity = g; }
    Gravity getGravity() const { return _gravity; }
    // Relative layouts: the alignment, this widget's name among its siblings,
    // and the sibling that the Location... alignments refer to.
    void setAlign(Align a) { _align = a; }
    Align getAlign() const { return _align; }
    void setRelativeName(std::string name) { _relativeName = std::move(name); }
    const std::string& getRelativeName() const { return _relativeName; }
    void setRelativeToWidgetName(std::string name) { _relativeTo = std::move(name); }
    const std::string& getRelativeToWidgetName() const { return _relativeTo; }

    std::shared_ptr<LayoutParameter> clone() const { return std::make_shared<LayoutParameter>(*this); }

private:
    Margin _margin;
    Gravity _gravity = Gravity::None;
    Align _align = Align::None;
    std::string _relativeName;
    std::string _relativeTo;
};

class Widget : public Node {
public:
    enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };
    enum class BrightStyle { None, Normal, Highlight };
    enum class SizeType { Absolute, Percent };
    enum class PositionType { Absolute, Percent };

    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    // Side of the red dot when its image has no known size.
    static constexpr float kNoticeDefaultSide = 20.0f;

    Widget();
    ~Widget() override;
    static std::shared_ptr<Widget> create() { return std::make_shared<Widget>(); }

    // ---- touch ----

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // Whether touch phases are offered to the scroll views around this widget.
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    // True when the design-space point lies inside the widget's box.
    virtual bool hitTest(Vec2 worldPoint) const;
    // Whether a touch beginning at the design-space point would be taken by
    // this widget by the touch rules above, asked without touching it.
    bool wouldTakeTouchAt(Vec2 worldPoint) const;
    // True when no clipping ancestor cuts the point away.
    bool isClippingParentContainsPoint(Vec2 worldPoint) const;
    bool isAncestorsEnabled() const;
    bool isAncestorsVisible() const;

    Vec2 getTouchBeganPosition() const { return _touchBeganPosition; }
    Vec2 getTouchMovePosition() const { return _touchMovePosition; }
    Vec2 getTouchEndPosition() const { return _touchEndPosition; }

    // The one touch callback; a later call replaces it.
    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }
    void addClickEventListener(ClickCallback callback);
    void addClickEventListenerEx(ClickCallback callback);
    void addClickEventListenerInstruction(ClickCallback callback);
    // The handler the guide may call in the player's place; empty unless set
    // through addClickEventListenerInstruction.
    const ClickCallback& instructionCB() const { return _instructionCB; }
    bool hasClickEventListener() const { return static_cast<bool>(_clickCallback); }
    // Drops every handler the widget would call (touch, click and the
    // widget kind's own events), so that nothing of an owner that has gone
    // can be reached through the widget; the widget itself stays usable.
    virtual void releaseListeners();

    // ---- state ----

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Not bright shows the disabled look (buttons: their disabled image).
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return _brightStyle; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlight; }
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return _flippedY; }
    // The drawing program of the widget's images (for instance a grey one).
    void setProgram(ProgramId program) { _program = program; }
    ProgramId getProgram() const { return _program; }

    // ---- red-dot notice ----

    void setNoticeVisibleState(bool visible) { _noticeVisible = visible; }
    bool getNoticeVisibleState() const { return _noticeVisible; }
    // Centre of the dot in the widget's own coordinates; until set, the top-right corner.
    void setNoticePos(float x, float y);
    Vec2 getNoticePos() const;
    // The image every red dot shows.
    static void setNoticeImage(std::string path, TextureResType type = TextureResType::File);
    static const std::string& getNoticeImage();

    // ---- guide highlight ----

    // The action tag of the highlight pulse.
    static constexpr int kSelectActionTag = 0x5e1ec7;
    // Scale of the pulse's peak, relative to the widget's own scale.
    static constexpr float kSelectActionPeak = 1.1f;
    // Seconds of one half of the pulse (grow, then shrink back).
    static constexpr float kSelectActionHalf = 0.5f;
    // On: the widget pulses (grows to kSelectActionPeak times its scale and
    // back, for ever) so that the player's eye goes to it; a second on keeps
    // the running pulse. Off: the pulse stops and the widget gets back the
    // scale it had when the pulse started.
    void playSelectAction(bool flag);
    bool isSelectActionPlaying() const;

    // ---- size and position ----

    void setContentSize(Size size) override;
    // The size asked for, which holds while the widget does not follow its
    // image (see ignoreContentAdaptWithSize).
    Size getCustomSize() const { return _customSize; }
    void setSizeType(SizeType type);
    SizeType getSizeType() const { return _sizeType; }
    // Fractions of the parent's size; used while the size type is Percent.
    void setSizePercent(Vec2 percent);
    Vec2 getSizePercent() const { return _sizePercent; }
    void setPositionType(PositionType type);
    PositionType getPositionType() const { return _positionType; }
    void setPositionPercent(Vec2 percent);
    Vec2 getPositionPercent() const { return _positionPercent; }
    // When set (the default for images and texts), the widget's size follows
    // what it draws whenever that size is known.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }
    // The natural size of what the widget draws; empty when not known.
    virtual Size getVirtualRendererSize() const { return {}; }
    // Applies percent size and position against the parent's size.
    void updateSizeAndPosition();
    void updateSizeAndPosition(Size parentSize);

    // The box in world space (axis-aligned bounds).
    Rect getWorldBoundingBox() const;

    // ---- layout parameter ----

    void setLayoutParameter(std::shared_ptr<LayoutParameter> parameter);
    LayoutParameter* getLayoutParameter() const { return _layoutParameter.get(); }

    // ---- tree ----

    // The first widget of that name below this one (depth first), or nullptr.
    WidgetPtr seekWidgetByName(std::string_view name) const;
    // The nearest ancestor that is a widget, or nullptr.
    Widget* getWidgetParent() const;

    // A copy of the widget with its widget children (plain nodes are not copied).
    WidgetPtr clone() const;

    // ---- lifecycle and drawing ----

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer) override;

    // ---- touch handling (called by the widget's own listener) ----

    virtual bool onTouchBegan(Touch* touch, EventTouch* event);
    virtual void onTouchMoved(Touch* touch, EventTouch* event);
    virtual void onTouchEnded(Touch* touch, EventTouch* event);
    virtual void onTouchCancelled(Touch* touch, EventTouch* event);

    // Offered every touch phase of `sender` (this widget or one below it).
    // Returns true when this widget takes the touch over as a drag; the
    // sender then stops reacting to it. The default takes nothing.
    virtual bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

protected:
    // Hooks of the subclasses.
    virtual void onSizeChanged();
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    virtual void onFlipChanged() {}
    // A touch of this widget ended inside it (after the touch callback and the click).
    virtual void onReleasedInside() {}
    // Called before the widget is drawn: images whose load waited for a
    // renderer are resolved here (and the size follows them).
    virtual void prepareToDraw() {}
    // The natural size changed (a new image or text): follows it when adapting.
    void rendererSizeChanged();

    // Cloning: a fresh instance of the same class, then the kind's own fields.
    virtual WidgetPtr createCloneInstance() const { return Widget::create(); }
    virtual void copySpecialProperties(const Widget& model) {}
    virtual void copyClonedWidgetChildren(const Widget& model);
    void copyProperties(const Widget& model);

    // The colour quads of this widget carry (displayed colour and opacity).
    Color4B displayedColor4B() const;
    ImageDrawOptions imageOptions() const;
    // Draws the red dot when it is on (called after the children).
    void drawNotice(Renderer& renderer);
    // Tells a parent layout that this child changed and the parent must lay out again.
    void requestParentLayout();

    void dispatchTouchEvent(TouchEventType type);
    void dispatchClick();

    bool _ignoreSize = false;

private:
    void ensureTouchListener();
    // Offers the phase to this widget and its widget ancestors (nearest first).
    // Returns true when one of them took the touch as a drag.
    bool propagateTouchEvent(TouchEventType type, Touch* touch);
    void updateBrightLook();

    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    ClickCallback _instructionCB;
    std::shared_ptr<EventListenerTouchOneByOne> _touchListener;
    // The widget that took the current touch as a drag, if any.
    std::weak_ptr<Widget> _gestureOwner;

    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;

    Size _customSize;
    Vec2 _sizePercent;
    Vec2 _positionPercent;
    SizeType _sizeType = SizeType::Absolute;
    PositionType _positionType = PositionType::Absolute;
    std::shared_ptr<LayoutParameter> _layoutParameter;

    Vec2 _noticePos;
    bool _noticePosSet = false;
    bool _noticeVisible = false;
    UiImage _noticeImage;

    Vec2 _selectBaseScale;
    bool _selectPlaying = false;

    ProgramId _program = kStandardProgram;
    BrightStyle _brightStyle = BrightStyle::None;
    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _propagateTouchEvents = true;
    bool _enabled = true;
    bool _bright = true;
    bool _highlight = false;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _touchTaken = false;
    bool _inSizeChange = false;
};

}  // namespace engine
