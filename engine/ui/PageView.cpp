/*
 * Turns a list view into a pager by giving each item the view's size and resting the inner
 * container at page positions. A released drag or scrollToPage stores the destination in _target
 * and starts an auto scroll; _current follows only when onAutoScrollEnded runs. A _target of -1
 * means that no page turn is under way.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr float kFlickSpeed = 300.0f;
}

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setGravity(Gravity::CenterVertical);
    setInertiaScrollEnabled(false);
}

void PageView::removePage(const WidgetPtr& page) {
    removePageAtIndex(getIndex(page));
}

void PageView::removePageAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(getItems().size())) return;
    removeItem(index);
    _current = clampIndex(_current);
}

int PageView::clampIndex(int index) const {
    const int n = static_cast<int>(getItems().size());
    if (n == 0) return 0;
    return std::clamp(index, 0, n - 1);
}

void PageView::prepareItem(Widget& item) {
    const Size view = getContentSize();
    if (item.getContentSize() != view) item.setContentSize(view);
}

void PageView::doLayout() {
    ListView::doLayout();
    _current = clampIndex(_current);
    // A drag or a running turn keeps its position; otherwise the container is put back on the
    // current page, for instance after a resize.
    if (!isAutoScrolling() && !isScrolling()) setInnerContainerPosition(pagePosition(_current));
}

Vec2 PageView::pagePosition(int index) const {
    const Size view = getContentSize();
    if (getDirection() == Direction::Vertical) {
        // Page 0 at the top.
        return clampPosition(Vec2(0.0f, minPosition().y + view.height * static_cast<float>(index)));
    }
    // With a view 400 wide, page 2 lies at x = -800 before clamping.
    return clampPosition(Vec2(-view.width * static_cast<float>(index), 0.0f));
}

void PageView::setCurrentPageIndex(int index) {
    forceDoLayout();
    _current = clampIndex(index);
    // Cleared before the scroll is stopped, so an end-of-scroll call finds no target and sends no
    // event.
    _target = -1;
    stopAutoScroll();
    setInnerContainerPosition(pagePosition(_current));
}

void PageView::scrollToPage(int index, float time) {
    forceDoLayout();
    _target = clampIndex(index);
    startAutoScroll(pagePosition(_target), time, true);
}

void PageView::handleRelease() {
    const Size view = getContentSize();
    const bool vertical = getDirection() == Direction::Vertical;
    const float page = vertical ? view.height : view.width;
    const Vec2 here = getInnerContainerPosition();
    const Vec2 rest = pagePosition(_current);
    // Positive: the player pulled towards the next page.
    const float pulled = vertical ? here.y - rest.y : rest.x - here.x;
    const Vec2 v = releaseVelocity();
    const float speed = vertical ? v.y : -v.x;
    int next = _current;
    // With pages 400 wide and a threshold of 0.15, a pull of more than 60 turns the page. A
    // shorter pull also turns it when the speed exceeds kFlickSpeed.
    if (page > 0.0f && (pulled > page * _turnThreshold || speed > kFlickSpeed)) next = _current + 1;
    if (page > 0.0f && (pulled < -page * _turnThreshold || speed < -kFlickSpeed)) next = _current - 1;
    // Past the first or last page the target is clamped, so the scroll returns to that page.
    _target = clampIndex(next);
    startAutoScroll(pagePosition(_target), kDefaultTurnTime, true);
}

void PageView::onAutoScrollEnded() {
    if (_target < 0) return;
    _current = _target;
    _target = -1;
    if (_pageCallback) {
        // A copy, so that the listener may replace or clear _pageCallback while it runs.
        Callback fn = _pageCallback;
        fn(this, EventType::TurningPage);
    }
}

void PageView::copySpecialProperties(const Widget& model) {
    ListView::copySpecialProperties(model);
    const auto* m = dynamic_cast<const PageView*>(&model);
    if (!m) return;
    _pageCallback = m->_pageCallback;
    _turnThreshold = m->_turnThreshold;
    _current = m->_current;
}

}  // namespace engine
