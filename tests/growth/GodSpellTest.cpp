// The startling-god array: the star count replies, the stars within a stage,
// the window drawn only on a new count, the training need, the red dot gated
// by the feature, the array monsters from the table and the reset.
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/god_spell/config/GodSpellConf.h"
#include "gamecore/systems/god_spell/model/GodSpellModel.h"
#include "gamecore/systems/god_spell/view/GodSpellWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "tests/growth/GrowthTest.h"
#include "tests/support/BagItems.h"

namespace growthtest {
namespace {

using Model = GodSpellModel;

// A stage has six counts, so the lit stars are the count % 6: 5 lights 5, 6 starts the next stage
// with none, 7 lights 1. The rule is static and needs no window or fixture.
TEST(GodSpellRules, StarsLitWithinAStage) {
    struct Case {
        int s, lit;
    };
    for (const Case c : {Case{0, 0}, Case{6, 0}, Case{12, 0}, Case{7, 1}, Case{5, 5}, Case{3, 3}, Case{11, 5}}) {
        EXPECT_EQ(GodSpellWin::litStars(c.s), c.lit) << c.s;
    }
}

// Resets the menu model along with the array's own, because the red dot is read from there and a
// state left by another test would pass for a result.
class GodSpellTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        Model::instance().fini();
        MenuItemModel::instance().fini();
    }
    void TearDown() override {
        Model::instance().fini();
        MenuItemModel::instance().fini();
        GrowthTest::TearDown();
    }
    // Both replies carry the count in 16 bits: 151 answers the question asked on opening, 152 a
    // training.
    void stars(int n, int sub = 151) { deliver(26, static_cast<std::uint8_t>(sub), Body().u16(static_cast<std::uint16_t>(n)).bytes()); }
    // Three answers: empty when nothing has set the dot, otherwise on or off. The tests rely on
    // telling a dot switched off from one never touched.
    static std::optional<bool> dot() {
        const auto& s = MenuItemModel::instance().states();
        auto it = s.find(MenuSysNames::GodSpellWin);
        if (it == s.end()) return std::nullopt;
        return it->second;
    }
    GodSpellWin* open() {
        UIManager::instance().showWindow(GodSpellWin::kWindowName);
        return GodSpellWin::find();
    }
    static std::string text(GodSpellWin* w, const std::string& name) {
        return w->seekWidgetByName<engine::Text>(name)->getString();
    }
};

TEST_F(GodSpellTest, TheArrayMonstersComeFromTheTable) {
    // The id is taken from the table's first row, so the check holds when the table changes.
    EXPECT_TRUE(Model::instance().isGodSpellMonster(GodSpellConf::row(1)->showMonsterId));
    EXPECT_FALSE(Model::instance().isGodSpellMonster(10001));
}

TEST_F(GodSpellTest, OpeningAsksAndDrawsOnlyOnANewCount) {
    auto* win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(sentOf(26), (std::vector<SentFrame>{{26, 151, {}}}));
    EXPECT_EQ(win->drawnCount(), -1) << "nothing before the reply";
    stars(0);
    EXPECT_EQ(win->drawnCount(), 0);
    EXPECT_EQ(text(win, "text_attr_value_1"), "0");
    // At count 0 the next row is the first, and its whole value is the gain.
    EXPECT_EQ(text(win, "text_attr_temp_1"), std::to_string(static_cast<long long>(GodSpellConf::row(1)->attrs[0].value)));
    stars(7);
    EXPECT_EQ(win->starsShownLit(), 1);
    EXPECT_EQ(text(win, "text_cur_ack"), std::to_string(GodSpellConf::row(7)->attackPower) + "%");
    EXPECT_NE(text(win, "stageNum").find("阶"), std::string::npos);
    // Writes a mark over the drawn text. A redraw would replace it, so the mark staying proves
    // that the reply with the same count drew nothing.
    win->seekWidgetByName<engine::Text>("text_cur_ack")->setString("mark");
    stars(7, 152);
    EXPECT_EQ(text(win, "text_cur_ack"), "mark") << "the same count draws nothing";
    // A smaller count is a new count too, so the window draws again.
    stars(5);
    EXPECT_EQ(win->starsShownLit(), 5);
    stars(12);
    EXPECT_EQ(win->starsShownLit(), 0);
}

TEST_F(GodSpellTest, TrainingChecksTheNextRowsItems) {
    auto* win = open();
    // At count 0 the next row is row 1, so its item and amount decide. Holding exactly that amount
    // is enough for the request to go out.
    stars(0);
    forget();
    win->onTrain();
    EXPECT_TRUE(sentOf(26).empty());
    EXPECT_EQ(shown("物品不足"), 1u);
    testsupport::holdItems(GodSpellConf::row(1)->needItemId, GodSpellConf::row(1)->needItemCnt);
    win->onTrain();
    EXPECT_EQ(sentOf(26), (std::vector<SentFrame>{{26, 152, {}}}));
}

TEST_F(GodSpellTest, AtTheMaximumTheTrainingPanelHidesAndTheDotIsOff) {
    // Items are in the bag on purpose: with plenty to train with, the top count is what keeps the
    // dot off.
    testsupport::holdItems(GodSpellConf::row(GodSpellConf::maxStar())->needItemId, 99);
    auto* win = open();
    stars(GodSpellConf::maxStar());
    EXPECT_FALSE(win->seekWidgetByName("panel_main_train")->isVisible());
    EXPECT_TRUE(win->seekWidgetByName("text_max_show")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("text_attr_temp_1")->isVisible()) << "no gain at the top";
    // The feature must be open, or the dot would have no state and the check below could not tell
    // the maximum from a closed feature.
    ASSERT_TRUE(GameSysModel::instance().isSysEnabled(SystemIDS::siGopSpell));
    EXPECT_EQ(dot(), false);
}

TEST_F(GodSpellTest, TheRedDotFollowsTheBagOnlyWhileTheFeatureIsOpen) {
    // Level 1 closes the feature. Count, items and the bag event would otherwise call for a dot,
    // so the empty state shows that the gate comes before any write.
    hero->setLevel(1);
    ASSERT_FALSE(GameSysModel::instance().isSysEnabled(SystemIDS::siGopSpell));
    stars(0);
    testsupport::holdItems(GodSpellConf::row(1)->needItemId, 50);
    CustomEventHelper::dispatchEvent(CustomEvent::ItemChangeEvent, GodSpellConf::row(1)->needItemId);
    EXPECT_EQ(dot(), std::nullopt) << "a closed feature leaves the state";
}

TEST_F(GodSpellTest, TheResetDropsTheHandleAndTheCount) {
    stars(4);
    Model::instance().setEntityHandle(77);
    Model::instance().fini();
    EXPECT_EQ(Model::instance().getStarNum(), 0);
    EXPECT_EQ(Model::instance().getEntityHandle(), std::nullopt);
}

TEST_F(GodSpellTest, AShortReplyGetsTheBanner) {
    // One byte where the count needs two: the reply cannot be read, so the error shows and the
    // count keeps its 0.
    deliver(26, 151, Body().u8(1).bytes());
    EXPECT_GE(errorBanners(26), 1u);
    EXPECT_EQ(Model::instance().getStarNum(), 0);
}

}  // namespace
}  // namespace growthtest
