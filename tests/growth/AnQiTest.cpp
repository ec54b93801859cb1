// The hidden weapon: the overall level, the list and train replies, the skip
// choice kept in the model, the wheel's timing of the next automatic request
// and the stop that cancels it.
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/anqi/config/AnQiConfig.h"
#include "gamecore/systems/anqi/model/AnQiModel.h"
#include "gamecore/systems/anqi/view/AnQiWin.h"
#include "tests/growth/GrowthTest.h"

namespace growthtest {
namespace {

using Model = AnQiModel;

// The model is a singleton that outlives each test, so it is reset on both sides: before, against
// leftovers of other tests, and after, while the base fixture is still up.
class AnQiTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        Model::instance().fini();
    }
    void TearDown() override {
        Model::instance().fini();
        GrowthTest::TearDown();
    }
    // Builds the list reply: a count, then for each weapon its position from 1, its experience,
    // fixed at 1 here, and its level in 16 bits.
    void list(const std::vector<int>& levels) {
        Body b;
        b.u8(static_cast<std::uint8_t>(levels.size()));
        for (std::size_t i = 0; i < levels.size(); ++i) b.u8(static_cast<std::uint8_t>(i + 1)).i32(1).i16(static_cast<std::int16_t>(levels[i]));
        deliver(26, 142, b.bytes());
    }
    // Builds a successful train reply, marked by the leading 1. A failure is a single 0 with
    // nothing after it, as the failure test sends.
    void trained(int id, int exp, int level, int gain) {
        deliver(26, 143, Body().u8(1).u8(static_cast<std::uint8_t>(id)).i32(exp).i16(static_cast<std::int16_t>(level)).i32(gain).bytes());
    }
    // Counts the train requests only; the list request with sub 142, sent when the window opens,
    // stays out.
    std::size_t trains() {
        std::size_t n = 0;
        for (const auto& f : sentOf(26)) n += f.sub == 143;
        return n;
    }
    AnQiWin* open() {
        UIManager::instance().showWindow(AnQiWin::kWindowName);
        return AnQiWin::find();
    }
};

TEST_F(AnQiTest, TheOverallLevelIsTheLowestInTens) {
    EXPECT_EQ(Model::instance().getAnQiLevel(), std::nullopt);
    // The lowest level, 9, decides: 9 / 10 is 0. Raising just that one to 19 gives 1, although the
    // others are unchanged. Before the first list there is no level at all.
    list({12, 19, 25, 30, 40, 9});
    EXPECT_EQ(Model::instance().getAnQiLevel(), 0);
    EXPECT_EQ(AnQiConfig::getAnQiNameByLevel(0), "神之手里剑");
    list({12, 19, 25, 30, 40, 19});
    EXPECT_EQ(Model::instance().getAnQiLevel(), 1);
    EXPECT_EQ(AnQiConfig::getAnQiMaxLevel(), 30);
    EXPECT_EQ(AnQiConfig::getAnQiNameByLevel(31), std::nullopt);
}

TEST_F(AnQiTest, ATrainUpdatesItsPositionInPlace) {
    list({1, 1, 1, 1, 1, 1});
    trained(3, 4, 2, 3);
    EXPECT_EQ((*Model::instance().getAnQiData())[2], (Model::Entry{3, 4, 2}));
    // Position 3 holds 4 experience at level 2, so an entry with 9 at the same level is 5 ahead.
    // Position 9 is not in the list, so it has no difference to give.
    EXPECT_EQ(Model::instance().GetAnQiUpData({3, 9, 2}), 5);
    EXPECT_EQ(Model::instance().GetAnQiUpData({9, 9, 2}), std::nullopt);
}

TEST_F(AnQiTest, TheWindowShowsTopPositionsAsFullAndTheMaxAtThirty) {
    auto* win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(sentOf(26), (std::vector<SentFrame>{{26, 142, {}}}));
    list({300, 300, 300, 300, 300, 300});
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("exp_1")->getString(), "满级");
    EXPECT_FLOAT_EQ(win->seekWidgetByName("fill_1")->getPositionY(), AnQiWin::kFillFull);
    EXPECT_FALSE(win->seekWidgetByName("upFlag_1")->isVisible());
    EXPECT_TRUE(win->seekWidgetByName("showMax")->isVisible()) << "level 300 gives 30";
    EXPECT_FALSE(win->seekWidgetByName("panel_consume")->isVisible());
    // Goes down from the top again: the texts must be worked out from each list and not stay at
    // full.
    list({1, 2, 1, 1, 1, 1});
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("exp_1")->getString(), "(1/5)");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("level_2")->getString(), "坤Lv 2");
}

TEST_F(AnQiTest, EachSlotsFillRisesInsideItsRoundInside) {
    auto* win = open();
    ASSERT_NE(win, nullptr);
    list({1, 1, 1, 1, 1, 300});
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        auto fill = win->seekWidgetByName<engine::ImageView>("fill_" + std::to_string(k));
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->getRenderFile(), "ui/anqi/effect" + std::to_string(k) + ".png");
        auto* clip = dynamic_cast<engine::ClippingNode*>(fill->getParent());
        ASSERT_NE(clip, nullptr) << "the fill is clipped";
        EXPECT_TRUE(clip->clipsToShape()) << "to the stencil's round shape, not a box";
        EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.5f);
        EXPECT_FALSE(clip->isInverted());
        auto stencil = std::dynamic_pointer_cast<engine::Sprite>(clip->getStencil());
        ASSERT_NE(stencil, nullptr);
        // Centred on the slot's face.
        auto face = clip->getParent();
        ASSERT_NE(face, nullptr);
        // The clip sits at the middle of the face and the stencil at the clip's own origin, so
        // together they centre the round shape on the slot.
        EXPECT_EQ(clip->getPosition(), (engine::Vec2{face->getContentSize().width / 2, face->getContentSize().height / 2}));
        EXPECT_EQ(stencil->getPosition(), (engine::Vec2{0, 0}));
        // The name stays over the fill.
        auto name = win->seekWidgetByName("name_" + std::to_string(k));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getParent(), face);
        EXPECT_GT(name->getLocalZOrder(), clip->getLocalZOrder());
    }
    // One of five: a fifth of the way from empty (-85) to full (0); the top position sits at 10.
    EXPECT_FLOAT_EQ(win->seekWidgetByName("fill_1")->getPositionY(), AnQiWin::kFillDepth * 0.2f - AnQiWin::kFillDepth);
    EXPECT_FLOAT_EQ(win->seekWidgetByName("fill_6")->getPositionY(), AnQiWin::kFillFull);
}

TEST_F(AnQiTest, TheCentreEffectLoopsHalfSizeInItsPanel) {
    // The effect is loaded from its shipped files, so the test needs the real resource folder.
    useShippedLayouts("res/ui/frame_res/csb/new_uieffect/506");
    auto* win = open();
    ASSERT_NE(win, nullptr);
    auto panel = win->seekWidgetByName("Panel_effect");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getChildren().size(), 1u) << "the effect's node";
    const auto node = panel->getChildren().front();
    // The effect's parts appear some frames after the window opens. The loop steps until they are
    // there and gives up after 200 steps; the ASSERT below then tells of the failure.
    for (int i = 0; i < 200 && node->getChildren().empty(); ++i) step(1, 1.0f / 60);
    ASSERT_FALSE(node->getChildren().empty()) << "effect 506 loaded";
    EXPECT_EQ(node->getPosition(), (engine::Vec2{50, 50}));
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
}

TEST_F(AnQiTest, SkippingToastsAtOnceAndResendsAfterOneSecond) {
    auto* win = open();
    list({1, 1, 1, 1, 1, 1});
    // Sets both the box and the model's flag by hand, so the test does not depend on the box
    // telling the model.
    win->seekWidgetByName<engine::CheckBox>("CheckBox")->setSelected(true);
    Model::instance().setTiaoGuoTag(true);
    forget();
    win->onAuto();
    EXPECT_EQ(trains(), 1u);
    trained(2, 3, 1, 3);
    // The toast is there before any time has passed; only the next request waits. At 0.9 s there
    // is still one request, at 1.1 s there are two.
    EXPECT_EQ(shown("获取3"), 1u);
    run(0.9f);
    EXPECT_EQ(trains(), 1u);
    run(0.2f);
    EXPECT_EQ(trains(), 2u);
}

TEST_F(AnQiTest, WithoutSkipTheNextRequestWaitsForTheSpin) {
    auto* win = open();
    list({1, 1, 1, 1, 1, 1});
    forget();
    win->onAuto();
    trained(1, 2, 1, 2);
    // After 2.1 s the spin has shown its gain, but the next request is still to come; it has gone
    // out by 2.6 s.
    run(2.1f);
    EXPECT_EQ(shown("获取2经验"), 1u);
    EXPECT_EQ(trains(), 1u);
    run(0.5f);
    EXPECT_EQ(trains(), 2u);
}

TEST_F(AnQiTest, StoppingCancelsThePendingRequestSoAQuickRestartSendsOnce) {
    auto* win = open();
    list({1, 1, 1, 1, 1, 1});
    forget();
    win->onAuto();
    trained(1, 2, 1, 2);
    // onAuto works as a switch, so the second call stops. The reply above had already scheduled
    // the next request, and the stop must drop it.
    win->onAuto();  // stop
    EXPECT_FALSE(win->nextPending());
    win->onAuto();  // start again: one request now
    EXPECT_EQ(trains(), 2u);
    // The restart's request gets no reply, so nothing new is scheduled; a third request could come
    // only from the old schedule.
    run(3.0f);
    EXPECT_EQ(trains(), 2u) << "the stale schedule sent nothing";
}

TEST_F(AnQiTest, OnceDuringAutoSendsOneAndAFailureStops) {
    auto* win = open();
    list({1, 1, 1, 1, 1, 1});
    forget();
    win->onAuto();
    // The single press ends the automatic run and sends its own request: one from the start and
    // one from the press make 2.
    win->onOnce();
    EXPECT_FALSE(win->autoRunning());
    EXPECT_EQ(trains(), 2u);
    win->onAuto();
    deliver(26, 143, Body().u8(0).bytes());
    EXPECT_FALSE(win->autoRunning());
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("auto_xiulian")->getTitleText(), "自动修炼");
}

TEST_F(AnQiTest, TheSkipChoiceOutlivesTheWindowButNotTheReset) {
    // Set before the window exists, so the box can have the choice only from the model.
    Model::instance().setTiaoGuoTag(true);
    auto* win = open();
    EXPECT_TRUE(win->seekWidgetByName<engine::CheckBox>("CheckBox")->isSelected());
    Model::instance().fini();
    EXPECT_FALSE(Model::instance().getTiaoGuoTag());
    EXPECT_EQ(Model::instance().getAnQiData(), std::nullopt);
}

}  // namespace
}  // namespace growthtest
