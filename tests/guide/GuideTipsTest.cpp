// The guide's tips and the ride prompt: the bubble shape by quarter and
// anchor, the count-down and its time-out routine, the swipe and the mount
// state a ride request sends.
#include <gtest/gtest.h>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/ui/RichText.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/InstructionHost.h"
#include "gamecore/instruction/RideLayer.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/MountModel.h"
#include "tests/guide/GuideTest.h"

namespace {

using guidetest::GuideTest;

// chooseIndex() is static and works on its arguments alone, so this test needs no scene. Some rows
// differ in one input: at (900, 100) anchor 2 gives shape 3 where anchors 1 and 5 give 4, and at
// (500, 230) with height 720 the component flag turns shape 2 into 1.
TEST(GuideTipShape, TheQuarterAndTheAnchorPickTheShape) {
    struct Case {
        float x, y;
        bool component;
        std::optional<int> anchor;
        float height;
        bool faBao;
        int index;
    };
    for (const Case& c : {
             Case{900, 100, false, 5, 640, false, 4},
             Case{900, 100, false, 2, 640, false, 3},
             Case{900, 100, false, 1, 640, false, 4},
             Case{500, 230, false, 5, 720, false, 2},
             Case{500, 230, true, 5, 720, false, 1},
             Case{500, 230, false, std::nullopt, 640, false, 1},
             Case{100, 600, false, 1, 640, false, 2},
             Case{900, 600, false, std::nullopt, 640, false, 3},
             Case{900, 600, false, 2, 640, true, 2},
         }) {
        // Names the row in a failure message; -1 stands for a row without an anchor.
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " anchor " << c.anchor.value_or(-1));
        EXPECT_EQ(GuideLayer::chooseIndex(c.x, c.y, c.component, c.anchor, c.height, c.faBao), c.index);
    }
}

// The key "4" in the data has to be the value of FABAO_SKILL, since start() looks the guide up by
// that id. The target lies in the upper right, where the table above has shape 3 for a tip without
// an anchor, so shape 2 shows the exception at work.
TEST_F(GuideTest, DuringTheTreasureSkillGuideEveryTipTakesTheLowerLeftShape) {
    useGuides(R"("4": {"pauseAI": false, "1": {"x": 900, "y": 500, "width": 80, "height": 40, "msg": "释放"}})");
    ASSERT_TRUE(guide().start(instruct_index::FABAO_SKILL));
    ASSERT_EQ(GuideModel::instance().tips().size(), 1u);
    EXPECT_EQ(GuideModel::instance().tips()[0]->index(), 2);
}

TEST_F(GuideTest, ATipShowsItsMessageAtTheMiddleOfTheTargetsEdge) {
    useGuides(R"("30": {"pauseAI": false, "1": {"x": 100, "y": 300, "width": 80, "height": 40, "anchor": 1, "msg": "看这里"}})");
    ASSERT_TRUE(guide().start(30));
    ASSERT_EQ(GuideModel::instance().tips().size(), 1u);
    const auto& tip = *GuideModel::instance().tips()[0];
    // x and y are the target's lower left corner, so the middle is 100 + 80 / 2 = 140 and the top
    // edge 300 + 40 = 340.
    EXPECT_EQ(tip.view()->getPositionX(), 140.0f) << "the middle of the target";
    EXPECT_GE(tip.view()->getPositionY(), 340.0f) << "above its top edge for anchor 1";
    EXPECT_EQ(tip.index(), 2);
    auto rich = std::dynamic_pointer_cast<engine::RichText>(tip.message());
    ASSERT_NE(rich, nullptr);
    EXPECT_NE(tip.view()->getParent(), nullptr);
    // The z order belongs to the layer that holds the tip, not to the tip's own view.
    EXPECT_EQ(tip.view()->getParent()->getLocalZOrder(), GuideModel::kTipsZOrder);
}

// A bag window that counts the guide's routine calls on it.
class RoutineCountingWin : public GUIWindow, public InstructionRoutineHost {
public:
    using GUIWindow::GUIWindow;
    // Answers true for every routine but counts only the one named in the guide data, so a call
    // with another name would leave the counter at 0.
    bool runInstructionRoutine(std::string_view routine) override {
        if (routine == "clickInstructionJianDingItem") ++runs;
        return true;
    }
    // Static because UIManager creates the window and the test never holds it. The value outlives
    // the window, so a test sets it to 0 before use.
    static inline int runs = 0;
};

// With time 3 the label reads 3, 2 and 1, and the routine runs on the third second, not before.
// Three more seconds then show that it does not run again.
TEST_F(GuideTest, ACountDownRunsItsRoutineAndTheAutomaticRunOnceAtZero) {
    // timeoutClick names a window and a routine on either side of the colon. "BagWin" there
    // reaches the window registered as "bagWin", which has to be open to take the call.
    UIManager::instance().registerWindow<RoutineCountingWin>("bagWin", "common/standInWin");
    ASSERT_TRUE(UIManager::instance().showWindow("bagWin"));
    RoutineCountingWin::runs = 0;
    useGuides(R"("4": {"pauseAI": false, "1": {"x": 100, "y": 300, "width": 80, "height": 40, "msg": "倒数",
                 "time": 3, "timeoutClick": "BagWin:clickInstructionJianDingItem"}})");
    ASSERT_TRUE(guide().start(instruct_index::FABAO_SKILL));
    const auto& tip = *GuideModel::instance().tips()[0];
    ASSERT_NE(tip.countLabel(), nullptr);
    EXPECT_EQ(tip.countLabel()->getString(), "（3）");
    step(1, 1.0f);
    EXPECT_EQ(tip.countLabel()->getString(), "（2）");
    step(1, 1.0f);
    EXPECT_EQ(tip.countLabel()->getString(), "（1）");
    EXPECT_EQ(RoutineCountingWin::runs, 0);
    step(1, 1.0f);
    EXPECT_EQ(RoutineCountingWin::runs, 1);
    step(3, 1.0f);
    EXPECT_EQ(RoutineCountingWin::runs, 1) << "once";
    UIManager::instance().hide_window("bagWin");
}

// With time 0 the label starts at 0 and the count-down is over within the two seconds. The unknown
// routine neither keeps it busy nor ends the guide, which stays current until its step is
// reported.
TEST_F(GuideTest, ACountDownWithAnUnknownRoutineStillEndsAndTheGuideGoesOn) {
    useGuides(R"("30": {"pauseAI": false, "1": {"x": 100, "y": 300, "width": 80, "height": 40, "msg": "倒数",
                  "time": 0, "timeoutClick": "noSuchRoutine"}})");
    ASSERT_TRUE(guide().start(30));
    EXPECT_EQ(GuideModel::instance().tips()[0]->countLabel()->getString(), "（0）");
    step(2, 1.0f);
    EXPECT_TRUE(GuideModel::instance().countDown().isIdle());
    EXPECT_EQ(guide().currentId(), 30);
}

class RidePrompt : public GuideTest {
protected:
    // Opens the prompt without a count-down to wait for. The sent frames are cleared first, so
    // that only those of the ride are found later. If the prompt is missing, the fatal check fails
    // in SetUp and gtest skips the test body, so the tests may use ride unchecked.
    void SetUp() override {
        GuideTest::SetUp();
        capture->clearSent();
        // The windows the scene entry left open lie above the prompt otherwise.
        UIManager::instance().close_all_window();
        GuideModel::instance().showGuideRide("上下滑动骑乘", 0, [this] { ++rides; });
        ride = std::dynamic_pointer_cast<RideLayer>(UIManager::instance().find_window(RideLayer::kWindowName));
        ASSERT_NE(ride, nullptr);
    }
    // Each feature is one bit of the open word, at the position its id gives. The treasure mount
    // is always set together with the plain one.
    void openMount(bool zunBao) {
        std::uint32_t word = 1u << SystemIDS::siMount;
        if (zunBao) word |= 1u << SystemIDS::siZunBao;
        EntityManager::instance().get_player_avatar()->openWords().setSystemOpenL(word);
    }
    // Sends one finger's touch in two halves. A positive dy goes up, and the distance from first
    // to last point is exactly dy, which the limit of 100 depends on.
    void swipe(float dy) {
        // Above the HUD's joystick pad.
        const engine::Vec2 from{800, 350};
        backend.input().touchBegan(1, from);
        backend.input().touchMoved(1, {from.x, from.y + dy / 2});
        backend.input().touchEnded(1, {from.x, from.y + dy});
        step(1, 0.01f);
    }
    // Shared ownership keeps the layer alive for the test even after UIManager has hidden the
    // window.
    std::shared_ptr<RideLayer> ride;
    int rides = 0;
};

TEST_F(RidePrompt, ASwipeOfAHundredPointsRidesAndOneShortDoesNothing) {
    openMount(false);
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    hero->setHp(100);
    // The hero must be able to ride already, so that the silence after 99 points can only come
    // from the swipe's length.
    ASSERT_TRUE(hero->canRide());
    swipe(99);
    EXPECT_TRUE(capture->bytesOf(1, 20).empty());
    EXPECT_EQ(rides, 0);
    swipe(100);
    EXPECT_EQ(capture->bytesOf(1, 20), (std::vector<int>{1}));
    EXPECT_EQ(rides, 1);
    EXPECT_EQ(UIManager::instance().find_window(RideLayer::kWindowName), nullptr) << "hidden after the ride";
}

// The order matters: the first checks need the state before openMount(). With the plain mount
// alone, state 1 goes back to 0; with both features the states run 0, 1, 2 and back to 0.
TEST_F(RidePrompt, TheNextMountStateFollowsTheOpenMountFeatures) {
    EXPECT_EQ(RideLayer::nextMountState(0), std::nullopt) << "no mount feature open";
    EXPECT_FALSE(ride->requestRide());
    EXPECT_NE(UIManager::instance().find_window(RideLayer::kWindowName), nullptr) << "the prompt stays";
    openMount(false);
    EXPECT_EQ(RideLayer::nextMountState(1), 0);
    openMount(true);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(RideLayer::nextMountState(s), (s + 1) % 3);
}

// Uses GuideTest rather than RidePrompt, whose SetUp would already have opened a prompt with time
// 0. The mount bit is set beforehand because without an open feature there is no next state to ask
// for. The request, state 1, goes out on the second tick, with no swipe.
TEST_F(GuideTest, TheRidePromptsCountDownAsksToRideAtZero) {
    auto hero = EntityManager::instance().get_player_avatar();
    hero->openWords().setSystemOpenL(1u << SystemIDS::siMount);
    hero->setHp(100);
    capture->clearSent();
    GuideModel::instance().showGuideRide("骑乘", 2, {});
    auto ride = std::dynamic_pointer_cast<RideLayer>(UIManager::instance().find_window(RideLayer::kWindowName));
    ASSERT_NE(ride, nullptr);
    ASSERT_NE(ride->countLabel(), nullptr);
    EXPECT_EQ(ride->countLabel()->getString(), "（2）");
    step(1, 1.0f);
    EXPECT_EQ(ride->countLabel()->getString(), "（1）");
    step(1, 1.0f);
    EXPECT_EQ(capture->bytesOf(1, 20), (std::vector<int>{1}));
}

}  // namespace
