// The read-only view of another player's dragon souls: drawn from that
// player's list and record only, redrawn by every (7, 47), closed alone.
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/dragonSoul/view/DragonSuitWatchWin.h"
#include "tests/dragonsoul/DragonSoulTest.h"
#include "tests/support/BagItems.h"

namespace dragonsoultest {
namespace {

// Fixture for viewing another player; it leaves the hero's level unset and feeds the window
// through (7, 47) and the other player's record.
class DragonSuitWatch : public DragonSoulTest {
protected:
    std::shared_ptr<DragonSuitWatchWin> open() {
        auto w = UIManager::instance().showWindowAs<DragonSuitWatchWin>(DragonSuitWatchView::kWindowName);
        EXPECT_TRUE(w);
        return w;
    }
    // Stores a record with one worn sword. The summary takes the base attack of 180 from this
    // piece, and the record is also what the figure needs.
    static void record(int id) {
        OtherRoleModel::PlayerData r;
        r.id = id;
        r.attributesData = {0, 0, 150, 0, 1001, 2001, 0};
        auto sword = std::make_shared<UserItem>();
        sword->itemId = kWeapon;
        r.EquitData.push_back(sword);
        OtherRoleModel::instance().setOtherPlayerData(r);
    }
};

// Opens the view without a record and then sends a list with ten parts at level 0: the window must
// cope with both.
TEST_F(DragonSuitWatch, APlayerWithNothingActivatedShowsGreyPartsAndNoPower) {
    forget();
    auto win = open();
    EXPECT_FALSE(win->figure()) << "no record, no figure";
    sendOther(0, 0, tenParts({}));
    step(2, 0.05f);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(win->ring().part(k).iconGrey) << k;
        EXPECT_FALSE(win->ring().part(k).level->isVisible()) << k;
        EXPECT_FALSE(win->ring().part(k).add->isVisible()) << k;
    }
    EXPECT_EQ(win->ring().attackSkill()->getColor(), (engine::Color3B{80, 80, 80}));
    EXPECT_EQ(win->ring().defenceSkill()->getColor(), (engine::Color3B{80, 80, 80}));
    EXPECT_EQ(win->ring().fightText()->getString(), "0");
    EXPECT_TRUE(win->ring().emptyNote()->isVisible());
    testsupport::pumpFrames(3);
    // The hero's window asks for its list on opening, this one does not; the pumped frames give a
    // stray request time to arrive.
    EXPECT_TRUE(sent7().empty()) << "the view sends nothing itself";
}

// Gives the hero a full set of his own as a decoy. Read by mistake, it would light part 2 and the
// defence skill and show an attack level of 9.
TEST_F(DragonSuitWatch, TheViewedPlayersPartsSkillsAndPiecesCountNotTheHeros) {
    // The hero's own list and pieces play no part.
    testsupport::holdItems(kAttackMaterial, 99);
    wear(kWeapon);
    sendHero(9, 9, tenParts({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // The record is in place before the window opens, so that the figure exists from the start.
    record(77);
    auto win = open();
    ASSERT_TRUE(win->figure());
    sendOther(6, 2, tenParts({3, 0, 0, 0, 5, 2, 4, 6}));
    step(2, 0.05f);
    EXPECT_FALSE(win->ring().part(1).iconGrey);
    EXPECT_TRUE(win->ring().part(1).level->isVisible());
    EXPECT_EQ(win->ring().part(1).level->getString(), "3");
    EXPECT_FALSE(win->ring().part(1).arrow->isVisible()) << "no marks of what the viewer could do";
    EXPECT_TRUE(win->ring().part(2).iconGrey);
    EXPECT_EQ(win->ring().attackSkill()->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(win->ring().attackLevel()->getString(), "等级6");
    EXPECT_EQ(win->ring().defenceSkill()->getColor(), (engine::Color3B{80, 80, 80}));
    // The label shows the 6 that was sent, whereas this level comes from the parts: 3, 5, 2, 4 and
    // 6 have 2 as their lowest.
    EXPECT_EQ(model().getOtherSkillLevel(DragonSoulModel::kAttackKind), 2) << "the tip's level: the lowest of the five";

    // The summary: their weapon at 3 (rate 30) over their sword's attack 180.
    std::vector<std::string> values;
    for (const auto& row : win->ring().summaryList()->getItems()) {
        values.push_back(row->getChildByName<engine::Text>("Text_rowValue")->getString());
    }
    ASSERT_FALSE(values.empty());
    // Five attack parts at 100 per level give 2000, and the sword adds 180 x 30 = 5400. The 99
    // makes the integer division round up as the window does; 7400 is an exact multiple, so the
    // result is 74.
    EXPECT_EQ(values.front(), std::to_string((100 * (3 + 5 + 2 + 4 + 6) + 180 * 30 + 99) / 100));

    // Touching a part keeps the summary and moves the highlight.
    win->touchPart(5);
    EXPECT_EQ(win->curPos(), 5);
    EXPECT_TRUE(win->ring().part(5).light->isVisible());
    EXPECT_TRUE(win->ring().summaryPanel()->isVisible());

    // Another (7, 47) redraws with the next player's parts.
    sendOther(0, 0, {{0, 0, {}}});
    step(2, 0.05f);
    EXPECT_TRUE(win->ring().part(1).iconGrey);
    EXPECT_EQ(win->ring().attackSkill()->getColor(), (engine::Color3B{80, 80, 80}));
}

// One click closes this view and leaves the window it was opened over, unlike the hero's window,
// which takes the role window with it.
TEST_F(DragonSuitWatch, ClosingLeavesTheOtherPlayersWindowOpen) {
    auto other = dotWindow("OtherRoleWin", {});
    auto win = open();
    win->clickClose();
    EXPECT_FALSE(UIManager::instance().find_window(DragonSuitWatchView::kWindowName));
    EXPECT_TRUE(UIManager::instance().find_window("OtherRoleWin"));
}

}  // namespace
}  // namespace dragonsoultest
