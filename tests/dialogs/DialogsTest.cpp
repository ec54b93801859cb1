// The popup confirm box and its do-not-ask-again flags, and the general
// confirm window "skillResetTips" (filled by the functions it is given, and
// as the waiting-revive countdown) against the loopback game-server peer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/role/view/TanchuangTips.h"
#include "tests/drops/DropsTest.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Tap.h"

namespace {

using dropstest::Body;
using dropstest::SentFrame;

// Opens popups and confirm windows on the running scene, presses their buttons and checks what
// ran, what stays open, where things stand and which frames go out. Open popups and the
// do-not-ask-again flags are reached through static calls and outlive a single test, so the
// fixture clears both before and after each one. Layout tests compare screen boxes, in which a
// larger y is higher up. Window tests look the window up again by name, since a held pointer keeps
// the object alive after it has closed.
class Dialogs : public dropstest::DropsTest {
protected:
    void SetUp() override {
        DropsTest::SetUp();
        Popup::destroyAll();
        PopupModel::instance().fini();
    }
    // Undoes the setup in reverse: boxes and flags go first, while what the base class has set up
    // still stands.
    void TearDown() override {
        Popup::destroyAll();
        PopupModel::instance().fini();
        DropsTest::TearDown();
    }
    static void tap(engine::Widget& target) { testsupport::tap(target); }
    static std::shared_ptr<SkillResetTips> tips() { return window<SkillResetTips>(SkillResetTips::kWindowName); }

    // The box's content as it shows: its runs' texts joined, and the screen
    // box round their glyphs (none when nothing shows).
    struct Shown {
        std::string text;
        std::optional<engine::Rect> glyphs;
    };
    // Has the text laid out before its runs are read, then gathers in one pass the text a player
    // would see and the area it covers.
    static Shown shownContent(Popup& box) {
        Shown shown;
        box.contentText()->formatText();
        for (const auto& run : box.contentText()->getChildren()) {
            auto text = std::dynamic_pointer_cast<engine::Text>(run);
            // Children that are no text, and runs with an empty string, are passed over, so that
            // they neither add to the text nor stretch the box.
            if (!text || text->getString().empty()) continue;
            shown.text += text->getString();
            const engine::Rect r = testsupport::screenBox(*text);
            // The first run's box is taken as it is. Uniting it with a default rectangle would
            // pull the result towards the origin and spoil the position checks.
            shown.glyphs = shown.glyphs ? shown.glyphs->unionWith(r) : r;
        }
        return shown;
    }
};

TEST_F(Dialogs, ASecondBoxWithTheSameKeyReplacesTheFirstWhoseOkNeverRuns) {
    int firstOk = 0;
    int secondOk = 0;
    auto first = Popup::create(
        "a", [&] { ++firstOk; }, 1, {"返回登录"}, {}, {}, std::string("backToLogin"));
    // A box without a key between the two keyed ones shows that the replacement goes by key and
    // does not clear every open box.
    auto other = Popup::create("other");
    auto second = Popup::create(
        "b", [&] { ++secondOk; }, 1, {"返回登录"}, {}, {}, std::string("backToLogin"));
    EXPECT_FALSE(first->isOpen());
    EXPECT_EQ(Popup::findByKey("backToLogin"), second);
    EXPECT_EQ(Popup::openPopups(), (std::vector<std::shared_ptr<Popup>>{other, second})) << "boxes without key stay";
    // The pointer still holds the replaced box, so it can be pressed after closing; its function
    // must not run even then.
    first->clickOk();
    second->clickOk();
    EXPECT_EQ(firstOk, 0);
    EXPECT_EQ(secondOk, 1);
    // The second box closed on its OK, which also frees the key for the next box.
    EXPECT_EQ(Popup::findByKey("backToLogin"), nullptr);
}

TEST_F(Dialogs, TheTickBoxStoresItsChoiceAtOnceUntilTheModelIsReset) {
    auto& model = PopupModel::instance();
    // The last two arguments are the tick-box flag and the key its choice is stored under. Both
    // are needed, as the half cases at the end of this test show.
    auto open = [] { return Popup::create("是否花费", {}, 2, {}, {}, {}, {}, true, std::string("limitfanfan")); };

    auto box = open();
    ASSERT_TRUE(box->hasTickBox());
    EXPECT_FALSE(box->tickBoxTicked());
    ASSERT_NE(box->view(), nullptr) << "on the running scene";
    EXPECT_EQ(box->view()->getLocalZOrder(), Popup::kZOrder);
    ASSERT_TRUE(box->checkBoxBtn()->isVisible());
    EXPECT_TRUE(box->checkBoxText()->isVisible());
    tap(*box->checkBoxBtn());
    EXPECT_TRUE(box->checkBoxBtn()->isSelected());
    // The flag means "still ask", so a ticked box stores false under its key.
    EXPECT_FALSE(model.getNeedTipFlag("limitfanfan")) << "stored on the tick, before any button";
    tap(*box->cancelBtn());
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(box->view(), nullptr);
    EXPECT_FALSE(model.getNeedTipFlag("limitfanfan")) << "cancel keeps the tick";
    EXPECT_TRUE(model.getNeedTipFlag("MysteryStore")) << "other keys still ask";

    // A box opened for a ticked key starts ticked; unticking asks again.
    auto again = open();
    EXPECT_TRUE(again->tickBoxTicked());
    EXPECT_TRUE(again->checkBoxBtn()->isSelected());
    // Each click turns the tick round and stores it: the first makes the key ask again, the second
    // silences it once more, and OK then leaves that choice alone.
    again->clickTickBox();
    EXPECT_TRUE(model.getNeedTipFlag("limitfanfan"));
    again->clickTickBox();
    again->clickOk();
    EXPECT_FALSE(model.getNeedTipFlag("limitfanfan"));

    // The reset puts the key back to asking. The half cases below rely on this: a stray click that
    // stored anything would turn the flag false and show up in the last check.
    model.fini();
    EXPECT_TRUE(model.getNeedTipFlag("limitfanfan"));

    // Without both the flag and the key there is no tick box to press.
    for (auto half : {Popup::create("x", {}, 2, {}, {}, {}, {}, true),
                      Popup::create("x", {}, 2, {}, {}, {}, {}, false, std::string("limitfanfan"))}) {
        EXPECT_FALSE(half->hasTickBox());
        EXPECT_FALSE(half->checkBoxBtn()->isVisible());
        half->clickTickBox();
    }
    EXPECT_TRUE(model.getNeedTipFlag("limitfanfan"));
}

TEST_F(Dialogs, ANoCloseBoxRunsItsOkEachTimeAndStays) {
    int ok = 0;
    // The last argument keeps the box open after OK, so the same box can be confirmed repeatedly.
    auto box = Popup::create(
        "x", [&] { ++ok; }, 1, {}, {}, {}, {}, false, {}, true);
    EXPECT_FALSE(box->cancelBtn()->isVisible()) << "one button";
    tap(*box->confirmBtn());
    tap(*box->confirmBtn());
    EXPECT_EQ(ok, 2);
    EXPECT_TRUE(box->isOpen());
    // Only destroying ends such a box. A click after that must not reach the function, so the
    // count stays at 2.
    box->destroy();
    box->clickOk();
    EXPECT_EQ(ok, 2);
}

TEST_F(Dialogs, TheContentIsOneLabelOfSize22InTheBoxsColourUntilAMark) {
    // One content with the runs expected from it: a colour for each text run in order, the width
    // asked for, and the anchor that follows from whether a width was given.
    struct Case {
        const char* content;
        std::optional<float> width;
        std::vector<engine::Color3B> colours;
        engine::Vec2 anchor;
    };
    const engine::Color3B text(0x32, 0x37, 0x3b);
    // The second content splits into three runs: the text before any mark keeps the box's colour,
    // then each mark colours what follows it. Hex digits are taken in upper and lower case alike.
    const std::vector<Case> cases = {
        {"没有颜色", {}, {text}, {0.0f, 1.0f}},
        {"前{c=C41C1C}红\n{c=2c863f}绿", 320.0f,
         {text, engine::Color3B(0xc4, 0x1c, 0x1c), engine::Color3B(0x2c, 0x86, 0x3f)}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        auto box = Popup::create(c.content, {}, 2, {}, {}, c.width);
        ASSERT_NE(box->contentText(), nullptr);
        std::vector<engine::Color3B> colours;
        // The text runs (a line break is an element of its own).
        for (const auto& e : box->contentText()->getElements()) {
            auto* label = dynamic_cast<engine::RichElementText*>(e.get());
            if (!label) continue;
            colours.push_back(e->getColor());
            EXPECT_EQ(label->getFontSize(), 22.0f);
        }
        // Comparing the whole list checks the number of runs and their order as well as the
        // colours.
        EXPECT_EQ(colours, c.colours);
        // A box opened without a width gets 376, so 320 in the second case shows that the given
        // width is used.
        EXPECT_EQ(box->contentText()->getContentSize().width, c.width.value_or(376.0f));
        EXPECT_EQ(box->contentText()->getAnchorPoint(), c.anchor) << "centred only with a width";
        EXPECT_EQ(box->cancelBtn()->getTitleText(), "取消") << "the layout's captions";
        EXPECT_EQ(box->confirmBtn()->getTitleText(), "确定");
        box->destroy();
    }
}

// The connection boxes place their sentences with blank lines and spaces in
// front (written for a box of another font): the sentence shows without them,
// in the middle of the box between the title and the button, and the one
// button stands in the middle of the box's foot.
TEST_F(Dialogs, APaddedSentenceAndTheOneButtonStandInTheMiddleOfTheBox) {
    // The content as the caller writes it, and the text that is to be left once the padding is
    // gone.
    struct Case {
        const char* content;
        const char* sentence;
    };
    // The last case has padding before, between and after its lines. The two lines come out joined
    // because a line break is no text run and adds nothing to the gathered string.
    const std::vector<Case> cases = {
        {"   \n\n\n{c=32373b}            重连失败，请返回登录", "重连失败，请返回登录"},
        {"   \n\n\n{c=32373b}     您已断开网络连接，请返回登录", "您已断开网络连接，请返回登录"},
        {"   \n\n\n{c=32373b}         你的账号已在别的地方登录", "你的账号已在别的地方登录"},
        {"  \n  两行之一\n    两行之二  ", "两行之一两行之二"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        auto box = Popup::create(c.content, {}, 1, {"返回登录"});
        ASSERT_NE(box->contentText(), nullptr);
        const auto [shown, glyphs] = shownContent(*box);
        EXPECT_EQ(shown, c.sentence) << "no padding shows";
        // A content trimmed down to nothing would leave no box round the glyphs, so this must hold
        // before the position checks read it.
        ASSERT_TRUE(glyphs.has_value());
        auto frame = engine::seekWidgetByName(box->view().get(), "Image_bg2");
        ASSERT_NE(frame, nullptr);
        const engine::Rect outer = testsupport::screenBox(*frame);
        EXPECT_NEAR(glyphs->getMidX(), outer.getMidX(), 2.0f) << "the sentence stands in the middle of the box";
        const engine::Rect title = testsupport::screenBox(*box->titleText());
        const engine::Rect button = testsupport::screenBox(*box->confirmBtn());
        EXPECT_GT(glyphs->getMinY(), button.getMaxY()) << "above the button";
        EXPECT_LT(glyphs->getMaxY(), title.getMinY()) << "under the title";
        // The middle of the free space is halfway between the button's top edge and the title's
        // bottom edge. With those at 100 and 300, the sentence's centre may lie from 170 to 230.
        EXPECT_NEAR(glyphs->getMidY(), (button.getMaxY() + title.getMinY()) / 2.0f, 30.0f) << "between the two";
        EXPECT_NEAR(button.getMidX(), outer.getMidX(), 1.0f) << "the one button in the middle";
        box->destroy();
    }
}

// A text of several lines hung from the box's top left would run down onto
// its buttons: it stands centred between the title and the buttons, a short
// one keeps its place at the top left.
TEST_F(Dialogs, ATextOfSeveralLinesStandsCentredAboveTheButtons) {
    // The number of buttons varies along with the text, because the text has to clear whichever
    // buttons show.
    struct Case {
        const char* content;
        int buttons;
        bool centred;
    };
    const std::vector<Case> cases = {
        // The refusal of a server not yet open.
        {"亲爱的玩家：\n您好，请留意官方开服时间，该服务器即将开启，祝您游戏愉快！", 1, true},
        {"登录失败,原因：服务器繁忙[4]", 1, false},
        {"第一行\n第二行\n第三行\n第四行", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        auto box = Popup::create(c.content, {}, c.buttons);
        ASSERT_NE(box->contentText(), nullptr);
        const auto shown = shownContent(*box);
        ASSERT_TRUE(shown.glyphs.has_value());
        const engine::Rect glyphs = *shown.glyphs;
        const engine::Rect outer = testsupport::screenBox(*engine::seekWidgetByName(box->view().get(), "Image_bg2"));
        const engine::Rect title = testsupport::screenBox(*box->titleText());
        for (const auto& button : {box->confirmBtn(), box->cancelBtn()}) {
            // A one-button box still has its cancel button, only hidden; where that one stands
            // says nothing about the text.
            if (!button->isVisible()) continue;
            EXPECT_GT(glyphs.getMinY(), testsupport::screenBox(*button).getMaxY()) << "above the buttons";
        }
        EXPECT_LT(glyphs.getMaxY(), title.getMinY()) << "under the title";
        if (c.centred) {
            EXPECT_NEAR(glyphs.getMidX(), outer.getMidX(), 2.0f) << "in the middle of the box";
        } else {
            // The short text keeps a left margin of 20 from the frame, which tells it apart from a
            // centred one.
            EXPECT_NEAR(glyphs.getMinX(), outer.getMinX() + 20.0f, 2.0f) << "at the top left";
        }
        box->destroy();
    }
}

TEST_F(Dialogs, ShowTipsWinLaysOutTheButtonsByTheFunctionsGiven) {
    // What the window must look like for one choice of functions, and what a click on each button
    // then does.
    struct Case {
        const char* name;
        bool func1, func2;
        bool leftShown, rightShown;
        const char* rightCaption;
        float textHeightShare;
        std::vector<std::string> leftRuns, rightRuns;  // what a click runs
        bool leftCloses;
    };
    // With func_1 alone, its caption and function move to the right button and the left one hides.
    // With func_2 alone, the left button stays but has nothing to run, so a click on it closes the
    // window. With neither, both buttons hide and the text sits a little higher, at 0.6 of the
    // panel instead of 0.55.
    const std::vector<Case> cases = {
        {"both", true, true, true, true, "好", 0.55f, {"f1"}, {"f2"}, false},
        {"func_1 only", true, false, false, true, "行", 0.55f, {}, {"f1"}, false},
        {"func_2 only", false, true, true, true, "好", 0.55f, {}, {"f2"}, true},
        {"neither", false, false, false, false, "好", 0.6f, {}, {}, false},
    };
    // "skillResetTips" through SkillModel; "TanchuangTips" opened by name,
    // with its captions on their own labels.
    struct Window {
        const char* name;
        std::function<std::shared_ptr<ConfirmTipsWin>(std::function<void()>, std::function<void()>)> open;
    };
    const std::vector<Window> windows = {
        {SkillResetTips::kWindowName,
         [](std::function<void()> f1, std::function<void()> f2) -> std::shared_ptr<ConfirmTipsWin> {
             SkillModel::showTipsWin("{c=c41c1c}真的吗？", std::string("确认"), std::move(f1), std::move(f2),
                                     std::string("行"), std::string("好"));
             return tips();
         }},
        {TanchuangTips::kWindowName,
         [](std::function<void()> f1, std::function<void()> f2) -> std::shared_ptr<ConfirmTipsWin> {
             auto w = UIManager::instance().showWindowAs<TanchuangTips>(TanchuangTips::kWindowName);
             if (w)
                 w->showTipsWin("{c=c41c1c}真的吗？", std::string("确认"), std::move(f1), std::move(f2),
                                std::string("行"), std::string("好"));
             return w;
         }},
    };
    for (const Window& w : windows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + ": " + c.name);
            std::vector<std::string> ran;
            // A function that is not given goes in as an empty std::function, and that is what the
            // window chooses its layout by.
            auto win = w.open(c.func1 ? std::function<void()>([&] { ran.push_back("f1"); }) : nullptr,
                              c.func2 ? std::function<void()>([&] { ran.push_back("f2"); }) : nullptr);
            // Looks the window up afresh, because win goes on pointing to the object after the
            // window has closed.
            auto open = [&] {
                return std::dynamic_pointer_cast<ConfirmTipsWin>(UIManager::instance().find_window(w.name));
            };
            ASSERT_NE(win, nullptr);
            EXPECT_EQ(win->titleText()->getString(), "确认");
            EXPECT_EQ(win->leftButton()->isVisible(), c.leftShown);
            EXPECT_EQ(win->getButtonConfirm()->isVisible(), c.rightShown);
            EXPECT_EQ(win->rightCaption(), c.rightCaption);
            if (c.leftShown) {
                EXPECT_EQ(win->leftCaption(), "行");
            }
            if (!c.leftShown && c.rightShown) {
                EXPECT_EQ(win->getButtonConfirm()->getPositionX(), win->textPanel()->getPositionX())
                    << "at the panel's x";
            }
            ASSERT_NE(win->textBlock(), nullptr);
            EXPECT_FLOAT_EQ(win->textBlock()->getPositionY(),
                            win->textPanel()->getContentSize().height * c.textHeightShare);

            // The right button comes first since it leaves the window open, while the left one may
            // close it. Hidden buttons are tapped too and must do nothing.
            tap(*win->getButtonConfirm());
            EXPECT_EQ(ran, c.rightRuns);
            // Emptied between the clicks, so that the second check sees only what the left button
            // ran.
            ran.clear();
            EXPECT_EQ(open(), win) << "the right button does not close the window itself";
            tap(*win->leftButton());
            EXPECT_EQ(ran, c.leftRuns);
            EXPECT_EQ(open() == nullptr, c.leftCloses);
            // Closes the window where the left button did not, so that the next case opens it
            // anew.
            UIManager::instance().hide_window(w.name);
        }
    }

    // The information window's caller shows the corner close button, which closes it.
    SkillModel::showTipsWin("世界等级", {}, nullptr, nullptr);
    auto info = tips();
    ASSERT_NE(info, nullptr);
    // With no functions both buttons are hidden, so the corner button is the way out, and the
    // caller has to show it.
    info->getBreakBtn()->setVisible(true);
    tap(*info->getBreakBtn());
    EXPECT_EQ(tips(), nullptr);
}

TEST_F(Dialogs, ShowTipsWithOneButtonRunsTheRightFunctionAndEachOpeningStartsEmpty) {
    std::vector<std::string> ran;
    SkillModel::showTipsWin(
        "旧", {}, [&] { ran.push_back("old"); }, nullptr);
    // Holding the old window keeps its address in use, so a different pointer below proves that a
    // new window was made.
    auto old = tips();
    UIManager::instance().hide_window(SkillResetTips::kWindowName);
    auto win = UIManager::instance().showWindowAs<SkillResetTips>(SkillResetTips::kWindowName);
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win, old);
    // The final true asks for one button. Both functions are given, yet the one that remains runs
    // the second, unlike a lone func_1, which moves to the right button.
    win->showTips(
        "新", {}, [&] { ran.push_back("f1"); }, [&] { ran.push_back("f2"); }, true);
    EXPECT_FALSE(win->leftButton()->isVisible());
    EXPECT_EQ(win->getButtonConfirm()->getPositionX(), win->textPanel()->getPositionX());
    tap(*win->getButtonConfirm());
    EXPECT_EQ(ran, (std::vector<std::string>{"f2"}));
    EXPECT_EQ(win->textPanel()->getChildrenCount(), 1u) << "only the new text block";
}

TEST_F(Dialogs, AFiveSecondWaitCountsDownFromFiveThenRevivesSafelyOnce) {
    // The first number is the wait in seconds. It shows at once, before any time has passed.
    deliver(139, 39, Body().i32(5).u8(0).i32(0));
    auto win = tips();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->getButtonConfirm()->isEnabled());
    EXPECT_FALSE(win->leftButton()->isVisible());
    EXPECT_FALSE(win->getBreakBtn()->isVisible());
    // Drops the frames recorded so far, so that the later checks count only what the countdown
    // sends.
    forget();
    std::vector<std::string> lines{win->contentText()->getString()};
    // Four quarter-second steps make one second. The line read before the loop and the four read
    // in it give 5, 4, 3, 2 and 1. Quarters add up exactly in a float, so no reading falls just
    // short of a second.
    for (int s = 0; s < 4; ++s) {
        step(4, 0.25f);
        lines.push_back(win->contentText()->getString());
    }
    tap(*win->getButtonConfirm());
    EXPECT_TRUE(sentOf(139, 40).empty()) << "the dimmed button cannot shorten the wait";
    EXPECT_EQ(lines,
              (std::vector<std::string>{"您将在5秒后回安全区复活", "您将在4秒后回安全区复活", "您将在3秒后回安全区复活",
                                        "您将在2秒后回安全区复活", "您将在1秒后回安全区复活"}));
    // The fifth second ends the wait: one revive request goes out and the window closes by itself.
    step(4, 0.25f);
    EXPECT_EQ(sentOf(139, 40), (std::vector<SentFrame>{{139, 40, Body().i32(0)}}));
    EXPECT_EQ(tips(), nullptr);
    // Two more seconds must send nothing, which shows that the countdown has stopped and does not
    // fire again.
    step(8, 0.25f);
    EXPECT_EQ(sentOf(139, 40).size(), 1u);
}

}  // namespace
