// The virtual joystick: the bearings and direction codes, the pad of the HUD
// driven by real touches (its look, the walk commands it gives the hero, the
// 0.1 s throttle on the monotonic clock, the hero's locks and stops, the idle
// poll) and the desktop movement keys pressing the same stick. The hero
// walks on the hero fixture's 63 x 32 tile walkable map; the monotonic clock
// is a virtual one the cases advance by hand.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "common/ui/UIManager.h"
#include "config/GameConfig.h"
#include "engine/scene/Director.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionMove.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/systems/main/view/HudSkillButtons.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "native/time/Clock.h"
#include "tests/hero/HeroTest.h"
#include "tests/support/Walks.h"

namespace joysticktest {
namespace {

using engine::Vec2;
using herotest::centre;

// ---- direction arithmetic ----

TEST(JoystickBearing, SectorsHoldTheirClockwiseEdgeAndTheCoarseCodeItsQuarter) {
    struct Case {
        double degrees;
        int dir;
        int coarse;
    };
    const Case cases[] = {
        {0.0, Joystick::TOP, 0},          {22.5, Joystick::TOP, 2},        {22.5001, Joystick::RIGHT_TOP, 2},
        {90.0, Joystick::RIGHT, 2},       {180.0, Joystick::BOTTOM, 4},    {270.0, Joystick::LEFT, 6},
        {337.5, Joystick::LEFT_TOP, 8},   {337.5001, Joystick::TOP, 8},    {135.0, Joystick::RIGHT_BOTTOM, 4},
        {225.0, Joystick::LEFT_BOTTOM, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(Joystick::getDirByDeg(c.degrees), std::make_pair(c.dir, c.coarse));
    }
}

TEST(JoystickBearing, PointsGiveEightWayCodesAndOnlyDiagonalsAFourWayCode) {
    const Vec2 from{100, 100};
    EXPECT_EQ(Joystick::getDir(from, from), std::nullopt);
    EXPECT_EQ(Joystick::getDir(from, {100, 180}), std::make_optional(std::make_pair(1, 0))) << "straight up";
    EXPECT_EQ(Joystick::getDir(from, {180, 100}), std::make_optional(std::make_pair(3, 2)));
    EXPECT_EQ(Joystick::getDir(from, {100, 20}), std::make_optional(std::make_pair(5, 4)));
    EXPECT_EQ(Joystick::getDir(from, {20, 100}), std::make_optional(std::make_pair(7, 6)));
    // Along an axis there is no four-way code, though the eight-way one exists.
    for (const Vec2 to : {Vec2{100, 180}, Vec2{180, 100}, Vec2{100, 20}, Vec2{20, 100}}) {
        EXPECT_EQ(Joystick::getDirBy4Dir(from, to), std::nullopt);
    }
    EXPECT_EQ(Joystick::getDirBy4Dir(from, {150, 150}), std::make_optional(2));
    EXPECT_EQ(Joystick::getDirBy4Dir(from, {150, 50}), std::make_optional(4));
    EXPECT_EQ(Joystick::getDirBy4Dir(from, {50, 50}), std::make_optional(6));
    EXPECT_EQ(Joystick::getDirBy4Dir(from, {50, 150}), std::make_optional(8));
}

// ---- the pad on the HUD ----

class JoystickTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Joystick::instance().reset();
        clock = std::make_unique<native::ScopedFakeClock>();
        showMap();
        openMainHud();
        // Past the throttle of the set-up, so that the first push walks.
        clock->advance(1.0);
    }
    void TearDown() override {
        SceneState::instance().reset();
        UIManager::instance().reset();
        Joystick::instance().reset();
        clock.reset();
        HeroTest::TearDown();
    }

    static Joystick& stick() { return Joystick::instance(); }
    static engine::Widget& pad() { return *stick().getBg(); }
    static engine::WidgetPtr widgetPtr(const char* name) {
        auto window = UIManager::instance().find_window(MainPanel::kWindowName);
        return window ? window->seekWidgetByName(name) : nullptr;
    }
    static engine::Widget& widget(const char* name) { return *widgetPtr(name); }

    // The hero, driven by the stick, standing at a map point.
    std::shared_ptr<PlayerAvatar> drivenHero(float mapX = centre(30), float mapY = centre(16)) {
        auto h = heroAt(mapX, mapY);
        stick().set_player(h);
        return h;
    }

    // A design-space point at an offset from the pad's rest centre.
    static Vec2 screenAt(Vec2 offset) {
        return pad().getParent()->convertToWorldSpace(stick().getRestPosition() + offset);
    }
    void touchDown(Vec2 offset) { backend.input().touchBegan(1, screenAt(offset)); }
    void touchMove(Vec2 offset) { backend.input().touchMoved(1, screenAt(offset)); }
    void touchUp(Vec2 offset) { backend.input().touchEnded(1, screenAt(offset)); }

    // The walk the last command queued for the hero, or none.
    static std::shared_ptr<ActionMove> walk(const PlayerAvatar& h) { return testsupport::walkOf(h); }

    // The map target of a walk issued from the hero's position at `from` (map
    // pixels) in a direction: 9600 pixels out on each moving axis.
    static Vec2 farTarget(Vec2 from, int code) {
        const Vec2 step = Joystick::DIRECTION_POS_OFFSET[static_cast<std::size_t>(code)];
        return {from.x + step.x * Joystick::DISTANCE_MAX, from.y - step.y * Joystick::DISTANCE_MAX};
    }
    static Vec2 mapPos(const PlayerAvatar& h) {
        const auto at = h.getPos().value_or(Vec2{});
        return SceneManager::instance().GLPosToMapPos(at.x, at.y);
    }

    std::unique_ptr<native::ScopedFakeClock> clock;
};

TEST_F(JoystickTest, TheHudHandsItsPadToTheJoystickWhichStartsDimmedAtRest) {
    auto window = std::dynamic_pointer_cast<MainPanel>(UIManager::instance().find_window(MainPanel::kWindowName));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->skillButtons().joystick(), &Joystick::instance());
    EXPECT_EQ(stick().getBg().get(), &widget("Joystic_BG"));
    EXPECT_EQ(stick().getRestPosition(), pad().getPosition());
    EXPECT_EQ(stick().getBgCenter(), (Vec2{90, 90})) << "half the pad's size";
    EXPECT_EQ(pad().getOpacity(), Joystick::kRestOpacity);
    EXPECT_TRUE(pad().isTouchEnabled());
    // The knob images and the marker keep the layout's visibility.
    EXPECT_TRUE(widget("JoytickCenter1").isVisible());
    EXPECT_FALSE(widget("JoytickCenter2").isVisible());
    EXPECT_FALSE(widget("direction").isVisible());
}

TEST_F(JoystickTest, AFingerWalksTheHeroFarOffInItsDirectionAndTheReleaseStopsIt) {
    auto h = drivenHero();
    const Vec2 start = mapPos(*h);
    TaskModel::instance().setRunTodoTaskId(7);  // a quest run going on
    engine::Director::instance().setAnimationInterval(1.0 / CC_UI_FPS);

    // Down: the pad is centred under the finger, enlarged and lit; the quest
    // run stops; no walk before the finger moves.
    touchDown({20, -10});
    EXPECT_EQ(pad().getPosition(), stick().getRestPosition() + Vec2(20, -10));
    EXPECT_FLOAT_EQ(pad().getScale(), Joystick::kPressedScale);
    EXPECT_EQ(pad().getOpacity(), Joystick::kPressedOpacity);
    EXPECT_FALSE(widget("JoytickCenter1").isVisible());
    EXPECT_TRUE(widget("JoytickCenter2").isVisible());
    EXPECT_TRUE(widget("direction").isVisible());
    EXPECT_DOUBLE_EQ(engine::Director::instance().getAnimationInterval(), 1.0 / CC_GAME_FPS);
    EXPECT_FALSE(TaskModel::instance().getCurTaskId()) << "the quest run stops";
    EXPECT_TRUE(stick().isMoving());
    EXPECT_EQ(walk(*h), nullptr);
    EXPECT_FALSE(stick().onPlayerIdle()) << "held without a move: the hero's own idle goes on";

    // A small push right of the pad's new centre walks right, 9600 px out, as a stick walk.
    touchMove({25, -10});
    auto move = walk(*h);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->getJoystickDir(), std::make_optional(Joystick::RIGHT - 1));
    EXPECT_EQ(move->getMapTarget(), farTarget(start, Joystick::RIGHT));
    EXPECT_EQ(h->getDir(), std::make_optional(static_cast<int>(OBJECT_DIR::RIGHT)));
    EXPECT_EQ(stick().getOldDirection(), std::make_optional(static_cast<int>(Joystick::RIGHT)));
    // The marker follows the finger inside the pad, at most 80 from its centre.
    EXPECT_EQ(widget("direction").getPosition(), stick().getBgCenter() + Vec2(5, 0));
    touchMove({20 + 300, -10});
    EXPECT_EQ(widget("direction").getPosition(), stick().getBgCenter() + Vec2(80, 0));
    EXPECT_EQ(walk(*h), move) << "the same direction gives no new command";

    run(0.5f);
    EXPECT_GT(mapPos(*h).x, start.x + 30);
    EXPECT_TRUE(h->isMoving());

    // Up: the rest look, the direction forgotten and the hero stopped.
    touchUp({20 + 300, -10});
    EXPECT_EQ(pad().getPosition(), stick().getRestPosition());
    EXPECT_FLOAT_EQ(pad().getScale(), 1.0f);
    EXPECT_EQ(pad().getOpacity(), Joystick::kRestOpacity);
    EXPECT_TRUE(widget("JoytickCenter1").isVisible());
    EXPECT_FALSE(widget("JoytickCenter2").isVisible());
    EXPECT_FALSE(widget("direction").isVisible());
    EXPECT_EQ(widget("direction").getPosition(), stick().getBgCenter());
    EXPECT_FALSE(stick().isMoving());
    EXPECT_FALSE(stick().onPlayerIdle()) << "the released touch's position is not reused";
    EXPECT_EQ(stick().getOldDirection(), std::nullopt);
    run(3 * kFrame);
    EXPECT_FALSE(h->isMoving());
    EXPECT_FALSE(stick().onPlayerIdle());
}

TEST_F(JoystickTest, TwoDirectionChangesWithinATenthIssueOneCommandAndTheSecondAfterIt) {
    auto h = drivenHero();
    const Vec2 start = mapPos(*h);
    touchDown({0, 0});
    touchMove({40, 0});
    ASSERT_NE(walk(*h), nullptr);
    EXPECT_EQ(walk(*h)->getJoystickDir(), std::make_optional(Joystick::RIGHT - 1));
    const auto first = walk(*h);

    // Up, 0.05 s and then 0.09 s after the first command: nothing yet.
    clock->advance(0.05);
    touchMove({0, 40});
    clock->advance(0.04);
    touchMove({0, 41});
    EXPECT_EQ(walk(*h), first) << "no new walk";
    EXPECT_EQ(stick().getOldDirection(), std::make_optional(static_cast<int>(Joystick::RIGHT)));

    // Past 0.1 s the next knob step takes the change up.
    clock->advance(0.02);
    touchMove({0, 42});
    const auto order = walk(*h);
    ASSERT_NE(order, nullptr);
    ASSERT_NE(order, first) << "a new walk";
    const Vec2 target = farTarget(start, Joystick::TOP);
    EXPECT_FLOAT_EQ(order->getMapTarget().x, target.x);
    EXPECT_FLOAT_EQ(order->getMapTarget().y, target.y);
    EXPECT_FLOAT_EQ(order->getMapTarget().y, start.y - 9600.0f);
    EXPECT_EQ(walk(*h)->getJoystickDir(), std::make_optional(Joystick::TOP - 1));
    EXPECT_DOUBLE_EQ(stick().getLastMoveTime(), native::Clock::monotonic());
}

TEST_F(JoystickTest, TheHeldAndMovedStickTakesChargeOfTheIdleHeroAndWalksAgainAfterAStop) {
    auto h = drivenHero();
    touchDown({0, 0});
    touchMove({-30, 0});
    const auto first = walk(*h);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getJoystickDir(), std::make_optional(Joystick::LEFT - 1));

    // Same direction: the idle poll is in charge but issues nothing.
    clock->advance(1.0);
    EXPECT_TRUE(stick().onPlayerIdle());
    EXPECT_EQ(walk(*h), first);

    // The hero's stop forgets the direction; the idle hero's own action
    // queue then asks the held stick, which walks it again the same way.
    h->stopMove();
    EXPECT_EQ(stick().getOldDirection(), std::nullopt);
    h->stopAllActions();
    ASSERT_EQ(walk(*h), nullptr);
    run(kFrame);
    const auto again = walk(*h);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->getJoystickDir(), std::make_optional(Joystick::LEFT - 1));
}

TEST_F(JoystickTest, ALockedHeroGetsNoCommandAndTheDirectionIsNotKept) {
    auto h = drivenHero();
    touchDown({0, 0});
    h->setCanControl(false);
    touchMove({0, -30});
    EXPECT_EQ(walk(*h), nullptr);
    EXPECT_EQ(stick().getOldDirection(), std::nullopt);
    h->setCanControl(true);
    h->setStopControlBuff(true);
    touchMove({0, -31});
    EXPECT_EQ(walk(*h), nullptr);

    // Unlocked, the same direction walks at the next knob step.
    h->setStopControlBuff(false);
    EXPECT_TRUE(stick().onPlayerIdle());
    ASSERT_NE(walk(*h), nullptr);
    EXPECT_EQ(walk(*h)->getJoystickDir(), std::make_optional(Joystick::BOTTOM - 1));

    // The release does not stop a hero whose control is locked.
    run(0.2f);
    h->setCanControl(false);
    touchUp({0, -31});
    EXPECT_TRUE(h->isMoving());
}

TEST_F(JoystickTest, ACancelledTouchStopsLikeAReleaseAndTheNextTouchStartsFresh) {
    auto h = drivenHero();
    touchDown({0, 0});
    touchMove({30, 30});
    ASSERT_NE(walk(*h), nullptr);
    EXPECT_EQ(walk(*h)->getJoystickDir(), std::make_optional(Joystick::RIGHT_TOP - 1));
    run(0.2f);
    backend.input().touchCancelled(1, screenAt({30, 30}));
    run(3 * kFrame);
    EXPECT_FALSE(h->isMoving());
    EXPECT_FLOAT_EQ(pad().getScale(), 1.0f);

    touchDown({0, 0});
    EXPECT_TRUE(stick().isMoving());
    EXPECT_FALSE(stick().onPlayerIdle()) << "the cancelled touch's position is not reused";
}

TEST_F(JoystickTest, AReleaseOnFootSendsNoStopWhileAWalkingHeroReportsItsStop) {
    auto h = drivenHero();
    touchDown({0, 0});
    touchUp({0, 0});
    EXPECT_TRUE(legs().empty()) << "the hero stood: nothing to stop";

    touchDown({0, 0});
    touchMove({0, 30});
    run(0.3f);
    forget();
    touchUp({0, 30});
    const auto [x, y] = mapPosOf(*h);
    EXPECT_EQ(legs(), (std::vector<herotest::Leg>{{x, y, x, y}})) << "the stop where the hero stands";
}

TEST_F(JoystickTest, WithoutAHeroTouchesOnlyChangeTheLook) {
    touchDown({0, 0});
    touchMove({30, 0});
    run(3 * kFrame);
    EXPECT_TRUE(legs().empty()) << "nobody walks";
    EXPECT_EQ(stick().getOldDirection(), std::nullopt);
    EXPECT_FLOAT_EQ(pad().getScale(), Joystick::kPressedScale);
    touchUp({30, 0});
    EXPECT_FLOAT_EQ(pad().getScale(), 1.0f);
}

TEST_F(JoystickTest, ARebuiltHudStartsTheStickReleasedOnItsNewPad) {
    auto h = drivenHero();
    touchDown({0, 0});
    touchMove({30, 0});
    ASSERT_TRUE(stick().onPlayerIdle());

    // The HUD goes while the finger is down; no release comes.
    UIManager::instance().hide_window(MainPanel::kWindowName);
    EXPECT_FALSE(stick().onPlayerIdle()) << "no pad, no finger on it";
    UIManager::instance().show_window(MainPanel::kWindowName);
    EXPECT_EQ(stick().getBg().get(), &widget("Joystic_BG"));
    EXPECT_FALSE(stick().isMoving());
    EXPECT_EQ(stick().getOldDirection(), std::nullopt);
    EXPECT_EQ(stick().getPlayer(), h) << "the driven hero stays";

    // The finger lifted from the old pad reaches nothing; the same direction
    // then walks at once on the new pad.
    touchUp({30, 0});
    h->stopAllActions();
    clock->advance(1.0);
    touchDown({0, 0});
    touchMove({30, 0});
    ASSERT_NE(walk(*h), nullptr);
    EXPECT_EQ(walk(*h)->getJoystickDir(), std::make_optional(Joystick::RIGHT - 1));
}

// ---- the desktop keys ----

TEST_F(JoystickTest, KeyDPressesTheStickRightAndItsReleaseStops) {
    auto h = drivenHero();
    const Vec2 start = mapPos(*h);
    auto& state = SceneState::instance();
    state.addKeybordEvent();

    backend.input().keyPressed(engine::KeyCode::D);
    EXPECT_FLOAT_EQ(pad().getScale(), Joystick::kPressedScale);
    EXPECT_EQ(pad().getPosition(), stick().getRestPosition()) << "a key moves no pad";
    auto move = walk(*h);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->getJoystickDir(), std::make_optional(Joystick::RIGHT - 1));
    EXPECT_EQ(move->getMapTarget(), farTarget(start, Joystick::RIGHT));
    EXPECT_EQ(widget("direction").getPosition(), stick().getBgCenter() + Vec2(178 - 117, 0));
    EXPECT_FALSE(stick().onPlayerIdle()) << "keys hold no finger on the pad";

    run(0.5f);
    EXPECT_GT(mapPos(*h).x, start.x + 30);
    backend.input().keyReleased(engine::KeyCode::D);
    run(3 * kFrame);
    EXPECT_FALSE(h->isMoving());
    EXPECT_FLOAT_EQ(pad().getScale(), 1.0f);
    EXPECT_FALSE(state.isKeyMoving());
}

TEST_F(JoystickTest, EachMovementKeyWalksItsWayWhereverThePadStands) {
    // The pad laid out elsewhere: the keys press it at the same offsets.
    pad().setPosition({600, 400});
    stick().init(stick().getBg(), widgetPtr("JoytickCenter1"), widgetPtr("JoytickCenter2"), widgetPtr("direction"));
    clock->advance(1.0);
    auto h = drivenHero();
    SceneState::instance().addKeybordEvent();
    struct Case {
        engine::KeyCode key;
        int dir;
    };
    for (const Case c : {Case{engine::KeyCode::W, Joystick::TOP}, Case{engine::KeyCode::S, Joystick::BOTTOM},
                         Case{engine::KeyCode::A, Joystick::LEFT}, Case{engine::KeyCode::D, Joystick::RIGHT}}) {
        SCOPED_TRACE(c.dir);
        h->stopAllActions();
        clock->advance(1.0);
        backend.input().keyPressed(c.key);
        ASSERT_NE(walk(*h), nullptr);
        EXPECT_EQ(walk(*h)->getJoystickDir(), std::make_optional(c.dir - 1));
        backend.input().keyReleased(c.key);
    }
}

}  // namespace
}  // namespace joysticktest
