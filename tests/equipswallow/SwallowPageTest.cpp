// The swallow page: its list of red pieces and placeholders, the candidates
// of the selected piece and their grid rows, the legend rows on both sides,
// and the one request its button sends.
#include <gtest/gtest.h>

#include "engine/ui/ListView.h"
#include "tests/equipswallow/SwallowTest.h"
#include "tests/support/Tap.h"

namespace swallowtest {
namespace {

// Checks the swallow page with worn pieces and bag candidates made by hand. Worn red pieces become
// entries with a detail view and the remaining slots placeholders, which the list helper writes as
// negative slot types, so -4 is the placeholder of slot type 4. The selected entry draws its
// candidates from the bag, choosing one fills the right side, and the button sends message 26, 126
// and drops the choice. Pages are made on their own, except where a reply is delivered: that
// reaches the page through the growth window, which must then be open.
std::vector<int> types(const std::vector<EquipListEntry>& list) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(e.placeholder() ? -e.slotType : e.slotType);
    return out;
}

// Series numbers identify the pieces, so a comparison of these lists checks both which candidates
// were taken and their order.
std::vector<std::int64_t> seriesOf(const std::vector<std::shared_ptr<UserItem>>& items) {
    std::vector<std::int64_t> out;
    for (const auto& i : items) out.push_back(i->series);
    return out;
}

std::shared_ptr<engine::Text> text(const SwallowWin& p, const std::string& name) {
    return std::dynamic_pointer_cast<engine::Text>(p.seekWidgetByName(name));
}

// Goes through the button by touch, whereas onSwallowClick() calls the handler directly; the tests
// use both ways.
void tapButton(SwallowWin& p) {
    testsupport::tap(*p.seekWidgetByName("Button_swallow"));
}

TEST_F(SwallowTest, RedPiecesComeFirstThePreselectedOneLeadingThenPlaceholders) {
    // Colour level 4 is orange and 5 is red; the piece of level 6 is listed among the red ones
    // too. The last piece has no legend attribute and still gets an entry, so stars don't matter
    // for the list.
    model().setEquiInfo({legend(1, kWeapon, 4, {{3, 10}}), legend(2, kClothes, 5, {{3, 10}}),
                         legend(3, kNecklace, 6, {{3, 10}}), legend(4, kHat, 5, {})});
    struct Case {
        std::optional<int> begin;
        std::vector<int> want;
    };
    // A preselected slot moves to the front only if it holds a red piece: 7 turns 2, 3, 7 into 7,
    // 2, 3, while 1 changes nothing. The placeholders follow in slot order.
    const Case cases[] = {
        {std::nullopt, {2, 3, 7, -1, -4, -5, -6, -8, -9, -10}},
        {7, {7, 2, 3, -1, -4, -5, -6, -8, -9, -10}},
        // The orange weapon is no red piece: its slot keeps its place among the placeholders.
        {1, {2, 3, 7, -1, -4, -5, -6, -8, -9, -10}},
    };
    for (const Case& c : cases) {
        auto p = page(c.begin);
        EXPECT_EQ(types(p->entries()), c.want) << c.begin.value_or(0);
        EXPECT_EQ(p->curIndex(), 1);
        EXPECT_EQ(p->column().selected(), 1);
        ASSERT_EQ(p->column().size(), 10);
        EXPECT_EQ(p->column().row(4)->name->getString(), SwallowWin::kPlaceholderText);
    }
    // A second call only stores the slot type: the list stays as built.
    auto p = page(std::nullopt);
    p->setBeginType(7);
    EXPECT_EQ(types(p->entries()).front(), 2);
}

TEST_F(SwallowTest, WithoutRedPiecesEverythingIsAPlaceholderAndTheDetailIsEmpty) {
    model().setEquiInfo({legend(1, kWeapon, 4, {{3, 10}})});
    // An orange weapon that would fit slot 1, so the empty candidate list below comes from the
    // missing red piece and not from an empty bag.
    inBag(legend(9, kWeapon, 4, {{3, 10}}));
    auto p = page();
    EXPECT_EQ(types(p->entries()), (std::vector<int>{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10}));
    EXPECT_EQ(p->getCurItem(), nullptr);
    // A placeholder is still a current entry with a slot type; only its item is null, so callers
    // have to check the item and not the entry.
    ASSERT_TRUE(p->getCurEntry());
    EXPECT_EQ(p->getCurEntry()->slotType, 1);
    EXPECT_TRUE(p->candidates().empty());
    EXPECT_EQ(text(*p, "Text_leftName")->getString(), "");
    EXPECT_FALSE(p->seekWidgetByName("Panel_attr1")->isVisible());
    p->onRightSlotClick();
    EXPECT_FALSE(p->gridShown()) << "a placeholder offers no candidates";
}

TEST_F(SwallowTest, CandidatesAreOrangePiecesOfTheSlotAndStageWithLegendStars) {
    model().setEquiInfo({legend(1, kWeapon, 5, {{3, 10}})});
    // Guards the setup: if both weapons were of one stage, series 13 would be a proper candidate
    // and the list below would be wrong for another reason.
    ASSERT_NE(EquipStageConfig::getStageByLevel(ItemConfig::getItemById(kWeapon)->level),
              EquipStageConfig::getStageByLevel(ItemConfig::getItemById(kWeaponLater)->level));
    inBag(legend(10, kWeapon, 4, {{3, 5}}));          // taken
    inBag(legend(11, kWeapon, 5, {{3, 5}}));          // red: never a candidate
    inBag(legend(12, kWeapon, 4, {}));                // no star
    inBag(legend(13, kWeaponLater, 4, {{3, 5}}));     // another stage
    inBag(legend(14, kClothes, 4, {{3, 5}}));         // another slot
    inBag(legend(15, kWeapon, 3, {{3, 5}}));          // purple
    inBag(legend(16, kWeapon, 4, {{3, 5}, {5, 7}}));  // taken
    auto p = page();
    // Each refused piece misses one condition only, so a condition that is dropped lets its series
    // through. The two taken keep the order in which they entered the bag.
    EXPECT_EQ(seriesOf(p->candidates()), (std::vector<std::int64_t>{10, 16}));
}

TEST_F(SwallowTest, SevenCandidatesMakeRowsOfThreeThreeAndOne) {
    model().setEquiInfo({legend(1, kWeapon, 5, {{3, 10}})});
    // Series 20 to 26 in bag order, so candidate k has series 20 + k and the checks below can tell
    // positions by series.
    for (int k = 0; k < 7; ++k) inBag(legend(20 + k, kWeapon, 4, {{3, 5}}));
    auto p = page();
    EXPECT_EQ(p->gridRows(), (std::vector<int>{3, 3, 1}));
    auto grid = std::dynamic_pointer_cast<engine::ListView>(p->seekWidgetByName("ListView_candidates"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getItems().size(), 3u);

    // The grid opens from the right slot; a tap on a row takes its last candidate.
    EXPECT_FALSE(p->gridShown());
    p->onRightSlotClick();
    EXPECT_TRUE(p->gridShown());
    EXPECT_TRUE(p->seekWidgetByName("Panel_catcher")->isVisible());
    // Rows count from 0 here: row 1 holds series 23, 24 and 25, and a tap on the row takes the
    // last, 25.
    p->onCandidateRowClick(1);
    EXPECT_FALSE(p->gridShown());
    EXPECT_FALSE(p->seekWidgetByName("Panel_catcher")->isVisible());
    ASSERT_NE(p->curSelItem(), nullptr);
    EXPECT_EQ(p->curSelItem()->series, 25);
    EXPECT_FALSE(p->seekWidgetByName("Image_plus")->isVisible());

    // The catcher closes the grid; the plus comes back only without a choice.
    p->onRightSlotClick();
    p->onCatcherClick();
    EXPECT_FALSE(p->gridShown());
    EXPECT_FALSE(p->seekWidgetByName("Image_plus")->isVisible());

    // By touch: the right slot opens the grid, a candidate's slot takes that candidate.
    p->setSelectEquip(1);
    EXPECT_TRUE(p->seekWidgetByName("Image_plus")->isVisible());
    testsupport::tap(*p->seekWidgetByName("Panel_rightSlot"));
    ASSERT_TRUE(p->gridShown());
    grid->refreshView();
    // List rows count from 0 but the slot names from 1, so candidate2 in row 0 is the second
    // candidate, series 21.
    auto second = grid->getItem(0)->getChildByName("candidate2");
    ASSERT_NE(second, nullptr);
    auto area = std::dynamic_pointer_cast<engine::Widget>(second->getChildByName("tapArea"));
    ASSERT_NE(area, nullptr);
    testsupport::tap(*area);
    EXPECT_FALSE(p->gridShown());
    ASSERT_NE(p->curSelItem(), nullptr);
    EXPECT_EQ(p->curSelItem()->series, 21);
    testsupport::tap(*p->seekWidgetByName("Panel_rightSlot"));
    EXPECT_TRUE(p->gridShown()) << "the chosen piece's slot opens the grid again";
    testsupport::tap(*p->seekWidgetByName("Panel_catcher"));
    EXPECT_FALSE(p->gridShown());
    EXPECT_EQ(p->curSelItem()->series, 21);
}

TEST_F(SwallowTest, LegendRowsFollowTheStarsOfBothSides) {
    // A value may be a number or ready text; both get a plus in front, giving +120 and +1.50%.
    model().setEquiInfo({legend(1, kWeapon, 5, {{3, 120}, {5, Value("1.50%")}})});
    inBag(legend(30, kWeapon, 4, {{7, 8}, {9, 9}, {3, 33}}));
    auto p = page();
    EXPECT_TRUE(p->seekWidgetByName("Panel_attr1")->isVisible());
    EXPECT_TRUE(p->seekWidgetByName("Panel_attr2")->isVisible());
    EXPECT_FALSE(p->seekWidgetByName("Panel_attr3")->isVisible());
    EXPECT_EQ(text(*p, "Text_leftAttr1")->getString(), attrText(3));
    EXPECT_EQ(text(*p, "Text_leftValue1")->getString(), "+120");
    EXPECT_EQ(text(*p, "Text_leftValue2")->getString(), "+1.50%");
    EXPECT_EQ(text(*p, "Text_leftName")->getString(), "仙灵剑");
    EXPECT_EQ(text(*p, "Text_leftName")->getTextColor().r, 255);
    EXPECT_EQ(text(*p, "Text_leftName")->getTextColor().g, 0);

    // The number of rows follows the side with more stars. The left has two and this candidate
    // three, so row 3 appears with its left half blank.
    p->onCandidateClick(0);
    EXPECT_TRUE(p->seekWidgetByName("Panel_attr3")->isVisible());
    EXPECT_EQ(text(*p, "Text_leftAttr3")->getString(), "");
    EXPECT_EQ(text(*p, "Text_leftValue3")->getString(), "");
    // Rows go by position and are not matched by type: type 3 stands in row 1 on the left and in
    // row 3 on the right.
    EXPECT_EQ(text(*p, "Text_rightAttr3")->getString(), attrText(3));
    EXPECT_EQ(text(*p, "Text_rightValue3")->getString(), "+33");
    EXPECT_EQ(text(*p, "Text_rightValue1")->getString(), "+8");
    EXPECT_EQ(text(*p, "Text_rightName")->getString(), "仙灵剑");
}

TEST_F(SwallowTest, TheButtonSendsTheSwallowRequestOnlyAndForgetsTheCandidate) {
    model().setEquiInfo({legend(1, kWeapon, 5, {{3, 10}}), legend(2, kClothes, 5, {{3, 10}})});
    inBag(legend(40, kWeapon, 4, {{3, 5}}));
    auto p = page();
    forget();
    p->onSwallowClick();
    // Looks at all captured messages and not just 26, 126, so any other request the page might
    // send fails the test as well.
    EXPECT_TRUE(capture->sent().empty()) << "no candidate: nothing";

    p->onCandidateClick(0);
    tapButton(*p);
    ASSERT_EQ(capture->sent().size(), 1u) << "the swallow request and nothing else";
    EXPECT_EQ(capture->sent()[0].sys, 26);
    EXPECT_EQ(capture->sent()[0].sub, 126);
    // The 1 is the slot type of the selected entry and 40 the series of the candidate; the series
    // of the worn piece is not sent.
    EXPECT_EQ(capture->sent()[0].body, Body().u8(1).i64(40).bytes());
    // The choice is dropped on sending, without waiting for the reply, so a second tap cannot send
    // the same piece twice.
    EXPECT_EQ(p->curSelItem(), nullptr);
    EXPECT_FALSE(p->seekWidgetByName("Image_plus")->isVisible()) << "the picture stays";
    tapButton(*p);
    EXPECT_EQ(capture->sent().size(), 1u) << "the candidate is forgotten";

    // Another entry drops a chosen candidate.
    p->onCandidateClick(0);
    p->setSelectEquip(2);
    p->onSwallowClick();
    EXPECT_EQ(capture->sent().size(), 1u);

    // A candidate that left the bag meanwhile is not sent.
    p->setSelectEquip(1);
    p->onCandidateClick(0);
    // Empties the bag behind the page's back, after the choice was made. The handler therefore has
    // to check the bag when it sends, as the page still holds the piece.
    const_cast<ItemModel::BagList&>(ItemModel::instance().getAllBagItem()).clear();
    p->onSwallowClick();
    EXPECT_EQ(capture->sent().size(), 1u);
}

TEST_F(SwallowTest, ASuccessfulReplyRedrawsThePageFromTheCurrentRecords) {
    auto worn = legend(1, kWeapon, 5, {{3, 10}});
    model().setEquiInfo({worn});
    inBag(legend(50, kWeapon, 4, {{5, 70}, {7, 71}}));
    // Puts the real page behind the growth window's tab, since the reply redraws the current page
    // of that window.
    auto win = openSwallow();
    ASSERT_NE(win, nullptr);
    auto* p = dynamic_cast<SwallowWin*>(win->getCurrentLayer());
    ASSERT_NE(p, nullptr);
    p->onCandidateClick(0);
    p->onSwallowClick();
    ASSERT_EQ(sentOf(26, 126).size(), 1u);

    // The item messages changed the worn piece and took the candidate out of the bag.
    *worn = *legend(1, kWeapon, 5, {{3, 10}, {5, 70}});
    const_cast<ItemModel::BagList&>(ItemModel::instance().getAllBagItem()).clear();
    deliver(26, 126, Body().u8(1));
    EXPECT_TRUE(p->seekWidgetByName("Panel_attr2")->isVisible());
    EXPECT_EQ(text(*p, "Text_leftValue2")->getString(), "+70");
    EXPECT_TRUE(p->candidates().empty());
    // The redraw clears the right side and brings back the plus, which stays hidden between the
    // request and the reply.
    EXPECT_TRUE(p->seekWidgetByName("Image_plus")->isVisible());
}

TEST_F(SwallowTest, TheStageUpHookPutsTheNewWornPieceIntoItsEntry) {
    model().setEquiInfo({legend(1, kWeapon, 5, {{3, 10}})});
    auto p = page();
    // A new record with another series replaces the worn one, so the entry must be looked up by
    // slot and not by series. Both attributes have type 3 and still make two rows.
    model().setEquiInfo({legend(7, kWeapon, 6, {{3, 10}, {3, 20}})});
    p->onResultUpStage();
    ASSERT_NE(p->getCurItem(), nullptr);
    EXPECT_EQ(p->getCurItem()->series, 7);
    EXPECT_TRUE(p->seekWidgetByName("Panel_attr2")->isVisible());
}

}  // namespace
}  // namespace swallowtest
