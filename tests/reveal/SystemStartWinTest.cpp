// The feature preview "systemStartWin" filled from the shipped preview table:
// the sect, marriage, rebirth and mount previews, and the reward row.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/systemtrailer/SystemStartWin.h"
#include "gamecore/systems/systemtrailer/systemstart.h"
#include "outside/zhuanshengconf.h"
#include "tests/reveal/RevealTest.h"

namespace {

// Opens the preview window for one system id at a time and compares its pictures, texts, model and
// rewards with worked values. open() shows the window through UIManager, looks it up by name and
// then fills it with showStartCharge(), so the tests read a filled window through its accessors.
// What depends on the hero or on a table has to be in place before that fill: the marriage test
// sets the sex first. expectThreeRewards() checks the reward row after a fill, and two tests call
// it after a refill to show that no older row stays behind.
class Preview : public reveal_test::RevealTest {
protected:
    std::shared_ptr<SystemStartWin> open(int sysID, const std::string& name) {
        UIManager::instance().showWindow(SystemStartWin::kWindowName);
        auto win = std::dynamic_pointer_cast<SystemStartWin>(
            UIManager::instance().find_window(SystemStartWin::kWindowName));
        // EXPECT, not ASSERT, because a fatal gtest assertion can't be used in a function that
        // returns a value. A null result therefore reaches the caller, which has to check it
        // before use.
        EXPECT_NE(win, nullptr);
        if (win) win->showStartCharge(sysID, name);
        return win;
    }
    // Returns void so that ASSERT can be used. A fatal failure leaves only this helper and the
    // calling test goes on. want needs at least three entries, as it is indexed without a size
    // check.
    static void expectThreeRewards(const SystemStartWin& win, const std::vector<AwardRecord>& want) {
        const auto& slots = win.rewardSlots();
        ASSERT_EQ(slots.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            // The slots stand 85 apart, at x 0, 85 and 170. The row's width of 252 checked below
            // is that last 170 plus 82.
            EXPECT_FLOAT_EQ(slots[i]->view->getPositionX(), 85.0f * static_cast<float>(i)) << i;
            EXPECT_FLOAT_EQ(slots[i]->view->getPositionY(), 0.0f);
            ASSERT_TRUE(slots[i]->getAwardData()) << i;
            EXPECT_EQ(*slots[i]->getAwardData(), want[i]) << i;
        }
        // Has to be fatal, since the next line takes the front child, which an empty panel doesn't
        // have.
        ASSERT_EQ(win.rewardPanel()->getChildrenCount(), 1u) << "one row, the older one removed";
        EXPECT_EQ(win.rewardPanel()->getChildren().front()->getContentSize(), (engine::Size{252, 82}));
    }
};

TEST_F(Preview, TheSectPreviewShowsItsPictureWithoutModelOrFightValue) {
    auto win = open(1, "仙宗");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->picture()->getRenderFile(), SystemStartWin::kSectPicture);
    EXPECT_FALSE(win->panelAnimal()->isVisible());
    EXPECT_EQ(win->model(), nullptr);
    EXPECT_FALSE(win->fightImage()->isVisible());
    EXPECT_FALSE(win->fightText()->isVisible());
    EXPECT_EQ(win->titleText()->getString(), "仙宗开启");
    EXPECT_EQ(win->saidText()->getString(), "加入仙宗，老司机带你发车。");
    expectThreeRewards(*win, {{7, 0, 10, 1}, {0, 39000, 3, 1}, {0, 40301, 2, 1}});
}

TEST_F(Preview, TheMarriagePreviewShowsTheRingOfTheHerosSex) {
    auto hero = registry().create_player_avatar(55);
    for (const int sex : {1, 0}) {
        SCOPED_TRACE(sex);
        // Set before open(), because the ring is chosen during the fill: sex 1 gives 2001 and sex
        // 0 gives 1001. The second round also shows that the choice isn't kept from the first.
        hero->setSex(sex);
        auto win = open(42, "结婚");
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->ringId(), sex == 1 ? 2001 : 1001);
        ASSERT_NE(win->model(), nullptr);
        EXPECT_EQ(win->model()->getParent(), win->panelAnimal().get());
        EXPECT_FALSE(win->fightText()->isVisible());
        EXPECT_EQ(win->picture()->getRenderFile(), SystemStartWin::kFabaoPicture);
        expectThreeRewards(*win, {{0, 39000, 3, 1}, {0, 50000, 20, 1}, {0, 38001, 3, 1}});
    }
}

TEST_F(Preview, TheRebirthPreviewShowsTheFightValueOfTheRebirthTable) {
    const auto& first = zhuanshengconf::firstRow();
    ASSERT_TRUE(first);
    // Computed from the table's first row instead of written as a number, so the test follows
    // changes to the table. A sum of exactly 1800 would leave the text check below unable to show
    // which source was used, hence the guard.
    const long long value = ItemModel::countFightValue(first->attrs);
    ASSERT_NE(value, 1800) << "the shipped table must tell the two apart";
    ASSERT_GT(value, 0);
    auto win = open(38, "飞升");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->fightText()->getString(), std::to_string(value));
    ASSERT_NE(win->chenghaoEffect(), nullptr);
    EXPECT_EQ(win->titleText()->getString(), "飞升开启");
    EXPECT_EQ(win->saidText()->getString(), "飞升是给这个世界强者的突破！");
    expectThreeRewards(*win, {{7, 0, 10, 1}, {0, 39000, 3, 1}, {0, 37000, 3, 1}});
}

// The rebirth preview plays the first stage's title; every stage's title has
// its looped effect among the shipped pictures (the log names a missing one).
TEST_F(Preview, EveryRebirthStageTitleShipsItsEffect) {
    // Without this an empty table would pass the test, as the loop would check nothing.
    ASSERT_FALSE(zhuanshengconf::rows().empty());
    for (const auto& stage : zhuanshengconf::rows()) {
        std::string file = "res/ui/" + EffectManage::chenghaoPath(stage.titleId);
        // Swaps the last four characters, so the path must end in a dot and three letters: "x.png"
        // becomes "x.json". The prefix alone is seven characters long, so the subtraction can't go
        // below zero.
        file.replace(file.size() - 4, 4, ".json");
        // Not fatal, so one run lists the missing file of every stage.
        EXPECT_TRUE(std::filesystem::exists(file)) << stage.title << ": " << file;
    }
}

TEST_F(Preview, TheMountPreviewShowsItsModelAndFightValueAndARefillReplacesTheRow) {
    auto win = open(6, "坐骑");
    ASSERT_NE(win, nullptr);
    auto figure = std::dynamic_pointer_cast<ShowModelNode>(win->model());
    ASSERT_NE(figure, nullptr);
    EXPECT_FLOAT_EQ(figure->getPositionX(), 70.0f);
    EXPECT_TRUE(win->panelAnimal()->isVisible());
    EXPECT_EQ(win->picture()->getRenderFile(), SystemStartWin::kMountPicture);
    EXPECT_TRUE(win->fightText()->isVisible());
    EXPECT_EQ(win->fightText()->getString(), "1000");
    EXPECT_EQ(win->saidText()->getString(), "坐骑傍身，生死相随。");
    // The same window filled again for the pet: one model, one reward row.
    win->showStartCharge(8, "宠物");
    // The mount's model has to leave the panel before the pet's is added, otherwise two figures
    // would stand in it.
    EXPECT_EQ(win->panelAnimal()->getChildrenCount(), 1u);
    expectThreeRewards(*win, {{7, 0, 10, 1}, {0, 39000, 3, 1}, {0, 32000, 2, 1}});
    // An id without a reward gives an empty optional, not a default row.
    EXPECT_EQ(systemstart::levelReward(99), std::nullopt);
}

// The mount preview shows the mount the hero rides at the line's first
// stage (model 1000), not a still emblem: its figure carries the idle and
// run of every facing, which riding plays, and the preview's idle_4.
TEST_F(Preview, TheMountPreviewShowsTheRiddenMountsFigure) {
    useShippedLayouts("res/ui/frame_res/csb/player/mount");
    auto win = open(6, "坐骑");
    ASSERT_NE(win, nullptr);
    auto figure = std::dynamic_pointer_cast<ShowModelNode>(win->model());
    ASSERT_NE(figure, nullptr);
    const auto& model = figure->getPart(ShowModelNode::Part::Model);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getFilePath(), "frame_res/csb/player/mount/1000/act_all.csb");
    // The model isn't expected to be loaded right after the fill, so frames are run until it is.
    // The limit of 200 frames, about 3.3 seconds of game time, keeps a failed load from hanging
    // the test; the assertion after the loop reports it.
    for (int i = 0; i < 200 && !model->isLoaded(); ++i) run(1.0f / 60);
    ASSERT_TRUE(model->isLoaded() && model->getTimeline()) << "the figure loads";
    EXPECT_EQ(model->getTimeline()->getCurrentAnimationName(), "idle_4");
    for (int facing = 1; facing <= 5; ++facing) {
        for (const char* action : {"idle", "run"}) {
            // Builds ten names, from "idle_1" and "run_1" to "idle_5" and "run_5".
            const std::string name = std::string(action) + "_" + std::to_string(facing);
            EXPECT_TRUE(model->getTimeline()->isAnimationInfoExists(name)) << name;
        }
    }
}

}  // namespace
