// Touches on widgets: the phases and their codes, clicks inside and not
// outside, disabled and hidden widgets, swallowing, the click-listener slot
// shared by the three registrations, and the red dot.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Tap.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace engine;
using TouchType = Widget::TouchEventType;

class WidgetTouchTest : public uitest::UiTest {
protected:
    // A 100 x 50 button at (100, 100) to (200, 150) on the scene.
    ButtonPtr makeButton(Node* parent = nullptr) {
        auto b = Button::create("ui/common_/btn_normal.png");
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(100, 50));
        b->setPosition(100, 100);
        (parent ? parent : scene.get())->addChild(b);
        return b;
    }

    // Records the phases (as their codes) and the clicks of a widget.
    void record(Widget& w) {
        w.addTouchEventListener([this](Widget*, TouchType t) { phases.push_back(static_cast<int>(t)); });
        w.addClickEventListener([this](Widget*) { ++clicks; });
    }

    std::vector<int> phases;
    int clicks = 0;
};

TEST_F(WidgetTouchTest, TouchPhasesCarryTheEngineCodes) {
    EXPECT_EQ(static_cast<int>(TouchType::Began), 0);
    EXPECT_EQ(static_cast<int>(TouchType::Moved), 1);
    EXPECT_EQ(static_cast<int>(TouchType::Ended), 2);
    EXPECT_EQ(static_cast<int>(TouchType::Cancelled), 3);
}

struct ClickCase {
    const char* label;
    std::function<void(Button&, Node& parent)> setup;
    // The touch: pressed at `down`, moved to `over`, released at `up`.
    Vec2 down;
    Vec2 over;
    Vec2 up;
    std::vector<int> phases;
    int clicks;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.label; }
};

class ButtonClicks : public WidgetTouchTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, FollowTheTouchRules) {
    const ClickCase& c = GetParam();
    auto parent = Widget::create();
    scene->addChild(parent);
    auto b = makeButton(parent.get());
    record(*b);
    c.setup(*b, *parent);
    press(c.down);
    move(c.over);
    release(c.up);
    EXPECT_EQ(phases, c.phases);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(b->isHighlighted());
}

const auto noSetup = [](Button&, Node&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClicks,
    ::testing::Values(
        ClickCase{"inside", noSetup, {150, 125}, {152, 126}, {152, 126}, {0, 1, 2}, 1},
        ClickCase{"on the edge", noSetup, {100, 100}, {200, 150}, {200, 150}, {0, 1, 2}, 1},
        ClickCase{"ended outside", noSetup, {150, 125}, {250, 125}, {250, 125}, {0, 1, 3}, 0},
        ClickCase{"out and back in", noSetup, {150, 125}, {250, 125}, {150, 125}, {0, 1, 2}, 1},
        ClickCase{"began outside", noSetup, {90, 125}, {150, 125}, {150, 125}, {}, 0},
        ClickCase{"disabled", [](Button& b, Node&) { b.setEnabled(false); }, {150, 125}, {150, 125}, {150, 125}, {}, 0},
        ClickCase{
            "touch off", [](Button& b, Node&) { b.setTouchEnabled(false); }, {150, 125}, {150, 125}, {150, 125}, {}, 0},
        ClickCase{
            "invisible", [](Button& b, Node&) { b.setVisible(false); }, {150, 125}, {150, 125}, {150, 125}, {}, 0},
        ClickCase{"invisible parent",
                  [](Button&, Node& p) { p.setVisible(false); },
                  {150, 125},
                  {150, 125},
                  {150, 125},
                  {},
                  0},
        ClickCase{"disabled parent",
                  [](Button&, Node& p) { static_cast<Widget&>(p).setEnabled(false); },
                  {150, 125},
                  {150, 125},
                  {150, 125},
                  {},
                  0},
        ClickCase{"scaled and rotated",
                  [](Button& b, Node&) {
                      b.setAnchorPoint(Vec2(0.5f, 0.5f));
                      b.setRotation(90.0f);
                  },
                  // The box now stands upright, 50 wide and 100 high, around (100, 100).
                  {100, 140},
                  {100, 140},
                  {100, 140},
                  {0, 1, 2},
                  1},
        ClickCase{"outside once rotated",
                  [](Button& b, Node&) {
                      b.setAnchorPoint(Vec2(0.5f, 0.5f));
                      b.setRotation(90.0f);
                  },
                  {140, 100},
                  {140, 100},
                  {140, 100},
                  {},
                  0}),
    [](const ::testing::TestParamInfo<ClickCase>& info) {
        std::string name;
        for (char ch : std::string(info.param.label)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(WidgetTouchTest, TouchCancelledByTheSystemGivesCancelledAndNoClick) {
    auto b = makeButton();
    record(*b);
    press({150, 125});
    cancel({150, 125});
    EXPECT_EQ(phases, (std::vector<int>{0, 3}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTouchTest, TheTopWidgetSwallowsUnlessTold) {
    auto bottom = makeButton();
    auto top = makeButton();
    int bottomClicks = 0;
    bottom->addClickEventListener([&](Widget*) { ++bottomClicks; });
    top->addClickEventListener([this](Widget*) { ++clicks; });
    tap({150, 125});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bottomClicks, 0);

    top->setSwallowTouches(false);
    tap({150, 125});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(bottomClicks, 1);

    // A higher z-order puts the bottom button on top.
    top->setSwallowTouches(true);
    bottom->setLocalZOrder(5);
    tap({150, 125});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(bottomClicks, 2);
}

// The hit query names the widgets a touch at a point would reach, in the
// order of the dispatch and up to the first that swallows it, and touches
// nothing: no phase, no highlight, no click, no selection of a list's row.
// Where it answers, a real tap reaches the same widgets.
TEST_F(WidgetTouchTest, TheHitQueryNamesWhoWouldTakeATouchAndTouchesNothing) {
    auto bottom = makeButton();
    auto top = makeButton();
    int bottomClicks = 0;
    bottom->addClickEventListener([&](Widget*) { ++bottomClicks; });
    record(*top);
    const auto takers = [](Vec2 at) {
        std::vector<Node*> out;
        for (const auto& n : touchTakersAt(at).takers) out.push_back(n.get());
        return out;
    };
    const Vec2 centre{150, 125};
    EXPECT_EQ(takers(centre), (std::vector<Node*>{top.get()}));
    EXPECT_TRUE(phases.empty());
    EXPECT_FALSE(top->isHighlighted());
    EXPECT_TRUE(takers({250, 125}).empty());

    top->setSwallowTouches(false);
    EXPECT_EQ(takers(centre), (std::vector<Node*>{top.get(), bottom.get()}));
    bottom->setSwallowTouches(false);
    EXPECT_FALSE(touchTakersAt(centre).kept) << "the touch goes on below the two";
    bottom->setSwallowTouches(true);
    top->setSwallowTouches(true);
    top->setEnabled(false);
    EXPECT_EQ(takers(centre), (std::vector<Node*>{bottom.get()}));
    top->setEnabled(true);
    top->setVisible(false);
    EXPECT_EQ(takers(centre), (std::vector<Node*>{bottom.get()}));
    top->setVisible(true);
    EXPECT_TRUE(phases.empty());
    EXPECT_EQ(clicks + bottomClicks, 0);

    std::vector<Node*> tapped;
    for (const auto& n : tapAt(centre)) tapped.push_back(n.get());
    EXPECT_EQ(tapped, takers(centre)) << "a tap reaches what the query names";
    EXPECT_EQ(clicks, 1);

    // A row of a list selects itself as a touch begins: the query selects nothing.
    auto list = ListView::create();
    list->setContentSize(Size(200, 120));
    list->setPosition(300, 300);
    scene->addChild(list);
    auto row = Layout::create();
    row->setContentSize(Size(200, 60));
    row->setTouchEnabled(true);
    list->pushBackCustomItem(row);
    int selections = 0;
    list->addEventListener([&](ListView*, ListView::EventType) { ++selections; });
    step();
    const Vec2 onRow = centreOf(*row);
    EXPECT_EQ(takers(onRow), (std::vector<Node*>{row.get()}));
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(list->getCurSelectedIndex(), -1);

    // A listener that claims by its own code alone and swallows ends the
    // answer unsettled: it may keep the touch from the button below.
    auto guard = Node::create();
    scene->addChild(guard, 10);
    auto own = EventListenerTouchOneByOne::create();
    own->onTouchBegan = [](Touch*, EventTouch*) { return true; };
    own->setSwallowTouches(true);
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(own, guard.get());
    const TouchReach unsure = touchTakersAt(centre);
    EXPECT_FALSE(unsure.settled);
    EXPECT_TRUE(unsure.kept);
    ASSERT_EQ(unsure.takers.size(), 1u);
    EXPECT_EQ(unsure.takers.front().get(), guard.get());
    own->setSwallowTouches(false);
    const TouchReach passing = touchTakersAt(centre);
    EXPECT_TRUE(passing.settled) << "one that lets the touch go on is left out";
    EXPECT_TRUE(passing.kept) << "the top button keeps it";
    EXPECT_EQ(takers(centre), (std::vector<Node*>{top.get()}));
}

TEST_F(WidgetTouchTest, ClickRegistrationsShareOneSlot) {
    auto b = makeButton();
    std::string last;
    b->addClickEventListener([&](Widget*) { last = "plain"; });
    b->addClickEventListenerEx([&](Widget*) { last = "ex"; });
    tap({150, 125});
    EXPECT_EQ(last, "ex");
    EXPECT_FALSE(b->instructionCB());

    b->addClickEventListenerInstruction([&](Widget*) { last = "guide"; });
    ASSERT_TRUE(b->instructionCB());
    last.clear();
    tap({150, 125});
    EXPECT_EQ(last, "guide");
    // The guide presses the widget in the player's place.
    last.clear();
    b->instructionCB()(b.get());
    EXPECT_EQ(last, "guide");

    // A later plain registration replaces the handler and the guide's access to it.
    b->addClickEventListenerEx([&](Widget*) { last = "ex again"; });
    EXPECT_FALSE(b->instructionCB());
    tap({150, 125});
    EXPECT_EQ(last, "ex again");
}

TEST_F(WidgetTouchTest, AWidgetMayRemoveItselfInItsClickHandler) {
    auto b = makeButton();
    std::weak_ptr<Button> weak = b;
    b->addClickEventListener([](Widget* w) { w->removeFromParent(); });
    b.reset();
    tap({150, 125});
    EXPECT_FALSE(weak.expired());  // held to the end of the frame
    step();
    EXPECT_TRUE(weak.expired());
    tap({150, 125});
}

TEST_F(WidgetTouchTest, TouchEnabledBeforeTheWidgetIsOwnedStillWorks) {
    // Buttons switch touch on in their constructor; plain widgets by call.
    auto w = Widget::create();
    w->setTouchEnabled(true);
    w->setContentSize(Size(10, 10));
    record(*w);
    scene->addChild(w);
    tap({5, 5});
    EXPECT_EQ(clicks, 1);

    // Re-added after a removal with cleanup, it takes touches again.
    w->removeFromParent();
    scene->addChild(w);
    tap({5, 5});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTouchTest, PressedButtonShowsItsPressedImage) {
    auto b = makeButton();
    b->loadTexturePressed("ui/common_/btn_pressed.png");
    b->setBright(false);
    b->loadTextureDisabled("ui/common_/btn_disabled.png");
    auto drawnTexture = [this] {
        step();
        return renderer().lastFrame().empty() ? kNoTexture : renderer().lastFrame().back().quad.texture;
    };
    const TextureId disabled = drawnTexture();
    b->setBright(true);
    const TextureId normal = drawnTexture();
    press({150, 125});
    const TextureId pressed = drawnTexture();
    release({150, 125});
    EXPECT_NE(disabled, normal);
    EXPECT_NE(pressed, normal);
    EXPECT_NE(pressed, disabled);
    EXPECT_EQ(drawnTexture(), normal);
}

TEST_F(WidgetTouchTest, RedDotIsDrawnAtItsPlaceWhileOn) {
    auto w = Widget::create();
    w->setContentSize(Size(80, 40));
    w->setPosition(10, 10);
    scene->addChild(w);
    step();
    EXPECT_EQ(renderer().quadCountLastFrame(), 0u);

    w->setNoticeVisibleState(true);
    step();
    ASSERT_EQ(renderer().quadCountLastFrame(), 1u);
    const auto& q = renderer().lastFrame()[0].quad;
    // Centred on the top-right corner inset by half its size, until placed.
    EXPECT_TRUE(q.transform.apply(q.rect).fuzzyEquals(Rect(10 + 60, 10 + 20, 20, 20)));
    EXPECT_EQ(renderer().requestedTextures().back(), Widget::getNoticeImage());

    w->setNoticePos(0, 0);
    step();
    const auto& moved = renderer().lastFrame()[0].quad;
    EXPECT_TRUE(moved.transform.apply(moved.rect).fuzzyEquals(Rect(0, 0, 20, 20)));

    w->setNoticeVisibleState(false);
    step();
    EXPECT_EQ(renderer().quadCountLastFrame(), 0u);
}

TEST_F(WidgetTouchTest, CloneCopiesLooksHandlersAndWidgetChildren) {
    auto b = makeButton();
    b->setName("b");
    b->setTitleText("领取");
    b->setTitleFontSize(30);
    auto child = ImageView::create("ui/common_/icon.png");
    child->setName("icon");
    b->addChild(child);
    b->addChild(Node::create());  // plain nodes are not copied
    record(*b);

    auto copy = std::dynamic_pointer_cast<Button>(b->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "b");
    EXPECT_EQ(copy->getTitleText(), "领取");
    EXPECT_EQ(copy->getTitleFontSize(), 30.0f);
    EXPECT_EQ(copy->getNormalFile(), "ui/common_/btn_normal.png");
    EXPECT_EQ(copy->getContentSize(), Size(100, 50));
    EXPECT_EQ(copy->getChildrenCount(), 1u);
    EXPECT_NE(copy->seekWidgetByName("icon"), nullptr);
    EXPECT_NE(copy->seekWidgetByName("icon"), child);

    b->removeFromParent();
    copy->setPosition(300, 300);
    scene->addChild(copy);
    tap({350, 325});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
