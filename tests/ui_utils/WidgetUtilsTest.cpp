// The widget utilities: lookup, greying, touch areas, text placement and
// fitting, stacking, the busy spinner, the edit box swap, the shared confirm
// window and the point-in-triangle test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "engine/actions/Action.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/bag/view/OpenSoltConfirmWin.h"
#include "native/system/SystemHelpers.h"
#include "tests/ui_utils/UiUtilsTest.h"

namespace {

// Runs the widget helpers on small trees built by hand and checks the positions, sizes, texts and
// parents that result. Most tests hang a panel in the running scene, put children into it, call
// one helper and read the widgets back; the touch test also sends a tap through the input backend.
// The confirm window goes through the shared window manager, while the spinner test owns its
// window and destroys it itself. Expected numbers rest on a text width of 10 per Latin letter and
// 20 per Chinese character at font size 20.
class WidgetUtils : public uiutilstest::UiUtilsTest {
protected:
    // The panel is already a child of the scene when it is returned, so it must be detached before
    // it can go under another parent.
    std::shared_ptr<engine::Layout> panel(engine::Size size) {
        auto p = engine::Layout::create();
        p->setContentSize(size);
        scene->addChild(p);
        return p;
    }
    // The text has no parent yet, so the returned pointer is what keeps it alive until a test adds
    // it to a panel.
    static std::shared_ptr<engine::Text> text(const std::string& s, float size = 20) {
        return engine::Text::create(s, "", size);
    }
    // Both events carry the same touch id, which makes them one press and release at the same
    // spot.
    void tap(engine::Vec2 at) {
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
    }
};

TEST_F(WidgetUtils, LookupFindsWidgetsAndPlainNodesByName) {
    auto root = panel({100, 100});
    auto inner = panel({10, 10});
    // panel() has hung it in the scene, and it must leave there before root can take it.
    inner->removeFromParent();
    inner->setName("Panel_inner");
    root->addChild(inner);
    auto node = engine::Node::create();
    node->setName("plain");
    inner->addChild(node);
    EXPECT_EQ(engineUIHelper::seekWidgetByName(root.get(), "Panel_inner"), inner);
    EXPECT_EQ(engineUIHelper::findWidgetByName(root.get(), "plain"), node) << "a node that is no widget";
    // The same node that findWidgetByName returned above: seekWidgetByName passes over nodes that
    // are not widgets.
    EXPECT_EQ(engineUIHelper::seekWidgetByName(root.get(), "plain"), nullptr);
    EXPECT_EQ(engineUIHelper::findWidgetByName(root.get(), "missing"), nullptr);
    EXPECT_EQ(engineUIHelper::findWidgetByName(nullptr, "plain"), nullptr);
}

TEST_F(WidgetUtils, GreyingSwitchesTheDrawingProgramAndBack) {
    auto image = engine::ImageView::create();
    engineUIHelper::setIsGray(true, image.get());
    // Read after the first greying and asserted, because the id is optional and is dereferenced
    // below.
    const auto gray = engineUIHelper::grayProgramId();
    ASSERT_TRUE(gray);
    EXPECT_NE(*gray, engine::kStandardProgram);
    EXPECT_EQ(image->getProgram(), *gray);
    engineUIHelper::setIsGray(false, image.get());
    EXPECT_EQ(image->getProgram(), engine::kStandardProgram);

    auto sprite = engine::Sprite::create();
    engineUIHelper::setIsGray(true, sprite.get());
    ASSERT_NE(sprite->getGLProgramState(), nullptr);
    EXPECT_EQ(sprite->getGLProgramState()->getProgramName(), "cs_gray");
    engineUIHelper::setIsGray(false, sprite.get());
    // Compares pointers: ungreying must bring back the shared default state, not merely one that
    // draws alike.
    EXPECT_EQ(sprite->getGLProgramState(), engine::GLProgramState::getDefault());
    engineUIHelper::setIsGray(true, nullptr);  // logged, no crash
}

TEST_F(WidgetUtils, TouchAreasTakeTheWidgetsCornerUnlessBothCoordinatesAreGiven) {
    auto parent = panel({1136, 640});
    auto button = engine::Layout::create();
    button->setContentSize({100, 40});
    button->setPosition(300, 200);  // centre-anchored: its corner is (250, 180)
    parent->addChild(button);
    int clicks = 0;
    auto count = [&](engine::Widget*) { ++clicks; };

    struct Case {
        const char* name;
        // An empty optional means "not given", which differs from a given 0.
        std::optional<float> x, y, w, h;
        engine::Vec2 position;
        engine::Size size;
    };
    // In the second row the lone x of 10 is dropped and the corner (250, 180) is used, yet the
    // given size of 50 x 30 still counts. Without a size the area is 200 x 70.
    const std::vector<Case> cases = {
        {"nothing given", {}, {}, {}, {}, {250, 180}, {200, 70}},
        {"x without y", 10.0f, {}, 50.0f, 30.0f, {250, 180}, {50, 30}},
        {"both given", 10.0f, 20.0f, {}, {}, {10, 20}, {200, 70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto area = engineUIHelper::addAreaToWidget(parent.get(), button.get(), count, 0, c.x, c.y, c.w, c.h);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->getPosition(), c.position);
        EXPECT_EQ(area->getContentSize(), c.size);
        EXPECT_EQ(area->getParent(), parent.get());
        EXPECT_EQ(area->getLocalZOrder(), 1000);
        EXPECT_TRUE(area->isTouchEnabled());
        EXPECT_FALSE(area->instructionCB()) << "a plain click";
        // Areas left behind would pile up on the same spot, and the tap further down must meet
        // just one.
        area->removeFromParent();
    }

    // A tap inside the area clicks it.
    auto area = engineUIHelper::addAreaToWidget(parent.get(), button.get(), count);
    // The area starts at (250, 180) and is 200 x 70, so (260, 190) lies 10 inside its corner.
    tap({260, 190});
    EXPECT_EQ(clicks, 1);
    area->removeFromParent();

    // Kind 2: the guide can press it.
    auto guided = engineUIHelper::addAreaToWidget(parent.get(), button.get(), count, 2);
    ASSERT_TRUE(guided->instructionCB());
    // Calls the callback directly, without a touch. It reaches the same click handler, so the
    // count goes from 1 to 2.
    guided->instructionCB()(guided.get());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(engineUIHelper::addAreaToWidget(nullptr, button.get(), count), nullptr);
}

TEST_F(WidgetUtils, TextsSitSideBySide) {
    auto a = text("abcd");  // 40 wide
    auto b = text("ab");    // 20 wide
    a->setPosition(100, 50);
    b->setPosition(0, 80);
    // With the left-middle anchor a's x is its left edge, so b starts at 100 + 40 + 6 = 146.
    engineUIHelper::adjustText(a.get(), b.get(), 6);
    EXPECT_EQ(a->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
    EXPECT_EQ(b->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
    EXPECT_FLOAT_EQ(b->getPositionX(), 146);
    EXPECT_FLOAT_EQ(b->getPositionY(), 80) << "y untouched";

    // Centre anchors: shift (20 + 10) / 2 = 15; b at 100 + 20 + 6 + 10 - 15.
    auto c = text("abcd");
    auto d = text("ab");
    c->setAnchorPoint({0.5f, 0.5f});
    d->setAnchorPoint({0.5f, 0.5f});
    c->setPosition(100, 0);
    // The anchors stay centred here. Afterwards c covers 65 to 105 and d covers 111 to 131, which
    // leaves the gap of 6 between them.
    engineUIHelper::adjustText2(c.get(), d.get(), 6);
    EXPECT_FLOAT_EQ(c->getPositionX(), 85);
    EXPECT_FLOAT_EQ(d->getPositionX(), 121);
}

TEST_F(WidgetUtils, ATextShrinksOnlyWhenItWouldRunPastItsParent) {
    struct Case {
        float parentWidth;
        float fontSize;
    };
    // "abcd" at size 20 is 40 wide at x 10: room = width - 10 against 45.
    const std::vector<Case> cases = {{55, 20}, {54, 18}, {200, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parentWidth);
        auto parent = panel({c.parentWidth, 30});
        auto t = text("abcd");
        t->setPositionX(10);
        parent->addChild(t);
        engineUIHelper::adaptTextSize(t.get());
        EXPECT_FLOAT_EQ(t->getFontSize(), c.fontSize);
    }
    auto big = text("abcd", 16);
    auto parent = panel({20, 30});
    parent->addChild(big);
    engineUIHelper::adaptTextSize(big.get());
    EXPECT_FLOAT_EQ(big->getFontSize(), 18) << "the size becomes 18 even from a smaller one";
}

TEST_F(WidgetUtils, LongTextsBreakIntoLinesOfTheWidth) {
    auto t = text("abcdef\nghij");  // 10 per letter at size 20
    // Three letters take 30 of the 35 and a fourth would need 40, so lines break after three. The
    // line break already in the text stays and starts the count afresh, which is why "def" is
    // followed by "ghi".
    engineUIHelper::autoNewLine(t.get(), 35);
    EXPECT_EQ(t->getString(), "abc\ndef\nghi\nj");
    auto wide = text("中文字");  // 20 per character
    // Two characters fill the 40 exactly and still fit. Each takes three bytes in UTF-8, so the
    // break has to fall between characters and not at a byte count.
    engineUIHelper::autoNewLine(wide.get(), 40);
    EXPECT_EQ(wide->getString(), "中文\n字");
}

TEST_F(WidgetUtils, StackingPutsTheVisibleChildrenTopDownByTheirHeight) {
    engineglobal::load();
    auto list = panel({300, 10});
    // Children are added in the order the test calls this, which is not their order by y. Stacking
    // by the order of adding would therefore give other positions.
    auto child = [&](float y, float height, bool visible = true) {
        auto c = engine::Layout::create();
        c->setContentSize({50, height});
        c->setPosition(7, y);
        c->setVisible(visible);
        list->addChild(c);
        return c;
    };
    auto low = child(10, 30);
    auto high = child(90, 20);
    auto hidden = child(50, 100, false);
    int called = 0;
    // The visible heights sum to 20 + 30 = 50, which becomes the panel's height while its width
    // stays 300. The top child starts at 50 and the next at 50 - 20 = 30; y is the top edge
    // because the anchor becomes (0, 1). The hidden child's 100 counts nowhere.
    engineUIHelper::doLayout(list.get(), std::nullopt, [&] { ++called; });
    EXPECT_EQ(list->getContentSize(), (engine::Size{300, 50}));
    EXPECT_FLOAT_EQ(high->getPositionY(), 50) << "the highest child first";
    EXPECT_FLOAT_EQ(low->getPositionY(), 30);
    EXPECT_EQ(low->getAnchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_FLOAT_EQ(low->getPositionX(), 7) << "x untouched";
    EXPECT_FLOAT_EQ(hidden->getPositionY(), 50) << "hidden children stay";
    EXPECT_EQ(called, 1);

    // A given height replaces the sum and centres the panel on the screen.
    engineUIHelper::doLayout(list.get(), 200.0f);
    EXPECT_EQ(list->getContentSize().height, 200);
    EXPECT_FLOAT_EQ(list->getPositionY(), (WIN_SIZE.height - 200) / 2);
    EXPECT_FLOAT_EQ(high->getPositionY(), 200);

    auto empty = panel({10, 99});
    engineUIHelper::doLayout(empty.get());
    EXPECT_EQ(empty->getContentSize().height, 0) << "no visible child: height 0";
}

TEST_F(WidgetUtils, TheBusySpinnerCoversTheWindowAndGoes) {
    auto window = GUIWindow::create("main/mainWin");
    ASSERT_NE(window, nullptr);
    engineUIHelper::addLoadingLayout(*window);
    // The shield is found only by its name, and the removal below is checked through that same
    // name.
    auto shield = window->view->getChildByName<engine::Layout>("loading_layout");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->getLocalZOrder(), 999);
    EXPECT_TRUE(shield->isTouchEnabled());
    EXPECT_EQ(shield->getContentSize(), (engine::Size{1136, 580}));
    ASSERT_EQ(shield->getChildrenCount(), 1u);
    const auto& spinner = shield->getChildren().front();
    // The middle of the default cover: 1136 / 2 = 568 and 580 / 2 = 290.
    EXPECT_EQ(spinner->getPosition(), (engine::Vec2{568, 290}));
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 1u) << "it turns";
    engineUIHelper::removeLoadingLayout(*window);
    EXPECT_EQ(window->view->getChildByName("loading_layout"), nullptr);

    // The first shield is gone by now, so the lookup that follows can only find this new one. A
    // given rectangle sets both its position and its size.
    engineUIHelper::addLoadingLayout(*window, engine::Rect{10, 20, 300, 200});
    shield = window->view->getChildByName<engine::Layout>("loading_layout");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->getContentSize(), (engine::Size{300, 200}));
    EXPECT_EQ(shield->getPosition(), (engine::Vec2{10, 20}));
    // The window was created directly and not opened through the manager, so the test has to end
    // it.
    window->destroy();
}

TEST_F(WidgetUtils, ATextFieldBecomesAnEditBoxOfItsSettings) {
    auto root = panel({400, 300});
    auto field = engine::TextField::create("账号", "font0.ttf", 24);
    field->setName("TextField_name");
    field->setTextAreaSize({200, 40});
    field->setAnchorPoint({0.5f, 0.5f});
    field->setPosition(120, 80);
    // The length limit has a switch of its own next to its value; the test sets both before it
    // expects 12 on the box.
    field->setMaxLengthEnabled(true);
    field->setMaxLength(12);
    field->setTextColor(engine::Color4B(1, 2, 3, 255));
    root->addChild(field);

    auto box = engineUIHelper::replaceTextField(root.get(), "TextField_name");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), root.get());
    // The local pointer keeps the removed field alive, so it can still be asked for its parent.
    EXPECT_EQ(field->getParent(), nullptr) << "the field is gone";
    EXPECT_EQ(box->getContentSize(), (engine::Size{200, 40}));
    EXPECT_EQ(box->getPosition(), (engine::Vec2{120, 80}));
    EXPECT_EQ(box->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(box->getFontName(), "font0.ttf");
    EXPECT_FLOAT_EQ(box->getFontSize(), 24);
    EXPECT_EQ(box->getPlaceHolder(), "账号");
    EXPECT_EQ(box->getMaxLength(), 12);
    EXPECT_EQ(box->getTextColor(), engine::Color4B(1, 2, 3, 255));
    // The flag and the background file were never set on the field above; they come from the
    // replacement itself.
    EXPECT_EQ(box->getInputFlag(), engine::TextField::InputFlag::InitialCapsSentence);
    EXPECT_EQ(box->getBackgroundFile(), "ui/common_/input_bg.png");

    // Capturing starts only here, so the message found must come from the failed lookup.
    native::ScopedLogCapture log;
    EXPECT_EQ(engineUIHelper::replaceTextField(root.get(), "TextField_missing"), nullptr);
    EXPECT_TRUE(log.contains("ReplaceTextFieled Failed:TextField_missing"));
    EXPECT_EQ(root->getChildrenCount(), 1u) << "the tree is unchanged";
}

TEST_F(WidgetUtils, TheConfirmWindowComesUpFreshAndConfirmsOnce) {
    int confirmed = 0;
    engineUIHelper::openConfirmWin("提示", "元宝不足", [&] { ++confirmed; });
    auto first = ui().find_window(OpenSoltConfirmWin::kWindowName);
    auto window = std::dynamic_pointer_cast<OpenSoltConfirmWin>(first);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleText()->getString(), "提示");
    EXPECT_EQ(window->messageText()->getString(), "元宝不足");

    // Opened again while open: a new window with the new texts.
    engineUIHelper::openConfirmWin("提示", "再来一次", [&] { confirmed += 10; });
    auto second = std::dynamic_pointer_cast<OpenSoltConfirmWin>(ui().find_window(OpenSoltConfirmWin::kWindowName));
    ASSERT_NE(second, nullptr);
    // The test still holds the first window, so the second cannot reuse its address, and the
    // destroyed flag can be read.
    EXPECT_NE(second, window);
    EXPECT_TRUE(window->isDestroyed());
    EXPECT_EQ(second->messageText()->getString(), "再来一次");
    second->onConfirm();
    EXPECT_EQ(confirmed, 10) << "only the newest action";
    EXPECT_EQ(ui().find_window(OpenSoltConfirmWin::kWindowName), nullptr) << "confirm closes it";

    // Without an action the confirm button does nothing at all; cancel closes.
    engineUIHelper::openConfirmWin("提示", "无", nullptr);
    auto plain = std::dynamic_pointer_cast<OpenSoltConfirmWin>(ui().find_window(OpenSoltConfirmWin::kWindowName));
    ASSERT_NE(plain, nullptr);
    plain->onConfirm();
    // Still the same window: with no action to run, confirm does not close it either.
    EXPECT_EQ(ui().find_window(OpenSoltConfirmWin::kWindowName), plain);
    plain->onCancel();
    EXPECT_EQ(ui().find_window(OpenSoltConfirmWin::kWindowName), nullptr);
    step(1);
}

TEST_F(WidgetUtils, PointsInTheTriangleIncludeItsVerticesAndEdges) {
    const engine::Vec2 a{126, 0}, b{0, 50}, c{75, 127};  // the card pages' triangle
    struct Case {
        engine::Vec2 p;
        bool inside;
    };
    // The point (63, 25) is halfway between a and b: (126 + 0) / 2 and (0 + 50) / 2. The points
    // (0, 0) and (126, 127) are corners of the box around the triangle but lie outside it, and
    // (-1, 50) is one unit left of vertex b.
    const std::vector<Case> cases = {
        {a, true},        {b, true},       {c, true},           {{63, 25}, true},  // vertices, an edge's middle
        {{70, 60}, true}, {{0, 0}, false}, {{126, 127}, false}, {{-1, 50}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.p.x << "," << k.p.y);
        EXPECT_EQ(engineUIHelper::PointinTriangle(a, b, c, k.p), k.inside);
    }
    // The three corners lie on one line, so the answer is false even though the point is itself a
    // corner.
    EXPECT_FALSE(engineUIHelper::PointinTriangle({0, 0}, {1, 1}, {2, 2}, {1, 1})) << "a degenerate triangle";
}

}  // namespace
