// The gem page: which holes are open by strengthen level and VIP level, what
// a hole shows, the replace rule, the pick of the best stack, the requests
// it sends, the begin slot, the inlay reply, and a worn list with nothing
// but guardian gear.
#include <gtest/gtest.h>

#include "common/ui/WindowNames.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/view/GemSlot.h"
#include "gamecore/systems/tips/view/TipsWindow.h"
#include "tests/equipgems/GemTest.h"
#include "tests/support/Tap.h"
#include "tests/support/TipReader.h"

namespace gemtest {
namespace {

// Tests put worn pieces and gem stacks into the models, open the real page through openGems(), act
// on it by taps, direct calls or server messages, and then compare widgets and the bodies of the
// (7, 14) requests. The models are filled before the page opens; a later change shows only after a
// refresh such as updateUI() or updateCoin(). forget() runs just before an action, so that
// inlays() holds nothing but what that action sent. Pieces and stacks are told apart by series,
// while the item id carries a gem's kind and level.
class GemPage : public GemTest {};

// The prism hole is hole 4 and needs both conditions. At +30 with VIP 4 it stays locked and
// hidden, with VIP 5 it opens; VIP 5 at +0 opens nothing. The other three show even when locked.
TEST_F(GemPage, HolesOpenByTheStrengthenRowAndThePrismAlsoByVip) {
    struct Case {
        int strong, vip;
        bool open[4];
        bool prismShown;
    };
    // The strengthen table opens 1 hole from +5, 2 from +10, 3 from +20, 4 from +30.
    const Case cases[] = {
        {0, 5, {false, false, false, false}, false}, {5, 0, {true, false, false, false}, false},
        {10, 0, {true, true, false, false}, false},  {30, 4, {true, true, true, false}, false},
        {30, 5, {true, true, true, true}, true},
    };
    for (const auto& c : cases) {
        // The VIP level has to be on the hero before the page opens, because the hole states are
        // read right after opening.
        auto h = player(60, true, 100000, c.vip);
        model().setEquiInfo({piece(1, kWeapon, c.strong)});
        auto* page = openGems();
        ASSERT_NE(page, nullptr);
        const std::string at = "strong " + std::to_string(c.strong) + " vip " + std::to_string(c.vip);
        for (int i = 1; i <= 4; ++i) {
            GemSlot* hole = page->hole(i);
            ASSERT_NE(hole, nullptr);
            // Holes count from 1 and the array from 0, hence i - 1.
            EXPECT_EQ(hole->isLock(), !c.open[i - 1]) << at << " hole " << i;
            // The small hole marks in the piece list must agree with the large holes of the page.
            EXPECT_EQ(page->rowHoleBg(1, i)->isVisible(), c.open[i - 1]) << at << " row hole " << i;
        }
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(page->hole(i)->view->isVisible()) << "holes 1 to 3 always show";
        EXPECT_EQ(page->hole(4)->view->isVisible(), c.prismShown) << at;
        EXPECT_EQ(page->find<engine::Text>("text_strong_level")->getString(), "+" + std::to_string(c.strong));
        // Closes the window so that the next case builds its page from the new piece and VIP
        // level. The raw page and hole pointers of this round must not be used after this.
        UIManager::instance().reset();
    }
}

// A +10 piece has two open holes, which gives all three states at once: hole 1 filled, hole 2 open
// and empty, hole 3 locked with the level it needs (+20) as its text.
TEST_F(GemPage, LockedEmptyAndFilledHolesShowTheirTexts) {
    player();
    auto sword = piece(1, kWeapon, 10);
    // Level n is the base id plus n - 1, so 40201 + 2 = 40203 is the level 3 attack gem. The name
    // and the icon file checked below follow from that id.
    sword->holes = {kAttackGem + 2, 0, 0, 0};
    model().setEquiInfo({sword});
    auto* page = openGems();
    ASSERT_NE(page, nullptr);

    GemSlot* filled = page->hole(1);
    EXPECT_EQ(filled->nameText()->getString(), "3级攻击宝石");
    EXPECT_EQ(filled->attrText()->getString(), "攻击:300");
    EXPECT_FALSE(filled->addImage()->isVisible());
    EXPECT_EQ(filled->getItemId(), kAttackGem + 2);

    GemSlot* empty = page->hole(2);
    EXPECT_EQ(empty->nameText()->getString(), "可镶嵌");
    EXPECT_EQ(empty->attrText()->getString(), "防御宝石");
    EXPECT_TRUE(empty->addImage()->isVisible());
    EXPECT_FALSE(empty->lockImage()->isVisible());

    GemSlot* locked = page->hole(3);
    EXPECT_EQ(locked->nameText()->getString(), "强化+20开启");
    EXPECT_EQ(locked->attrText()->getString(), "生命宝石");
    EXPECT_TRUE(locked->lockImage()->isVisible());
    EXPECT_FALSE(locked->addImage()->isVisible());

    EXPECT_TRUE(filled->isSelected()) << "selecting a piece selects hole 1";
    EXPECT_EQ(filled->frameImage()->getRenderFile(), "ui/equip/gem_rect_select.png");
    EXPECT_EQ(empty->frameImage()->getRenderFile(), "ui/equip/gem_rect_normal.png");
    EXPECT_EQ(page->rowHoleIcon(1, 1)->isVisible(), true);
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(page->rowHoleIcon(1, 1))->getRenderFile(), "icon/item/40203.png");
    EXPECT_FALSE(page->rowHoleIcon(1, 2)->isVisible()) << "open but empty: background only";
}

TEST_F(GemPage, RedDotsArrowsAndTheRowMarkFollowTheBag) {
    player(60, true, 100000);
    auto sword = piece(1, kWeapon, 10);
    sword->holes = {kAttackGem + 2, 0, 0, 0};
    model().setEquiInfo({sword});
    auto* page = openGems();
    ASSERT_NE(page, nullptr);
    // With an empty bag no mark may show, which proves that the marks further down come from the
    // gems added.
    EXPECT_FALSE(page->hole(2)->redPointShown());
    EXPECT_FALSE(page->hole(1)->upTipsShown());
    EXPECT_FALSE(page->column().row(1)->marker->isVisible());

    // One gem per hole: a defence gem for the empty hole 2, a level 4 attack gem above the level 3
    // one in hole 1, and a life gem for hole 3, which is still locked at +10.
    gem(50, kDefenseGem);
    gem(51, kAttackGem + 3);
    gem(52, kLifeGem);
    // gem() writes straight into the bag list, so the open page has to be refreshed by hand.
    page->updateUI();
    EXPECT_TRUE(page->hole(2)->redPointShown());
    EXPECT_FALSE(page->hole(3)->redPointShown()) << "a locked hole has no dot";
    EXPECT_TRUE(page->hole(1)->upTipsShown()) << "a higher attack gem in the bag";
    EXPECT_TRUE(page->column().row(1)->marker->isVisible());
}

TEST_F(GemPage, AGemNoHigherThanTheSetOneIsRefusedAHigherOneIsSent) {
    player();
    auto sword = piece(1, kWeapon, 10);
    sword->holes = {kAttackGem + 3, 0, 0, 0};  // level 4
    model().setEquiInfo({sword});
    // Against the level 4 gem in the hole these are level 4, level 1 and level 5. An equal level
    // is refused just like a lower one.
    auto same = gem(60, kAttackGem + 3);
    auto lower = gem(61, kAttackGem);
    auto higher = gem(62, kAttackGem + 4);
    auto* page = openGems();
    ASSERT_NE(page, nullptr);
    forget();

    for (const auto& refused : {same, lower}) {
        // Without clearing, the notice of the first refused gem would satisfy the check for the
        // second.
        CenterNotice::clearAll();
        page->putGem(refused);
        EXPECT_EQ(lastNotice(), "不能替换低级宝石") << refused->itemId;
    }
    EXPECT_TRUE(inlays().empty());
    page->putGem(higher);
    // The body holds the piece's series, the gem's series and the hole. Hole 1 is named without a
    // tap because opening the page selected it.
    EXPECT_EQ(inlays(), std::vector<std::vector<std::uint8_t>>{inlay(1, 62, 1)});
}

TEST_F(GemPage, TheListRunsHighestFirstAndAnEmptyHoleTakesTheFirstHighestUnexpiredStack) {
    player();
    model().setEquiInfo({piece(1, kWeapon, 10)});
    // Level 5 and first in the bag, so it would head the list and be sent if the page overlooked
    // the deadline.
    auto expired = gem(70, kAttackGem + 4);
    GameModel::instance().setServerTime(1000);
    expired->deadline = 999;  // gone a second ago
    gem(71, kAttackGem + 2);
    // Stacks 72 and 73 tie at level 5, and 72, which entered the bag first, has to stay in front.
    // Stack 71 is level 3 and comes last.
    gem(72, kAttackGem + 4, 3);
    gem(73, kAttackGem + 4);
    gem(74, kDefenseGem);
    auto* page = openGems();
    ASSERT_NE(page, nullptr);

    std::vector<std::int64_t> listed;
    for (const auto& s : page->listedGems()) listed.push_back(s->series);
    EXPECT_EQ(listed, (std::vector<std::int64_t>{72, 73, 71})) << "attack gems only, the expired one left out";
    ASSERT_EQ(page->gemSlots().size(), 3u);
    EXPECT_EQ(page->gemSlots()[0]->getItemId(), kAttackGem + 4);

    forget();
    // Hole 1 is open and empty, so a tap sends the head of the list, series 72, without further
    // choice.
    page->hole(1)->tap();
    EXPECT_EQ(inlays(), std::vector<std::vector<std::uint8_t>>{inlay(1, 72, 1)});

    // Touching a listed gem puts that stack in.
    forget();
    // Index 2 is series 71, the lowest of the three, so the request must follow the touched slot
    // and not the best stack.
    page->gemSlots()[2]->tap();
    EXPECT_EQ(inlays(), std::vector<std::vector<std::uint8_t>>{inlay(1, 71, 1)});
}

TEST_F(GemPage, NoGemOfTheKindSendsNothingAndLeavesTheListEmpty) {
    player();
    model().setEquiInfo({piece(1, kWeapon, 10)});
    // The only defence gem in the bag, one second past its deadline, so for hole 2 the bag counts
    // as empty.
    auto stale = gem(80, kDefenseGem + 1);
    GameModel::instance().setServerTime(1000);
    stale->deadline = 999;
    auto* page = openGems();
    ASSERT_NE(page, nullptr);
    forget();
    // The tap still selects the hole and switches the list to its kind; only the request is left
    // out.
    page->hole(2)->tap();
    EXPECT_TRUE(inlays().empty());
    EXPECT_TRUE(page->listedGems().empty());
    EXPECT_EQ(page->selectedHole(), 2);
    EXPECT_TRUE(page->hole(2)->isSelected());
    EXPECT_FALSE(page->hole(2)->redPointShown()) << "an expired stack is no gem";
    EXPECT_FALSE(page->column().row(1)->marker->isVisible());
    // The model's own search skips the expired stack as well and answers null, in line with the
    // page.
    EXPECT_EQ(model().getMaxGemStone(Gemstone_type::defense), nullptr);
}

TEST_F(GemPage, TheArrowAsksForAnUpgradeWithGemSeriesZeroAndLockedHolesAnswerNothing) {
    player();
    auto sword = piece(1, kWeapon, 10);
    sword->holes = {kAttackGem, 0, 0, 0};
    model().setEquiInfo({sword});
    // A gem that fits hole 3, so the silence of that hole below comes from its lock and not from
    // an empty bag.
    gem(90, kLifeGem + 4);
    auto* page = openGems();
    ASSERT_NE(page, nullptr);
    forget();
    page->hole(1)->tapArrow();
    // A gem series of 0 names no stack from the bag: the arrow asks to raise the gem already set
    // in hole 1 of piece 1.
    EXPECT_EQ(inlays(), std::vector<std::vector<std::uint8_t>>{inlay(1, 0, 1)});

    forget();
    // At +10 hole 3 is locked. Neither the hole nor its arrow may send, and the selection stays on
    // hole 1.
    page->hole(3)->tap();
    page->hole(3)->tapArrow();
    EXPECT_TRUE(inlays().empty());
    EXPECT_EQ(page->selectedHole(), 1) << "a locked hole is not selected by a touch";

    // Touching the filled hole opens the gem's tooltip and sends nothing.
    page->hole(1)->tap();
    EXPECT_TRUE(inlays().empty());
    auto shown = testsupport::shownTip();
    // Stops the test here when no tooltip is open, since the next line reads through the result.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->itemId, kAttackGem);
}

// At +0 not even hole 1 is open, so the usual selection of hole 1 does not happen. Without a
// selected hole the list stays empty, although the bag has a fitting gem.
TEST_F(GemPage, ALockedFirstHoleLeavesTheGemListEmpty) {
    player();
    model().setEquiInfo({piece(1, kWeapon, 0)});
    gem(95, kAttackGem);
    auto* page = openGems();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->hole(1)->isLock());
    EXPECT_TRUE(page->listedGems().empty());
    EXPECT_FALSE(page->hole(1)->isSelected());
}

TEST_F(GemPage, OpenedFromAPieceListsItFirstTheRestBySlotType) {
    player();
    // Slot types 7, 3, 1 and 2, on purpose in neither series nor slot order. Opened from the hat,
    // the list becomes hat (2), then weapon (3), clothes (4) and necklace (1).
    model().setEquiInfo({piece(1, kNecklace, 10), piece(2, kHat, 10), piece(3, kWeapon, 10), piece(4, kClothes, 10)});
    auto* page = openGems(kHat);
    ASSERT_NE(page, nullptr);
    std::vector<std::int64_t> order;
    for (const auto& p : page->pieces()) order.push_back(p->series);
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 3, 4, 1}));
    EXPECT_EQ(page->getCurItem()->series, 2);
    EXPECT_TRUE(page->column().row(1)->selectedBg->isVisible());
    ASSERT_NE(page->pieceSlot(), nullptr);
    page->pieceSlot()->tap();
    auto shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->window, winnames::equipTips);
    EXPECT_EQ(shown->series, 2);
    EXPECT_TRUE(shown->buttons.empty()) << "without buttons";

    // A touch on another row selects it and hole 1.
    auto list = page->find<engine::ListView>("listview_equip");
    list->refreshView();
    // Row 3 is the clothes, series 4: the rows follow the sorted list, not the order in which the
    // pieces were set.
    testsupport::tap(*page->column().row(3)->view);
    EXPECT_EQ(page->getCurItem()->series, 4);
    EXPECT_TRUE(page->column().row(3)->selectedBg->isVisible());
    EXPECT_FALSE(page->column().row(1)->selectedBg->isVisible());
    EXPECT_EQ(page->selectedHole(), 1);
}

TEST_F(GemPage, TheInlayReplyRedrawsThePieceAndReselectsItsHole) {
    player();
    auto sword = piece(1, kWeapon, 10);
    model().setEquiInfo({sword});
    gem(100, kDefenseGem + 1);
    auto* page = openGems();
    ASSERT_NE(page, nullptr);
    // Selects hole 2, so the list changes to defence gems and the reply below has a selection to
    // restore.
    page->hole(2)->tap();
    ASSERT_EQ(page->listedGems().size(), 1u);

    // The server puts the gem in: the item data arrives, then the reply.
    auto changed = *piece(1, kWeapon, 10);
    // A new record with the same series 1 and the gem in hole 2, standing for the server's updated
    // item data.
    changed.holes = {0, kDefenseGem + 1, 0, 0};
    deliver(8, 9, record(changed));
    // The gem has moved into the piece, so the bag is emptied by hand; the messages in this test
    // say nothing about the bag.
    ItemModel::instance().clear();
    // The reply carries only the piece's series and the hole, not the gem. The new item data must
    // be in the model before it, or the redraw would show the old hole.
    deliver(7, 14, Body().u64(1).u8(2));
    EXPECT_EQ(page->hole(2)->getItemId(), kDefenseGem + 1);
    EXPECT_EQ(page->hole(2)->nameText()->getString(), "2级防御宝石");
    EXPECT_EQ(page->selectedHole(), 2);
    EXPECT_TRUE(page->hole(2)->isSelected());
    EXPECT_TRUE(page->listedGems().empty()) << "the bag has no defence gem left";
    EXPECT_TRUE(dynamic_cast<engine::ImageView*>(page->rowHoleIcon(1, 2))->isVisible());
}

TEST_F(GemPage, APieceTakenOffWhileThePageIsOpenRebuildsTheListOnTheNextRefresh) {
    player();
    wornList({piece(1, kWeapon, 10), piece(2, kClothes, 10), piece(3, kHat, 10)});
    auto* page = openGems();
    ASSERT_NE(page, nullptr);
    // Selects the last piece, so that taking it off leaves the selection pointing past the end of
    // the list.
    page->setSelectEquip(3);
    ASSERT_EQ(page->getCurItem()->series, 3);

    deliver(7, 2, Body().u64(3));
    // Serves as the refresh here; the page drops the row at this point and falls back from row 3
    // to row 2, the new last one.
    model().updateCoin();
    EXPECT_EQ(page->column().size(), 2);
    ASSERT_NE(page->getCurItem(), nullptr);
    EXPECT_EQ(page->getCurItem()->series, 2) << "the last row stays selected";
    forget();
    page->hole(1)->tapArrow();
    EXPECT_EQ(inlays(), std::vector<std::vector<std::uint8_t>>{inlay(2, 0, 1)}) << "the request names a worn piece";

    // With the last two pieces gone there is no row to fall back to. The current piece becomes
    // null, and the arrow must stay quiet instead of naming a piece no longer worn.
    deliver(7, 2, Body().u64(1));
    deliver(7, 2, Body().u64(2));
    model().updateCoin();
    EXPECT_EQ(page->column().size(), 0);
    EXPECT_EQ(page->getCurItem(), nullptr);
    forget();
    page->hole(1)->tapArrow();
    EXPECT_TRUE(inlays().empty());
}

// Guardian gear is not listed on this page. It is given +30 and the hero VIP 5, which would open
// all four holes of a listed piece, so the locks can only come from having no current piece.
TEST_F(GemPage, WithOnlyGuardianGearWornTheListIsEmptyAndNothingIsSent) {
    player(60, true, 100000, 5);
    model().setEquiInfo({piece(1, kLingqi, 30)});
    gem(110, kAttackGem);
    auto* page = openGems();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->column().size(), 0);
    EXPECT_EQ(page->getCurItem(), nullptr);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(page->hole(i)->isLock()) << i;
    EXPECT_FALSE(page->hole(4)->view->isVisible());
    // No piece gives an empty text, not "+0".
    EXPECT_EQ(page->find<engine::Text>("text_strong_level")->getString(), "");
    forget();
    for (int i = 1; i <= 4; ++i) {
        page->hole(i)->tap();
        page->hole(i)->tapArrow();
    }
    // From here on the page's public calls are made directly, past the lock checks of the taps.
    // Each has to cope with a null current piece and send nothing.
    page->putGem(ItemModel::instance().getItemBySeries(110));
    page->setSelectEquip(1);
    page->updateUI();
    page->showGemstoneList(1);
    page->onSelectHold(1);
    model().updateCoin();
    EXPECT_TRUE(inlays().empty());
    EXPECT_TRUE(sentOf(7, 14).empty());
}

}  // namespace
}  // namespace gemtest
