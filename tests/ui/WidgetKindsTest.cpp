// The small widgets: bars, text fields with the input method, check and radio
// buttons, sliders, texts, character maps and rich text.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/render/GLProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace engine;

// Builds widgets in code, feeds them values, touches, typed text and keys, and checks their state,
// their events and the quads they draw. Drawing checks share one path: put the widget on the
// scene, change it, step a frame, then read what the recording renderer kept of that frame. Exact
// sizes can be expected because headless text has fixed character widths and line heights. The
// text focus and the disabled look of buttons are static state shared beyond one widget, so tests
// that set them also give them back. The last tests step a selection pulse to chosen moments and
// compare scales.
class WidgetKindsTest : public uitest::UiTest {};

TEST_F(WidgetKindsTest, LoadingBarClampsItsPercent) {
    // Pairs of input and expected percent. NaN comes right after 150, so a bar that merely ignored
    // it would still report 100 instead of 0.
    const std::pair<float, float> cases[] = {
        {-5.0f, 0.0f},
        {0.0f, 0.0f},
        {42.5f, 42.5f},
        {100.0f, 100.0f},
        {150.0f, 100.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 100.0f},
    };
    auto bar = LoadingBar::create("ui/loading/bar.png");
    for (const auto& [in, out] : cases) {
        bar->setPercent(in);
        EXPECT_EQ(bar->getPercent(), out) << in;
    }
}

TEST_F(WidgetKindsTest, LoadingBarDrawsThePartOfItsPercent) {
    auto bar = LoadingBar::create("ui/loading/bar.png");
    // Lets the size be set by hand instead of following the image, so the expected rectangles are
    // simple parts of 200 x 20.
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize(Size(200, 20));
    scene->addChild(bar);
    bar->setPercent(25);
    step();
    ASSERT_EQ(renderer().quadCountLastFrame(), 1u);
    // 25 percent of a width of 200 is 50, filled from the left edge.
    EXPECT_EQ(renderer().lastFrame()[0].quad.rect, Rect(0, 0, 50, 20));
    // Filling from the right keeps the width of 50 and moves the start to 200 - 50 = 150.
    bar->setDirection(LoadingBar::Direction::Right);
    step();
    EXPECT_EQ(renderer().lastFrame()[0].quad.rect, Rect(150, 0, 50, 20));
    // An empty bar sends no quad at all, not one of zero width.
    bar->setPercent(0);
    step();
    EXPECT_EQ(renderer().quadCountLastFrame(), 0u);
}

TEST_F(WidgetKindsTest, ALoadingBarWithAProgramStateDrawsThroughItsProgramAndUniforms) {
    auto bar = LoadingBar::create("ui/loading/bar.png");
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize(Size(200, 20));
    scene->addChild(bar);
    bar->setPercent(50);
    auto state = std::make_shared<GLProgramState>(std::make_shared<GLProgram>("t_barTint", "", ""));
    state->setUniformFloat("u_tint", -30.0f);
    bar->setGLProgramState(state);
    step();
    ASSERT_EQ(renderer().quadCountLastFrame(), 1u);
    // Every read through q comes before the next step, which records a new frame.
    const QuadCommand& q = renderer().lastFrame()[0].quad;
    // The state gives its program's id for a particular renderer, so the quad is compared with the
    // id from the renderer that drew it.
    EXPECT_EQ(q.program, state->programIdFor(renderer()));
    EXPECT_NE(q.program, kStandardProgram);
    ASSERT_NE(q.uniforms, nullptr);
    ASSERT_EQ(q.uniforms->size(), 1u);
    EXPECT_FLOAT_EQ((*q.uniforms)[0].value[0], -30.0f);
    EXPECT_EQ(q.rect, Rect(0, 0, 100, 20)) << "still the part of its percent";
    // Without a state the bar goes back to the standard program, and the uniforms must go with it.
    bar->setGLProgramState(nullptr);
    step();
    EXPECT_EQ(renderer().lastFrame()[0].quad.program, kStandardProgram);
    EXPECT_EQ(renderer().lastFrame()[0].quad.uniforms, nullptr);
}

TEST_F(WidgetKindsTest, TextFieldCountsItsMaximumLengthInCharacters) {
    auto field = TextField::create("名字", "", 20);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(5);
    // Seven characters against a maximum of five: the first five are kept and the rest is cut, not
    // the whole insertion refused.
    field->insertText("中文输入测试多");
    EXPECT_EQ(field->getString(), "中文输入测");
    EXPECT_EQ(field->getStringLength(), 5u);
    // The same text in bytes: five characters of three UTF-8 bytes each. A limit counted in bytes
    // would have cut inside the second character.
    EXPECT_EQ(field->getString().size(), 15u);
    field->insertText("a");  // full
    EXPECT_EQ(field->getString(), "中文输入测");

    field->deleteBackward();  // one whole character goes
    EXPECT_EQ(field->getString(), "中文输入");
    // Four characters are in the field, so there is room for the a but not for the b.
    field->insertText("ab");
    EXPECT_EQ(field->getString(), "中文输入a");

    // setString is cut the same way; lowering the maximum cuts the text.
    field->setString("一二三四五六七八");
    EXPECT_EQ(field->getString(), "一二三四五");
    field->setMaxLength(2);
    EXPECT_EQ(field->getString(), "一二");
    // With the limit off, the 2 set above no longer counts and all eight characters stay.
    field->setMaxLengthEnabled(false);
    field->setString("一二三四五六七八");
    EXPECT_EQ(field->getStringLength(), 8u);
}

TEST_F(WidgetKindsTest, TextFieldRepairsBadBytesAndFiltersByInputMode) {
    auto field = TextField::create();
    // The bytes ff and fe never occur in valid UTF-8. Each one is replaced by its own U+FFFD,
    // which is ef bf bd in UTF-8, and the good text before them is kept.
    field->insertText(std::string("ok\xff\xfe", 4));
    EXPECT_EQ(field->getString(), "ok\xef\xbf\xbd\xef\xbf\xbd");
    field->setString("");

    struct Case {
        TextField::InputMode mode;
        const char* typed;
        const char* kept;
    };
    // What each mode lets through: Numeric drops the point as well as the letter, Decimal keeps
    // the first point only, and PhoneNumber keeps the signs, blanks and brackets of a number but
    // not the x.
    const Case cases[] = {
        {TextField::InputMode::Numeric, "12a3.4", "1234"},
        {TextField::InputMode::Decimal, "1.2.3x", "1.23"},
        {TextField::InputMode::PhoneNumber, "+86 (10) 555-1234#x", "+86 (10) 555-1234#"},
        {TextField::InputMode::Any, "名字 Name", "名字 Name"},
    };
    for (const auto& c : cases) {
        // Cleared before the mode changes, so each case starts empty; a point left over from an
        // earlier text would change what Decimal accepts.
        field->setString("");
        field->setInputMode(c.mode);
        field->insertText(c.typed);
        EXPECT_EQ(field->getString(), c.kept) << c.typed;
    }
}

TEST_F(WidgetKindsTest, PasswordFieldShowsMasksAndKeepsTheText) {
    auto field = TextField::create("密码", "", 20);
    scene->addChild(field);
    field->setPasswordEnabled(true);
    field->setString("秘密12");
    EXPECT_EQ(field->getString(), "秘密12");
    // Four characters shown as four masks: 4 x half the font size headless.
    EXPECT_EQ(field->getContentSize().width, 40.0f);
    // The placeholder is shown unmasked: two characters at the full size of 20 are 40 wide, while
    // two masks would be 20.
    field->setString("");
    EXPECT_EQ(field->getContentSize().width, 40.0f);  // the placeholder "密码"
}

// What the backend does with typed text and the editing keys: hands them to the focus.
void typed(std::string_view text) {
    // With no focus the text goes nowhere. The tests below rely on that when they type after a
    // field has lost the focus.
    if (auto focus = TextInputFocus::current()) focus->insertText(text);
}
void backspace() {
    if (auto focus = TextInputFocus::current()) focus->deleteBackward();
}
void enter() {
    if (auto focus = TextInputFocus::current()) focus->insertNewline();
}

TEST_F(WidgetKindsTest, TapGivesTheFieldTheTextInputFocus) {
    auto field = TextField::create("输入", "", 20);
    // Together with the position this covers x from 100 to 300 and y from 100 to 140, so (150,
    // 120) hits the field and (500, 500) misses it.
    field->setTextAreaSize(Size(200, 40));
    field->setPosition(100, 100);
    scene->addChild(field);
    std::vector<TextField::EventType> events;
    field->addEventListener([&](TextField*, TextField::EventType e) { events.push_back(e); });

    tap({150, 120});
    EXPECT_TRUE(field->getAttachWithIME());
    // The focus is held as a delegate, so the field's address is converted to that base before the
    // two are compared.
    EXPECT_EQ(TextInputFocus::current().get(), static_cast<TextInputDelegate*>(field.get()));
    typed("你好");
    // Removes the second character whole, not the last byte of it.
    backspace();
    EXPECT_EQ(field->getString(), "你");

    // While it has the focus, keys stop at the field and do not reach the game's listeners.
    int gameKeys = 0;
    auto game = EventListenerKeyboard::create();
    game->onKeyPressed = [&](KeyCode, EventKeyboard*) { ++gameKeys; };
    director().getEventDispatcher().addEventListenerWithFixedPriority(game, 1);
    // The field has the focus and takes the key, so the listener must not count it.
    backend.input().keyPressed(KeyCode::W);
    EXPECT_EQ(gameKeys, 0);

    // A touch elsewhere takes the focus away; keys reach the game again.
    tap({500, 500});
    EXPECT_FALSE(field->getAttachWithIME());
    EXPECT_EQ(TextInputFocus::current(), nullptr);
    typed("丢");
    EXPECT_EQ(field->getString(), "你");
    backend.input().keyPressed(KeyCode::W);
    EXPECT_EQ(gameKeys, 1);
    // One call with two characters makes one InsertText, and the text typed without focus adds no
    // event.
    EXPECT_EQ(events, (std::vector<TextField::EventType>{
                          TextField::EventType::AttachWithIme, TextField::EventType::InsertText,
                          TextField::EventType::DeleteBackward, TextField::EventType::DetachWithIme}));

    // Enter confirms; a line break in the typed text confirms after the text before it; so does escape.
    field->attachWithIME();
    // The part before the break goes in and the focus ends there, so the part after it is dropped:
    // the field gains one character, not two.
    typed("们\n后");
    EXPECT_EQ(field->getString(), "你们");
    EXPECT_FALSE(field->getAttachWithIME());
    field->attachWithIME();
    enter();
    EXPECT_FALSE(field->getAttachWithIME());
    field->attachWithIME();
    backend.input().keyPressed(KeyCode::Escape);
    EXPECT_FALSE(field->getAttachWithIME());
}

TEST_F(WidgetKindsTest, OneFieldHasTheFocusAndAGoneFieldLeavesIt) {
    auto a = TextField::create();
    auto b = TextField::create();
    scene->addChild(a);
    scene->addChild(b);
    int aDetached = 0;
    // Adds 1 for a detach and 0 for any other event, so the attach does not count.
    a->addEventListener(
        [&](TextField*, TextField::EventType e) { aDetached += e == TextField::EventType::DetachWithIme; });
    a->attachWithIME();
    // Attaching b takes the focus from a, and a hears of it through its own detach event without
    // being told to let go.
    b->attachWithIME();
    EXPECT_FALSE(a->getAttachWithIME());
    EXPECT_EQ(aDetached, 1);
    EXPECT_TRUE(b->getAttachWithIME());
    typed("x");
    EXPECT_EQ(a->getString(), "");
    EXPECT_EQ(b->getString(), "x");
    // The test still holds b, so it is leaving the scene, not being destroyed, that gives up the
    // focus here.
    b->removeFromParent();
    EXPECT_EQ(TextInputFocus::current(), nullptr);
    typed("y");
    EXPECT_EQ(b->getString(), "x");

    // Focus taken by something that is not a field: the field lets keys through again.
    struct Other : TextInputDelegate {
        void insertText(std::string_view) override {}
        void deleteBackward() override {}
    };
    auto other = std::make_shared<Other>();
    a->attachWithIME();
    // Here the focus moves without any call on the field, so a must notice by itself that it has
    // lost it.
    TextInputFocus::attach(other);
    int gameKeys = 0;
    auto game = EventListenerKeyboard::create();
    game->onKeyPressed = [&](KeyCode, EventKeyboard*) { ++gameKeys; };
    director().getEventDispatcher().addEventListenerWithFixedPriority(game, 1);
    backend.input().keyPressed(KeyCode::A);
    EXPECT_EQ(gameKeys, 1);
    EXPECT_FALSE(a->getAttachWithIME());
    // The focus lives outside the fixture, so the test gives it back before its delegate goes
    // away.
    TextInputFocus::detach(other.get());
}

TEST_F(WidgetKindsTest, RadioButtonGroupKeepsOneSelected) {
    auto group = RadioButtonGroup::create();
    scene->addChild(group);
    std::vector<std::shared_ptr<RadioButton>> radios;
    for (int i = 0; i < 3; ++i) {
        auto r = RadioButton::create("ui/tab.png", "ui/tab_on.png");
        r->ignoreContentAdaptWithSize(false);
        r->setContentSize(Size(50, 50));
        // The buttons stand at x 0, 100 and 200 and are 50 wide, so a tap at 225 hits the third
        // and one at 25 the first.
        r->setPosition(100.0f * i, 0);
        scene->addChild(r);
        group->addRadioButton(r);
        radios.push_back(r);
    }
    std::vector<int> changes;
    // Set after the buttons were added, so the selection made while adding them is not among the
    // recorded changes.
    group->addEventListener([&](RadioButton*, int index, RadioButtonGroup::EventType) { changes.push_back(index); });
    // Reads all three states at once, so one comparison shows both who is selected and that nobody
    // else is.
    auto selected = [&] {
        std::vector<bool> s;
        for (auto& r : radios) s.push_back(r->isSelected());
        return s;
    };
    // Without permission for no selection the first one added is selected.
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
    tap({225, 25});
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));
    tap({25, 25});
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
    tap({25, 25});  // the selected one stays selected
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
    // Two entries for three taps: tapping the button that is already selected reports nothing.
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
    EXPECT_EQ(group->getSelectedButtonIndex(), 0);

    group->setAllowedNoSelection(true);
    // With no selection allowed, the same tap that changed nothing before now clears the button
    // and is reported as the third change.
    tap({25, 25});
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(group->getSelectedButtonIndex(), -1);

    group->setSelectedButtonWithoutEvent(1);
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, false}));
    // Still the three changes from the taps: selecting without event added none.
    EXPECT_EQ(changes.size(), 3u);

    // A button that goes leaves the group.
    radios[1]->removeFromParent();
    // Drops the test's own pointer too, so that nothing here keeps the button alive. It was the
    // selected one, so the group is left with two buttons and no selection.
    radios[1].reset();
    step();
    EXPECT_EQ(group->getNumberOfRadioButtons(), 2u);
    EXPECT_EQ(group->getSelectedButtonIndex(), -1);
}

TEST_F(WidgetKindsTest, CheckBoxTogglesOnClick) {
    auto box = CheckBox::create("ui/check.png", "ui/cross.png");
    box->ignoreContentAdaptWithSize(false);
    box->setContentSize(Size(40, 40));
    scene->addChild(box);
    std::vector<CheckBox::EventType> events;
    box->addEventListener([&](CheckBox*, CheckBox::EventType e) { events.push_back(e); });
    tap({20, 20});
    EXPECT_TRUE(box->isSelected());
    tap({20, 20});
    EXPECT_FALSE(box->isSelected());
    // A press that begins on the box and ends outside its 40 x 40 is no click: neither the state
    // nor the event list changes.
    press({20, 20});
    release({90, 90});
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(events,
              (std::vector<CheckBox::EventType>{CheckBox::EventType::Selected, CheckBox::EventType::Unselected}));
    box->setSelected(true);  // no event
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(WidgetKindsTest, SliderFollowsTheTouch) {
    auto slider = Slider::create();
    slider->loadBarTexture("ui/bar.png");
    slider->ignoreContentAdaptWithSize(false);
    slider->setContentSize(Size(200, 20));
    slider->setPosition(100, 100);
    scene->addChild(slider);
    std::vector<Slider::EventType> events;
    slider->addEventListener([&](Slider*, Slider::EventType e) { events.push_back(e); });
    // The bar begins at x 100 and is 200 wide, so 150 is (150 - 100) / 200 = 25 percent. The press
    // alone already sets the value, before any move.
    press({150, 110});
    EXPECT_EQ(slider->getPercent(), 25);
    move({250, 110});
    EXPECT_EQ(slider->getPercent(), 75);
    // 400 would be 150 percent; the value stops at 100.
    move({400, 110});  // past the end
    EXPECT_EQ(slider->getPercent(), 100);
    release({400, 110});
    using E = Slider::EventType;
    // Down comes before the change that the press makes. The release is at the place of the last
    // move and adds only the Up.
    EXPECT_EQ(events, (std::vector<E>{E::OnSlideBallDown, E::OnPercentChanged, E::OnPercentChanged, E::OnPercentChanged,
                                      E::OnSlideBallUp}));
    slider->setPercent(-3);
    EXPECT_EQ(slider->getPercent(), 0);
    // The maximum replaces 100 as the upper bound, so 80 is cut to 50.
    slider->setMaxPercent(50);
    slider->setPercent(80);
    EXPECT_EQ(slider->getPercent(), 50);
}

TEST_F(WidgetKindsTest, TextAdaptsOrWrapsInItsArea) {
    // Headless text: ASCII half the font size wide, other characters the full size; lines 1.25 sizes high.
    auto text = Text::create("登录游戏", "", 20);
    scene->addChild(text);
    // Four full-width characters of 20 make 80, and one line is 1.25 x 20 = 25 high.
    EXPECT_EQ(text->getContentSize(), Size(80, 25));
    EXPECT_EQ(text->getStringLength(), 4u);
    text->setString("ab");
    EXPECT_EQ(text->getContentSize(), Size(20, 25));
    text->setText("一二三四五六七八九十");
    // Ten characters need 200, so an area 100 wide gives two lines of 25. The content size is then
    // the area itself, and the height of 50 shows only in the render size.
    text->setTextAreaSize(Size(100, 80));
    EXPECT_EQ(text->getContentSize(), Size(100, 80));
    EXPECT_EQ(text->getAutoRenderSize(), Size(100, 50));
    // y grows upwards, so text at the top of an area 80 high starts at 80 - 50 = 30.
    text->setTextVerticalAlignment(TextVAlign::Top);
    step();
    ASSERT_EQ(renderer().quadCountLastFrame(), 1u);
    EXPECT_EQ(renderer().lastFrame()[0].quad.rect, Rect(0, 30, 100, 50));
    // An empty area turns wrapping off again: the ten characters go back to one line, 200 wide.
    text->setTextAreaSize(Size());
    EXPECT_EQ(text->getContentSize(), Size(200, 25));
}

TEST_F(WidgetKindsTest, ImageFromASheetFrameUsesItsRectangleAndTrim) {
    auto sheet = TextureCache::getInstance().addImage("ui/sheet_0.png");
    SpriteFrameCache::getInstance().addSpriteFrame(
        SpriteFrame::createWithTexture(sheet, Rect(10, 20, 30, 40), false, Vec2(2, -3), Size(50, 60)), "ui/icon_a.png");
    auto image = ImageView::create("ui/icon_a.png", TextureResType::Frame);
    scene->addChild(image);
    // The full size of the frame counts for the layout, not the trimmed rectangle of 30 x 40.
    EXPECT_EQ(image->getContentSize(), Size(50, 60));
    step();
    ASSERT_EQ(renderer().quadCountLastFrame(), 1u);
    // The centre of 50 x 60 is (25, 30); the offset (2, -3) moves it to (27, 27), and taking off
    // half of 30 x 40 gives the corner (12, 7).
    const QuadCommand& q = renderer().lastFrame()[0].quad;
    EXPECT_EQ(q.texture, sheet->getName());
    EXPECT_EQ(q.source, Rect(10, 20, 30, 40));
    // The trimmed part sits at its offset from the centre of the full size.
    EXPECT_EQ(q.rect, Rect(12, 7, 30, 40));

    // A frame name the cache lacks is looked for as a file; a file shares the sprites' texture.
    auto fallback = ImageView::create("ui/not_a_frame.png", TextureResType::Frame);
    auto file = ImageView::create("ui/sheet_0.png");
    for (auto& view : {fallback, file}) {
        view->ignoreContentAdaptWithSize(false);
        view->setContentSize(Size(8, 8));
        scene->addChild(view);
    }
    step();
    ASSERT_EQ(renderer().quadCountLastFrame(), 3u);
    // The texture is found in the cache under the frame's name, which shows that the name was
    // loaded as a file.
    EXPECT_EQ(renderer().lastFrame()[1].quad.texture,
              TextureCache::getInstance().getTextureForKey("ui/not_a_frame.png")->getName());
    // The same path as the sheet loaded at the start, so the same texture and not a second copy.
    EXPECT_EQ(renderer().lastFrame()[2].quad.texture, sheet->getName());
}

TEST_F(WidgetKindsTest, TextAtlasCutsItsDigitsFromTheMap) {
    // A digit's cell is its distance from the start character: 9 is nine cells of 10 in, so its
    // source begins at x 90, and 0 uses the first cell.
    auto atlas = TextAtlas::create("907", "ui/num.png", 10, 16, "0");
    scene->addChild(atlas);
    EXPECT_EQ(atlas->getContentSize(), Size(30, 16));
    step();
    ASSERT_EQ(renderer().quadCountLastFrame(), 3u);
    // Without a known image size the map is one row of cells.
    EXPECT_EQ(renderer().lastFrame()[0].quad.source, Rect(90, 0, 10, 16));
    EXPECT_EQ(renderer().lastFrame()[1].quad.source, Rect(0, 0, 10, 16));
    // The third digit is drawn two cells from the left, wherever its picture sits in the map.
    EXPECT_EQ(renderer().lastFrame()[2].quad.rect, Rect(20, 0, 10, 16));
    atlas->setString("/");  // before the start character: skipped
    step();
    EXPECT_EQ(renderer().quadCountLastFrame(), 0u);
}

TEST_F(WidgetKindsTest, RichTextWrapsToItsWidth) {
    auto rich = RichText::create();
    rich->setWrapWidth(100);
    rich->pushBackElement(RichElementText::create(1, Color3B::WHITE, 255, "一二三四五六七八", "", 20));
    rich->pushBackElement(RichElementText::create(2, Color3B::YELLOW, 255, "ab cd ef", "", 20));
    rich->formatText();
    // 8 Chinese characters of 20: five to a line; then "ab " fits after the three left... the blank breaks.
    EXPECT_EQ(rich->getLineCount(), 3u);
    EXPECT_EQ(rich->getContentSize(), Size(100, 75));

    rich->removeAllElements();
    rich->pushBackElement(RichElementText::create(1, Color3B::WHITE, 255, "上", "", 20));
    rich->pushBackElement(RichElementNewLine::create());
    auto image = RichElementImage::create(3, Color3B::WHITE, 255, "ui/icon.png");
    image->setSize(Size(30, 30));
    rich->pushBackElement(image);
    auto custom = Node::create();
    // Next to the image this would need 30 + 90 = 120 of the 100 available, so the node takes a
    // line of its own.
    custom->setContentSize(Size(90, 10));
    rich->pushBackElement(RichElementCustomNode::create(4, Color3B::WHITE, 255, custom));
    rich->formatText();
    EXPECT_EQ(rich->getLineCount(), 3u);
    // Each line is as high as what stands on it: text 25, image 30, node 10.
    EXPECT_EQ(rich->getContentSize().height, 25.0f + 30.0f + 10.0f);
    // The node becomes a child of the rich text. On the last line, at its left, that puts it at
    // the origin.
    EXPECT_EQ(custom->getParent(), rich.get());
    EXPECT_EQ(custom->getPosition(), Vec2(0, 0));

    // A closing mark does not begin a line: the character before it goes down with it.
    auto marks = RichText::create();
    marks->setWrapWidth(100);
    // Ten characters would fit in two lines of five, but the second would then begin with the
    // comma. Moving the fifth character down pushes the last one onto a third line.
    marks->pushBackElement(RichElementText::create(1, Color3B::WHITE, 255, "一二三四五，六七八九", "", 20));
    marks->formatText();
    EXPECT_EQ(marks->getLineCount(), 3u) << "一二三四 / 五，六七八 / 九";

    // Without a width lines break only where told.
    auto loose = RichText::create();
    loose->pushBackElement(RichElementText::create(1, Color3B::WHITE, 255, "一二三四五六七八\n九", "", 20));
    loose->formatText();
    EXPECT_EQ(loose->getLineCount(), 2u);
    // Eight characters of 20 stay on one line, 160 wide; the line break in the text makes the
    // second line.
    EXPECT_EQ(loose->getContentSize(), Size(160, 50));
}

}  // namespace

namespace {

using namespace engine;

TEST_F(WidgetKindsTest, ADimmedButtonWithoutADisabledImageTakesTheDisabledLook) {
    // A static setting that holds for all buttons, so it is cleared again before the test ends.
    Button::setDisabledLook("grey");
    auto plain = Button::create("ui/loading/bar.png");
    auto withImage = Button::create("ui/loading/bar.png", "", "ui/mainpanel/close.png");
    auto ownProgram = Button::create("ui/loading/bar.png");
    // A program set on the button itself takes precedence over the disabled look.
    ownProgram->setProgram(renderer().registerProgram("blur"));
    for (const auto& b : {plain, withImage, ownProgram}) {
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(60, 30));
        scene->addChild(b);
    }
    // Each button draws one quad, in the order they were added: 0 is plain, 1 has the disabled
    // image, 2 has its own program.
    auto programOf = [&](std::size_t quad) { return renderer().programName(renderer().lastFrame()[quad].quad.program); };
    step();
    ASSERT_EQ(renderer().quadCountLastFrame(), 3u);
    EXPECT_EQ(programOf(0), "") << "bright: the standard program";
    for (const auto& b : {plain, withImage, ownProgram}) b->setBright(false);
    step();
    EXPECT_EQ(programOf(0), "grey");
    EXPECT_EQ(programOf(1), "") << "its own disabled image, as it is";
    EXPECT_EQ(programOf(2), "blur") << "a program of its own stays";
    // The look is not sticky: a button made bright again returns to the standard program.
    plain->setBright(true);
    step();
    EXPECT_EQ(programOf(0), "");
    // Clears the shared look and, with the next dimming, checks that a button without one still
    // draws.
    Button::setDisabledLook("");
    plain->setBright(false);
    step();
    EXPECT_EQ(programOf(0), "") << "no look set: the normal image as it is";
}

// A button a window makes unusable by taking its touch away (setEnabled)
// looks so as well.
TEST_F(WidgetKindsTest, AButtonThatTakesNoTouchLooksDisabledTooWhetherBrightOrNot) {
    Button::setDisabledLook("grey");
    // All four pairs of the two flags: either one being false is enough for the look, and only a
    // button both enabled and bright keeps the standard program.
    struct Case {
        bool enabled, bright;
        const char* program;
    } cases[] = {{true, true, ""}, {false, true, "grey"}, {true, false, "grey"}, {false, false, "grey"}};
    for (const auto& c : cases) {
        auto b = Button::create("ui/loading/bar.png");
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(60, 30));
        scene->addChild(b);
        b->setEnabled(c.enabled);
        b->setBright(c.bright);
        step();
        ASSERT_EQ(renderer().quadCountLastFrame(), 1u);
        const auto& quad = renderer().lastFrame()[0].quad;
        EXPECT_EQ(renderer().programName(quad.program), c.program) << "enabled " << c.enabled << ", bright " << c.bright;
        // Leaves the scene empty for the next case, which expects exactly one quad.
        b->removeFromParent();
    }
    // The look is static and would carry over into later tests in the same process.
    Button::setDisabledLook("");
}

// Adds nothing to the base fixture; its own name lets a test filter run the pulse tests alone.
class SelectActionTest : public uitest::UiTest {};

TEST_F(SelectActionTest, ThePulseGrowsAndShrinksAndStopsOnTheWidgetsOwnScale) {
    auto button = Button::create("test/button.png");
    // A scale other than 1 shows that the pulse multiplies the widget's own scale: the peak is 0.8
    // times the peak factor.
    button->setScale(0.8f);
    scene->addChild(button);

    button->playSelectAction(true);
    EXPECT_TRUE(button->isSelectActionPlaying());
    step(30, 1.0f / 60.0f);
    // Compared with a tolerance, because the scale is reached through many small steps of time.
    EXPECT_NEAR(button->getScaleX(), 0.8f * Widget::kSelectActionPeak, 1e-3f) << "the peak after half a pulse";
    button->playSelectAction(true);
    EXPECT_EQ(button->getNumberOfRunningActionsByTag(Widget::kSelectActionTag), 1u) << "a second on keeps one pulse";
    // 75 frames since the start, a quarter into the second pulse and so well away from a peak.
    step(45, 1.0f / 60.0f);
    EXPECT_LT(button->getScaleX(), 0.8f * Widget::kSelectActionPeak);

    // Turned off in the middle of a pulse, so the 0.8 has to be put back; it is not simply where
    // the scale stands.
    button->playSelectAction(false);
    EXPECT_FALSE(button->isSelectActionPlaying());
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.8f);
    step(30);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.8f) << "nothing pulses after off";
    button->playSelectAction(false);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.8f) << "off without a pulse changes nothing";
}

TEST_F(SelectActionTest, APulseStoppedFromOutsideStartsAgainFromTheFirstScale) {
    auto image = ImageView::create("test/red.png");
    scene->addChild(image);
    image->playSelectAction(true);
    // 20 of the 30 frames up to the peak, so the image stands at some scale between 1 and the
    // peak.
    step(20);
    image->stopAllActions();
    EXPECT_FALSE(image->isSelectActionPlaying());
    // The scale is now a leftover of the stopped pulse. Taking it as the new base would make the
    // image keep that size after off.
    image->playSelectAction(true);
    EXPECT_TRUE(image->isSelectActionPlaying());
    image->playSelectAction(false);
    EXPECT_FLOAT_EQ(image->getScaleX(), 1.0f) << "the scale from before the first pulse comes back";
}

}  // namespace
