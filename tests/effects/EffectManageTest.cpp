// The effect playback helpers on a headless director: the fight-value
// panel's count tick by tick, the banners built once, the boss-death slow
// motion over real time, the frame-action and frame-sheet effects and the
// timeline effects' load and finish rules, with the shipped resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "common/ResourcePaths.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/RandomDraw.h"
#include "engine/animation/XAnimateSprite.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "outside/EffectConfig.h"
#include "tests/entity/EntityTest.h"
#include "tests/native/TempDir.h"

namespace {

using engine::LabelAtlas;
using engine::Node;

// Fixture for tests that share process-wide singletons: the effect manager, the effect table, the
// UI manager and the scene manager's game speed. SetUp puts each into a known state and TearDown
// clears what the test left there, so a test may end with effects still playing or the game
// slowed. The helpers look nodes up afresh on each call instead of caching pointers.
class Effects : public entitytest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        engine::ResourceFiles::setSearchPaths({"res"});
        // The effect manager is reset before the UI manager here and in TearDown, so the effects
        // it tracks are let go before the UI root they may hang under is cleared.
        EffectManage::reset();
        EffectConfig::reload();
        auto& ui = UIManager::instance();
        ui.reset();
        ui.init();
        // Effects are parented to the UI root, so the root has to be attached to the running scene
        // for the stepped frames to reach them.
        ui.switchScene(scene.get());
        // The speed outlives a test, and a leftover slow-motion value would stretch the timings
        // the other tests count in frames.
        SceneManager::instance().setGameSpeed(1.0f);
    }
    void TearDown() override {
        EffectManage::reset();
        SceneManager::instance().setGameSpeed(1.0f);
        UIManager::instance().reset();
        engine::ResourceFiles::setSearchPaths({});
        EntityTest::TearDown();
    }

    static Node* root() { return UIManager::instance().get_ui_root(); }
    // Null until createFightValueEffect has built the panel. fight(), part() and counter()
    // dereference what they find, so they may be called only after that.
    static std::shared_ptr<Node> panel() { return root()->getChildByName(EffectManage::kFightValuePanelName); }
    static std::shared_ptr<Node> fight() { return engine::seekWidgetByName(panel().get(), "Panel_fight"); }
    template <typename T = LabelAtlas>
    static std::shared_ptr<T> part(int tag) {
        // The cast yields null when the child under the tag is of another type, so a caller that
        // wants the arrow has to ask for engine::Sprite instead of the default LabelAtlas.
        return std::dynamic_pointer_cast<T>(fight()->getChildByTag(tag));
    }
    static std::string counter() { return part(EffectManage::kCounterTag)->getString(); }
    // One count tick of the panel's timer (0.02 s).
    void tick(int n = 1) { step(n, EffectManage::kCountInterval); }
    // Frames of real time (the game speed scales what they advance).
    void real(float seconds, float frame = 0.05f) { step(static_cast<int>(std::lround(seconds / frame)), frame); }
};

// ---- the fight-value panel ----

TEST_F(Effects, AFallFrom5000To4000CountsDownInFiftyTicksOfTwentyAndHidesSeventyTicksLater) {
    EffectManage::createFightValueEffect(5000, 4000);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(panel()->getLocalZOrder(), EffectManage::kFightValueZOrder);
    EXPECT_EQ(panel()->getParent(), root());
    EXPECT_EQ(counter(), "5000") << "the old value before the first tick";
    auto difference = part(EffectManage::kDifferenceTag);
    auto echo = part(EffectManage::kEchoTag);
    auto arrow = part<engine::Sprite>(EffectManage::kArrowTag);
    EXPECT_EQ(difference->getString(), "1000");
    EXPECT_EQ(echo->getString(), "1000");
    EXPECT_EQ(difference->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(echo->getColor(), (engine::Color3B{255, 0, 0}));
    ASSERT_NE(arrow->getTexture(), nullptr);
    EXPECT_NE(arrow->getTexture()->getPath().find("ui/common_/arrow_03.png"), std::string::npos);
    EXPECT_FALSE(difference->isVisible());
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(counter().size(), 4u);
    // The arrow stands after the counter's width for the new value.
    const float xa = 80 + 4 * 27 + 30;
    EXPECT_FLOAT_EQ(arrow->getPositionX(), xa);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), -30);
    EXPECT_FLOAT_EQ(difference->getPositionX(), xa + 4 * 27 / 2.0f + 25);

    // The first tick already moves the counter: 4980 after tick 1 and 4000 after tick 50. Checking
    // every tick catches a skipped or doubled step that the end value would hide.
    for (int t = 1; t <= 50; ++t) {
        tick();
        ASSERT_EQ(counter(), std::to_string(5000 - 20 * t)) << "tick " << t;
    }
    EXPECT_FALSE(difference->isVisible()) << "shown from 1.2 s";
    // This reaches tick 119, the last one with the panel visible. By then the delayed animations
    // have settled, so scale and height can be compared with their end values.
    tick(69);
    EXPECT_TRUE(difference->isVisible());
    EXPECT_NEAR(difference->getScale(), 1.0f, 1e-4);
    EXPECT_FALSE(echo->isVisible()) << "the echo has grown and gone";
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_NEAR(arrow->getPositionY(), 30, 1e-3);
    EXPECT_TRUE(panel()->isVisible()) << "70 ticks at the target, the arrival tick the first";
    EXPECT_FALSE(EffectManage::fightValueTimer().isIdle());
    tick();
    EXPECT_FALSE(panel()->isVisible());
    // An idle timer shows that the count stopped together with the hiding, instead of running on
    // behind an invisible panel.
    EXPECT_TRUE(EffectManage::fightValueTimer().isIdle());
    EXPECT_EQ(counter(), "4000");
}

TEST_F(Effects, EqualValuesShowTheUpArrowAWhiteZeroAndHideAfterSeventyTicks) {
    EffectManage::createFightValueEffect(3000, 3000);
    auto difference = part(EffectManage::kDifferenceTag);
    EXPECT_EQ(difference->getString(), "0");
    EXPECT_EQ(difference->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_NE(part<engine::Sprite>(EffectManage::kArrowTag)->getTexture()->getPath().find("ui/fonteffect/up.png"),
              std::string::npos);
    // With nothing to count, the first tick is already the arrival tick. It and the next 69 make
    // the seventy visible ticks, and tick 71 hides the panel.
    tick();
    EXPECT_EQ(counter(), "3000");
    tick(69);
    EXPECT_TRUE(panel()->isVisible());
    tick();
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(Effects, ASecondCallDuringAShowRestartsFromItsOwnOldValueWithOneTimer) {
    EffectManage::createFightValueEffect(5000, 4000);
    // 65 ticks of 0.02 s: past the 1.2 s at which the difference appears and well before tick 120,
    // so the second call lands in the middle of a visible show.
    real(1.3f, EffectManage::kCountInterval);  // the difference and the arrow show
    ASSERT_TRUE(part(EffectManage::kDifferenceTag)->isVisible());
    auto first = panel();
    // Taken while the first show's count timer runs. An equal number after the second call means
    // that timer was replaced or reused; a second one beside it would make the counter move twice
    // a tick.
    const std::size_t timers = Timer::runningCount();

    EffectManage::createFightValueEffect(100, 200);
    EXPECT_EQ(panel(), first) << "built once";
    EXPECT_EQ(Timer::runningCount(), timers) << "one count timer";
    EXPECT_EQ(counter(), "100");
    // The first show had already made these parts visible, so the restart has to hide them again
    // and not merely change their text.
    EXPECT_FALSE(part(EffectManage::kDifferenceTag)->isVisible()) << "the show starts afresh";
    EXPECT_FALSE(part<engine::Sprite>(EffectManage::kArrowTag)->isVisible());
    EXPECT_EQ(part(EffectManage::kDifferenceTag)->getString(), "100");
    EXPECT_EQ(part(EffectManage::kDifferenceTag)->getColor(), (engine::Color3B{255, 255, 255}));
    // The difference of 100 over 50 ticks gives steps of 2: 102 after the first tick, 200 after
    // the fiftieth. A step left over from the first show would be 20 and fail at once.
    for (int t = 1; t <= 50; ++t) {
        tick();
        ASSERT_EQ(counter(), std::to_string(100 + 2 * t)) << "tick " << t;
    }
    tick(70);
    EXPECT_FALSE(panel()->isVisible());

    // Hidden and called again: the same panel shows.
    EffectManage::createFightValueEffect(10, 0);
    EXPECT_EQ(panel(), first);
    EXPECT_TRUE(panel()->isVisible());
    int count = 0;
    // The comparison adds 1 for each child bearing the panel's name, so a duplicate built by any
    // of the three calls would show up here.
    for (const auto& child : root()->getChildren()) count += child->getName() == EffectManage::kFightValuePanelName;
    EXPECT_EQ(count, 1);
}

TEST_F(Effects, CountsOfOddDifferencesEndExactlyOnTheNewValue) {
    // None of these differences divides by 50: 7 gives 0.14 a tick, 667 gives 13.34 and 87654
    // gives 1753.08. The counter therefore has to round for display and still land on the exact
    // target.
    for (auto [from, to] : {std::pair{0LL, 7LL}, std::pair{1000LL, 333LL}, std::pair{12345LL, 99999LL}}) {
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
        EffectManage::createFightValueEffect(from, to);
        int ticks = 0;
        long long last = from;
        // The limit of 60 ends the loop if the target is never met, so such a failure shows in the
        // tick bounds below and does not hang the test.
        while (counter() != std::to_string(to) && ticks < 60) {
            tick();
            ++ticks;
            const long long shown = std::stoll(counter());
            // The shown value may stand still between ticks, as it must when 7 is spread over some
            // 50 of them, but it may neither turn back nor pass the target.
            EXPECT_TRUE(to > from ? shown >= last && shown <= to : shown <= last && shown >= to) << shown;
            last = shown;
        }
        // For 0 to 7 the exact value is 0.14 x 43 = 6.02 at tick 43, the first above 6, so a value
        // rounded up reads 7 from there. The larger differences move by more than 1 a tick and
        // cannot arrive before tick 50.
        EXPECT_GE(ticks, to - from == 7 ? 43 : 50);
        EXPECT_LE(ticks, 51);
        // The seventy ticks are counted from the tick on which the text first read the target,
        // even if the exact value was still short of it then.
        tick(70);
        EXPECT_FALSE(panel()->isVisible());
    }
}

// ---- the banners ----

TEST_F(Effects, TheAutoFightBannerShownAgainAfterItsRemovalIsTheSameNode) {
    EffectManage::removeAutoFightEffect();  // nothing built yet: nothing happens
    EXPECT_EQ(root()->getChildByTag(EffectManage::AUTOFIGHT_TAG), nullptr);

    Node* banner = EffectManage::createAutoFightEffect();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getTag(), EffectManage::AUTOFIGHT_TAG);
    EXPECT_EQ(banner->getLocalZOrder(), EffectManage::EFFECT_ZORDER);
    EXPECT_EQ(banner->getChildren().size(), 7u) << "two side images and five glyphs";
    // Removal only hides the banner. The node stays a child of the UI root, which is why the raw
    // pointer remains usable and the next create call can show the same node.
    EffectManage::removeAutoFightEffect();
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(EffectManage::createAutoFightEffect(), banner);
    EXPECT_TRUE(banner->isVisible());
    int count = 0;
    for (const auto& child : root()->getChildren()) count += child->getTag() == EffectManage::AUTOFIGHT_TAG;
    EXPECT_EQ(count, 1);

    Node* run = EffectManage::createAutoRunEffect();
    ASSERT_NE(run, nullptr);
    EXPECT_NE(run, banner) << "independent banners";
    EXPECT_EQ(run->getTag(), EffectManage::AUTORUN_TAG);
    // The two banners share one place on the screen but not their visibility: hiding one must
    // leave the other as it was.
    EXPECT_EQ(run->getPosition(), banner->getPosition());
    EffectManage::removeAutoRunEffect();
    EXPECT_FALSE(run->isVisible());
    EXPECT_TRUE(banner->isVisible());
}

TEST_F(Effects, TheGlyphBounceSweepsLeftToRightOneGlyphAtATime) {
    Node* banner = EffectManage::createAutoRunEffect();
    // Relies on the child order of the banner: the two side images come first and the five glyphs
    // follow from left to right. A reordering would make the later checks look at the wrong nodes.
    std::vector<std::shared_ptr<Node>> glyphs(banner->getChildren().begin() + 2, banner->getChildren().end());
    ASSERT_EQ(glyphs.size(), 5u);
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        EXPECT_FLOAT_EQ(glyphs[k]->getPositionX(), -60.0f + 30.0f * static_cast<float>(k));
    }
    // Glyph k is at its top 0.2 s after its start at (k - 1) x 0.4 s; the
    // others rest at scale 1 then.
    constexpr float frame = 1.0f / 60;
    float now = 0;
    // Takes an absolute time and steps the whole frames still missing. Adding up the time really
    // stepped, not the time asked for, keeps rounding errors from piling up over the calls.
    auto runTo = [&](float t) {
        const int frames = static_cast<int>(std::lround((t - now) / frame));
        step(frames, frame);
        now += frames * frame;
    };
    for (int k = 0; k < 5; ++k) {
        // With k counted from 0 the tops fall at 0.2, 0.6, 1.0, 1.4 and 1.8 s. The extra 0.02 s
        // samples about one frame past the top, where the scale is still close to its largest.
        runTo(0.2f + 0.4f * static_cast<float>(k) + 0.02f);
        SCOPED_TRACE(k);
        for (int j = 0; j < 5; ++j) {
            if (j == k) {
                EXPECT_GT(glyphs[j]->getScale(), 1.15f);
                EXPECT_GT(glyphs[j]->getPositionY(), 2.5f);
            } else {
                EXPECT_NEAR(glyphs[j]->getScale(), 1.0f, 1e-3) << "glyph " << j;
            }
        }
    }
    EffectManage::removeAutoRunEffect();
    // Five glyphs at 0.4 s each make a cycle of 2.0 s, so the first glyph is at its top again at 2
    // x 2.0 + 0.2 = 4.2 s.
    runTo(4.2f + 0.02f);  // glyph 1's third cycle at its top
    EXPECT_GT(glyphs[0]->getScale(), 1.15f) << "the glyphs go on bouncing while hidden";
    EXPECT_NEAR(glyphs[1]->getScale(), 1.0f, 1e-3);
}

// ---- the boss-death slow motion ----

TEST_F(Effects, ABossDeathRunsSpeedsPointOnePointTwoAndOneOverFourSecondsAndLeavesNoFlash) {
    auto boss = actor(90001, EntityConfig::TYPE_MONSTER, 300, 300);
    ASSERT_NE(boss, nullptr);
    // This local name hides the fixture's scene for the rest of the test: here it means the scene
    // manager, whose speed is under test.
    auto& scene = SceneManager::instance();
    // Counted after the boss exists, so that the flash alone accounts for the one extra child and
    // its removal has to bring back exactly this number.
    const std::size_t before = root()->getChildren().size();
    EffectManage::playBossDeadAction(boss.get());
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 0.1f);
    ASSERT_EQ(root()->getChildren().size(), before + 1);
    auto flash = std::dynamic_pointer_cast<engine::LayerColor>(root()->getChildren().back());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getLocalZOrder(), EffectManage::kBossDeadFlashZOrder);
    EXPECT_EQ(flash->getColor(), (engine::Color3B{255, 140, 0}));
    EXPECT_EQ(flash->getOpacity(), 0);

    // The fade must keep to real time although the game is slowed: advanced at speed 0.1 without
    // compensation, two seconds of fade would take twenty and the opacity would be near 3 here.
    real(1.0f);
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 0.1f);
    EXPECT_NEAR(flash->getOpacity(), 30, 2) << "half way through the 2 s fade-in";
    // At 2.05 s, just past the change from 0.1 to 0.2. The extra frame keeps the check off the
    // exact boundary, where float rounding could decide either way.
    real(1.05f);
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 0.2f);
    EXPECT_NEAR(flash->getOpacity(), 60, 1);
    real(1.5f);
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 0.2f) << "the wait and most of the fade-out";
    EXPECT_NE(flash->getParent(), nullptr);
    // At 4.05 s the sequence is over: the normal speed returns and the flash leaves the UI root by
    // itself.
    real(0.5f);
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 1.0f);
    EXPECT_EQ(flash->getParent(), nullptr);
    EXPECT_EQ(root()->getChildren().size(), before);

    // The flourish on the boss's model, at the model's centre.
    std::shared_ptr<Node> on = boss->getModelRoot();
    // The flourish hangs on the model's own node when there is one and otherwise on the model
    // root, so the lookup makes the same choice.
    if (boss->getModel() && boss->getModel()->getNode()) on = boss->getModel()->getNode();
    auto flourish = on->getChildByTag(CsbFile::CSB_TAG);
    ASSERT_NE(flourish, nullptr);
    EXPECT_FLOAT_EQ(flourish->getPositionY(), boss->getCenterPoint().y);
}

TEST_F(Effects, AFlashThatGoesBeforeItsSequenceEndsGivesTheGameSpeedBack) {
    auto& scene = SceneManager::instance();
    // One removal in each slow phase: 0.5 s falls in the first two seconds at speed 0.1, 2.5 s in
    // the part at 0.2.
    for (float after : {0.5f, 2.5f}) {
        SCOPED_TRACE(after);
        // A null boss is accepted: the flash and the slow motion run all the same, which keeps
        // these cases free of an actor.
        EffectManage::playBossDeadAction(nullptr);
        // This handle keeps the flash alive after it is taken off the root, so the speed has to
        // come back on leaving the parent and not only on destruction.
        auto flash = root()->getChildren().back();
        real(after);
        EXPECT_LT(scene.getGameSpeed(), 1.0f);
        flash->removeFromParent(true);
        EXPECT_FLOAT_EQ(scene.getGameSpeed(), 1.0f);
        // Longer than what is left of the four-second sequence in both cases, so a speed change
        // still pending would have fired by now.
        real(4.0f);
        EXPECT_FLOAT_EQ(scene.getGameSpeed(), 1.0f) << "nothing of the old sequence changes it later";
    }
    // The UI root cleared as a scene is left.
    EffectManage::playBossDeadAction(nullptr);
    UIManager::instance().reset();
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 1.0f);
}

// ---- frame-action effects ----

TEST_F(Effects, AOneShotFrameActionEffectRemovesItselfAndALoopedOneStays) {
    auto holder = add();
    EffectManage::play_skill_effect(holder.get(), 7001, false, 10.0f, 20.0f, 0, true);
    // The effect id doubles as the node's tag, which is how remove_effect can find the copies
    // again.
    auto once = std::dynamic_pointer_cast<engine::XAnimateSprite>(holder->getChildByTag(7001));
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->getLocalZOrder(), EffectManage::kFrameActionZOrder);
    EXPECT_EQ(once->getPosition(), (engine::Vec2{10, 20}));
    EXPECT_TRUE(once->isFlippedX());
    EXPECT_EQ(once->getCurrentActionId(), 0);
    // A second play of the same id joins the first instead of replacing it; a one-shot and a
    // looped copy now run side by side.
    EffectManage::play_skill_effect(holder.get(), 7001, true);
    ASSERT_EQ(holder->getChildren().size(), 2u);
    // 0.6 s against the 0.4 s the action lasts: the one-shot copy has ended, while the looped one
    // is in its second round.
    step(12, 0.05f);  // four frames of 0.1 s
    ASSERT_EQ(holder->getChildren().size(), 1u) << "the one-shot copy went at its end";
    auto looped = std::dynamic_pointer_cast<engine::XAnimateSprite>(holder->getChildren().front());
    EXPECT_EQ(looped->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_TRUE(looped->isPlaying());

    EffectManage::play_skill_effect(holder.get(), 7001, true, 0.0f, 0.0f, 1);
    EffectManage::remove_effect(holder.get(), 7001);
    EXPECT_TRUE(holder->getChildren().empty()) << "every copy of the id";
    // Removing an id with no copy left has to be harmless, since nothing tells a caller whether a
    // one-shot has already gone.
    EffectManage::remove_effect(holder.get(), 7001);
    EffectManage::play_skill_effect(holder.get(), 4242, false);
    EXPECT_TRUE(holder->getChildren().empty()) << "an id the table lacks plays nothing";

    auto loose = engine::Node::create();
    EffectManage::addEffect(loose);
    EXPECT_EQ(loose->getParent(), SceneManager::instance().getSceneEffectRoot());
}

TEST_F(Effects, TheBurstPlacesFifteenCopiesInAGridThatStartLateAndGo) {
    // Five columns 220 apart from -400 to 480 and three rows 220 apart from -210 to 230. A set is
    // compared because only the places matter here; the order of the copies is checked through
    // burstPosition below.
    const std::set<std::pair<float, float>> expected = {
        {-180, -210}, {40, -210}, {260, -210}, {480, -210}, {-400, -210}, {-180, 10}, {40, 10}, {260, 10},
        {480, 10},    {-400, 10}, {-180, 230}, {40, 230},   {260, 230},   {480, 230}, {-400, 230}};
    // The delays drawn: 1 to 5 fifths of a second, copy by copy.
    int draw = 0;
    randomdraw::setSource([&draw](int low, int high) {
        EXPECT_EQ(low, 1);
        EXPECT_EQ(high, 5);
        // Deals 1, 2, 3, 4, 5 over and over, so the fifteen copies fall into five groups of three
        // with delays of 0.2, 0.4, 0.6, 0.8 and 1.0 s.
        return 1 + draw++ % 5;
    });
    auto holder = add();
    EffectManage::play_bs_effect(holder.get(), 7001);
    // The source refers to the local draw counter, so it must be dropped before the test can
    // return, which includes the return of the failing assertion that follows.
    randomdraw::setSource({});
    ASSERT_EQ(holder->getChildren().size(), 15u);
    EXPECT_EQ(draw, 15);
    std::set<std::pair<float, float>> at;
    for (const auto& c : holder->getChildren()) {
        at.emplace(c->getPositionX(), c->getPositionY());
        EXPECT_FALSE(std::static_pointer_cast<engine::XAnimateSprite>(c)->isPlaying()) << "each waits its delay";
    }
    EXPECT_EQ(at, expected);
    // Copies are numbered from 1 and the last of each row takes the leftmost column: 5 % 5 = 0
    // gives -400 in the first row, while 11 % 5 = 1 gives -180 and (11 - 1) / 5 = 2 the third row.
    EXPECT_EQ(EffectManage::burstPosition(5), (std::pair<float, float>{-400, -210}));
    EXPECT_EQ(EffectManage::burstPosition(11), (std::pair<float, float>{-180, 230}));
    EXPECT_EQ(EffectManage::burstPosition(3), (std::pair<float, float>{260, -210}));
    auto playing = [&holder] {
        return std::count_if(holder->getChildren().begin(), holder->getChildren().end(), [](const auto& c) {
            return std::static_pointer_cast<engine::XAnimateSprite>(c)->isPlaying();
        });
    };
    step(5, 0.05f);  // 0.25 s: the three copies of 0.2 s play
    EXPECT_EQ(playing(), 3);
    EXPECT_EQ(holder->getChildren().size(), 15u);
    // The first group ended at 0.2 + 0.4 = 0.6 s and the second ends only at 0.8 s, so exactly
    // three of fifteen have gone.
    step(8, 0.05f);  // 0.65 s: those of 0.2 s (four frames of 0.1 s) have gone
    EXPECT_EQ(holder->getChildren().size(), 12u);
    step(20, 0.05f);  // 1.65 s: the longest delay 1.0 s and its four frames
    EXPECT_TRUE(holder->getChildren().empty());
}

// ---- frame-sheet animations ----

TEST_F(Effects, AFrameSheetAnimationShowsEachFrameOnceACycleInOrder) {
    auto holder = add();
    auto sprite = EffectManage::playUIEffectAnimation(holder.get(), 8, 5, 6, 3, std::nullopt, 4, 0.1f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
    EXPECT_EQ(sprite->getPosition(), (engine::Vec2{5, 6}));
    auto& cache = engine::SpriteFrameCache::getInstance();
    std::vector<int> shown;
    // Samples before it steps, so frame 0 counts at time zero. Eight samples 0.1 s apart cover two
    // cycles of four frames; a frame held too long or skipped would break the sequence.
    for (int f = 0; f < 8; ++f) {
        for (int i = 0; i < 4; ++i) {
            if (sprite->getSpriteFrame() == cache.getSpriteFrameByName(EffectManage::frameName(8, std::nullopt, i)))
                shown.push_back(i);
        }
        step(1, 0.1f);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));

    EffectManage::playUIEffectEx(holder.get(), 29, 0, 0, 1, std::nullopt, 2, 3);
    ASSERT_EQ(holder->getChildren().size(), 2u);
    EXPECT_EQ(EffectManage::frameName(29, 2, 3), "frame/uieffect/29/2/00003.png");
    // This sprite was added last but comes first, as children are ordered by z and the other one
    // has 3.
    auto ex = std::static_pointer_cast<engine::Sprite>(holder->getChildren().front());  // z-order 1
    EXPECT_EQ(ex->getSpriteFrame(), cache.getSpriteFrameByName("frame/uieffect/29/2/00000.png"));
}

// ---- timeline effects ----

TEST_F(Effects, AOneShotUIEffectRemovesItselfThenCallsItsFinishAndALoopedOneNever) {
    auto holder = add();
    int finished = 0;
    auto once = EffectManage::playUIEffect(holder.get(), 999, 1, 2, 7, [&finished] { ++finished; });
    int loopedFinished = 0;
    auto looped =
        EffectManage::playUIEffect(holder.get(), 999, 0, 0, std::nullopt, [&] { ++loopedFinished; }, false, true);
    ASSERT_NE(once, nullptr);
    // Loading may take some frames before playing starts, so the test waits for the finish with a
    // limit instead of assuming a fixed duration.
    for (int i = 0; i < 200 && finished == 0; ++i) step(1, 1.0f / 60);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(once->isValid()) << "its node went back to the cache";
    // The looped effect is still running, so this count covers one-shot effects alone; looped ones
    // are counted by loopingCount.
    EXPECT_EQ(EffectManage::playingCount(), 0u);
    // Two more seconds, to catch a finish called twice or one called by the looped effect at the
    // end of a round.
    step(120, 1.0f / 60);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(loopedFinished, 0);
    EXPECT_TRUE(looped->isValid());
    EXPECT_TRUE(looped->getLoop());

    EXPECT_EQ(EffectManage::playUIEffect(holder.get(), std::nullopt, 0, 0), nullptr) << "no id: logged, nothing";
    EXPECT_EQ(EffectManage::uiEffectPath(12, true), "frame_res/csb/new_uieffect/12/act_all.csb");
    EXPECT_EQ(EffectManage::uiEffectAnimation(12, true), "show_0");
    EXPECT_EQ(EffectManage::jieZhiPath(3), "frame_res/csb/uishow/ring/3/act_all.csb");
}

TEST_F(Effects, ALoopedEffectTakesItsPlaceWhenLoadedUnlessItCameFromTheCache) {
    auto holder = add();
    std::shared_ptr<CsbFileEffect> seen;
    auto effect = EffectManage::playUIEffectForEver(holder.get(), 999, 40, 50, 6, [&](const auto& e) {
        seen = e;
        // The callback runs before the effect is placed, so a position set in it is overwritten
        // with the one given to the call.
        e->setPosition(1, 1);  // replaced by the step after the callback
    });
    if (!effect->isLoaded()) {
        // A position set while the load is pending is lost in the same way: the placing after the
        // load wins.
        effect->setPosition(7, 7);
        for (int i = 0; i < 200 && !effect->isLoaded(); ++i) step(1, 1.0f / 60);
    }
    ASSERT_TRUE(effect->isLoaded());
    EXPECT_EQ(seen, effect);
    EXPECT_EQ(effect->getPosition(), (engine::Vec2{40, 50}));
    EXPECT_EQ(effect->getNode()->getLocalZOrder(), 6);
    // Puts the node into the cache, which the second half needs: the next play of this id then
    // comes back loaded within the call.
    effect->remove();  // into the cache

    auto cached = EffectManage::playUIEffectForEver(holder.get(), 999, 40, 50);
    ASSERT_TRUE(cached->isLoaded()) << "taken from the cache before the call returns";
    cached->setPosition(9, 9);
    // Gives a late placing the chance to happen. A cached effect must have none outstanding, or it
    // would jump from 9, 9 back to 40, 50.
    step(5, 1.0f / 60);
    EXPECT_EQ(cached->getPosition(), (engine::Vec2{9, 9})) << "the caller's position stays";
}

TEST_F(Effects, ALoopedEffectWhoseCallerKeepsNoHandleLoadsAndPlaysUntilItsParentGoes) {
    auto holder = add();
    // The returned handle is dropped at the end of this statement, so the weak pointer stays valid
    // only if the effect manager holds the effect itself.
    std::weak_ptr<CsbFileEffect> weak = EffectManage::playUIEffectForEver(holder.get(), 999, 40, 50);
    ASSERT_FALSE(weak.expired()) << "held while it stands under its parent";
    for (int i = 0; i < 200 && !weak.lock()->isLoaded(); ++i) step(1, 1.0f / 60);
    auto effect = weak.lock();
    ASSERT_TRUE(effect && effect->isLoaded()) << "its load was not cancelled";
    EXPECT_EQ(effect->getPosition(), (engine::Vec2{40, 50}));
    EXPECT_TRUE(effect->getLoop());
    // Without this the test's own handle would keep the effect alive and the expiry check below
    // could never pass.
    effect.reset();

    holder->removeFromParent();
    holder->removeAllChildren();
    auto other = add();
    // Stale looped effects are swept when another looped one starts, not at the moment their node
    // leaves; this play is what triggers the release.
    EffectManage::playUIEffectForEver(other.get(), 999, 0, 0);
    EXPECT_TRUE(weak.expired()) << "one whose node has left its parent is let go at the next looped play";
    EXPECT_EQ(EffectManage::loopingCount(), 1u);
    EffectManage::reset();
    EXPECT_EQ(EffectManage::loopingCount(), 0u);
}

// A title and a ring effect of our own in a folder of their own.
TEST_F(Effects, TitleAndRingEffectsTakeAPositionOnlyWithBothCoordinates) {
    nativetest::TempDir dir;
    const char* effect = R"({"version": 1,
      "root": {"kind": "Node", "name": "e", "children": [{"kind": "Node", "name": "Node"}]},
      "timeline": {"fps": 60, "animations": [{"name": "show_0", "start": 0, "end": 10}], "tracks": []}})";
    // The layouts are written as act_all.json under res/ui, while the effects ask for act_all.csb
    // paths relative to it; the loader maps one to the other, so folder and id have to match.
    for (const char* folder : {"res/ui/frame_res/csd/uichenghao/5", "res/ui/frame_res/csb/uishow/ring/3"}) {
        std::filesystem::create_directories(dir.path() / folder);
        nativetest::writeAll((dir.path() / folder / "act_all.json").string(), effect);
    }
    auto& loader = engine::LayoutLoader::instance();
    const auto oldRoot = loader.getRoot();
    loader.setRoot(dir.path());
    auto holder = add();
    // The assertion in here returns from the lambda only, so after a failed load the test goes on
    // to its next checks.
    auto settle = [this](const std::shared_ptr<CsbFileEffect>& e) {
        for (int i = 0; i < 200 && !e->isLoaded(); ++i) step(1, 1.0f / 60);
        ASSERT_TRUE(e->isLoaded());
    };

    int loadedCalls = 0;
    auto title = EffectManage::playChenghaoEffectForEver(holder.get(), 5, 30.0f, std::nullopt, 4,
                                                         [&](const auto&) { ++loadedCalls; });
    settle(title);
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_EQ(title->getPosition(), (engine::Vec2{0, 0})) << "one coordinate alone: the parent's origin";
    EXPECT_EQ(title->getNode()->getLocalZOrder(), 4);
    EXPECT_EQ(title->getPlayingAction(), "show_0");
    EXPECT_TRUE(title->getLoop());

    // With neither coordinate given nothing is placed after the load, so unlike in
    // playUIEffectForEver with a position the callback's own place survives.
    auto moved = EffectManage::playChenghaoEffectForEver(holder.get(), 5, std::nullopt, std::nullopt, std::nullopt,
                                                         [](const auto& e) { e->setPosition(8, 9); });
    settle(moved);
    EXPECT_EQ(moved->getPosition(), (engine::Vec2{8, 9})) << "the loaded callback's place stays";

    auto ring = EffectManage::playJieZhiEffectForEver(holder.get(), 3, 11.0f, 12.0f);
    settle(ring);
    EXPECT_EQ(ring->getPosition(), (engine::Vec2{11, 12}));
    EXPECT_EQ(ring->getFilePath(), "frame_res/csb/uishow/ring/3/act_all.csb");
    EXPECT_EQ(EffectManage::playJieZhiEffectForEver(holder.get(), std::nullopt), nullptr) << "no id: logged";

    // A file that cannot load: neither callback runs and nothing is placed.
    int finished = 0;
    auto missing = EffectManage::playUIEffect(holder.get(), 424242, 5, 5, 2, [&finished] { ++finished; });
    auto missingLoop = EffectManage::playUIEffectForEver(holder.get(), 424242, 5, 5, 2, [&](const auto&) {
        ++loadedCalls;
    });
    step(60, 1.0f / 60);
    EXPECT_EQ(finished, 0);
    // Still 1 from the title effect: the looped effect without a file has not added to it.
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_FALSE(missing->isLoaded());
    EXPECT_NE(missing->getPosition(), (std::optional<engine::Vec2>{engine::Vec2{5, 5}}));
    // The one-shot that cannot load stays counted, because only its finish or the loss of its node
    // would take it off the list.
    EXPECT_EQ(EffectManage::playingCount(), 1u);
    holder->removeFromParent(true);
    holder->removeAllChildren();
    // Starting another one-shot sweeps those whose node has left its parent; the 1 that remains is
    // this new effect.
    EffectManage::playUIEffect(add().get(), 999, 0, 0);
    EXPECT_EQ(EffectManage::playingCount(), 1u) << "the effect that never loaded has gone with its node";
    loader.setRoot(oldRoot);
    // Layouts read from the temporary folder must not stay cached, or a later test could get them
    // in place of the shipped ones.
    loader.purgeCache();
}

// ---- the effect table ----

TEST_F(Effects, TheEffectTableGivesTheSheetAndTheActionFile) {
    auto row = EffectConfig::get_effect_by_id(7001);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->path, "frame/effect/7001/0.plist");
    EXPECT_EQ(row->json, "frame/effect/7001/act.json");
    EXPECT_FALSE(EffectConfig::get_effect_by_id(7002));
    auto sprite = engine::XAnimateSprite::create();
    EXPECT_TRUE(sprite->initWithActionJson(row->path, row->json));
    ASSERT_TRUE(sprite->hasAction(0));
    // The burst and one-shot tests above rest on these four frames; a change to the shipped action
    // shifts their timings.
    EXPECT_EQ(sprite->getAction(0)->frames.size(), 4u);
    EXPECT_EQ(sprite->getAction(0)->frames.front(), "frame/effect/7001/00000.png");

    // A table of our own: rows without both paths or with a key that is no
    // number are left out; a file that is no table answers nothing.
    nativetest::TempDir dir;
    // This folder has to match the one in EffectConfig::kFile, or writing the table below has
    // nowhere to go.
    std::filesystem::create_directories(dir.path() / "res/data/config/effect");
    const auto file = (dir.path() / EffectConfig::kFile).string();
    const auto oldRoot = ResourcePaths::root();
    ResourcePaths::setRoot(dir.path());
    nativetest::writeAll(file, R"({"effects": {"1": {"path": "a.plist", "json": "a.json"}, "2": {"path": "b.plist"},
        "x3": {"path": "c.plist", "json": "c.json"}, "4": {"path": "", "json": "d.json"}, "5": 7}})");
    // The table is read anew only on reload, so the new root and the new file have to be in place
    // first.
    EffectConfig::reload();
    EXPECT_TRUE(EffectConfig::get_effect_by_id(1));
    // In turn: no json, a key that is not a number, an empty path, a row that is no object, and an
    // id of the shipped table, which must not linger after the reload.
    for (int id : {2, 3, 4, 5, 7001}) EXPECT_FALSE(EffectConfig::get_effect_by_id(id)) << id;
    // Id 1 was found just before, so the first of these also shows that a failed reload drops the
    // old rows instead of keeping them.
    for (const char* text : {"[1, 2]", "{\"effects\": [1]}", "not json"}) {
        nativetest::writeAll(file, text);
        EffectConfig::reload();
        EXPECT_FALSE(EffectConfig::get_effect_by_id(1)) << text;
    }
    // The root goes back before the reload, so that the shipped table is the one read for whatever
    // runs next.
    ResourcePaths::setRoot(oldRoot);
    EffectConfig::reload();
}

}  // namespace
