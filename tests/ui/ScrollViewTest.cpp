// Scroll, list and page views: item placement and changes, scrolling to a
// ratio or an item, drags that cancel a child's click, clipping, page turns,
// and deferred, merged layout passes.
#include <string>
#include <vector>

#include "tests/ui/UiTest.h"

namespace {

using namespace engine;
using SvEvent = ScrollView::EventType;

class ScrollViewTest : public uitest::UiTest {
protected:
    // A 200 x 300 list at (100, 100) on the scene.
    ListViewPtr makeList() {
        auto list = ListView::create();
        list->setContentSize(Size(200, 300));
        list->setPosition(100, 100);
        scene->addChild(list);
        return list;
    }

    static LayoutPtr row(float height, const std::string& name) {
        auto r = Layout::create();
        r->setContentSize(Size(120, height));
        r->setName(name);
        return r;
    }

    static std::vector<std::string> itemNames(const ListView& list) {
        std::vector<std::string> names;
        for (const auto& item : list.getItems()) names.push_back(item->getName());
        return names;
    }
};

TEST_F(ScrollViewTest, ListPushInsertRemoveKeepItsItemsInOrder) {
    auto list = makeList();
    auto a = row(50, "a");
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(row(50, "c"));
    list->insertCustomItem(row(50, "b"), 1);
    list->insertCustomItem(row(50, "first"), -3);
    list->insertCustomItem(row(50, "last"), 99);
    EXPECT_EQ(itemNames(*list), (std::vector<std::string>{"first", "a", "b", "c", "last"}));
    EXPECT_EQ(list->getIndex(a), 1);
    EXPECT_EQ(list->getIndex(Widget::create()), -1);
    EXPECT_EQ(list->getItem(4)->getName(), "last");
    EXPECT_EQ(list->getItem(5), nullptr);
    EXPECT_EQ(list->getItem(-1), nullptr);

    list->removeItem(0);
    list->removeItem(17);  // out of range: nothing
    list->removeLastItem();
    EXPECT_EQ(itemNames(*list), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(a->getParent(), list->getInnerContainer());

    // An item taken out behind the list's back leaves the list too.
    a->removeFromParent();
    EXPECT_EQ(list->getIndex(a), -1);
    list->refreshView();
    EXPECT_EQ(itemNames(*list), (std::vector<std::string>{"b", "c"}));

    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(ScrollViewTest, ListStacksItemsTopDownWithMarginAndGravity) {
    auto list = makeList();
    list->setItemsMargin(10);
    for (int i = 0; i < 6; ++i) list->pushBackCustomItem(row(60, "r" + std::to_string(i)));
    list->refreshView();
    // 6 x 60 + 5 x 10 = 410: the container grows past the view and starts at the top.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 410));
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 300.0f - 410.0f);
    EXPECT_EQ(list->getItem(0)->getBoundingBox(), Rect(40, 350, 120, 60));
    EXPECT_EQ(list->getItem(1)->getBoundingBox(), Rect(40, 280, 120, 60));
    EXPECT_EQ(list->getItem(5)->getBoundingBox(), Rect(40, 0, 120, 60));

    list->setGravity(ListView::Gravity::Right);
    list->getItem(1)->setAnchorPoint(Vec2(0.5f, 0.5f));
    list->refreshView();
    EXPECT_EQ(list->getItem(0)->getBoundingBox(), Rect(80, 350, 120, 60));
    EXPECT_EQ(list->getItem(1)->getBoundingBox(), Rect(80, 280, 120, 60));

    // Few items: the container keeps the view's size and the items stay at its top.
    list->removeAllItems();
    list->pushBackCustomItem(row(60, "only"));
    list->refreshView();
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 300));
    EXPECT_FLOAT_EQ(list->getItem(0)->getBoundingBox().getMaxY(), 300.0f);
}

TEST_F(ScrollViewTest, ScrollToARatioAndToAnItem) {
    auto list = makeList();
    for (int i = 0; i < 10; ++i) list->pushBackCustomItem(row(50, "r" + std::to_string(i)));
    // 500 high in a 300 view: the container moves from y -200 (top) to 0 (bottom).
    list->jumpToPercentVertical(50);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -100.0f);
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 50.0f);
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0.0f);
    list->jumpToPercentVertical(250);  // clamped
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0.0f);

    std::vector<SvEvent> events;
    list->addScrollEventListener([&](ScrollView*, SvEvent e) { events.push_back(e); });
    list->scrollToPercentVertical(0, 0.5f, false);
    EXPECT_TRUE(list->isAutoScrolling());
    step(15);
    EXPECT_NEAR(list->getInnerContainerPosition().y, -100.0f, 0.01);
    step(15);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -200.0f);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_EQ(events.back(), SvEvent::AutoscrollEnded);
    EXPECT_NE(std::find(events.begin(), events.end(), SvEvent::ScrollToTop), events.end());

    // Item 6 (y 150..200 in the container) with its centre in the middle of the view.
    list->jumpToItem(6, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 150.0f - 175.0f);
}

TEST_F(ScrollViewTest, DragCancelsTheClickOfTheChildItStartedOn) {
    auto list = makeList();
    ButtonPtr buttons[8];
    int clicks = 0;
    std::vector<int> phases;
    for (int i = 0; i < 8; ++i) {
        auto item = row(60, "r" + std::to_string(i));
        buttons[i] = Button::create();
        buttons[i]->ignoreContentAdaptWithSize(false);
        buttons[i]->setContentSize(Size(120, 60));
        buttons[i]->addClickEventListener([&](Widget*) { ++clicks; });
        item->addChild(buttons[i]);
        list->pushBackCustomItem(item);
    }
    buttons[0]->addTouchEventListener(
        [&](Widget*, Widget::TouchEventType t) { phases.push_back(static_cast<int>(t)); });
    std::vector<ListView::EventType> selection;
    list->addEventListener([&](ListView*, ListView::EventType e) { selection.push_back(e); });
    std::vector<SvEvent> scroll;
    list->addScrollEventListener([&](ScrollView*, SvEvent e) { scroll.push_back(e); });
    list->setInertiaScrollEnabled(false);
    step();

    // A tap on the first row's button clicks it and completes a selection.
    const Vec2 onFirst = centreOf(*buttons[0]);
    tap(onFirst);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->getCurSelectedIndex(), 0);
    EXPECT_EQ(selection, (std::vector<ListView::EventType>{ListView::EventType::OnSelectedItemStart,
                                                           ListView::EventType::OnSelectedItemEnd}));

    // A drag that starts on it scrolls the list and cancels the button.
    phases.clear();
    selection.clear();
    const float before = list->getInnerContainerPosition().y;
    drag(onFirst, onFirst + Vec2(0, 60));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(phases.front(), 0);
    EXPECT_EQ(phases.back(), 3);
    EXPECT_EQ(std::count(phases.begin(), phases.end(), 3), 1);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, before + 60.0f);
    EXPECT_EQ(selection, (std::vector<ListView::EventType>{ListView::EventType::OnSelectedItemStart}));
    EXPECT_EQ(scroll.front(), SvEvent::ScrollingBegan);
    EXPECT_EQ(scroll.back(), SvEvent::ScrollingEnded);

    // A small wobble below the drag threshold is still a tap.
    const Vec2 onThird = centreOf(*buttons[2]);
    press(onThird);
    move(onThird + Vec2(0, 4));
    release(onThird + Vec2(0, 4));
    EXPECT_EQ(clicks, 2);

    // A sideways drag does not scroll a vertical list; the button sees an ordinary touch.
    const float y = list->getInnerContainerPosition().y;
    drag(onThird, onThird + Vec2(40, 0));
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, y);
}

TEST_F(ScrollViewTest, InertiaCarriesAReleasedDragOnAndStopsAtTheEnd) {
    auto list = makeList();
    for (int i = 0; i < 20; ++i) list->pushBackCustomItem(row(50, "r" + std::to_string(i)));
    step();
    const Vec2 from(200, 150);
    // 100 units in 5 frames: 1200 units a second at release.
    drag(from, from + Vec2(0, 100), 5);
    const float released = list->getInnerContainerPosition().y;
    EXPECT_TRUE(list->isAutoScrolling());
    step(60);
    EXPECT_GT(list->getInnerContainerPosition().y, released + 100.0f);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_LE(list->getInnerContainerPosition().y, 0.0f);
}

TEST_F(ScrollViewTest, BounceLetsTheDragOverrunAndSpringsBack) {
    auto list = makeList();
    for (int i = 0; i < 10; ++i) list->pushBackCustomItem(row(50, "r" + std::to_string(i)));
    list->setBounceEnabled(true);
    list->setInertiaScrollEnabled(false);
    step();
    // At the top; pulling down past it.
    const Vec2 from(200, 200);
    std::vector<SvEvent> events;
    list->addScrollEventListener([&](ScrollView*, SvEvent e) { events.push_back(e); });
    drag(from, from - Vec2(0, 80), 4);
    EXPECT_LT(list->getInnerContainerPosition().y, -200.0f);
    EXPECT_NE(std::find(events.begin(), events.end(), SvEvent::BounceTop), events.end());
    step(30);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -200.0f);
    EXPECT_EQ(events.back(), SvEvent::ScrollingEnded);
}

TEST_F(ScrollViewTest, ScrollViewClipsItsContentForDrawingAndTouches) {
    auto view = ScrollView::create();
    view->setContentSize(Size(100, 100));
    view->setPosition(50, 50);
    view->setInnerContainerSize(Size(100, 300));
    scene->addChild(view);
    auto inside = Button::create();
    inside->ignoreContentAdaptWithSize(false);
    inside->setContentSize(Size(100, 40));
    inside->setPosition(0, 200);  // container at y -200: on screen at 50..90
    auto outside = Button::create();
    outside->ignoreContentAdaptWithSize(false);
    outside->setContentSize(Size(100, 40));
    outside->setPosition(0, 140);  // on screen at -10..30, below the view
    view->addChild(inside);
    view->addChild(outside);
    EXPECT_EQ(inside->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildrenCount(), 2u);

    int clicks = 0;
    outside->addClickEventListener([&](Widget*) { ++clicks; });
    // The cut-off button lies under the finger, outside the view: it must not take the touch.
    tap({100, 20});
    EXPECT_EQ(clicks, 0);
    outside->setPosition(0, 260);  // now inside the view, at 110..150
    tap({100, 130});
    EXPECT_EQ(clicks, 1);

    inside->setTitleText("ok");
    step();
    bool clippedQuad = false;
    for (const auto& q : renderer().lastFrame()) {
        clippedQuad = clippedQuad || q.clipped;
        EXPECT_TRUE(q.clipped);
        EXPECT_EQ(q.clip, Rect(50, 50, 100, 100));
    }
    EXPECT_TRUE(clippedQuad);
    EXPECT_EQ(renderer().unbalancedClips(), 0u);
}

TEST_F(ScrollViewTest, PageViewTurnsPagesOnDragsAndSendsTurningEvents) {
    auto pages = PageView::create();
    pages->setContentSize(Size(200, 100));
    pages->setPosition(100, 100);
    scene->addChild(pages);
    for (int i = 0; i < 3; ++i) pages->addPage(row(10, "p" + std::to_string(i)));
    int turns = 0;
    pages->addEventListener([&](PageView*, PageView::EventType) { ++turns; });
    std::vector<SvEvent> scroll;
    pages->addScrollEventListener([&](ScrollView*, SvEvent e) { scroll.push_back(e); });
    step();
    // Pages take the view's size and stand side by side.
    EXPECT_EQ(pages->getPage(1)->getContentSize(), Size(200, 100));
    EXPECT_EQ(pages->getPage(1)->getBoundingBox().origin, Vec2(200, 0));

    // A drag to the left past the threshold turns to the next page.
    drag({250, 150}, {180, 150});
    EXPECT_EQ(scroll.front(), SvEvent::ScrollingBegan);
    step(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, -200.0f);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(scroll.back(), SvEvent::ScrollingEnded);

    // A short drag goes back to the same page (and reports landing on it).
    drag({150, 150}, {140, 150}, 3);
    step(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, -200.0f);
    EXPECT_EQ(turns, 2);

    // No page past the last one.
    pages->scrollToPage(2);
    step(30);
    drag({250, 150}, {100, 150});
    step(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    EXPECT_EQ(turns, 4);

    // A jump shows the page at once and sends nothing.
    pages->setCurrentPageIndex(0);
    EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, 0.0f);
    step(30);
    EXPECT_EQ(turns, 4);
}

TEST_F(ScrollViewTest, LayoutPassesAreDeferredAndMerged) {
    auto panel = Layout::create();
    panel->setContentSize(Size(100, 300));
    panel->setLayoutType(Layout::Type::Vertical);
    scene->addChild(panel);
    step();
    const auto passes = panel->getLayoutPassCount();
    std::vector<WidgetPtr> kids;
    for (int i = 0; i < 3; ++i) {
        auto w = Widget::create();
        w->setContentSize(Size(50, 40));
        panel->addChild(w);
        kids.push_back(w);
        panel->requestDoLayout();
    }
    kids[0]->setContentSize(Size(50, 60));
    // Nothing moves until the next frame, which lays out once.
    EXPECT_EQ(kids[2]->getPositionY(), 0.0f);
    EXPECT_EQ(panel->getLayoutPassCount(), passes);
    step();
    EXPECT_EQ(panel->getLayoutPassCount(), passes + 1);
    EXPECT_FLOAT_EQ(kids[0]->getPositionY(), 240.0f);
    EXPECT_FLOAT_EQ(kids[1]->getPositionY(), 200.0f);
    EXPECT_FLOAT_EQ(kids[2]->getPositionY(), 160.0f);
    step();
    EXPECT_EQ(panel->getLayoutPassCount(), passes + 1);

    // Held back while updates are off; one pass when they come back.
    panel->disableLayoutUpdates();
    kids[1]->setContentSize(Size(50, 10));
    step();
    EXPECT_FLOAT_EQ(kids[2]->getPositionY(), 160.0f);
    panel->enableLayoutUpdates();
    step();
    EXPECT_FLOAT_EQ(kids[2]->getPositionY(), 190.0f);
    EXPECT_EQ(panel->getLayoutPassCount(), passes + 2);
}

TEST_F(ScrollViewTest, PercentSizesAndPositionsFollowTheParent) {
    auto panel = Layout::create();
    panel->setContentSize(Size(400, 200));
    auto child = Widget::create();
    child->setSizeType(Widget::SizeType::Percent);
    child->setSizePercent(Vec2(0.5f, 0.25f));
    child->setPositionType(Widget::PositionType::Percent);
    child->setPositionPercent(Vec2(0.5f, 1.0f));
    panel->addChild(child);
    scene->addChild(panel);
    EXPECT_EQ(child->getContentSize(), Size(200, 50));
    EXPECT_EQ(child->getPosition(), Vec2(200, 200));
    panel->setContentSize(Size(100, 100));
    EXPECT_EQ(child->getContentSize(), Size(50, 25));
    EXPECT_EQ(child->getPosition(), Vec2(50, 100));
}

}  // namespace
