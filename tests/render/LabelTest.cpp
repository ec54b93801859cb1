// TrueType labels measured and rendered through the headless text service
// (fixed advances: half the size for ASCII, the full size for other
// characters; lines 1.25 sizes high).
#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "tests/render/RenderTest.h"

namespace {

using namespace engine;
using rendertest::RenderTest;

class LabelTest : public RenderTest {};

// By the fixed advances, "你好ab" at size 20 is 2 x 20 + 2 x 10 = 60 wide and one line is 1.25 x 20
// = 25 high. With a line break the widest line sets the width: 3 x 20 = 60, over two lines of 25.
// Empty text has no height either, not one blank line.
TEST_F(LabelTest, MeasuresChineseAndMixedText) {
    const struct {
        const char* text;
        Size size;
    } cases[] = {
        {"你好", {40, 25}},
        {"你好ab", {60, 25}},
        {"第一行\n第二", {60, 50}},
        {"", {0, 0}},
    };
    for (const auto& c : cases) {
        auto l = Label::createWithTTF(c.text, "", 20);
        EXPECT_EQ(l->getContentSize(), c.size) << c.text;
    }
}

TEST_F(LabelTest, WrapsAtTheBoxWidth) {
    auto l = Label::createWithTTF("你好世界你好", "", 20, {50, 0});
    // 2 characters a line (40 of 50): three lines of 25.
    EXPECT_EQ(l->getContentSize(), (Size{50, 75}));
    // The content size keeps the box's width of 50, while the text size is that of the widest
    // line, 40. The box height of 0 lets the height follow the lines.
    EXPECT_EQ(l->getTextSize(), (Size{40, 75}));
    l->setMaxLineWidth(0);
    l->setDimensions(0, 0);
    EXPECT_EQ(l->getContentSize(), (Size{120, 25}));
    // A line limit without a box also wraps: four characters fill 80, so six take two lines.
    l->setMaxLineWidth(80);
    EXPECT_EQ(l->getContentSize(), (Size{80, 50}));
}

TEST_F(LabelTest, PlacesTheTextInItsBoxByAlignment) {
    auto l = Label::createWithTTF("你好", "", 20, {100, 60});
    // The rect's origin is its lower-left corner with y upwards, so Top gives y = 60 - 25 = 35 and
    // Center gives (100 - 40) / 2 = 30 and (60 - 25) / 2 = 17.5.
    const struct {
        TextAlign h;
        TextVAlign v;
        Rect rect;
    } cases[] = {
        {TextAlign::Left, TextVAlign::Top, {0, 35, 40, 25}},
        {TextAlign::Center, TextVAlign::Center, {30, 17.5f, 40, 25}},
        {TextAlign::Right, TextVAlign::Bottom, {60, 0, 40, 25}},
    };
    for (const auto& c : cases) {
        l->setAlignment(c.h, c.v);
        EXPECT_EQ(l->getTextRect(), c.rect);
    }
}

TEST_F(LabelTest, RendersOnDrawAndReleasesOldTextures) {
    auto l = Label::createWithTTF("得分", "fonts/none.ttf", 24);
    l->setTextColor(Color4B(255, 200, 0, 255));
    l->enableOutline(Color4B::BLACK, 2);
    EXPECT_EQ(l->getStyle().outlineSize, 2);
    EXPECT_EQ(l->getStyle().color, (Color4B{255, 200, 0, 255}));
    scene->addChild(l);
    // Counted before the first step because the label makes its texture when it is drawn.
    const auto live = rec().liveTextureCount();
    step(1);
    ASSERT_TRUE(l->getTexture());
    EXPECT_EQ(rec().liveTextureCount(), live + 1);
    ASSERT_EQ(rec().lastFrame().size(), 1u);
    EXPECT_EQ(rec().lastFrame()[0].quad.texture, l->getTexture()->getName());

    // New text replaces the texture: the count stays at live + 1 instead of growing with each
    // change.
    l->setString("得分 100");
    step(1);
    EXPECT_EQ(rec().liveTextureCount(), live + 1);
    l->setString("");
    step(1);
    EXPECT_EQ(rec().liveTextureCount(), live);
    EXPECT_TRUE(rec().lastFrame().empty());
}

TEST_F(LabelTest, InvalidUtf8IsMeasuredNotRefused) {
    // The bytes 0xff and 0xfe never occur in valid UTF-8.
    auto l = Label::createWithTTF(std::string("ab\xff\xfe", 4), "", 20);
    EXPECT_GT(l->getContentSize().width, 0);
}

TEST_F(LabelTest, SystemFontNamesUseTheDefaultFont) {
    auto l = Label::createWithSystemFont("x", "Arial", 20);
    EXPECT_TRUE(l->getFontFile().empty());
    auto f = Label::createWithSystemFont("x", "fonts/a.ttf", 20);
    EXPECT_EQ(f->getFontFile(), "fonts/a.ttf");
}

}  // namespace
