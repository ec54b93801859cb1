// The quality-up page: its list order with placeholders, its two button
// modes, the material counts and colours, the requests it sends, the
// success reply, and the get-material button with the source window.
#include "tests/equipquality/EquipQualityTest.h"

namespace equipqualitytest {
namespace {

// Runs the quality-up page through its cycle: worn pieces are set on the model, the page is opened
// on tab 2 with an optional begin slot, and its list, detail and button are read back. The list
// mixes eligible pieces with placeholders, and the selected entry decides whether the button sends
// request 7/33, switches to the stage tab or only shows a notice. Model updates and the reply 7/34
// then refresh the open page, so tests keep the page pointer and look at it again. Worn pieces and
// bag stacks must be in place before the page opens, unless the test is about a later change.
class UpQuality : public GrowthTest {};

TEST_F(UpQuality, EligiblePiecesComeFirstInSlotOrderWithTheBeginSlotInFrontThenPlaceholders) {
    player(kHeroLevel);
    // Slot 1 orange with a row, slot 2 orange without one, slot 3 red
    // without one, slot 7 purple.
    model().setEquiInfo(
        {piece(1, kRowWeapon, 0, 4), piece(2, kClothes, 0, 4), piece(3, kHat, 0, 5), piece(4, kNecklace, 0, 3)});
    struct Case {
        std::optional<int> begin;
        std::vector<int> want;
    };
    // Slots 1 and 3 are eligible, one through its row and the other through its red colour. A
    // begin slot only moves an eligible entry to the front: 3 turns 1, 3 into 3, 1, while 2
    // changes nothing.
    const Case cases[] = {
        {std::nullopt, {1, 3, -2, -4, -5, -6, -7, -8, -9, -10}},
        {3, {3, 1, -2, -4, -5, -6, -7, -8, -9, -10}},
        {2, {1, 3, -2, -4, -5, -6, -7, -8, -9, -10}},  // not eligible: stays a placeholder
    };
    for (const auto& c : cases) {
        // Each case opens a new window, because the begin slot is handed over when the tab is
        // opened.
        auto* page = quality(c.begin);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(types(*page), c.want) << "begin " << c.begin.value_or(0);
        EXPECT_EQ(page->curIndex(), 1);
        EXPECT_EQ(page->column().selected(), 1);
        // Rows count from 1. Two entries are eligible in each case, so row 3 is the first
        // placeholder.
        const auto* placeholder = page->column().row(3);
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->name->getString(), "未获得四阶以上橙装");
        EXPECT_FALSE(placeholder->desc->isVisible());
    }
}

TEST_F(UpQuality, NothingEligibleShowsTenPlaceholdersAnEmptyDetailAndTheButtonOnlyToasts) {
    player(kHeroLevel);
    // Orange colour alone is not enough: this piece has no quality-up row, so its slot 2 appears
    // as -2 like the empty ones.
    model().setEquiInfo({piece(1, kClothes, 0, 4)});
    auto* page = quality();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(types(*page), (std::vector<int>{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10}));
    EXPECT_EQ(page->getCurItem(), nullptr);
    EXPECT_EQ(itemOf(page->nowSlot()), 0);
    EXPECT_EQ(itemOf(page->afterSlot()), 0);
    for (const char* t :
         {"text_attr1_key", "text_attr1_value", "text_attr3_add", "strong_cur_fvalue", "next_strong_add_text_0"}) {
        EXPECT_EQ(text(*page, t), "") << t;
    }
    EXPECT_FALSE(shown(*page, "up_arrow_1"));
    EXPECT_FALSE(shown(*page, "Panel_cost"));
    EXPECT_FALSE(shown(*page, "Panel_tips"));
    EXPECT_EQ(title(*page), "升品");
    auto getcost = page->find("btn_getcost");
    EXPECT_FALSE(getcost->isEnabled());
    EXPECT_FALSE(getcost->isTouchEnabled());

    press(*page, "btn_uplevel");
    EXPECT_EQ(lastNotice(), "未获得四阶以上橙装");
    EXPECT_TRUE(sentOf(7, 33).empty());
}

TEST_F(UpQuality, APieceWithARowShowsItsNextPieceAttributesAndCostAndTheButtonSendsWhateverTheCount) {
    player(kHeroLevel);
    auto weapon = piece(7, kRowWeapon, 0, 4);
    model().setEquiInfo({weapon});
    // One less than the five the row asks for, so the test can tell a red count from a blocked
    // button.
    stock(kQualityStuff, 4);
    auto* page = quality();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCurItem(), weapon);
    EXPECT_EQ(itemOf(page->nowSlot()), kRowWeapon);
    EXPECT_EQ(itemOf(page->afterSlot()), kRedWeapon);
    EXPECT_EQ(itemOf(page->costSlot()), kQualityStuff);
    EXPECT_EQ(title(*page), "升品");
    EXPECT_TRUE(shown(*page, "Panel_cost"));
    EXPECT_FALSE(shown(*page, "Panel_tips"));
    EXPECT_TRUE(page->find("btn_getcost")->isEnabled());
    // 100 and 110 carry the same two attributes: 180 and 5; row 3 is hidden.
    EXPECT_EQ(text(*page, "text_attr1_value"), "180");
    EXPECT_EQ(text(*page, "text_attr1_result"), "180");
    EXPECT_EQ(text(*page, "text_attr1_add"), "0");
    EXPECT_EQ(text(*page, "text_attr2_value"), "5");
    EXPECT_TRUE(shown(*page, "Panel_attr2"));
    EXPECT_FALSE(shown(*page, "Panel_attr3"));
    // Both pieces carry the same attributes, so the two power figures have to be equal, in line
    // with the +0 above.
    EXPECT_EQ(text(*page, "strong_cur_fvalue"), text(*page, "next_strong_add_text_0"));
    EXPECT_EQ(text(*page, "text_cost_name"), "熔炼精华");
    EXPECT_EQ(page->needItemId(), kQualityStuff);

    // Short by one: red, and the request still goes.
    EXPECT_EQ(text(*page, "text_has_num"), "4/");
    EXPECT_EQ(text(*page, "text_cost_num"), "5");
    EXPECT_EQ(colour(*page, "text_cost_num"), EquipGrowthPage::kShort);
    EXPECT_FALSE(page->column().row(1)->marker->isVisible());
    press(*page, "btn_uplevel");
    const auto sent = sentOf(7, 33);
    ASSERT_EQ(sent.size(), 1u);
    // The body is only the piece's series, 7, as a 64-bit number; the material is not named in it.
    EXPECT_EQ(sent[0].body, Body().i64(7).bytes());
}

TEST_F(UpQuality, CountsTakeOnlyUnexpiredStacksAtEveryRefreshAndABagChangeRewritesOnlyTheCounts) {
    player(kHeroLevel);
    model().setEquiInfo({piece(7, kRowWeapon, 0, 4)});
    stack(-1, kQualityStuff, 4);
    // Its deadline of 50000 lies before the server time of 100000 set in SetUp. If it were
    // counted, the text would read 14/ and the colour would turn to enough.
    expiredStack(-2, kQualityStuff, 10);
    auto* page = quality();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(*page, "text_has_num"), "4/") << "the full refresh leaves the expired stack out";
    EXPECT_EQ(colour(*page, "text_cost_num"), EquipGrowthPage::kShort);

    // One more arrives: exactly enough, shown at once; the row's mark waits.
    stack(-3, kQualityStuff, 1);
    // This update rewrites the count and its colour but leaves the column alone, which is why the
    // row's marker is still hidden although 5 of 5 are there.
    model().updateStrongItemCount();
    EXPECT_EQ(text(*page, "text_has_num"), "5/");
    EXPECT_EQ(colour(*page, "text_cost_num"), EquipGrowthPage::kEnough);
    EXPECT_FALSE(page->column().row(1)->marker->isVisible());

    // A coin change runs the full refresh, and only that brings the marker up to date with the
    // same five items.
    model().updateCoin();
    EXPECT_EQ(text(*page, "text_has_num"), "5/");
    EXPECT_TRUE(page->column().row(1)->marker->isVisible());
}

TEST_F(UpQuality, ARedPieceWithoutARowOffersTheStageTabOnItsSlot) {
    player(kHeroLevel);
    model().setEquiInfo({piece(1, kRowWeapon, 0, 4), piece(2, kHat, 0, 5)});
    // Begin slot 3 puts the red hat ahead of the orange weapon, so the page opens with the hat
    // selected and already in stage mode.
    auto* page = quality(3);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(types(*page).front(), 3);
    EXPECT_EQ(title(*page), "升阶");
    EXPECT_TRUE(page->upStageMode());
    EXPECT_EQ(itemOf(page->nowSlot()), kHat);
    // With no quality-up row there is no next piece, so the right slot repeats the current one and
    // the differences below are 0.
    EXPECT_EQ(itemOf(page->afterSlot()), kHat);
    EXPECT_EQ(text(*page, "text_attr1_add"), "0");
    EXPECT_EQ(text(*page, "text_attr2_add"), "0");
    EXPECT_EQ(text(*page, "strong_cur_fvalue"), text(*page, "next_strong_add_text_0"));
    EXPECT_TRUE(shown(*page, "Panel_tips"));
    EXPECT_FALSE(shown(*page, "Panel_cost"));
    EXPECT_FALSE(page->find("btn_getcost")->isEnabled());

    press(*page, "btn_uplevel");
    EXPECT_TRUE(sentOf(7, 33).empty());
    // From here the window is looked up again and its current layer used, since the press has
    // replaced the quality page with the stage page.
    auto win = EquipBaseWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->selectedTabId(), 3);
    auto* stagePage = dynamic_cast<EquipUpStageLayer*>(win->getCurrentLayer());
    ASSERT_NE(stagePage, nullptr);
    EXPECT_EQ(types(*stagePage).front(), 3) << "the red piece's slot first on the stage tab";
    EXPECT_EQ(stagePage->curIndex(), 1);
}

TEST_F(UpQuality, BelowTheStageLevelTheRedPieceKeepsTheRefusalText) {
    player(kHeroLevel);
    model().setEquiInfo({piece(2, kHat, 0, 5)});
    auto* page = quality();
    ASSERT_NE(page, nullptr);
    // Lowered after the page is open, so the check is met at the press: 108 is under the 110 named
    // in the notice, and the window stays on tab 2.
    heroFigure()->setLevel(108);
    press(*page, "btn_uplevel");
    EXPECT_EQ(lastNotice(), "角色110级开启红装升阶功能");
    EXPECT_EQ(EquipBaseWin::find()->selectedTabId(), 2);
}

TEST_F(UpQuality, SelectionMovesTheBackgroundAndRefreshesTheDetail) {
    player(kHeroLevel);
    model().setEquiInfo({piece(1, kRowWeapon, 0, 4), piece(2, kHat, 0, 5)});
    auto* page = quality();
    ASSERT_NE(page, nullptr);
    page->setSelectEquip(2);
    EXPECT_EQ(page->column().selected(), 2);
    EXPECT_FALSE(page->column().row(1)->selectedBg->isVisible());
    EXPECT_TRUE(page->column().row(2)->selectedBg->isVisible());
    EXPECT_EQ(title(*page), "升阶");
    // The list is 1, 3, -2, -4, -5 and so on, so position 5 is the placeholder of slot 5.
    // Selecting it clears the detail and brings the button back from stage mode.
    page->setSelectEquip(5);
    EXPECT_EQ(page->getCurItem(), nullptr);
    EXPECT_EQ(itemOf(page->nowSlot()), 0);
    EXPECT_EQ(title(*page), "升品");
}

TEST_F(UpQuality, ASuccessKeepsThePositionAndShowsTheRaisedPieceWithItsNextStep) {
    player(kHeroLevel);
    auto hat = piece(2, kHat, 0, 5);
    auto weapon = piece(1, kRowWeapon, 0, 4);
    model().setEquiInfo({hat, weapon});
    stock(kQualityStuff, 5);
    auto* page = quality(3);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(types(*page), (std::vector<int>{3, 1, -2, -4, -5, -6, -7, -8, -9, -10}));
    // The weapon is second because of begin slot 3. Selecting it, not the first entry, makes a
    // reply that resets the position to 1 visible.
    page->setSelectEquip(2);

    // Result 2 is a refusal; only result 1 lets the page take over the changed piece.
    deliver(7, 34, Body().u8(2));
    EXPECT_EQ(title(*page), "升品") << "a refusal changes nothing";

    // The item-data update rewrote the worn record in place before the reply.
    weapon->itemId = kRedWeapon;
    weapon->colorLv = 5;
    deliver(7, 34, Body().u8(1));
    EXPECT_EQ(types(*page), (std::vector<int>{3, 1, -2, -4, -5, -6, -7, -8, -9, -10}));
    EXPECT_EQ(page->curIndex(), 2);
    EXPECT_EQ(page->getCurItem(), weapon);
    EXPECT_EQ(title(*page), "升阶");
    EXPECT_EQ(itemOf(page->nowSlot()), kRedWeapon);
    EXPECT_EQ(page->column().row(2)->name->getString(), "神话·仙器·剑");

    // A new record for the slot takes the same position.
    auto fresh = piece(9, kRedWeapon, 0, 5);
    // Here the worn record is another object with another series, so the page has to find the
    // piece by its slot and not hold on to the old pointer.
    model().setEquiInfo({hat, fresh});
    deliver(7, 34, Body().u8(1));
    EXPECT_EQ(page->curIndex(), 2);
    EXPECT_EQ(page->getCurItem(), fresh);
    // entries() is indexed from 0 while curIndex() counts from 1, so position 2 is entry 1.
    EXPECT_EQ(page->entries()[1].piece, fresh);
}

TEST_F(UpQuality, ASuccessWithAPlaceholderSelectedLeavesTheList) {
    player(kHeroLevel);
    model().setEquiInfo({piece(1, kRowWeapon, 0, 4)});
    auto* page = quality();
    ASSERT_NE(page, nullptr);
    page->setSelectEquip(4);
    // The hat would be eligible in a newly built list, which would start 1, 3, -2. The list
    // staying at 1, -2, -3 shows that a success does not rebuild it while a placeholder is
    // selected.
    model().setEquiInfo({piece(1, kRowWeapon, 0, 4), piece(2, kHat, 0, 5)});
    deliver(7, 34, Body().u8(1));
    EXPECT_EQ(types(*page), (std::vector<int>{1, -2, -3, -4, -5, -6, -7, -8, -9, -10}));
    EXPECT_EQ(page->curIndex(), 4);
}

TEST_F(UpQuality, TheGetMaterialButtonOpensTheSourcesOfTheRowsFirstCostItem) {
    player(kHeroLevel);
    model().setEquiInfo({piece(1, kRowWeapon, 0, 4)});
    auto* page = quality();
    ASSERT_NE(page, nullptr);
    press(*page, "btn_getcost");
    auto win = dropstest::DropsTest::window<GetMaterialPathWin>(GetMaterialPathWin::kWindowName);
    ASSERT_NE(win, nullptr);
    std::vector<std::string> titles;
    for (const auto& r : win->rows()) titles.push_back(r.title);
    // These are the sources of 39100, the material in the row of piece 100. The page passes the
    // item id on itself; the test never calls setItemId.
    EXPECT_EQ(titles, (std::vector<std::string>{"封印妖兽", "野外boss"}));
    EXPECT_EQ(win->list()->getItems().size(), 2u);
}

}  // namespace
}  // namespace equipqualitytest
