/*
 * Keeps an ordered vector of items in step with the children of the inner container, and stacks
 * those items in doLayout. Inserting and removing change both sides and request a pass. Since an
 * item can also leave the container by other routes, dropDetachedItems compares the two before
 * indices are used. Jumps and scrolls share positionForItem, which first runs a pending pass so
 * that it measures current positions. Touches go to the scroll view first and are then matched to
 * an item for the selection events.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Absolute scale, so a mirrored item adds to the total length in doLayout instead of reducing it.
Size scaledSize(const Widget& w) {
    const Size s = w.getContentSize();
    return Size(s.width * std::fabs(w.getScaleX()), s.height * std::fabs(w.getScaleY()));
}

// Zero for an ignored anchor, which lets the corner arithmetic below do without a special case.
Vec2 anchorOf(const Widget& w) {
    return w.isIgnoreAnchorPointForPosition() ? Vec2() : w.getAnchorPoint();
}

}  // namespace

ListView::ListView() {
    // Called while the object is being constructed, so this class's own setDirection runs even
    // when a subclass overrides it.
    setDirection(Direction::Vertical);
}

// Adds a clone, so the model itself stays out of the list and can be used again. Without a model
// nothing happens.
void ListView::pushBackDefaultItem() {
    if (_model) pushBackCustomItem(_model->clone());
}

void ListView::insertDefaultItem(int index) {
    if (_model) insertCustomItem(_model->clone(), index);
}

void ListView::pushBackCustomItem(WidgetPtr item) {
    // The size may still count detached items, but insertCustomItem drops those and clamps the
    // index, so the item lands at the end: 5 entries with 2 detached turn index 5 into 3.
    insertCustomItem(std::move(item), static_cast<int>(_items.size()));
}

void ListView::insertCustomItem(WidgetPtr item, int index) {
    if (!item) return;
    // Done before the clamp, so that the index refers to the items that are still in the
    // container.
    dropDetachedItems();
    if (item->getParent()) {
        // Node::addChild refuses it and logs; keep the list unchanged too.
        getInnerContainer()->addChild(item);
        return;
    }
    // With 3 items, -2 becomes 0 and 9 becomes 3.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(_items.size())));
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(at), item);
    // Comes after the insertion into _items because the move empties `item`.
    getInnerContainer()->addChild(std::move(item));
    requestDoLayout();
}

void ListView::removeItem(int index) {
    dropDetachedItems();
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    // Holds a reference, so the item outlives its removal from _items and can still be detached
    // below.
    WidgetPtr item = _items[static_cast<std::size_t>(index)];
    _items.erase(_items.begin() + index);
    // Keeps the selection on the same item: with 4 selected, removing 1 makes it 3, and removing 4
    // itself clears it.
    if (_selected == index) _selected = -1;
    if (_selected > index) --_selected;
    // Detached after it has left _items; the other way round, a dropDetachedItems call in between
    // would find it and clear the whole selection.
    item->removeFromParent();
    requestDoLayout();
}

void ListView::removeLastItem() {
    dropDetachedItems();
    // An empty list yields index -1, which removeItem ignores.
    removeItem(static_cast<int>(_items.size()) - 1);
}

void ListView::removeAllItems() {
    // Moved to a local vector, so the list is already empty to code that runs while the items are
    // being detached.
    std::vector<WidgetPtr> items = std::move(_items);
    _items.clear();
    _selected = -1;
    for (auto& item : items) {
        // Detached items have not been dropped here, and one may have a new parent by now, which
        // it must keep.
        if (item->getParent() == getInnerContainer()) item->removeFromParent();
    }
    // Clears whatever else the container still holds besides the items.
    getInnerContainer()->removeAllChildren();
    requestDoLayout();
}

// The reference is to the live vector, so adding or removing items while looping over it
// invalidates the iterators; copy it first for that.
const std::vector<WidgetPtr>& ListView::getItems() const {
    dropDetachedItems();
    return _items;
}

WidgetPtr ListView::getItem(int index) const {
    dropDetachedItems();
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    return _items[static_cast<std::size_t>(index)];
}

int ListView::getIndex(const Widget* item) const {
    if (!item) return -1;
    dropDetachedItems();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].get() == item) return static_cast<int>(i);
    }
    return -1;
}

// Const because the getters call it, which is why _items and _selected are mutable. Once anything
// is dropped the later indices shift, so the selection is cleared rather than adjusted.
void ListView::dropDetachedItems() const {
    const Layout* inner = getInnerContainer();
    const auto before = _items.size();
    std::erase_if(_items, [inner](const WidgetPtr& w) { return w->getParent() != inner; });
    if (_items.size() != before) _selected = -1;
}

// The overloads with z order, tag or name set that value on the child and end up here, so widgets
// become items by whichever overload they arrive.
void ListView::addChild(NodePtr child) {
    if (auto w = std::dynamic_pointer_cast<Widget>(child)) {
        pushBackCustomItem(std::move(w));
    } else {
        ScrollView::addChild(std::move(child));
    }
}

void ListView::addChild(NodePtr child, int localZOrder) {
    if (child) child->setLocalZOrder(localZOrder);
    addChild(std::move(child));
}

void ListView::addChild(NodePtr child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(std::move(child), localZOrder);
}

void ListView::addChild(NodePtr child, int localZOrder, std::string_view name) {
    if (child) child->setName(std::string(name));
    addChild(std::move(child), localZOrder);
}

// Does the same bookkeeping as removeItem but passes `cleanup` on. getIndex has already dropped
// detached items, so the index fits _items as it stands. A child that is not an item goes to the
// scroll view.
void ListView::removeChild(Node* child, bool cleanup) {
    const int index = getIndex(dynamic_cast<Widget*>(child));
    if (index >= 0) {
        WidgetPtr item = _items[static_cast<std::size_t>(index)];
        _items.erase(_items.begin() + index);
        if (_selected == index) _selected = -1;
        if (_selected > index) --_selected;
        getInnerContainer()->removeChild(item.get(), cleanup);
        requestDoLayout();
        return;
    }
    ScrollView::removeChild(child, cleanup);
}

void ListView::setGravity(Gravity gravity) {
    _gravity = gravity;
    requestDoLayout();
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    requestDoLayout();
}

void ListView::setDirection(Direction direction) {
    // A list runs one way.
    if (direction == Direction::Both || direction == Direction::None) direction = Direction::Vertical;
    ScrollView::setDirection(direction);
    requestDoLayout();
}

// Measures all items first and places them second, because a vertical stack starts at the
// container's top, which depends on the total length.
void ListView::doLayout() {
    dropDetachedItems();
    // Comes before measuring, since an override may change the sizes added up below.
    for (auto& item : _items) prepareItem(*item);
    const Size view = getContentSize();
    const bool vertical = getDirection() != Direction::Horizontal;
    float total = 0.0f;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Size s = scaledSize(*_items[i]);
        total += vertical ? s.height : s.width;
        // Margins go between items and not at the ends: three items of 50 with a margin of 10 make
        // 170.
        if (i > 0) total += _margin;
    }
    if (vertical) {
        // At least as tall as the view, so a short list sits at the top: a total of 170 in a view
        // of 300 puts the first item of 50 at y = 250, not at 120.
        setInnerContainerSize(Size(view.width, std::max(total, view.height)));
    } else {
        setInnerContainerSize(Size(std::max(total, view.width), view.height));
    }
    const Size inner = getInnerContainerSize();
    float cursor = vertical ? inner.height : 0.0f;
    for (auto& item : _items) {
        const Size s = scaledSize(*item);
        const Vec2 ap = anchorOf(*item);
        float x = 0.0f;
        float y = 0.0f;
        if (vertical) {
            y = cursor - s.height;
            // A gravity meant for the other direction matches neither test and leaves the item at
            // the left edge, or at the bottom edge in a horizontal list.
            if (_gravity == Gravity::Right) x = inner.width - s.width;
            if (_gravity == Gravity::CenterHorizontal) x = (inner.width - s.width) * 0.5f;
            cursor = y - _margin;
        } else {
            x = cursor;
            if (_gravity == Gravity::Top) y = inner.height - s.height;
            if (_gravity == Gravity::CenterVertical) y = (inner.height - s.height) * 0.5f;
            cursor = x + s.width + _margin;
        }
        item->setPosition(x + ap.x * s.width, y + ap.y * s.height);
    }
}

// Finds the container position that brings a point of the item to a point of the view.
Vec2 ListView::positionForItem(int index, Vec2 positionRatioInView, Vec2 itemAnchorPoint) {
    // Item positions are stale while a pass is pending, for instance right after an insertion.
    // This runs it even when updates are held back.
    forceDoLayout();
    WidgetPtr item = getItem(index);
    // An index out of range gives the current position, so the list has nowhere to go.
    if (!item) return getInnerContainerPosition();
    const Size s = scaledSize(*item);
    const Vec2 ap = anchorOf(*item);
    const Vec2 corner(item->getPositionX() - ap.x * s.width, item->getPositionY() - ap.y * s.height);
    const Vec2 point(corner.x + itemAnchorPoint.x * s.width, corner.y + itemAnchorPoint.y * s.height);
    const Size view = getContentSize();
    // In a view 300 high with ratio 0.5, an item 100 high at y = 400 with anchor 0.5 has its point
    // at 450, so the container goes to 150 - 450 = -300 before clamping.
    Vec2 target(view.width * positionRatioInView.x - point.x, view.height * positionRatioInView.y - point.y);
    target = clampPosition(target);
    // The list does not move across its direction.
    if (getDirection() == Direction::Vertical) target.x = getInnerContainerPosition().x;
    if (getDirection() == Direction::Horizontal) target.y = getInnerContainerPosition().y;
    return target;
}

void ListView::jumpToItem(int index, Vec2 positionRatioInView, Vec2 itemAnchorPoint) {
    // A jump is an auto scroll with zero time, so it shares the target and the clamping with
    // scrollToItem.
    startAutoScroll(positionForItem(index, positionRatioInView, itemAnchorPoint), 0.0f, false);
}

void ListView::scrollToItem(int index, Vec2 positionRatioInView, Vec2 itemAnchorPoint, float time) {
    startAutoScroll(positionForItem(index, positionRatioInView, itemAnchorPoint), time, true);
}

// Climbs from the touched widget, which may be a button deep inside an item, to the direct child
// of the container. Gives -1 for null, for a widget outside the container and for a direct child
// that is not an item.
int ListView::itemIndexOf(const Widget* widget) const {
    const Node* inner = getInnerContainer();
    for (const Node* n = widget; n; n = n->getParent()) {
        if (n->getParent() == inner) return getIndex(dynamic_cast<const Widget*>(n));
    }
    return -1;
}

bool ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // Read before the scroll view handles the event, as handling the end of a touch may change the
    // scrolling state.
    const bool wasDragging = isScrolling();
    const bool taken = ScrollView::interceptTouchEvent(type, sender, touch);
    if (type == TouchEventType::Began && sender != this) {
        const int index = itemIndexOf(sender);
        if (index >= 0) {
            _selected = index;
            if (_listCallback) {
                // Calls a copy, because the handler may replace or release the listener and would
                // otherwise destroy the function that is running.
                Callback fn = _listCallback;
                fn(this, EventType::OnSelectedItemStart);
            }
        }
    }
    // The sender is looked up again, so an item removed during the touch reports no end.
    if (type == TouchEventType::Ended && sender != this && !wasDragging && itemIndexOf(sender) >= 0) {
        if (_listCallback) {
            Callback fn = _listCallback;
            fn(this, EventType::OnSelectedItemEnd);
        }
    }
    return taken;
}

void ListView::copySpecialProperties(const Widget& model) {
    ScrollView::copySpecialProperties(model);
    const auto* m = dynamic_cast<const ListView*>(&model);
    if (!m) return;
    _gravity = m->_gravity;
    _margin = m->_margin;
    // Both lists then call the same handler, which can tell them apart by its sender argument.
    _listCallback = m->_listCallback;
    // Cloned so that the two lists do not share one model widget.
    if (m->_model) _model = m->_model->clone();
}

void ListView::copyClonedWidgetChildren(const Widget& model) {
    const auto* m = dynamic_cast<const ListView*>(&model);
    if (!m) {
        ScrollView::copyClonedWidgetChildren(model);
        return;
    }
    // Goes through pushBackCustomItem so that the clones are entered in _items as well as in the
    // container.
    for (const auto& item : m->_items) pushBackCustomItem(item->clone());
}

}  // namespace engine
