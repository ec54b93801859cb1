// The common result screen: its one shared pending show, the reveal by the
// result code, when it can be left and what leaving does, the crosswise
// buttons and the arena opener.
#include <string>
#include <vector>

#include "common/helpers/ReadableColour.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "tests/arena/ArenaFixture.h"
#include "tests/support/PictureColour.h"
#include "tests/support/Tap.h"

namespace {

using namespace arenatest;

// Runs the shared result screen through time and checks what a player would see, hear and send. A
// test asks for a screen through one of the static openers, lets about a second pass so that the
// pending show comes up, then finds widgets by name, taps them and reads the recorded sounds and
// messages. The fixture's helpers look the window up afresh on each use, so they follow a screen
// that was replaced, but the widget lookups need one to be open.
AwardRecord award(int type, std::int64_t count) {
    AwardRecord a;
    a.type = type;
    a.count = count;
    return a;
}

class ResultScreen : public ArenaTest {
protected:
    static std::shared_ptr<ResultWin> win() { return ResultWin::find(); }
    static std::shared_ptr<engine::Widget> w(const char* name) { return win()->seekWidgetByName(name); }
    static std::string text(const char* name) { return win()->seekWidgetByName<engine::Text>(name)->getString(); }
    // Searches the whole recording, so it tells that a sound was played at some point, not when or
    // how often.
    bool played(const char* file) {
        for (const auto& call : backend.recordingAudio().calls()) {
            if (call.op == "playEffect" && call.path == file) return true;
        }
        return false;
    }
};

TEST_F(ResultScreen, TwoCallsHalfASecondApartShowOneScreenWithTheFirstCallsData) {
    int secondDestroyed = 0;
    ResultWin::createByContent({award(2, 100)}, 1, [] {});
    seconds(0.5);
    ResultWin::createByContent({award(2, 7), award(5, 9)}, 2, {}, {}, {}, {}, false, [&] { ++secondDestroyed; });
    // The wait runs from the first call: at 0.9 s nothing is up, at 1.1 s the screen is. Had the
    // second call at 0.5 s restarted it, the window would still be missing then.
    seconds(0.4);
    EXPECT_EQ(win(), nullptr);
    seconds(0.2);
    ASSERT_NE(win(), nullptr);
    ASSERT_EQ(win()->slots().size(), 1u);
    // A second pending show would have come up by now. One slot, against the two awards of the
    // second call, proves that the first data stayed.
    seconds(2.0);
    EXPECT_EQ(win()->slots().size(), 1u) << "the second call showed nothing";
    UIManager::instance().hide_window(ResultWin::kWindowName);
    EXPECT_EQ(secondDestroyed, 0);
}

TEST_F(ResultScreen, ACallWhileAScreenIsOpenTakesItAwayAtOnce) {
    int destroyed = 0;
    ResultWin::createByContent({}, 1, [] {}, {}, {}, {}, false, [&] { ++destroyed; });
    seconds(1.1);
    ASSERT_NE(win(), nullptr);
    // Once a screen is up, a new call is no longer dropped but replaces it. The old window goes
    // inside this call, before any time passes, and its destroy callback runs once; the new one
    // waits its own second.
    ResultWin::createByContent({award(2, 5)}, 1, [] {});
    EXPECT_EQ(win(), nullptr);
    EXPECT_EQ(destroyed, 1);
    seconds(1.1);
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(win()->slots().size(), 1u);
}

TEST_F(ResultScreen, AWinIsLeavableAfterItsFlourishAndLeavingAsksToExit) {
    // Being in a dungeon scene is what makes leaving send (26, 33); the failure test below stays
    // in the field and sends none.
    enter(2, kVillage);
    int exits = 0;
    ResultWin::createByContent({award(2, 100), award(5, 50)}, 1, [&] { ++exits; });
    seconds(1.1);
    ASSERT_NE(win(), nullptr);
    EXPECT_TRUE(played(SoundConfig::success));
    EXPECT_FALSE(win()->leavable());
    EXPECT_FALSE(w("exitBtn")->isVisible());
    // The screen comes up about 1 s after the call and its flourish takes 1.6 s, so leaving opens
    // near 2.6 s. The check at 2.3 s must still find it shut, the one at 2.8 s open.
    seconds(1.2);
    EXPECT_FALSE(win()->leavable()) << "not yet 1.6 s";
    seconds(0.5);
    EXPECT_TRUE(win()->leavable());
    EXPECT_TRUE(w("exitBtn")->isVisible()) << "an exit action with no buttons shows the exit";
    EXPECT_FALSE(w("btn_1")->isVisible());
    capture->clearSent();
    testsupport::tap(*w("bg"));
    step(1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(win(), nullptr);
    EXPECT_EQ(capture->sentOf(26, 33).size(), 1u);
}

TEST_F(ResultScreen, AFailureIsLeavableAtOnceWithTheStrengtheningPanel) {
    bool hooked = false;
    // An award is passed, yet the award panel stays hidden: with code 2 the strengthening panel
    // takes its place.
    ResultWin::createByContent({award(2, 100)}, 2, [] {}, {}, {}, [&](auto&, auto&, auto&) { hooked = true; });
    seconds(1.05);
    ASSERT_NE(win(), nullptr);
    EXPECT_TRUE(win()->leavable());
    EXPECT_TRUE(w("strongPanel")->isVisible());
    EXPECT_TRUE(w("exitBtn")->isVisible());
    EXPECT_FALSE(w("awardPanel")->isVisible());
    EXPECT_TRUE(w("title_2")->isVisible());
    EXPECT_TRUE(played(SoundConfig::fail));
    // Long enough for a win's flourish to end and its hook to run, so a late hook would be
    // noticed.
    seconds(3.0);
    EXPECT_FALSE(hooked) << "no hook on a failure";
    // In the field leaving sends nothing.
    capture->clearSent();
    testsupport::tap(*w("exitBtn"));
    step(1);
    EXPECT_EQ(win(), nullptr);
    EXPECT_TRUE(capture->sentOf(26, 33).empty());
}

// The screen's buttons a player taps lie on its scroll, clear of one
// another: the failure's 升阶, 强化 and 离开, and the pair of a screen with
// two handlers.
TEST_F(ResultScreen, ItsButtonsLieOnTheScrollClearOfOneAnother) {
    // The asserts in here return from the lambda alone, so a missing button ends this check but
    // not the test. Comparing each box with those before it covers every pair once.
    const auto check = [&](const std::vector<const char*>& names) {
        auto scroll = w("scroll");
        ASSERT_NE(scroll, nullptr);
        const engine::Rect frame = scroll->getWorldBoundingBox();
        std::vector<engine::Rect> boxes;
        for (const char* name : names) {
            auto button = w(name);
            ASSERT_NE(button, nullptr) << name;
            ASSERT_TRUE(button->isVisible()) << name;
            const engine::Rect box = button->getWorldBoundingBox();
            EXPECT_TRUE(box.getMinX() >= frame.getMinX() && box.getMaxX() <= frame.getMaxX() &&
                        box.getMinY() >= frame.getMinY() && box.getMaxY() <= frame.getMaxY())
                << name << " lies outside the scroll";
            for (const auto& other : boxes) {
                // Boxes overlap only when they cross on both axes. The strict comparisons let
                // edges touch: a box ending at x 100 beside one starting at x 100 passes.
                EXPECT_FALSE(box.getMinX() < other.getMaxX() && other.getMinX() < box.getMaxX() &&
                             box.getMinY() < other.getMaxY() && other.getMinY() < box.getMaxY())
                    << name << " overlaps a button before it";
            }
            boxes.push_back(box);
        }
    };
    ResultWin::createByContent({award(2, 100)}, 2, [] {});
    seconds(1.05);
    ASSERT_NE(win(), nullptr);
    check({"upStepBtn", "strongBtn", "exitBtn"});
    UIManager::instance().hide_window(ResultWin::kWindowName);

    ResultWin::createByContent({}, 1, [] {}, [](engine::Button&) {}, [](engine::Button&) {});
    // This pair belongs to a win, so the flourish has to end first; the failure's buttons above
    // were ready at 1.05 s.
    seconds(3.0);
    ASSERT_NE(win(), nullptr);
    check({"btn_1", "btn_2"});
}

TEST_F(ResultScreen, ItsCaptionsReadOnTheScroll) {
    ResultWin::createByContent({award(2, 100)}, 1, [] {});
    seconds(1.05);
    ASSERT_NE(win(), nullptr);
    auto scroll = win()->seekWidgetByName<engine::ImageView>("scroll");
    ASSERT_NE(scroll, nullptr);
    // The background is taken from the scroll's picture file, and the contrast asked for depends
    // on the caption's font size. Visibility is not checked, so a caption counts even when this
    // win does not show its line.
    const auto behind = testsupport::middleColour(scroll->getRenderFile());
    ASSERT_TRUE(behind) << scroll->getRenderFile();
    for (const char* name : {"title1Text", "title2Text", "title3Text", "rankValue", "title5Text"}) {
        auto caption = win()->seekWidgetByName<engine::Text>(name);
        ASSERT_NE(caption, nullptr) << name;
        EXPECT_GE(readable::contrast(testsupport::rgb(caption->getTextColor()), *behind),
                  readable::leastFor(caption->getFontSize()))
            << name;
    }
}

TEST_F(ResultScreen, TheFirstHandlerGoesOnTheSecondButton) {
    std::vector<std::string> pressed;
    std::string hookFirst;
    // The handlers are crossed: the first lands on btn_2 and the second on btn_1, while the hook
    // receives btn_1 as its first button. A hook must not assume that its first button runs the
    // first handler.
    ResultWin::createByContent(
        {}, 1, [] {}, [&](engine::Button& b) { pressed.push_back("event1:" + b.getName()); },
        [&](engine::Button& b) { pressed.push_back("event2:" + b.getName()); },
        [&](engine::Text&, engine::Button& first, engine::Button&) { hookFirst = first.getName(); });
    seconds(3.0);
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(hookFirst, "btn_1");
    EXPECT_TRUE(w("btn_1")->isVisible());
    EXPECT_TRUE(w("btn_2")->isVisible());
    EXPECT_FALSE(w("exitBtn")->isVisible()) << "with both buttons the exit stays hidden";
    testsupport::tap(*w("btn_2"));
    testsupport::tap(*w("btn_1"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"event1:btn_2", "event2:btn_1"}));
}

TEST_F(ResultScreen, ALostChallengeShowsTheRankLineAndItsAwards) {
    // Code 0 is the loss here. Unlike createByContent with code 2, it shows the awards and leaves
    // the strengthening panel hidden.
    ResultWin::openJJCResult({award(10, 30)}, 0, 40, 40, [] {});
    seconds(1.1);
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(win()->seekWidgetByName<engine::ImageView>("titleImg")->getRenderFile(), ResultWin::kFailTitle);
    EXPECT_TRUE(played(SoundConfig::fail));
    EXPECT_TRUE(w("awardPanel")->isVisible());
    EXPECT_EQ(win()->slots().size(), 1u);
    EXPECT_FALSE(w("strongPanel")->isVisible());
    EXPECT_TRUE(w("title_2")->isVisible());
    EXPECT_FALSE(w("title_3")->isVisible());
    EXPECT_EQ(text("title2Text"), "挑战失败，排名不变");
}

TEST_F(ResultScreen, AWonChallengeShowsTheNewRank) {
    ResultWin::openJJCResult({award(10, 50)}, 1, 85, 120, [] {});
    seconds(1.1);
    ASSERT_NE(win(), nullptr);
    EXPECT_TRUE(w("title_3")->isVisible());
    // The third argument, 85, is the rank shown. The label puts two spaces before it, and they are
    // part of the expected text.
    EXPECT_EQ(text("rankValue"), "  85");
    EXPECT_EQ(text("title3Text"), "挑战胜利，排名上升为");
}

TEST_F(ResultScreen, TheBossOpenerShowsTheAwardsOfALossAsAWin) {
    // Code 0 still gets the success sound and the award slots; the loss is told by the line under
    // title_5.
    ResultWin::openKfBossFubenResult({award(0, 1), award(16, 500)}, 0, std::nullopt);
    seconds(1.1);
    ASSERT_NE(win(), nullptr);
    EXPECT_TRUE(played(SoundConfig::success));
    EXPECT_EQ(win()->slots().size(), 2u);
    EXPECT_TRUE(w("title_5")->isVisible());
    EXPECT_EQ(text("title5Text"), "很遗憾,您所在阵营未获得最终归属！获得如下奖励\n（奖励通过邮件发放）");
    EXPECT_FALSE(w("strongPanel")->isVisible());
}

}  // namespace
