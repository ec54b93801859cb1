// Pages side by side (left to right, or top-down when vertical), each the
// size of the view, one shown at a time. A drag that is released snaps to a
// page: the next or previous one when the drag went farther than the turn
// threshold (a fraction of the page) or was flicked fast, else back to the
// current one. TurningPage is sent when a drag has landed on a page and when
// scrollToPage arrives; setCurrentPageIndex jumps without an event.
//
// The scroll events of the scroll view come as well (ScrollingBegan,
// Scrolling, ScrollingEnded...); a caller may time its own "begin" and
// "moving" notices from them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ListView.h"

namespace engine {

class PageView : public ListView {
public:
    enum class EventType { TurningPage };
    using Callback = std::function<void(PageView* sender, EventType type)>;

    static constexpr float kDefaultTurnThreshold = 0.15f;
    static constexpr float kDefaultTurnTime = 0.3f;

    PageView();
    static std::shared_ptr<PageView> create() { return std::make_shared<PageView>(); }

    void addPage(WidgetPtr page) { pushBackCustomItem(std::move(page)); }
    void insertPage(WidgetPtr page, int index) { insertCustomItem(std::move(page), index); }
    void removePage(const WidgetPtr& page);
    void removePageAtIndex(int index);
    void removeAllPages() { removeAllItems(); }
    const std::vector<WidgetPtr>& getPages() const { return getItems(); }
    WidgetPtr getPage(int index) const { return getItem(index); }

    int getCurrentPageIndex() const { return _current; }
    // Shows the page at once, without an event.
    void setCurrentPageIndex(int index);
    void scrollToPage(int index, float time = kDefaultTurnTime);

    void setTurnThreshold(float fraction) { _turnThreshold = fraction; }
    float getTurnThreshold() const { return _turnThreshold; }

    using ListView::addEventListener;
    void addEventListener(Callback callback) { _pageCallback = std::move(callback); }
    void releaseListeners() override {
        ListView::releaseListeners();
        _pageCallback = nullptr;
    }

protected:
    void doLayout() override;
    void prepareItem(Widget& item) override;
    void handleRelease() override;
    void onAutoScrollEnded() override;
    WidgetPtr createCloneInstance() const override { return PageView::create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    Vec2 pagePosition(int index) const;
    int clampIndex(int index) const;

    Callback _pageCallback;
    float _turnThreshold = kDefaultTurnThreshold;
    int _current = 0;
    int _target = -1;
};

}  // namespace engine
