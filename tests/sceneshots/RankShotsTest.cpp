// The ranking window drawn by the desktop backend on a page of six: the
// rows' names, sects and values, the page text and the column headings,
// each text compared with a fresh drawing of its expected string
// (expectDrawn). The screenshots go into sceneshots/ of the build folder.
// Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "gamecore/systems/rank/view/RankWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Feeds the shared ranking model a made-up page and reads the outcome back from the window's
// widgets. The test opens the window through the model, hands over the own rank and then the list
// by direct calls, and takes one screenshot that all later pixel checks use. Strings are checked
// on the widgets themselves, so a wrong text can be told from one that is right but not drawn. The
// fixture hides the window after the test because UIManager is shared between tests.
class RankShots : public testsupport::ShotWorldTest {
protected:
    RankShots() : ShotWorldTest("sceneshots", "ranking screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
    }
    void TearDown() override {
        UIManager::instance().hide_window(RankModel::kWindowName);
        ShotWorldTest::TearDown();
    }
};

TEST_F(RankShots, APageOfSixShowsRanksNamesSectsAndValues) {
    RankModel::instance().openRankWin();
    auto win = std::dynamic_pointer_cast<RankWin>(UIManager::instance().find_window(RankModel::kWindowName));
    ASSERT_NE(win, nullptr);
    const std::vector<std::string> names = {"剑心", "云岚", "青竹", "墨白", "流萤", "寒松"};
    std::vector<RankEntry> page;
    for (int i = 0; i < 6; ++i) {
        // The values fall by 1500 a row, so i = 2 gives 98000 - 3000 = 95000 at place 3, the same
        // pair that showMyRank gets below.
        page.push_back({700 + i, i + 1, names[static_cast<std::size_t>(i)], i % 2 ? "天音阁" : "青云宗", 0, i, 98000 - i * 1500,
                        i % 3});
    }
    RankModel::instance().showMyRank(3, 95000);
    RankModel::instance().showRankList(1, 1, 3, 6, page);
    const RgbaImage shot = window.shoot("rank_page", 10);
    // The row widgets count from 1 and the vector from 0, hence the i - 1 in the name check.
    for (int i = 1; i <= 6; ++i) {
        auto row = win->seekWidgetByName("Panel_rank" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->isVisible());
        auto name = engine::seekWidgetByName<Text>(row.get(), "Text_name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), names[static_cast<std::size_t>(i - 1)]);
        expectDrawn(shot, name, "row " + std::to_string(i) + " name");
        expectDrawn(shot, engine::seekWidgetByName<Text>(row.get(), "Text_guild"), "row sect");
        expectDrawn(shot, engine::seekWidgetByName<Text>(row.get(), "Text_fightValue"), "row value");
    }
    // Row 3 is i = 2: the even index picks 青云宗, and the window puts [魔] in front of it.
    auto guild3 = engine::seekWidgetByName<Text>(win->seekWidgetByName("Panel_rank3").get(), "Text_guild");
    EXPECT_EQ(guild3->getString(), "[魔]青云宗");
    auto pageText = win->seekWidgetByName<Text>("Text_page");
    EXPECT_EQ(pageText->getString(), "1/3");
    expectText(shot, pageText, "1/3");
    auto heading = win->seekWidgetByName<Text>("Text_gang");
    EXPECT_EQ(heading->getString(), "玩家名称");
    expectText(shot, heading, "玩家名称");
    expectDrawn(shot, win->seekWidgetByName<Text>("Text_my_rank"), "own rank");
}

}  // namespace
