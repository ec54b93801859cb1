// The equipment window: its tab list by the hero's open features, ids
// turned into positions, a page made anew on every opening through openTab
// while a tap on the selected tab does nothing, the preselected slot handed
// to every page until the next openTab, red dots by position, and closing.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "gamecore/systems/equip/view/EquipTopMenu.h"
#include "tests/equipstrong/StrongTest.h"
#include "tests/support/GuideWaiting.h"

namespace strongtest {
namespace {

// Drives the equipment window through the model's openers and through taps, then reads back its
// tab menu, position and page. The usual path is player, wornList, an opener such as
// openStrongWin, and opened() to look the window up. Positions and labels count from 1 while the
// menu's own list counts from 0, so the helpers convert. Tab 1 holds the real strengthen page,
// which page() returns; the recording pages of other tabs write to shared static logs, calls and
// beginTypes.
class EquipWindow : public StrongTest {
protected:
    // A missing window is a non-fatal failure here and a null pointer goes back, so a test that
    // must not go on checks the result again.
    std::shared_ptr<EquipBaseWin> opened() {
        auto win = EquipBaseWin::find();
        EXPECT_NE(win, nullptr);
        return win;
    }
    static std::vector<std::string> labels(const EquipBaseWin& win) {
        std::vector<std::string> out;
        for (int i = 1; i <= static_cast<int>(win.topMenu().getMenuList().size()); ++i)
            out.push_back(win.topMenu().label(i)->getString());
        return out;
    }
    // Position 2 taps list entry 1; position 0 would wrap to a huge index.
    static void tapTab(EquipBaseWin& win, int position) {
        testsupport::tap(*win.topMenu().getMenuList()[static_cast<std::size_t>(position - 1)]);
    }
};

// The gem tab has id 4, and its position is its place among the open ids: 2 in {1, 4}, 3 in {1, 2,
// 4, 7} and 4 in {1, 2, 3, 4, 7}.
TEST_F(EquipWindow, TheTabsAreTheOpenRowsAndTheOpenersIdsBecomePositions) {
    struct Case {
        int level;
        std::vector<int> ids;
        std::vector<std::string> labels;
        int gemPosition;
    };
    const std::vector<Case> cases = {
        {60, {1, 4}, {"强化", "镶嵌"}, 2},
        {107, {1, 2, 4, 7}, {"强化", "升品", "镶嵌", "铸灵"}, 3},
        {110, {1, 2, 3, 4, 7}, {"强化", "升品", "升阶", "镶嵌", "铸灵"}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        player(c.level);
        wornList({piece(1, kWeapon)});
        ASSERT_TRUE(model().openGemStoneWin());
        auto win = opened();
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->tabIds(), c.ids);
        EXPECT_EQ(labels(*win), c.labels);
        EXPECT_EQ(win->currentPosition(), c.gemPosition);
        EXPECT_EQ(win->selectedTabId(), 4);
        EXPECT_EQ(win->topMenu().selected(), c.gemPosition);
        const auto& tabs = win->topMenu().getMenuList();
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            // The index counts open tabs only, so closed ones leave no gap: the third tab stands
            // at 50 + 2 * 103 = 256.
            EXPECT_FLOAT_EQ(tabs[i]->getPositionX(), 50.0f + 103.0f * static_cast<float>(i));
            const bool on = static_cast<int>(i) + 1 == c.gemPosition;
            EXPECT_EQ(tabs[i]->getRenderFile(), on ? "ui/common_/tab_top_s_2.png" : "ui/common_/tab_top_s_1.png");
            const auto colour = win->topMenu().label(static_cast<int>(i) + 1)->getTextColor();
            EXPECT_EQ(colour.g, on ? 38 : 241) << i;
            EXPECT_EQ(win->topMenu().label(static_cast<int>(i) + 1)->getFontSize(), 24.0f);
        }

        // The refine tab is closed for all of them: its opener falls back to the first tab.
        ASSERT_TRUE(model().openJinglianWin());
        EXPECT_EQ(win->currentPosition(), 1);
        EXPECT_EQ(win->topMenu().selected(), 1);
        EXPECT_NE(page(), nullptr) << "the first tab is the strengthen page";
        UIManager::instance().reset();
    }
}

TEST_F(EquipWindow, ATapOnTheSelectedTabDoesNothingWhileOpenTabMakesThePageAgain) {
    player();
    wornList({piece(1, kWeapon)});
    ASSERT_TRUE(model().openStrongWin());
    auto win = opened();
    // Kept for its address alone: the checks compare it with later pages and do not read through
    // it, since openTab replaces the page.
    auto* first = page();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(win->topMenu().selected(), 1);

    tapTab(*win, 1);
    EXPECT_EQ(page(), first) << "the selected tab's tap keeps the page";

    ASSERT_TRUE(model().openStrongWin());
    EXPECT_NE(page(), nullptr);
    EXPECT_NE(page(), first) << "openTab makes a new page";

    // Leaving the real strengthen page adds nothing to this log. The gem page adds "made" on the
    // first tap and nothing on the second; the opener then gives "destroy" before another "made".
    RecordingPage::calls.clear();
    tapTab(*win, 2);
    EXPECT_EQ(RecordingPage::calls, std::vector<std::string>{"made"});
    EXPECT_EQ(win->currentPosition(), 2);
    tapTab(*win, 2);
    model().openGemStoneWin();
    EXPECT_EQ(RecordingPage::calls, (std::vector<std::string>{"made", "destroy", "made"}));
}

// showWindow bypasses the model's openers, so no openTab has run: the menu highlights tab 1 while
// the window has neither a page nor a position. Code that asks for the page must allow for null in
// this state.
TEST_F(EquipWindow, NoPageBeforeTheFirstOpenTabAndTheMenuShowsTheFirstTab) {
    player();
    wornList({piece(1, kWeapon)});
    auto win = std::dynamic_pointer_cast<EquipBaseWin>(UIManager::instance().showWindow(EquipBaseWin::kWindowName));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->getCurrentLayer(), nullptr);
    EXPECT_EQ(win->currentPosition(), std::nullopt);
    EXPECT_EQ(win->topMenu().selected(), 1);
    EXPECT_EQ(win->getInstructionChild("btn_strong"), nullptr);
    win->openTab(1);
    EXPECT_EQ(win->getInstructionChild("btn_strong"), page()->find("btn_strong"));
}

// The opener takes an item id and the window keeps its slot: kClothes becomes 2. Taps leave that
// value in place; an opener without an item empties it.
TEST_F(EquipWindow, ThePreselectedSlotGoesToEveryPageUntilTheNextOpenTab) {
    player();
    wornList({piece(1, kWeapon), piece(2, kClothes)});
    ASSERT_TRUE(model().openStrongWin(kClothes));
    auto win = opened();
    EXPECT_EQ(page()->beginType(), 2);
    EXPECT_EQ(win->preselectedSlot(), 2);

    tapTab(*win, 2);
    EXPECT_EQ(RecordingPage::beginTypes, std::vector<std::optional<int>>{2}) << "the gem page gets it too";
    tapTab(*win, 1);
    EXPECT_EQ(page()->beginType(), 2);

    ASSERT_TRUE(model().openGemStoneWin());
    EXPECT_EQ(RecordingPage::beginTypes, (std::vector<std::optional<int>>{2, std::nullopt}));
    tapTab(*win, 1);
    EXPECT_EQ(page()->beginType(), std::nullopt) << "an opener without an item clears it";
}

// A tab past the end of the flags counts as off. The order of the lists matters: {true, false} has
// to clear the dot that the first list set on tab 2, and {} the one left on tab 1.
TEST_F(EquipWindow, RedDotsGoByPositionAndSitAtTheTabsCorner) {
    player();
    wornList({piece(1, kWeapon)});
    ASSERT_TRUE(model().openGemStoneWin());
    auto win = opened();
    for (const auto& flags : {std::vector<bool>{false, true}, {true, false}, {true}, {}}) {
        win->showRedPoint(flags);
        const auto& tabs = win->topMenu().getMenuList();
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_EQ(tabs[i]->getNoticeVisibleState(), i < flags.size() && flags[i]) << i;
        }
    }
    const auto at = win->topMenu().getMenuList()[1]->getNoticePos();
    EXPECT_FLOAT_EQ(at.x, 90.0f);
    EXPECT_FLOAT_EQ(at.y, 48.0f);
}

TEST_F(EquipWindow, TheCloseControlAndItsWiderAreaHideTheWindowAndTellTheGuide) {
    for (const bool useArea : {false, true}) {
        SCOPED_TRACE(useArea);
        player();
        wornList({piece(1, kWeapon)});
        ASSERT_TRUE(model().openStrongWin());
        auto win = opened();
        testsupport::GuideWaiting guide({instruct_index::Strong});
        ASSERT_TRUE(guide.start());
        engine::WidgetPtr target = win->seekWidgetByName(useArea ? "Panel_close_area" : "Button_close");
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->instructionCB()) << "the guide can press it";
        if (useArea) {
            EXPECT_FLOAT_EQ(target->getContentSize().width, 200.0f);
            EXPECT_FLOAT_EQ(target->getContentSize().height, 70.0f);
        }
        testsupport::tap(*target);
        // The window has left the manager, although win still holds the object.
        EXPECT_EQ(EquipBaseWin::find(), nullptr);
        EXPECT_TRUE(guide.answered()) << "the strengthen guide hears the close";
    }
}

}  // namespace
}  // namespace strongtest
