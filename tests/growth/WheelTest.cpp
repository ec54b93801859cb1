// The experience wheel: silent replies matched by count, the red-dot wait and
// its dot, the window's fill, countdown and gauge, the claims text, the claim
// prices with the confirm, the level button and the close path.
#include "common/CommonDefines.h"
#include "engine/animation/DragonBoneHelper.h"
#include "engine/render/ClippingNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/base/Log.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/jingyanlun/view/JingyanlunWin.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "tests/growth/GrowthTest.h"
#include "native/system/SystemHelpers.h"
#include "tests/support/Tap.h"

namespace growthtest {
namespace {

using Wheel = jingyanlunmodel;

// Replies on system 35 drive the wheel. Which reply opens the window depends on a count of
// background requests kept in the model, so that count and the request flag are set back by hand
// besides fini().
class WheelTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        Wheel::instance().fini();
        Wheel::instance().enterBack = 0;
        Wheel::instance().setisWDrequest(false);
        MenuItemModel::instance().fini();
    }
    void TearDown() override {
        Wheel::instance().fini();
        MenuItemModel::instance().fini();
        GrowthTest::TearDown();
    }
    // Delivers reply 35/1: wheel level, seconds passed since the last claim, highest tower floor
    // and claims already used. A claim is due at 900 seconds.
    void data(int level, int time, int floor, int used) {
        deliver(35, 1,
                Body()
                    .u16(static_cast<std::uint16_t>(level))
                    .i32(time)
                    .u16(static_cast<std::uint16_t>(floor))
                    .u8(static_cast<std::uint8_t>(used))
                    .bytes());
    }
    // Three answers are possible: nullopt when the menu was never told, otherwise the state it was
    // given. Tests use the difference to tell "no dot" from "no update".
    static std::optional<bool> dot() {
        const auto& s = MenuItemModel::instance().states();
        auto it = s.find(MenuSysNames::jingyanlunWin);
        if (it == s.end()) return std::nullopt;
        return it->second;
    }
    // Within this fixture the name hides the two-argument text() used by other tests. The texts in
    // angle brackets make a failed comparison say whether the window or only the label was absent.
    static std::string text(const char* name) {
        auto win = JingyanlunWin::find();
        if (!win) return "<closed>";
        auto t = win->seekWidgetByName<engine::Text>(name);
        return t ? t->getString() : "<none>";
    }
};

TEST(WheelRules, TheShippedRowsAndPrices) {
    ASSERT_GE(Wheel::maxLevel(), 2);
    EXPECT_EQ(Wheel::row(1)->getExpVal, 506000);
    EXPECT_EQ(Wheel::row(2)->activeConds, 4);
    // Levels count from 1, so 0 has no row, just like the level after the last.
    EXPECT_EQ(Wheel::row(0), nullptr);
    EXPECT_EQ(Wheel::row(Wheel::maxLevel() + 1), nullptr);
    struct Case {
        int used;
        // The first number is the currency, 0 for coins and 3 for ingots; the second is the
        // amount.
        Wheel::Price p;
    };
    // "used" is the number of claims already made, so 3 gives the price of the fourth claim and 4
    // that of the fifth, the first to cost ingots. A negative count takes the first pair.
    for (const Case c : {Case{0, {0, 15000}}, Case{3, {0, 50000}}, Case{4, {3, 3}}, Case{15, {3, 12}},
                         Case{16, {3, 12}}, Case{40, {3, 12}}, Case{-2, {0, 15000}}}) {
        SCOPED_TRACE(c.used);
        EXPECT_EQ(Wheel::price(c.used), c.p) << "a claim beyond the list takes its last pair";
    }
    EXPECT_EQ(Wheel::allowance(1, 0), 4);
    EXPECT_EQ(Wheel::allowance(1, 3), 4 + Wheel::vipExtra(3));
    // A level without a row allows nothing: the VIP extra is not granted on its own.
    EXPECT_EQ(Wheel::allowance(99, 3), 0);
}

TEST(WheelRules, TheTowerReadsTheUnlockOfAFloor) {
    auto& w = Wheel::instance();
    // Floor 4 is the condition of wheel level 2, so the answer describes that level. Floors that
    // unlock no level give nullopt, even those right beside it.
    const auto four = w.getWendingData(4);
    ASSERT_TRUE(four);
    EXPECT_EQ(four->icon, 1);
    EXPECT_EQ(four->attrs, Wheel::row(2)->attrs);
    EXPECT_EQ(four->expAddRate, 400);
    EXPECT_EQ(four->level, 2);
    for (int floor : {0, 3, 5, 999}) EXPECT_EQ(w.getWendingData(floor), std::nullopt) << floor;
    // Without a parent to put it in, no figure is made.
    EXPECT_EQ(w.GetXianlunDragon(nullptr, 1, 0, 0), nullptr);
}

TEST_F(WheelTest, ASilentReplyWithAClaimLeftWaitsAndLightsTheDotHalfASecondLater) {
    Wheel::instance().entertheBack();
    EXPECT_EQ(sentOf(35), (std::vector<SentFrame>{{35, 1, {}}}));
    data(1, 600, 0, 0);
    EXPECT_FALSE(isOpen(Wheel::kWindowName)) << "silent";
    EXPECT_TRUE(Wheel::instance().waitRunning());
    // The reply has used up the one background request, so the next reply would open the window.
    EXPECT_EQ(Wheel::instance().enterBackCount(), 0);
    // 300 s: the tick at 300 leaves 0 (at most 1 s), the dot 0.5 s after it.
    run(290.5f);
    // "Not true" is enough here, since the menu may have been told false or nothing at all.
    EXPECT_NE(dot(), true);
    // Now 300.2 s in all: the wait is over, and the dot is due at about 300.5 s.
    run(9.7f);
    EXPECT_FALSE(Wheel::instance().waitRunning());
    EXPECT_NE(dot(), true) << "not before the half second";
    run(0.6f);
    EXPECT_EQ(dot(), true);
}

TEST_F(WheelTest, ASilentReplyWithNoClaimLeftArmsNothing) {
    Wheel::instance().entertheBack();
    // Level 1 allows four claims and four are used, so there is nothing to wait for although 300
    // seconds remain.
    data(1, 600, 0, 4);
    EXPECT_FALSE(Wheel::instance().waitRunning());
    run(1.0f);
    // The menu is not even told false.
    EXPECT_EQ(dot(), std::nullopt);
}

TEST_F(WheelTest, ASilentReplyPastTheIntervalLightsTheDotAtOnce) {
    Wheel::instance().entertheBack();
    // 950 seconds is past the 900, so the wait is skipped. The half second before the dot still
    // applies, hence the 0.6 s run.
    data(1, 950, 0, 1);
    EXPECT_FALSE(Wheel::instance().waitRunning());
    run(0.6f);
    EXPECT_EQ(dot(), true);
}

TEST_F(WheelTest, OfTwoRequestsInFlightTheFirstReplyIsSilent) {
    Wheel::instance().entertheBack();
    int called = 0;
    // Replies carry no mark of the request they answer, so the model goes by the count: the first
    // reply pays off the background request, and the second opens the window and runs the
    // callback.
    Wheel::instance().requestJingyanlunData([&] { ++called; });
    data(1, 0, 0, 0);
    EXPECT_FALSE(isOpen(Wheel::kWindowName));
    EXPECT_EQ(called, 0);
    data(1, 0, 0, 0);
    EXPECT_TRUE(isOpen(Wheel::kWindowName));
    EXPECT_EQ(called, 1);
    // A third reply refreshes the data, but the callback was given up after its one run.
    data(1, 0, 0, 0);
    EXPECT_EQ(called, 1) << "the callback runs once";
}

TEST_F(WheelTest, TimeZeroCountsDownFromFourteenFiftyNineWithAnEmptyGauge) {
    Wheel::instance().requestJingyanlunData();
    data(1, 0, 0, 0);
    ASSERT_NE(JingyanlunWin::find(), nullptr);
    // A full interval is 900 seconds, and the label starts one second lower: 899 seconds are 14
    // minutes 59.
    EXPECT_EQ(text("Text_time"), "00:14:59");
    EXPECT_TRUE(Wheel::instance().countdownRunning());
    EXPECT_FALSE(JingyanlunWin::find()->canClaim());
    auto water = JingyanlunWin::find()->seekWidgetByName("Image_water");
    EXPECT_FLOAT_EQ(water->getPositionY(), 0.0f);
    // Slightly more than a second, so that one tick surely falls inside and a second one does not.
    run(1.02f);
    EXPECT_EQ(text("Text_time"), "00:14:58");
    // The gauge follows the elapsed share and never passes full.
    run(449.0f);
    // About 450 of 900 seconds have passed, so the water stands at half of kMaskFull. The
    // tolerance covers the tick it was last moved on.
    EXPECT_NEAR(water->getPositionY(), Wheel::kMaskFull / 2, 1.0f);
    // About 910 seconds in all, beyond the end. The countdown must have stopped by itself, with
    // the water no higher than full.
    run(460.0f);
    EXPECT_FALSE(Wheel::instance().countdownRunning());
    EXPECT_LE(water->getPositionY(), Wheel::kMaskFull);
    EXPECT_TRUE(JingyanlunWin::find()->canClaim());
    EXPECT_EQ(text("Text_time"), JingyanlunWin::kClaimable);
}

TEST_F(WheelTest, TheGaugeFillsARoundVesselBesideTheLevelsSkeletonFigure) {
    Wheel::instance().requestJingyanlunData();
    // 900 seconds have passed, so a claim is due at once and the gauge opens full.
    data(1, 900, 0, 0);
    auto* win = JingyanlunWin::find();
    ASSERT_NE(win, nullptr);
    auto slot = win->seekWidgetByName<engine::Layout>("Image_solt");
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->isClippingEnabled()) << "the slot's square does not shape the water";
    // The vessel is a clipping node put inside the slot. Its stencil is the disc that gives the
    // water its round edge.
    auto vessel = std::dynamic_pointer_cast<engine::ClippingNode>(slot->getChildByName(JingyanlunWin::kGaugeVessel));
    ASSERT_NE(vessel, nullptr);
    EXPECT_TRUE(vessel->clipsToShape()) << "the vessel follows its disc, not its box";
    auto disc = std::dynamic_pointer_cast<engine::Sprite>(vessel->getStencil());
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->getPosition(), (engine::Vec2{slot->getContentSize().width / 2, slot->getContentSize().height / 2}))
        << "centred in the ring";
    for (const char* layer : {"Image_water", "Image_wave"}) {
        // Both layers have to hang under the vessel itself. Left under the slot they would not be
        // cut to the disc.
        EXPECT_EQ(win->seekWidgetByName(layer)->getParent(), vessel.get()) << layer;
    }
    EXPECT_FLOAT_EQ(win->seekWidgetByName("Image_water")->getPositionY(), Wheel::kMaskFull) << "a claim due: full";

    // The level's figure: its skeleton, idling, in its own place.
    auto holder = win->seekWidgetByName("Image_28");
    // An assertion, because front() on an empty list is undefined. Exactly one child also shows
    // that no second figure is stacked on the first.
    ASSERT_EQ(holder->getChildren().size(), 1u);
    auto figure = std::dynamic_pointer_cast<engine::DragonBoneNode>(holder->getChildren().front());
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getArmatureName(), "xianlun");
    EXPECT_TRUE(figure->isPlaying());
    EXPECT_EQ(figure->getCurrentAnimation(), "idle");
    // The path is made from the row's model id, which names both the folder and the file.
    EXPECT_EQ(Wheel::skeletonFile(Wheel::row(1)->modelId), "ui/jingyanlun/xianlun/1/1.json");
}

// The water and its surface each loop their own effect inside the vessel, and
// opening the window misses no file: every picture and layout it asks ships.
TEST_F(WheelTest, TheWaterAndItsSurfaceLoopTheirEffectsAndNothingIsMissing) {
    // Engine lines and native lines are logged by different routes, so each has its own collector.
    // Both are in place before the window opens, because that is when the files are loaded.
    std::vector<std::string> engineLines;
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { engineLines.emplace_back(line); });
    native::ScopedLogCapture log;
    Wheel::instance().requestJingyanlunData();
    // Half the interval has passed, so the water is partly up and the countdown is running.
    data(1, 450, 0, 0);
    auto* win = JingyanlunWin::find();
    ASSERT_NE(win, nullptr);
    run(0.1f);
    engine::setLogSink({});
    for (const auto& line : engineLines) {
        EXPECT_EQ(line.find("is missing"), std::string::npos) << line;
    }
    // Each mark is a wording used for a file that could not be found or loaded, so a single hit
    // fails the test.
    for (const char* mark : {"is missing", "cannot load", "there is no file", "not loaded"}) {
        EXPECT_FALSE(log.contains(mark)) << log.text();
    }

    auto vessel = win->seekWidgetByName<engine::Layout>("Image_solt")->getChildByName(JingyanlunWin::kGaugeVessel);
    // What one layer should look like, so that the water and its surface go through the same
    // checks.
    struct Layer {
        const char* picture;
        std::shared_ptr<CsbFileEffect> effect;
        const char* timeline;
        float scaleX, scaleY;
    };
    for (const Layer& l : {Layer{"Image_water", win->waterEffect(), "701_0", 0.93f, 0.93f},
                           Layer{"Image_wave", win->surfaceEffect(), "702_0", 0.65f, 1.0f}}) {
        SCOPED_TRACE(l.timeline);
        ASSERT_NE(l.effect, nullptr);
        ASSERT_TRUE(l.effect->isLoaded());
        auto picture = win->seekWidgetByName(l.picture);
        const auto& node = l.effect->getNode();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getParent(), picture.get()) << "the effect rides on its layer, inside the vessel";
        EXPECT_EQ(picture->getParent(), vessel.get());
        // The effect sits in the middle of its picture and therefore moves with it when the gauge
        // rises.
        EXPECT_EQ(node->getPosition(),
                  (engine::Vec2{picture->getContentSize().width / 2, picture->getContentSize().height / 2}));
        EXPECT_FLOAT_EQ(node->getScaleX(), l.scaleX);
        EXPECT_FLOAT_EQ(node->getScaleY(), l.scaleY);
        EXPECT_EQ(l.effect->getPlayingAction(), std::optional<std::string>(l.timeline));
        const auto& timeline = l.effect->getTimeline();
        ASSERT_NE(timeline, nullptr);
        EXPECT_TRUE(timeline->isPlaying());
        EXPECT_TRUE(timeline->isLoop());
        // Its light moves, and it still moves after many loops.
        const auto& sprite = l.effect->getSprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isVisible());
        // The position is compared before and after half a second, since a timeline can report
        // that it plays while nothing moves. The second comparison, 30 seconds later, shows that
        // looping goes on.
        const float before = sprite->getPositionX();
        run(0.5f);
        EXPECT_NE(sprite->getPositionX(), before);
        run(30.0f);
        EXPECT_TRUE(timeline->isPlaying());
        const float later = sprite->getPositionX();
        run(0.5f);
        EXPECT_NE(sprite->getPositionX(), later);
    }
}

TEST_F(WheelTest, ClaimsTextFormsByVipLevel) {
    struct Case {
        int vip, used;
        std::string want;
    };
    // Level 1 gives four claims. The first case so reads 3/4次 and names VIP 3 with its larger
    // number; the second names VIP 5 as the next step; at VIP 10 the hint is gone.
    const int t = Wheel::row(1)->getExpTimes;
    for (const Case& c : {Case{0, 1, fmt::format("{}/{}次(至尊{}可领取{}次)", t - 1, t, VIP_NUMBER(3), t + Wheel::vipExtra(3))},
                          Case{4, 0, fmt::format("{}/{}次(至尊{}可领取{}次)", Wheel::allowance(1, 4), Wheel::allowance(1, 4),
                                                 VIP_NUMBER(5), t + Wheel::vipExtra(5))},
                          Case{10, 2, fmt::format("{}/{}次", Wheel::allowance(1, 10) - 2, Wheel::allowance(1, 10))}}) {
        SCOPED_TRACE(c.vip);
        // The window is closed in each round, so the text is filled by a new opening with the VIP
        // level set just below.
        UIManager::instance().hide_window(Wheel::kWindowName);
        VIPModel::instance().setVIPLevel(c.vip);
        Wheel::instance().requestJingyanlunData();
        data(1, 100, 0, c.used);
        EXPECT_EQ(text("Text_number"), c.want);
    }
}

TEST_F(WheelTest, NoClaimLeftShowsUsedUpInBothLabels) {
    Wheel::instance().requestJingyanlunData();
    // Four of four claims are used. The 2000 seconds do not matter then: no claim is offered and
    // the gauge is empty.
    data(1, 2000, 0, 4);
    EXPECT_EQ(text("Text_time"), JingyanlunWin::kUsedUp);
    EXPECT_EQ(text("Text_number"), JingyanlunWin::kUsedUp);
    EXPECT_FALSE(JingyanlunWin::find()->canClaim());
    EXPECT_FLOAT_EQ(JingyanlunWin::find()->seekWidgetByName("Image_water")->getPositionY(), 0.0f);
}

TEST_F(WheelTest, TheFourthClaimIsSentAtOnceAndTheFifthAsksToConfirmIngots) {
    VIPModel::instance().setVIPLevel(3);  // a fifth claim
    Wheel::instance().requestJingyanlunData();
    data(1, 900, 0, 3);
    auto win = JingyanlunWin::find();
    ASSERT_NE(win, nullptr);
    // Three claims are used, so this is the fourth and last coin price.
    EXPECT_EQ(text("Text_xianbi"), "50000");
    forget();
    win->onLingqu();
    EXPECT_EQ(sentOf(35), (std::vector<SentFrame>{{35, 4, {}}}));
    // The claim's answer holds the new used count and the seconds passed. With 900 the next claim
    // is due at once, so the fifth can be tried without waiting.
    deliver(35, 4, Body().u8(4).i32(900).bytes());
    EXPECT_EQ(shown("你领取了506000经验"), 1u);
    EXPECT_EQ(text("Text_xianbi"), "3");
    forget();
    win->onLingqu();
    EXPECT_TRUE(sentOf(35).empty()) << "an ingot claim waits for the confirm";
    // The confirm is a general tips window looked up by name, and the cast is needed to reach its
    // button.
    auto tips = std::dynamic_pointer_cast<SkillResetTips>(UIManager::instance().find_window(SkillResetTips::kWindowName));
    ASSERT_NE(tips, nullptr);
    // Confirming sends the claim held back above and closes the tips window.
    testsupport::tap(*tips->button());
    EXPECT_EQ(sentOf(35), (std::vector<SentFrame>{{35, 4, {}}}));
    EXPECT_FALSE(isOpen(SkillResetTips::kWindowName));
}

TEST_F(WheelTest, ClaimingBeforeTheTimeToastsAndSendsNothing) {
    Wheel::instance().requestJingyanlunData();
    // Only 10 of the 900 seconds have passed. Claims are still left, so it is the time alone that
    // refuses the press.
    data(1, 10, 0, 0);
    forget();
    JingyanlunWin::find()->onLingqu();
    EXPECT_TRUE(sentOf(35).empty());
    EXPECT_EQ(shown(JingyanlunWin::kNotYet), 1u);
}

TEST_F(WheelTest, TheLevelButtonActivatesOrLeadsToTheTowerAndStopsAtTheTop) {
    Wheel::instance().requestJingyanlunData();
    // Floor 4 is what level 2 asks for, so the button activates. With floor 3 in the later reply
    // it leads to the tower instead.
    data(1, 0, 4, 0);
    auto win = JingyanlunWin::find();
    EXPECT_EQ(text("Text_nextTiojian"), "已达成激活条件");
    EXPECT_EQ(win->buttonMode(), JingyanlunWin::kActivate);
    forget();
    win->onShengji();
    EXPECT_EQ(sentOf(35), (std::vector<SentFrame>{{35, 2, {}}}));
    // The window is open, so this reply refreshes it in place.
    data(1, 0, 3, 0);
    EXPECT_EQ(text("Text_nextTiojian"), "通关问鼎仙魔第4关");
    EXPECT_EQ(win->buttonMode(), JingyanlunWin::kTower);
    // The answer to an activation carries the new level. At the top there is no next row to read,
    // so both the label and the button show the same text.
    deliver(35, 2, Body().u16(static_cast<std::uint16_t>(Wheel::maxLevel())).bytes());
    EXPECT_EQ(Wheel::instance().getJingyanLunLevel(), Wheel::maxLevel());
    EXPECT_EQ(text("Text_nextlevel"), JingyanlunWin::kTop);
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("Button_shengji")->getTitleText(), JingyanlunWin::kTop);
    forget();
    // At the top the press must send nothing, neither an activation nor anything else on system
    // 35.
    win->onShengji();
    EXPECT_TRUE(sentOf(35).empty());
}

TEST_F(WheelTest, ClosingStopsTheCountdownAndReArmsTheSilentRefresh) {
    Wheel::instance().requestJingyanlunData();
    data(1, 0, 0, 0);
    forget();
    // Closing asks for the data again as a background request, so the count goes to 1 and the dot
    // can be timed while the window is closed.
    JingyanlunWin::find()->onClose();
    EXPECT_FALSE(isOpen(Wheel::kWindowName));
    EXPECT_FALSE(Wheel::instance().countdownRunning());
    EXPECT_EQ(sentOf(35), (std::vector<SentFrame>{{35, 1, {}}}));
    EXPECT_EQ(Wheel::instance().enterBackCount(), 1);
    // This reply pays off that request: the window stays closed and the full interval of 900
    // seconds is waited for.
    data(1, 0, 0, 0);
    EXPECT_FALSE(isOpen(Wheel::kWindowName));
    EXPECT_TRUE(Wheel::instance().waitRunning());
}

TEST_F(WheelTest, FiniDuringACountdownLeavesACleanState) {
    Wheel::instance().requestJingyanlunData();
    data(1, 0, 0, 0);
    // Leaves a background request unanswered on purpose, so that fini() has a count to clear
    // besides the countdown.
    Wheel::instance().entertheBack();
    Wheel::instance().fini();
    EXPECT_FALSE(Wheel::instance().countdownRunning());
    EXPECT_EQ(Wheel::instance().enterBackCount(), 0);
    // Closed by hand, so the open window found at the end can only come from the reply that
    // follows.
    UIManager::instance().hide_window(Wheel::kWindowName);
    data(2, 0, 0, 0);
    EXPECT_TRUE(isOpen(Wheel::kWindowName)) << "no background count outlives the reset";
}

TEST_F(WheelTest, AMalformedDataReplyGetsTheBannerAndPlayGoesOn) {
    // The body ends after the level; time, floor and used count are missing. Reading fails and the
    // error banner is raised.
    deliver(35, 1, Body().u16(1).bytes());
    EXPECT_GE(errorBanners(35), 1u);
    // A level beyond the table opens the window without a row to show.
    Wheel::instance().requestJingyanlunData();
    // Level 99 has no row, so every lookup by level comes back empty while the window is filled.
    // It still has to open.
    data(99, 0, 0, 0);
    EXPECT_TRUE(isOpen(Wheel::kWindowName));
    UIManager::instance().hide_window(Wheel::kWindowName);
    Wheel::instance().requestJingyanlunData();
    // An ordinary reply afterwards shows that neither of the two bad ones has left the wheel
    // stuck.
    data(1, 0, 0, 0);
    EXPECT_TRUE(isOpen(Wheel::kWindowName));
}

}  // namespace
}  // namespace growthtest
