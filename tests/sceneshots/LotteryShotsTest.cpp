// The god-devil treasure's draw window with its board, ticket labels and
// progress boxes, and the mechanism treasury's window with its route, pool
// and price, drawn by the desktop backend, each text compared with a fresh
// drawing of its expected string (expectDrawn). The screenshots go into
// sceneshots/ of the build folder. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel.h"
#include "gamecore/systems/GodDevilTreasure/view/GodDevilTreasureWin.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/limitmachine/model/LimitmachineModel.h"
#include "gamecore/systems/limitmachine/view/LimitmachineWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Fixture for both draw windows. The models and the window manager are singletons that outlive a
// test, so the models are reset before and after each one; otherwise counts or records from one
// test could show up in the next one's picture.
class LotteryShots : public testsupport::ShotWorldTest {
protected:
    LotteryShots() : ShotWorldTest("sceneshots", "lottery screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked about
        // here before going on.
        if (IsSkipped()) return;
        GodDevilTreasureModel::instance().reset();
        LimitmachineModel::instance().reset();
    }
    // GoogleTest calls this after a skipped SetUp as well. Each test opens one window, so at least
    // one hide_window call names a window that is not open. Windows are hidden before their models
    // are reset, and the base class tears down last.
    void TearDown() override {
        UIManager::instance().hide_window(winnames::GodDevilTreasureWin);
        UIManager::instance().hide_window(winnames::LimitmachineWin);
        GodDevilTreasureModel::instance().reset();
        LimitmachineModel::instance().reset();
        ShotWorldTest::TearDown();
    }
};

TEST_F(LotteryShots, TheGodDevilTreasureShowsItsBoardAndProgress) {
    auto& model = GodDevilTreasureModel::instance();
    // Two records, set before the window opens; the ticker is expected to hold one line for each,
    // hence the 2 at the end.
    model.setServerRecord({{"云中鹤", 104}, {"小桃红", 60000}});
    UIManager::instance().showWindow(winnames::GodDevilTreasureWin);
    auto win = std::dynamic_pointer_cast<GodDevilTreasureWin>(UIManager::instance().find_window(winnames::GodDevilTreasureWin));
    ASSERT_NE(win, nullptr);
    win->updateProgressRewards();
    const RgbaImage shot = window.shoot("god_devil_treasure", 10);
    auto title = win->seekWidgetByName<Text>("title");
    EXPECT_EQ(title->getString(), "神魔鉴宝");
    expectText(shot, title, "神魔鉴宝");
    auto tickets = win->seekWidgetByName<Text>("text_have_2");
    EXPECT_EQ(tickets->getString(), "【0/10】");
    expectText(shot, tickets, "【0/10】");
    auto target = win->seekWidgetByName<Text>("Text_re_3");
    EXPECT_EQ(target->getString(), "累计100次");
    expectText(shot, target, "累计100次");
    auto total = win->seekWidgetByName<Text>("Text_reward_des");
    EXPECT_EQ(total->getString(), "累计0次");
    expectText(shot, total, "累计0次");
    // Fatal, because the loop below dereferences slots 1 to 10; slots are counted from 1.
    ASSERT_EQ(win->boardSize(), 10u);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(win->boardSlot(i)->view->isVisible()) << i;
    EXPECT_EQ(win->ticker().lineNodes().size(), 2u) << "two finds stand in the ticker";
}

TEST_F(LotteryShots, TheMechanismTreasuryShowsItsRouteAndPool) {
    UIManager::instance().showWindow(winnames::LimitmachineWin);
    auto win = std::dynamic_pointer_cast<LimitmachineWin>(UIManager::instance().find_window(winnames::LimitmachineWin));
    ASSERT_NE(win, nullptr);
    LimitmachineModel::StoreData data;
    data.newTreasure = 3;
    data.needYuanbaoNum = 100;
    const int ids[] = {104, 60000, 38105, 50000, 38104, 40001, 38001, 38103};
    // The pool is handed straight to the window, with no server answer. Entry k = 0 is {1, 104, 1}
    // and k = 7 is {8, 38103, 8}; eight entries should give eight slots.
    for (int k = 0; k < 8; ++k) data.dataList.push_back({k + 1, ids[k], k + 1});
    win->updateWin(data);
    const RgbaImage shot = window.shoot("mechanism_treasury", 10);
    auto title = win->seekWidgetByName<Text>("title");
    EXPECT_EQ(title->getString(), "机关宝库");
    expectText(shot, title, "机关宝库");
    auto price = win->seekWidgetByName<Text>("yuanbaoNum");
    EXPECT_EQ(price->getString(), "100");
    expectText(shot, price, "100");
    EXPECT_EQ(win->poolSlots(), 8u);
    EXPECT_EQ(win->currentTreasury(), 3);
}

}  // namespace
