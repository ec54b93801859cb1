// The rich-text markup: what the parser makes of whole and broken marks, the
// element form, and that spliced outside text stays text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utils/Utils.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/Director.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/login/view/LoginViewShared.h"
#include "native/ui/RichTextCreator.h"
#include "outside/GUIRichText.h"
#include "outside/RichTextHelper.h"

namespace {

using native::RichTextCreator;
using native::RichTextElement;
using native::RichTextStyle;
using Kind = RichTextElement::Kind;

// Base style handed to the parser in these cases. Its colour is repeated on purpose in the case
// "a{c=112233}b", which expects one run "ab" because the mark changes nothing, so a new colour
// here needs the same edit there.
constexpr RichTextStyle kDefault{0x112233, 20};

// Expected text run. Leaving out the colour or size claims that the parser kept the base style for
// it, so text("plain") checks three things, not one.
RichTextElement text(std::string t, std::uint32_t colour = kDefault.colour, int size = kDefault.fontSize) {
    return {Kind::Text, std::move(t), {colour, size}};
}
// A line break carries the style in force where it stands and is compared with it, as in the blue
// label "l1\nl2", whose break is expected in 0x0000ff too.
RichTextElement newline(std::uint32_t colour = kDefault.colour, int size = kDefault.fontSize) {
    return {Kind::NewLine, {}, {colour, size}};
}

// Style marks accumulate: in "{fs=16}x{c=ff0000}y" the y is red and still 16. A label element
// starts from the running style and changes it for its own text only, so after "big" at 30 the
// word "after" returns to 20 but stays red.
TEST(RichTextParser, WholeMarksStyleTheTextAfterThem) {
    struct Case {
        const char* markup;
        std::vector<RichTextElement> elements;
    };
    // Keys are case sensitive while hex digits are not: "{C=00FF00}" stays text, "{c=AbCdEf}"
    // acts. Neighbouring runs of equal style are joined, as in "xyz", and a mark with no text
    // behind it yields no element. The value of txt runs to the closing brace, commas and equals
    // signs included, so "txt=a,txt=b" is one value and txt has to be the last key.
    const std::vector<Case> cases = {
        {"", {}},
        {"plain", {text("plain")}},
        {"a{c=ff0000}b{C=00FF00}c", {text("a"), text("b{C=00FF00}c", 0xff0000)}},
        {"{c=AbCdEf}x", {text("x", 0xabcdef)}},
        {"{fs=16}x{c=ff0000}y", {text("x", kDefault.colour, 16), text("y", 0xff0000, 16)}},
        {"a\nb", {text("a"), newline(), text("b")}},
        {"\n\n {c=ff0000}x", {newline(), newline(), text(" "), text("x", 0xff0000)}},
        {"{c=ff0000}{c=00ff00}", {}},
        {"a{c=112233}b", {text("ab")}},
        {"{t=label,fs=18,c=00FF00,txt=A, b=c}d", {text("A, b=c", 0x00ff00, 18), text("d")}},
        {"x{t=label,txt=y}z", {text("xyz")}},
        {"{t=label,txt=a,txt=b}", {text("a,txt=b")}},
        {"{c=ff0000}{t=label,fs=30,txt=big}after", {text("big", 0xff0000, 30), text("after", 0xff0000)}},
        {"{t=label,c=0000ff,txt=l1\nl2}", {text("l1", 0x0000ff), newline(0x0000ff), text("l2", 0x0000ff)}},
        {"a{t=image,src=icon/money/s1.png}b", {text("a"), {Kind::Image, "icon/money/s1.png", kDefault}, text("b")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(RichTextCreator::Parser(c.markup, kDefault), c.elements);
    }
}

TEST(RichTextParser, ABrokenMarkShowsAsText) {
    // A colour takes exactly six hex digits, so 12 and ff00000 both fail. Sizes 0, 1000 and -5 are
    // refused, as is a size with trailing letters. In the element form, an unknown key, a repeated
    // key, a missing txt or an opening brace inside the value rejects the mark as a whole; no
    // valid key of it is applied.
    const std::vector<std::string> broken = {
        "{",
        "}",
        "{}",
        "{c=}",
        "{c=12}x",
        "{c=ff00gg}x",
        "{c=ff0000",
        "{c=ff00000}x",
        "{fs=}x",
        "{fs=0}x",
        "{fs=1000}x",
        "{fs=-5}x",
        "{fs=1a}x",
        "{t=}x",
        "{t=label}x",
        "{t=box,txt=a}x",
        "{t=label,fs=x,txt=a}",
        "{t=label,c=red,txt=a}",
        "{t=label,fs=12,fs=14,txt=a}",
        "{t=label,zz=1,txt=a}",
        "{t=image,src=}",
        "{t=image,src=a,txt=b}",
        "{t=label,fs}",
        "{x=1}",
        "{{c=ff0000",
        "{t=label,txt=a{b}",
    };
    for (const std::string& markup : broken) {
        SCOPED_TRACE(markup);
        const auto elements = RichTextCreator::Parser(markup, kDefault);
        // One element means that the rejected mark and the text behind it were joined: "{c=12}x"
        // must not come back as "{c=12}" and "x". It is an ASSERT because the next line indexes
        // the vector.
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(elements[0], text(markup)) << "the whole markup as typed, in the default style";
    }
    // A broken mark before a whole one: the broken part is text, the whole one acts.
    EXPECT_EQ(RichTextCreator::Parser("{abc{c=ff0000}x}", kDefault), (std::vector{text("{abc"), text("x}", 0xff0000)}));
    // The label is never closed before the next opening brace, so its fifteen-odd characters turn
    // into text and scanning resumes at that brace, where a valid colour mark begins.
    EXPECT_EQ(RichTextCreator::Parser("{t=label,txt={c=ff0000}x", kDefault),
              (std::vector{text("{t=label,txt="), text("x", 0xff0000)}));
    // Long runs of opening braces, and of broken element marks, stay text.
    const std::string braces(100000, '{');
    // With 100000 opening braces, a parser that recursed once per brace could exhaust the stack,
    // and one that rescanned the rest of the string for each would take quadratic time.
    EXPECT_EQ(RichTextCreator::Parser(braces + "}", kDefault), (std::vector{text(braces + "}")}));
    std::string forms;
    // Each opener is 13 characters, giving 260000 without a closing brace until the final "a}".
    // Only the last opener is completed, so the expected text keeps 19999 of them, 259987
    // characters, plus the "a". The label has the base style and therefore merges into the text
    // before it.
    for (int i = 0; i < 20000; ++i) forms += "{t=label,txt=";
    const std::string opener = "{t=label,txt=";
    EXPECT_EQ(RichTextCreator::Parser(forms + "a}", kDefault),
              (std::vector{text(forms.substr(0, forms.size() - opener.size()) + "a")}))
        << "all text, the last label whole";
}

TEST(RichTextParser, ArbitraryBytesNeverFail) {
    // Every prefix of a markup dense with marks, and bytes that are no UTF-8,
    // give elements whose texts hold only the markup's own characters.
    const std::string markup = "{c=ff0000}a{fs=12}\n{t=label,fs=14,c=00ff00,txt=b}{t=image,src=p}\xff\xfe{c=";
    // The bound includes markup.size(), so the run goes from the empty prefix to the whole string
    // and cuts each mark at every possible byte.
    for (std::size_t n = 0; n <= markup.size(); ++n) {
        const std::string prefix = markup.substr(0, n);
        std::size_t shown = 0;
        // For an image the text field holds its path, so that counts as well. The total is only
        // bounded from above, since accepted marks and line breaks use up characters without
        // putting them in a text.
        for (const auto& e : RichTextCreator::Parser(prefix, kDefault)) shown += e.text.size();
        EXPECT_LE(shown, prefix.size()) << n;
    }
}

TEST(RichTextEscape, SplicedOutsideTextNeitherOpensNorClosesAMark) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Braces become the full-width forms U+FF5B and U+FF5D, three bytes each in UTF-8; everything
    // else passes unchanged. The literals are split because a hex escape swallows all hex digits
    // after it: written in one piece, "\x9D" followed by "b" would be read as a single escape.
    const std::vector<Case> cases = {
        {"{c=ff0000}x",
         "\xEF\xBD\x9B"
         "c=ff0000\xEF\xBD\x9D"
         "x"},
        {"a}b{",
         "a\xEF\xBD\x9D"
         "b\xEF\xBD\x9B"},
        {"{t=image,src=x}",
         "\xEF\xBD\x9B"
         "t=image,src=x\xEF\xBD\x9D"},
        {"普通的名字", "普通的名字"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Utils::escapeRichText(c.typed), c.shown);
        // In the middle of a coloured run and as the text of a label element.
        const std::string run = "{c=ffffff}玩家" + Utils::escapeRichText(c.typed) + "上线了";
        // Unescaped, the first case would end the white run and turn the rest red; here the name
        // and its surroundings have to come back as one run.
        EXPECT_EQ(RichTextCreator::Parser(run, kDefault),
                  (std::vector{text(std::string("玩家") + c.shown + "上线了", 0xffffff)}));
        // Inside a label a raw closing brace is the danger: "a}b{" would end the label after "a".
        // Commas need no escaping there, because txt extends to the closing brace.
        const std::string label = "{t=label,c=00FF00,txt=" + Utils::escapeRichText(c.typed) + "}!";
        std::vector<RichTextElement> expected;
        // A label with empty text produces no element, so for the empty name only the "!" is
        // expected.
        if (*c.shown != '\0') expected.push_back(text(c.shown, 0x00ff00));
        expected.push_back(text("!"));
        EXPECT_EQ(RichTextCreator::Parser(label, kDefault), expected);
    }
}

TEST(RichTextHelperView, ANameSplicedIntoANoticeShowsAsPlainText) {
    // A notice the client builds around a player's name.
    const std::string name = "{c=ff0000}x";
    // The size marks split the notice into three runs, 20, 22 and 20, while the leading colour
    // mark overrides the white given to the label for all of them.
    const std::string notice = "{c=00ff00}恭喜{fs=22}" + Utils::escapeRichText(name) + "{fs=20}获得神兵";
    const auto rich = RichTextHelper::create(RichTextHelper::label(notice, 20, 0xffffff, 255));
    ASSERT_EQ(rich->getElements().size(), 3u);
    std::string shown;
    for (const auto& element : rich->getElements()) {
        // The colour is what exposes a missing escape. An unescaped name would still give three
        // elements, but the second and third would be red.
        EXPECT_EQ(element->getColor(), engine::Color3B(0x00, 0xff, 0x00)) << "no colour change";
        auto t = std::dynamic_pointer_cast<engine::RichElementText>(element);
        ASSERT_NE(t, nullptr);
        shown += t->getText();
    }
    EXPECT_EQ(shown, "恭喜" + Utils::escapeRichText(name) + "获得神兵");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::RichElementText>(rich->getElements()[1])->getFontSize(), 22.0f);
}

TEST(RichTextHelperView, ElementsMapOntoTheEnginesRichText) {
    // The arguments after the markup are size, colour and opacity, which serve as the base style.
    // Both marks in front of "b" apply together, giving size 30 and colour C41C1C.
    const auto rich = RichTextHelper::create(
        RichTextHelper::label("a\n{t=image,src=icon/money/s1.png}{fs=30}{c=C41C1C}b", 25, 0x32373b, 200));
    const auto& elements = rich->getElements();
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0]->getType(), engine::RichElement::Type::Text);
    EXPECT_EQ(elements[1]->getType(), engine::RichElement::Type::NewLine);
    auto image = std::dynamic_pointer_cast<engine::RichElementImage>(elements[2]);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getPath(), "icon/money/s1.png");
    auto last = std::dynamic_pointer_cast<engine::RichElementText>(elements[3]);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getText(), "b");
    EXPECT_EQ(last->getFontSize(), 30.0f);
    EXPECT_EQ(last->getColor(), engine::Color3B(0xc4, 0x1c, 0x1c));
    // Opacity has no mark in this markup, so the label's value reaches each element, the break and
    // the image included.
    for (const auto& e : elements) EXPECT_EQ(e->getOpacity(), 200);
    EXPECT_EQ(last->getFontName(), "");
    const auto withFont =
        RichTextHelper::create(RichTextHelper::label("x", 18, engine::Color3B(1, 2, 3), 300, "kai.ttf"));
    auto only = std::dynamic_pointer_cast<engine::RichElementText>(withFont->getElements().at(0));
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->getFontName(), "kai.ttf");
    EXPECT_EQ(only->getColor(), engine::Color3B(1, 2, 3));
    EXPECT_EQ(only->getOpacity(), 255) << "opacity is clamped";
    // Marks vanish, while a label's txt and the line break remain: the result is the text a reader
    // would see, without style.
    EXPECT_EQ(RichTextHelper::plainText("a\n{t=label,txt=b}{c=ff0000}c"), "a\nbc");
}

}  // namespace

namespace {

// Laying text out measures it with the headless backend's text service.
class RichTextWidgets : public ::testing::Test {
protected:
    // The director is shared between tests, so it is reset before the backend opens. A failed
    // ASSERT in SetUp makes gtest skip the test body.
    void SetUp() override {
        engine::Director::resetInstance();
        ASSERT_TRUE(backend.open());
    }
    void TearDown() override {
        backend.close();
        engine::Director::resetInstance();
    }
    engine::HeadlessBackend backend;
};

TEST_F(RichTextWidgets, TheWidestLineAndTheDefaultStyle) {
    // With width 0 the text is not wrapped, so the maximum width follows the content: "ab" and
    // "abcd" on two lines measure as wide as "abcd" alone, and the colour mark adds nothing.
    const auto two = GUIRichText::create("ab\n{c=ff0000}abcd", 0.0f, 20, engine::Color3B(1, 2, 3));
    const auto longOne = GUIRichText::create("abcd", 0.0f, 20, engine::Color3B(1, 2, 3));
    const auto shortOne = GUIRichText::create("ab", 0.0f, 20, engine::Color3B(1, 2, 3));
    EXPECT_GT(shortOne->getTextMaxWidth(), 0.0f);
    EXPECT_GT(longOne->getTextMaxWidth(), shortOne->getTextMaxWidth());
    EXPECT_FLOAT_EQ(two->getTextMaxWidth(), longOne->getTextMaxWidth()) << "the longer of the two lines";
    EXPECT_GT(two->view()->getContentSize().height, longOne->view()->getContentSize().height);
    EXPECT_EQ(two->style(), 5);
    const auto first = std::dynamic_pointer_cast<engine::RichElementText>(two->view()->getElements().front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getColor(), engine::Color3B(1, 2, 3));
    EXPECT_EQ(first->getFontSize(), 20.0f);

    // Wrapped at a width, the widest line stays within it.
    const auto wrapped = RichTextHelper::createRichText("abcdefghij abcdefghij abcdefghij", {60.0f, 0.0f});
    // The content keeps the requested width of 60 instead of shrinking to its widest line, so
    // neighbours placed by this width do not shift with the text.
    EXPECT_GT(wrapped->getLineCount(), 1u);
    EXPECT_FLOAT_EQ(wrapped->getContentSize().width, 60.0f);

    // GUIText is the counterpart that shows its string literally. Setting a three-part colour
    // leaves the text opaque, with alpha 255.
    const auto line = GUIText::create("{c=ff0000}x", 18);
    line->setColor(engine::Color3B(9, 8, 7));
    EXPECT_EQ(line->view()->getString(), "{c=ff0000}x") << "a plain text reads no marks";
    EXPECT_EQ(line->view()->getTextColor(), engine::Color4B(9, 8, 7, 255));
    EXPECT_EQ(line->view()->getFontSize(), 18.0f);
}

}  // namespace

namespace {

TEST_F(RichTextWidgets, ServiceParagraphsReadTheirMarks) {
    // The agreement and the login notice come from the account service: their
    // marks act, a broken one shows as typed.
    const auto item =
        loginview::paragraph("第一条{c=FF0000}重要\n{fs=30}第二条{c=ff", 400.0f, engine::Color3B(1, 1, 1));
    const auto& elements = item->getElements();
    // The four are the opening text, the red run, the break and the final run.
    ASSERT_EQ(elements.size(), 4u);
    auto red = std::dynamic_pointer_cast<engine::RichElementText>(elements[1]);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getText(), "重要");
    EXPECT_EQ(red->getColor(), engine::Color3B(0xff, 0, 0));
    EXPECT_EQ(elements[2]->getType(), engine::RichElement::Type::NewLine);
    auto last = std::dynamic_pointer_cast<engine::RichElementText>(elements[3]);
    ASSERT_NE(last, nullptr);
    // The unfinished "{c=ff" joins the run in front of it and takes its style, so it appears at 30
    // rather than in the base size.
    EXPECT_EQ(last->getText(), "第二条{c=ff");
    EXPECT_EQ(last->getFontSize(), 30.0f);
    // Both lines fit into 400, so the count comes from the typed break alone.
    EXPECT_EQ(item->getLineCount(), 2u);
}

}  // namespace

// Each label is written out with its own size and colour, because the label that later wraps the
// joined string has only one style for all. A line break is put between label marks and the text
// is split around it; an empty label contributes nothing.
TEST(RichTextHelperView, LabelsJoinAsElementMarkupInTheirOwnSizeAndColour) {
    const std::string joined =
        RichTextHelper::elementMarkup(RichTextHelper::label("与 ", 18, 0xcdd9e4, 255)) +
        RichTextHelper::elementMarkup(RichTextHelper::label("两行\n文字\n", 22, 0x1fcf02, 255)) +
        RichTextHelper::elementMarkup(RichTextHelper::label("", 18, 0xffffff, 255));
    EXPECT_EQ(joined,
              "{t=label,fs=18,c=CDD9E4,txt=与 }{t=label,fs=22,c=1FCF02,txt=两行}\n"
              "{t=label,fs=22,c=1FCF02,txt=文字}\n");
    const auto rich = RichTextHelper::create(RichTextHelper::label(joined, 18, 0xffffff, 255));
    const auto& elements = rich->getElements();
    // Reading the joined string back gives "与 ", "两行", a break, "文字" and a final break.
    ASSERT_EQ(elements.size(), 5u);
    auto second = std::dynamic_pointer_cast<engine::RichElementText>(elements[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getText(), "两行");
    EXPECT_EQ(second->getFontSize(), 22.0f);
    EXPECT_EQ(second->getColor(), engine::Color3B(0x1f, 0xcf, 0x02));
    EXPECT_EQ(elements[2]->getType(), engine::RichElement::Type::NewLine);
    EXPECT_EQ(elements[4]->getType(), engine::RichElement::Type::NewLine);
}

namespace {

TEST(RichTextParser, ButtonsAndFramesInTheElementForm) {
    // The data holds a comma, which would end the value in the element form, so it has to survive
    // encoding by RichTextHelper::button and decoding by the parser.
    RichTextElement button{Kind::Button, "[剑]", {0x2b82db, 18}};
    button.event = "chatEvents7";
    button.data = "2,10001";
    button.underline = true;
    RichTextElement plainButton{Kind::Button, "go", kDefault};
    plainButton.event = "ev";
    // The frame markup names no colour or size, so the element is expected with the base style.
    RichTextElement face{Kind::Frame, "frame_anim/faceImage", kDefault};
    face.actionFile = "frame_anim/faceImage/action.json";
    face.action = 12;
    face.width = 30;
    face.height = 30;
    struct Case {
        std::string markup;
        std::vector<RichTextElement> elements;
    };
    // A button needs an event, but data and underline may be left out, as plainButton shows. The
    // flag u=2 is refused, a frame's id must be a number, and src is not a label's key.
    const std::vector<Case> cases = {
        {RichTextHelper::button("[剑]", "chatEvents7", "2,10001", 1, 0x2b82db, 18), {button}},
        {"{t=button,ev=ev,txt=go}", {plainButton}},
        {RichTextHelper::frame("frame_anim/faceImage", "frame_anim/faceImage/action.json", 12, 30, 30), {face}},
        // Broken or mixed keys make the mark text.
        {"{t=button,txt=go}", {text("{t=button,txt=go}")}},
        {"{t=button,ev=ev,u=2,txt=go}", {text("{t=button,ev=ev,u=2,txt=go}")}},
        {"{t=frame,dir=d,act=a,id=x,w=30,h=30}", {text("{t=frame,dir=d,act=a,id=x,w=30,h=30}")}},
        {"{t=label,src=a,txt=b}", {text("{t=label,src=a,txt=b}")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(RichTextCreator::Parser(c.markup, kDefault), c.elements);
    }
    // A caption with braces or a line break stays one button of plain text.
    const auto odd = RichTextCreator::Parser(RichTextHelper::button("a}\nb{", "e", "", 0, 0xffffff, 16), kDefault);
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].kind, Kind::Button);
    // The line break in the caption turns into a space and the braces into their full-width forms,
    // so the caption cannot split the button.
    EXPECT_EQ(odd[0].text, Utils::escapeRichText("a} b{"));
    EXPECT_FALSE(odd[0].underline);
}

TEST(RichTextParser, EncodedValuesRoundTrip) {
    // The percent sign has to be encoded too. If "%2C" were written out unchanged, decoding would
    // return a comma.
    for (const std::string value : {"", "plain", "a,b}c{d%e", "%2C", "100%"}) {
        EXPECT_EQ(RichTextCreator::decodeValue(RichTextCreator::encodeValue(value)), value);
        EXPECT_EQ(RichTextCreator::encodeValue(value).find_first_of(",{}"), std::string::npos);
    }
    EXPECT_EQ(RichTextCreator::decodeValue("%zz%4"), "%zz%4") << "no two hex digits: as written";
}

TEST(RichTextHelperView, AttributePairs) {
    using Map = std::map<std::string, std::string, std::less<>>;
    EXPECT_EQ(RichTextHelper::parseAttriParams("type=0 text=a&20b"), (Map{{"type", "0"}, {"text", "a&20b"}}));
    // Pairs are split at spaces. "bare" has no equals sign and "=x" no key, so both are dropped,
    // and the later of two equal keys wins: a is 2.
    EXPECT_EQ(RichTextHelper::parseAttriParams("type=4 propId=12##1,2@@ bare =x a=1 a=2"),
              (Map{{"type", "4"}, {"propId", "12##1,2@@"}, {"a", "2"}}));
    EXPECT_EQ(RichTextHelper::parseAttriParams(""), Map{});
    EXPECT_EQ(RichTextHelper::parseAttriParams("k="), (Map{{"k", ""}}));
}

TEST_F(RichTextWidgets, AButtonClickRaisesItsEventWithItsDataOnTheView) {
    const auto rich = RichTextHelper::createRichText(
        RichTextHelper::elementMarkup(RichTextHelper::label("看 ", 16, 0xffffff, 255)) +
            RichTextHelper::button("[剑]", "chatEvents3", "210001", 1, 0x2b82db, 16),
        {300.0f, 0.0f});
    std::vector<std::string> got;
    rich->addLinkListener("chatEvents3", [&](const std::string& data) { got.push_back(data); });
    rich->addLinkListener("chatEvents4", [&](const std::string&) { got.push_back("wrong"); });
    // The loop below looks through the children that this layout produces, so it has to run first.
    rich->formatText();
    engine::Widget* link = nullptr;
    int underlines = 0;
    for (const auto& child : rich->getChildren()) {
        if (!child) continue;
        auto* w = dynamic_cast<engine::Widget*>(child.get());
        // Plain text takes no touches, which makes the touch-enabled child the button's run.
        if (w && w->isTouchEnabled()) link = w;
        if (child->getChildByName("underline")) ++underlines;
    }
    ASSERT_NE(link, nullptr) << "the button's run takes touches";
    EXPECT_EQ(underlines, 1);
    // The event is raised directly rather than by a tap. Only the listener registered under the
    // same name may answer; the other would add "wrong" to the list.
    rich->dispatchLink("chatEvents3", "210001");
    EXPECT_EQ(got, std::vector<std::string>{"210001"});
    rich->removeLinkListeners("chatEvents3");
    rich->dispatchLink("chatEvents3", "x");
    EXPECT_EQ(got.size(), 1u);
}

}  // namespace
