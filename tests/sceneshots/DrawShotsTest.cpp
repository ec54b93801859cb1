// The chaos treasure's window with its board and histories, and the shared
// draw-result window with four rewards in its row, drawn by the desktop
// backend, each text compared with a fresh drawing of its expected string
// (expectDrawn). The screenshots go into sceneshots/ of the build folder.
// Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"
#include "gamecore/systems/hundunmibao/model/HunDunMiModel.h"
#include "gamecore/systems/hundunmibao/view/HunDunMiBaoWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Runs two windows through the same steps: data goes in through HunDunMiModel or SetData, the node
// strings are checked, and the same strings are then looked for in a shot. The model is a
// singleton, so the fixture resets it before and after each test to keep one test's board out of
// the next.
class DrawShots : public testsupport::ShotWorldTest {
protected:
    DrawShots() : ShotWorldTest("sceneshots", "draw screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be asked for
        // here before going on.
        if (IsSkipped()) return;
        HunDunMiModel::instance().reset();
    }
    // GoogleTest calls this after a skip or a failed assertion too. Both windows are hidden
    // whichever one the test opened, and before the model behind the board is reset.
    void TearDown() override {
        UIManager::instance().hide_window(winnames::HunDunMiBaoWin);
        UIManager::instance().hide_window(ActRewardDisplayWin::kWindowName);
        HunDunMiModel::instance().reset();
        ShotWorldTest::TearDown();
    }
};

TEST_F(DrawShots, TheChaosTreasureShowsItsBoardAndHistories) {
    auto& model = HunDunMiModel::instance();
    HunDunMiModel::ViewData view;
    view.next_free_remain_time = 0;
    view.gold_lottery_remain_times = 50;
    for (int i = 1; i <= 14; ++i) {
        // Every fourth award takes the {11, 0, 20, 1} form, so i = 4, 8 and 12. The others carry i
        // as their third value: i = 3 gives {0, 38001, 3, 1}, and i = 14 alone gives {0, 104, 14,
        // 1}.
        view.award.push_back(i % 4 == 0 ? AwardRecord{11, 0, 20, 1} : AwardRecord{0, i == 14 ? 104 : 38001, i, 1});
    }
    view.hdl_num = 128;
    model.setHdlNum(128);
    model.setViewData(1, view);
    // The values stand in another order than in AwardRecord: the 11, 0 and 20 of the board's
    // awards appear here as 0, 20, name, 11.
    model.setAllServerLotteryHistory({{38001, 1, "云中鹤", 0}, {0, 20, "小桃红", 11}});
    UIManager::instance().showWindow(winnames::HunDunMiBaoWin);
    auto win = std::dynamic_pointer_cast<HunDunMiBaoWin>(UIManager::instance().find_window(winnames::HunDunMiBaoWin));
    ASSERT_NE(win, nullptr);
    // Both refreshes are called directly, so the checks do not rest on what opening the window
    // fills in.
    win->FlushPanelMiBao();
    win->FlushListAllServerHistory();
    const RgbaImage shot = window.shoot("chaos_treasure", 10);
    auto title = win->seekWidgetByName<Text>("title");
    EXPECT_EQ(title->getString(), "混沌秘宝");
    expectText(shot, title, "混沌秘宝");
    auto tears = win->seekWidgetByName<Text>("text_hdzl_num");
    EXPECT_EQ(tears->getString(), "128");
    expectText(shot, tears, "128");
    auto price = win->seekWidgetByName<Text>("text_need_gold_1");
    EXPECT_EQ(price->getString(), "60");
    expectText(shot, price, "60");
    auto list = win->seekWidgetByName<ListView>("list_all_history");
    ASSERT_EQ(list->getItems().size(), 2u);
    // Items count from 0, so this is the second history record. The search starts at that row,
    // which keeps another row's text_content from being matched.
    auto row = engine::seekWidgetByName<Text>(list->getItems()[1].get(), "text_content");
    EXPECT_EQ(row->getString(), "恭喜小桃红获得混沌泪");
    expectText(shot, row, "恭喜小桃红获得混沌泪");
    for (int i = 1; i <= 14; ++i) EXPECT_TRUE(win->slot(i)->view->isVisible()) << i;
}

TEST_F(DrawShots, TheResultWindowShowsFourRewardsInARow) {
    auto win = ActRewardDisplayWin::open();
    ASSERT_NE(win, nullptr);
    // The first record becomes the item line: 38120 with 10 reads "混沌秘钥 *10". The reward with a
    // zero second value still has to take a slot, which makes the row four long.
    win->SetData({0, 38120, 10, 1},
                 {{0, 38001, 5, 1}, {0, 60000, 1, 1}, {11, 0, 20, 1}, {0, 104, 1, 1}}, 3, 540, "再买10个", "", [] {});
    const RgbaImage shot = window.shoot("draw_result_four", 10);
    ASSERT_EQ(win->rowSlots().size(), 4u);
    auto name = win->seekWidgetByName<Text>("text_item_name");
    EXPECT_EQ(name->getString(), "混沌秘钥 *10");
    expectText(shot, name, "混沌秘钥 *10");
    auto again = win->seekWidgetByName<Text>("text_again");
    expectText(shot, again, "再买10个");
    auto price = win->seekWidgetByName<Text>("text_gold_num");
    EXPECT_EQ(price->getString(), "540");
    expectText(shot, price, "540");
}

}  // namespace
