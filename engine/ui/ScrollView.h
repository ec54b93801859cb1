// A scrolling view: a clipping panel over an inner container that the player
// drags. Children given to the scroll view (through its own addChild) go into
// the inner container; the generic tree walks (seekWidgetByName, findByName)
// find them there.
//
// Coordinates: the inner container's lower-left corner sits at its position
// in the view. Scrolled to the top, the container's top edge meets the view's
// top edge; to the bottom, its bottom edge meets the view's bottom (position
// y 0). The container is never smaller than the view. Vertical percents run
// from 0 at the top to 100 at the bottom, horizontal ones from 0 at the left
// to 100 at the right.
//
// Touches: a touch that begins on a child (a button in a list) goes to the
// child first; when it moves farther than the drag threshold along a
// direction the view scrolls in, the view takes it as a drag and the child
// gets "cancelled" (no click). With inertia on, a drag released while moving
// goes on and slows down; with bounce on, a drag may pull the container past
// its ends and it springs back on release.
//
// Events: ScrollingBegan when a drag starts, Scrolling and ContainerMoved at
// every move of the container, ScrollToTop/Bottom/Left/Right when it comes to
// an end, Bounce... when it springs back from past an end, AutoscrollEnded when
// an animated scroll has arrived, ScrollingEnded when a drag (with what
// follows it) is over. Animated scrolls advance with the scheduler.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine {

class ScrollView : public Layout {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class EventType {
        ScrollToTop,
        ScrollToBottom,
        ScrollToLeft,
        ScrollToRight,
        Scrolling,
        BounceTop,
        BounceBottom,
        BounceLeft,
        BounceRight,
        ContainerMoved,
        ScrollingBegan,
        ScrollingEnded,
        AutoscrollEnded,
    };
    using Callback = std::function<void(ScrollView* sender, EventType type)>;

    // Distance in design units a touch must move before it counts as a drag.
    static constexpr float kDefaultDragThreshold = 10.0f;

    ScrollView();
    ~ScrollView() override;
    static std::shared_ptr<ScrollView> create() { return std::make_shared<ScrollView>(); }

    // ---- children (in the inner container) ----

    void addChild(NodePtr child);
    void addChild(NodePtr child, int localZOrder);
    void addChild(NodePtr child, int localZOrder, int tag);
    void addChild(NodePtr child, int localZOrder, std::string_view name);
    void removeChild(Node* child, bool cleanup = true);
    void removeChild(const NodePtr& child, bool cleanup = true) { removeChild(child.get(), cleanup); }
    void removeAllChildren(bool cleanup = true);
    NodePtr getChildByName(std::string_view name) const;
    NodePtr getChildByTag(int tag) const;
    const std::vector<NodePtr>& getChildren() const;
    std::size_t getChildrenCount() const;

    Layout* getInnerContainer() const { return _inner.get(); }
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }
    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    void setInertiaScrollEnabled(bool enabled) { _inertia = enabled; }
    bool isInertiaScrollEnabled() const { return _inertia; }
    void setDragThreshold(float distance) { _dragThreshold = distance > 0 ? distance : 0; }
    float getDragThreshold() const { return _dragThreshold; }

    void addEventListener(Callback callback) { _callback = std::move(callback); }
    // The same, under a name that subclasses' own listeners do not hide.
    void addScrollEventListener(Callback callback) { _callback = std::move(callback); }
    void releaseListeners() override {
        Layout::releaseListeners();
        _callback = nullptr;
    }

    // ---- scrolling (time in seconds; attenuated slows down towards the end) ----

    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percent, float time, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);
    // Where the view stands now, in the same percents.
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    bool isScrolling() const { return _dragging; }
    bool isAutoScrolling() const { return _autoScrolling; }
    void stopAutoScroll();

    bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void update(float dt) override;

protected:
    void onSizeChanged() override;
    WidgetPtr createCloneInstance() const override { return ScrollView::create(); }
    void copySpecialProperties(const Widget& model) override;
    void copyClonedWidgetChildren(const Widget& model) override;

    // The release of a drag: inertia or bounce by default; page views snap.
    virtual void handleRelease();
    // An animated scroll arrived.
    virtual void onAutoScrollEnded() {}

    // Limits of the container's position.
    Vec2 minPosition() const;
    Vec2 maxPosition() const { return Vec2(0.0f, 0.0f); }
    Vec2 clampPosition(Vec2 position) const;
    // Moves the container and sends the events of the move.
    void moveContainerTo(Vec2 position);
    void startAutoScroll(Vec2 target, float time, bool attenuated);
    void dispatchScrollEvent(EventType type);
    // The velocity of the last drag over its final tenth of a second (units per second).
    Vec2 releaseVelocity() const;
    bool _releasedByDrag = false;

private:
    class InnerContainer;
    void handleMove(Vec2 delta);
    void keepUpdating();
    bool isOutOfBounds() const;

    // An InnerContainer (see the source).
    std::shared_ptr<Layout> _inner;
    Callback _callback;
    Direction _direction = Direction::Vertical;
    float _dragThreshold = kDefaultDragThreshold;
    bool _bounce = false;
    bool _inertia = true;

    // The touch being followed.
    bool _touching = false;
    bool _dragging = false;
    std::uint64_t _touchSerial = 0;
    Widget* _touchSender = nullptr;
    Vec2 _touchStart;
    Vec2 _touchLast;
    struct Sample {
        double time;
        Vec2 position;
    };
    std::deque<Sample> _samples;
    double _clock = 0.0;

    // An animated scroll.
    bool _autoScrolling = false;
    bool _autoAttenuated = false;
    Vec2 _autoStart;
    Vec2 _autoTarget;
    float _autoDuration = 0.0f;
    float _autoElapsed = 0.0f;

    // Which ends the container stood at after its last move.
    bool _atTop = false;
    bool _atBottom = false;
    bool _atLeft = false;
    bool _atRight = false;
    bool _updating = false;
};

}  // namespace engine
