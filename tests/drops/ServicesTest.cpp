// The miscellaneous services and the dungeon statistics against the loopback
// game-server peer: the setting word, the knock-down and countdown revive
// prompts with their windows and requests, the direct-rise query and reply,
// the quit message and the dungeon statistics lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/control/FubenSystemCC.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/FuhuoTips.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "outside/RichTextHelper.h"
#include "tests/drops/DropsTest.h"
#include "tests/support/StandInWindows.h"
#include "tests/support/BagItems.h"

namespace dropstest {
namespace {

// Builds server messages field by field, hands them to the registered handlers with deliver, and
// checks both what they leave behind (model values, windows) and what the client sends back. The
// revive tests run in one circle: a message opens a window, step moves virtual time or a button
// handler is called, and an answer (139, 40) goes out as the window closes. forget() drops the
// frames captured so far, so it has to come before the action whose requests are counted. The
// windows and models are singletons, which is why a window is looked up again after each message
// instead of being assumed.
Body knockDown(const std::string& killer, std::int32_t seconds, std::uint8_t type, std::int32_t gap,
               std::uint8_t wait) {
    // The fields carry no names on the wire, so their order and widths are the contract with the
    // handler. The leading 99 is the same in every prompt and no check here reads it.
    return Body().u32(99).str(killer).i32(seconds).u8(type).i32(gap).u8(wait);
}

// The body of the client's answer, which travels under the same ids (139, 40) as the server's
// knock-down prompt: 0 asks for the safe revive, 1 for the revive in place.
Body revive(std::int32_t type) {
    return Body().i32(type);
}

class Services : public DropsTest {
protected:
    static MiscCC& misc() { return MiscCC::instance(); }
    // Looks the window up on each call, so null means it is closed and another pointer than before
    // means it was replaced.
    static std::shared_ptr<FuhuoTips> fuhuo() { return window<FuhuoTips>(FuhuoTips::kWindowName); }
    static std::shared_ptr<SkillResetTips> countdown() {
        return window<SkillResetTips>(SkillResetTips::kWindowName);
    }
    // Four frames of 0.25 s make one second; 0.25 is exact in binary, so no rounding error gathers
    // and a count-down ends on the expected frame.
    void seconds(int n) { step(n * 4, 0.25f); }
    // Counts over the whole list of shown notices, so a test that may find earlier ones has to
    // compare with a count taken beforehand.
    static int notEnoughToasts() {
        const auto& shown = CenterNotice::shown();
        return static_cast<int>(std::count(shown.begin(), shown.end(), FuhuoTips::kNotEnough));
    }
};

TEST_F(Services, TheSettingWordKeepsItsSpiritVesselBitsAndNothingIsKnownBeforeIt) {
    // Before the first message the getters answer "unknown" rather than 0, which a received word
    // may hold as well.
    EXPECT_EQ(misc().getFlag(), std::nullopt);
    EXPECT_EQ(misc().getDeadlineFlag(), std::nullopt);
    EXPECT_EQ(misc().getLingqiPop(), std::nullopt);
    struct Case {
        std::int32_t word;
        int deadline, lingqi;
    };
    // Bit 8 is the deadline flag and bit 16 the lingqi flag: 24 = 16 + 8 sets both, 7 holds only
    // lower bits and sets neither, and -1 has every bit set, so a negative word has to give 1 and
    // not a negative number.
    for (const Case& c : std::vector<Case>{{24, 1, 1}, {8, 1, 0}, {16, 0, 1}, {7, 0, 0}, {-1, 1, 1}}) {
        SCOPED_TRACE(c.word);
        deliver(139, 1, Body().i32(c.word));
        EXPECT_EQ(misc().getFlag(), c.word);
        EXPECT_EQ(misc().getDeadlineFlag(), c.deadline);
        EXPECT_EQ(misc().getLingqiPop(), c.lingqi);
    }
}

TEST_F(Services, TheKnockDownPromptNamesTheKillerAndCountsTheSafeReviveDown) {
    deliver(139, 40, knockDown("魔头", 3, 0, 1200, 0));
    auto win = fuhuo();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->titleText()->getString(), "提示");
    EXPECT_EQ(win->contentPlainText(), "\n 你被[魔头]击为重伤");
    const auto runs = RichTextHelper::parse(MiscCC::killerLine("魔头"), engine::Color3B::WHITE);
    // Two runs come before the name and one after it, so the red ends with the name and does not
    // spill over the closing bracket.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[2], (RichTextHelper::Run{"魔头", engine::Color3B(0xc4, 0x1c, 0x1c)})) << "the name in red";
    EXPECT_EQ(win->gapText()->getString(), "战力差距：1200");
    EXPECT_TRUE(win->gapText()->isVisible());
    EXPECT_EQ(win->leftCaption()->getString(), "安全复活(3)");
    EXPECT_EQ(win->rightCaption()->getString(), "原地复活");

    forget();
    seconds(1);
    EXPECT_EQ(win->leftCaption()->getString(), "安全复活(2)");
    EXPECT_TRUE(sentOf(139, 40).empty());
    // With the first second this makes three, the whole time of the prompt: the answer leaves
    // without a tap and the window closes itself.
    seconds(2);
    EXPECT_EQ(sentOf(139, 40), (std::vector<SentFrame>{{139, 40, revive(0)}})) << "at 0: the safe revive";
    EXPECT_EQ(fuhuo(), nullptr);
    // Lets go of the closed window before time goes on, so that the test itself does not keep it
    // alive while a second request is looked for.
    win.reset();
    seconds(2);
    EXPECT_EQ(sentOf(139, 40).size(), 1u) << "once";
}

TEST_F(Services, TheKillersNameCannotOpenAMarkInThePrompt) {
    // The name carries one complete mark, a second one and a spare closing brace. Put into the
    // markup unchanged, it would switch colours inside the prompt.
    const std::string name = "{c=00ff00}假{c=c41c1c}}";
    deliver(139, 40, knockDown(name, 10, 0, 0, 0));
    auto win = fuhuo();
    ASSERT_NE(win, nullptr);
    const auto runs = RichTextHelper::parse(MiscCC::killerLine(name), engine::Color3B::WHITE);
    ASSERT_EQ(runs.size(), 4u) << "the name adds no colour run";
    EXPECT_EQ(runs[2].colour, engine::Color3B(0xc4, 0x1c, 0x1c));
    // Each brace comes back as its full-width form, three bytes in UTF-8, which the parser takes
    // as plain text. The literal is split after the escapes because a hex escape runs on through
    // every hex digit: the c of "c=" would otherwise be read as part of it.
    EXPECT_EQ(runs[2].text,
              "\xEF\xBD\x9B"
              "c=00ff00\xEF\xBD\x9D"
              "假"
              "\xEF\xBD\x9B"
              "c=c41c1c\xEF\xBD\x9D\xEF\xBD\x9D");
    EXPECT_EQ(win->contentPlainText(), "\n 你被[" + runs[2].text + "]击为重伤");
}

// A mark counts only when it is complete: six hex digits in either case and the closing brace.
// Anything else stays in the text as written, and a colour that no text follows yields no run, so
// two marks in a row give an empty list.
TEST(RichTextMarkup, OnlyWholeColourMarksChangeTheColour) {
    using Run = RichTextHelper::Run;
    const engine::Color3B white = engine::Color3B::WHITE;
    const engine::Color3B red(0xc4, 0x1c, 0x1c);
    struct Case {
        const char* markup;
        std::vector<Run> runs;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"plain", {{"plain", white}}},
        {"a{c=c41c1c}b", {{"a", white}, {"b", red}}},
        {"{c=C41C1C}b", {{"b", red}}},
        {"{c=c41c1c}{c=ffffff}", {}},
        {"{c=12}x", {{"{c=12}x", white}}},
        {"{c=c41c1g}x", {{"{c=c41c1g}x", white}}},
        {"{c=c41c1c", {{"{c=c41c1c", white}}},
        {"}{c=c41c1c}}", {{"}", white}, {"}", red}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(RichTextHelper::parse(c.markup, white), c.runs);
    }
    // The label's own colour holds until the first mark: 0x32373b splits into 0x32, 0x37 and 0x3b.
    // The opacity of 200 is not part of a mark, so it has to reach the run behind the mark too.
    const auto rich = RichTextHelper::create(RichTextHelper::label("a{c=c41c1c}b", 25, 0x32373b, 200));
    ASSERT_EQ(rich->getElements().size(), 2u);
    EXPECT_EQ(rich->getElements()[0]->getColor(), engine::Color3B(0x32, 0x37, 0x3b)) << "the label's colour first";
    EXPECT_EQ(rich->getElements()[1]->getOpacity(), 200);
}

TEST_F(Services, TheWindowsButtonsAndFlagsOfTheKnockDownPrompt) {
    // Type 1 hides the gap; the wait flag makes the safe revive wait.
    deliver(139, 40, knockDown("魔头", 2, 1, 50, 1));
    auto win = fuhuo();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->gapText()->isVisible());
    EXPECT_EQ(win->leftCaption()->getString(), "等待复活2");
    EXPECT_FALSE(win->leftButton()->isTouchEnabled());

    // In place without the pill or the gold: the notice, no request, and the
    // countdown goes on to the safe revive.
    forget();
    // Calls the handler directly, without a tap. No time has passed since the prompt opened, so
    // the two seconds stepped below are its full count-down.
    win->onReviveInPlace();
    EXPECT_TRUE(sentOf(139, 40).empty());
    EXPECT_EQ(notEnoughToasts(), 1);
    seconds(2);
    EXPECT_EQ(sentOf(139, 40), (std::vector<SentFrame>{{139, 40, revive(0)}}));
    EXPECT_EQ(fuhuo(), nullptr);
}

TEST_F(Services, ReviveInPlaceTakesThePillFirstOrTenGoldAndShowsWhatItCosts) {
    auto hero = heroFigure(300, 300);
    struct Case {
        int pills;
        std::int64_t gold;
        bool revives;
        const char* costLine;
    };
    const std::vector<Case> cases = {
        {1, 0, true, "{c=32373b}原地复活：优先使用消耗{c=2c863f}复活丹(1/1){c=32373b}或者消耗{c=b91d11}10"},
        {0, 10, true, "{c=32373b}原地复活：优先使用消耗{c=b91d11}复活丹(0/1){c=32373b}或者消耗{c=2c863f}10"},
        {0, 9, false, "{c=32373b}原地复活：优先使用消耗{c=b91d11}复活丹(0/1){c=32373b}或者消耗{c=b91d11}10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.costLine);
        testsupport::holdItems(FuhuoTips::kReviveItemId, c.pills);
        hero->purse().setNoBindYuanBao(c.gold);
        deliver(139, 40, knockDown("魔头", 20, 0, 50, 0));
        auto win = fuhuo();
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->costMarkup(), c.costLine);
        ASSERT_FALSE(win->costLine()->getElements().empty());
        EXPECT_NE(dynamic_cast<engine::RichElementImage*>(win->costLine()->getElements().back().get()), nullptr)
            << "the gold icon ends the line";
        forget();
        // Notices and boxes are compared with their number before the call, so what is already on
        // show does not count.
        const int toastsBefore = notEnoughToasts();
        const auto boxesBefore = Popup::openPopups().size();
        win->onReviveInPlace();
        if (c.revives) {
            EXPECT_EQ(sentOf(139, 40), (std::vector<SentFrame>{{139, 40, revive(1)}}));
            EXPECT_EQ(fuhuo(), nullptr);
            // The pointer held here keeps the closed window usable, so the other choice can still
            // be called on it; it must not send a second answer.
            win->onSafeRevive();
            EXPECT_EQ(sentOf(139, 40).size(), 1u) << "one request per dialog";
        } else {
            EXPECT_TRUE(sentOf(139, 40).empty());
            EXPECT_EQ(notEnoughToasts(), toastsBefore + 1);
            EXPECT_EQ(Popup::openPopups().size(), boxesBefore + 1) << "the recharge offer";
            EXPECT_EQ(fuhuo(), win) << "the dialog goes on";
        }
    }
    testsupport::holdItems(FuhuoTips::kReviveItemId, 0);
}

// The time is checked on the one-second tick and not on opening: three frames (0.75 s) send
// nothing, the fourth completes the second and sends. A negative time is shown as 0.
TEST_F(Services, AKnockDownWithTimeZeroOrLessShowsZeroForOneSecondThenRevivesSafely) {
    for (const std::int32_t time : {0, -3}) {
        SCOPED_TRACE(time);
        deliver(139, 40, knockDown("魔头", time, 0, 50, 0));
        ASSERT_NE(fuhuo(), nullptr);
        EXPECT_EQ(fuhuo()->leftCaption()->getString(), "安全复活(0)");
        forget();
        step(3, 0.25f);
        EXPECT_TRUE(sentOf(139, 40).empty());
        step(1, 0.25f);
        EXPECT_EQ(sentOf(139, 40), (std::vector<SentFrame>{{139, 40, revive(0)}}));
        EXPECT_EQ(fuhuo(), nullptr);
    }
}

TEST_F(Services, WhileTheResultWindowIsOpenAKnockDownShowsNothingAndLeavesThePromptAsItIs) {
    deliver(139, 40, knockDown("甲", 30, 0, 10, 0));
    auto first = fuhuo();
    ASSERT_NE(first, nullptr);
    testsupport::registerStandIn(winnames::resultWin);
    UIManager::instance().showWindow(winnames::resultWin);

    deliver(139, 40, knockDown("乙", 5, 0, 99, 0));
    EXPECT_EQ(fuhuo(), first);
    EXPECT_EQ(first->contentPlainText(), "\n 你被[甲]击为重伤");
    EXPECT_EQ(first->gapText()->getString(), "战力差距：10");

    // Without the result window a new prompt replaces the open one.
    UIManager::instance().hide_window(winnames::resultWin);
    deliver(139, 40, knockDown("乙", 5, 0, 99, 0));
    ASSERT_NE(fuhuo(), nullptr);
    // first is still held, so its address cannot be used again and the unequal pointers prove a
    // new window.
    EXPECT_NE(fuhuo(), first);
    EXPECT_EQ(fuhuo()->contentPlainText(), "\n 你被[乙]击为重伤");
}

TEST_F(Services, EachCountdownMessageReplacesTheOpenCountdownWindow) {
    // Only the first field, the seconds, shows up in the text checked here.
    deliver(139, 39, Body().i32(10).u8(0).i32(0));
    auto first = countdown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->titleText()->getString(), "提示");
    EXPECT_EQ(first->contentText()->getString(), "您将在10秒后回安全区复活");
    EXPECT_EQ(first->button()->getTitleText(), "等待复活");
    EXPECT_FALSE(first->button()->isEnabled());
    seconds(2);
    EXPECT_EQ(first->contentText()->getString(), "您将在8秒后回安全区复活");

    deliver(139, 39, Body().i32(3).u8(0).i32(0));
    auto second = countdown();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "a new window";
    first.reset();
    EXPECT_EQ(second->contentText()->getString(), "您将在3秒后回安全区复活");
    forget();
    seconds(3);
    // Opened by (139, 39), this window answers with the same safe-revive request as the knock-down
    // prompt.
    EXPECT_EQ(sentOf(139, 40), (std::vector<SentFrame>{{139, 40, revive(0)}}));
    EXPECT_EQ(countdown(), nullptr);
    second.reset();
}

TEST_F(Services, TheDirectRiseReplyGoesToTheLastQuerysCallback) {
    // The body is a count followed by one byte per stage: here one stage, 4.
    deliver(179, 33, Body().i8(1).u8(4));  // no query yet: ignored

    std::vector<std::vector<MiscCC::ZhishengStage>> got;
    forget();
    misc().reqZhishengInfo(6, [&](const std::vector<MiscCC::ZhishengStage>& stages) { got.push_back(stages); });
    EXPECT_EQ(sentOf(179, 33), (std::vector<SentFrame>{{179, 33, Body().i32(6)}}));
    deliver(179, 33, Body().i8(0));
    // The second reply reaches the same callback without a new query, so an answer does not use
    // the callback up.
    deliver(179, 33, Body().i8(3).u8(2).u8(9).u8(5));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].empty()) << "count 0: an empty list";
    EXPECT_EQ(got[1], (std::vector<MiscCC::ZhishengStage>{{2}, {9}, {5}})) << "in wire order";
}

// The kind in the first byte decides what follows: 1 and 2 carry a text and a position, 3 puts a
// 32-bit value between them, 4 has the position alone. A field read for the wrong kind would shift
// the rest. Kind and position together are the key, and a position may be negative.
TEST_F(Services, DungeonStatisticsKeepTheFieldsTheirKindCarries) {
    deliver(20, 26, Body().u8(1).str("第1波").i16(2));
    deliver(20, 26, Body().u8(3).str("击杀").i32(17).i16(1));
    deliver(20, 26, Body().u8(4).i16(3));
    deliver(20, 26, Body().u8(2).str("小心").i16(-1));
    auto& model = BattleSceneModel::instance();
    using Line = BattleSceneModel::Line;
    EXPECT_EQ(model.getLine(1, 2), (Line{1, 2, "第1波", std::nullopt}));
    EXPECT_EQ(model.getLine(3, 1), (Line{3, 1, "击杀", 17}));
    EXPECT_EQ(model.getLine(4, 3), (Line{4, 3, std::nullopt, std::nullopt})) << "kind and position only";
    EXPECT_EQ(model.getLine(2, -1), (Line{2, -1, "小心", std::nullopt}));
    EXPECT_EQ(errorBanners(20), 0u);

    forget();
    FubenSystemCC::instance().reqExitFuben();
    EXPECT_EQ(sentOf(20, 2), (std::vector<SentFrame>{{20, 2, {}}}));
}

TEST_F(Services, QuittingTellsTheServerWithTwoEmptyTextsThenClosesTheConnection) {
    forget();
    const std::size_t before = capture->peer.receivedCount();
    misc().send_quit_server();
    // The frame travels over a real connection, so the received list is read only once the client
    // is gone; by then the quit message must have come through before the close.
    ASSERT_TRUE(capture->peer.waitForClientGone());
    const auto received = capture->peer.received();
    ASSERT_EQ(received.size(), before + 1);
    EXPECT_EQ(received.back().frame.systemId, 139);
    EXPECT_EQ(received.back().frame.subId, 83);
    // An empty text is just its 16-bit length of 0, so the body is four zero bytes.
    EXPECT_EQ(received.back().frame.body, Body().u16(0).u16(0).bytes());
}

}  // namespace
}  // namespace dropstest
