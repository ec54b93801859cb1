// The chaos-card page of the god-equipment hall and the card chooser, in a
// small hall over the loopback game-server peer: the piece list and its
// placeholders, the selection, the sockets drawn from the model, the
// chooser's order and marks, and the refusals that send nothing.
#include <gtest/gtest.h>

#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/hunduncard/view/HundunCardTile.h"
#include "gamecore/systems/hunduncard/view/SelectHundunCardWin.h"
#include "tests/hundun/HundunViewTest.h"

namespace {

using hunduntest::HundunViewTest;
using testsupport::Body;
using testsupport::SentFrame;
using Page = EquipHundunCardLayer;

// Templates: 500 is a weapon of stage 5, 1000 / 1002 / 1006 the weapon,
// helmet and necklace of stage 10.
constexpr int kWeaponStage5 = 500;
constexpr int kWeapon = 1000;
constexpr int kHelmet = 1002;
constexpr int kNecklace = 1006;

class EquipHundunCardPage : public HundunViewTest {
protected:
    Page* openPage() {
        hall = openHallOnCards();
        return hall ? hall->page.get() : nullptr;
    }
    std::shared_ptr<SelectHundunCardWin> chooser() {
        return std::dynamic_pointer_cast<SelectHundunCardWin>(ui().find_window(SelectHundunCardWin::kWindowName));
    }
    static std::vector<int> slotOrder(const Page& page) {
        std::vector<int> out;
        for (const auto& e : page.equipList()) out.push_back(e.slotType);
        return out;
    }
    std::shared_ptr<hunduntest::TestHall> hall;
};

TEST_F(EquipHundunCardPage, EligiblePiecesComeFirstAndTheRestArePlaceholders) {
    wear(kWeaponStage5);
    wear(kHelmet);
    wear(kNecklace);
    forget();
    Page* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sent26(), (std::vector<SentFrame>{{26, 155, {}}}));
    EXPECT_EQ(slotOrder(*page), (std::vector<int>{3, 7, 1, 2, 4, 5, 6, 8, 9, 10}));

    const auto& weapon = page->equipList()[2];
    EXPECT_EQ(weapon.item, nullptr) << "a weapon of stage 5 is below the least gate 6";
    EXPECT_EQ(weapon.name->getString(), "未获得六阶以上");
    EXPECT_EQ(weapon.desc->getString(), "装备");
    EXPECT_EQ(weapon.placeholder->getRenderFile(), "icon/upQuality/1.jpg");

    const auto& helmet = page->equipList()[0];
    ASSERT_NE(helmet.item, nullptr);
    EXPECT_EQ(helmet.name->getString(), "传说·天罡盔");
    EXPECT_EQ(helmet.desc->getString(), "零等");

    // No weapon piece: nothing is selected, the sockets are empty.
    EXPECT_EQ(page->currentSelectItem(), nullptr);
    EXPECT_EQ(page->currentItem(), nullptr);
    for (int s = 1; s <= Page::kSockets; ++s) EXPECT_EQ(page->socket(s).cardId(), 0) << s;
    EXPECT_FALSE(page->pieceImage()->isVisible());
    // A placeholder cannot be selected.
    page->touchEntry(2);
    EXPECT_EQ(page->currentItem(), nullptr);

    // A choice then is refused and sends nothing.
    forget();
    page->updateCardView(1, {1, 5, 1, 2});
    EXPECT_EQ(lastNotice(), Page::kRefused);
    EXPECT_TRUE(sent26().empty());
    EXPECT_EQ(page->socket(1).cardId(), 0);

    // The list stays as built; a touch down on a piece selects it.
    wear(kWeapon);
    testsupport::tap(*page->equipList()[1].widget);
    EXPECT_EQ(page->currentPos(), 7);
    EXPECT_EQ(slotOrder(*page), (std::vector<int>{3, 7, 1, 2, 4, 5, 6, 8, 9, 10}));
    EXPECT_TRUE(page->equipList()[1].highlight->isVisible());
    EXPECT_FALSE(page->equipList()[0].highlight->isVisible());
}

TEST_F(EquipHundunCardPage, TheWeaponIsSelectedAtOnceAndTheSocketsShowTheModelAtARedraw) {
    wear(kWeapon);
    wear(kHelmet);
    deliver(26, 153, Body().i16(1).i16(1).i16(5));
    deliver(26, 155, Body().u8(1).u8(0).u8(2).i16(1).u8(1).i16(2).u8(4));
    Page* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentPos(), 1);
    ASSERT_NE(page->currentItem(), nullptr);
    EXPECT_EQ(page->currentItem()->itemId, kWeapon);
    EXPECT_TRUE(page->pieceImage()->isVisible());
    // Card 1 at star 5 (level 6) adds 300000; card 2, not owned, is drawn at star 0.
    EXPECT_EQ(page->socket(1).cardId(), 1);
    EXPECT_EQ(page->socket(1).attrName(), "生命");
    EXPECT_EQ(page->socket(1).attrValue(), "+300000");
    EXPECT_EQ(page->socket(1).frame()->getRenderFile(), "ui/hunduncard/color_1.png");
    EXPECT_EQ(page->socket(4).attrValue(), "+75000");
    EXPECT_EQ(page->socket(2).cardId(), 0);

    // A socket list alone redraws nothing; the next redraw (here an enchant
    // list, which refreshes the hall's current page) shows it. A card the
    // table lacks keeps its empty record: only its picture falls back.
    deliver(26, 155, Body().u8(1).u8(0).u8(2).i16(1).u8(6).i16(77).u8(5));
    EXPECT_EQ(page->socket(4).cardId(), 2);
    deliver(7, 48, Body().u8(1).u8(0).i16(1).i16(0));
    EXPECT_EQ(page->socket(4).cardId(), 0);
    EXPECT_EQ(page->socket(6).cardId(), 1);
    EXPECT_EQ(page->socket(5).cardId(), 77);
    EXPECT_EQ(page->socket(5).icon()->getRenderFile(), "icon/hunduncard/default.png");
    EXPECT_EQ(page->socket(5).frame()->getRenderFile(), "ui/hunduncard/color_1.png");
    EXPECT_EQ(page->socket(5).attrValue(), "");

    // The helmet's part has no sockets; selecting it empties them.
    page->touchEntry(1);
    EXPECT_EQ(page->currentPos(), 3);
    for (int s = 1; s <= Page::kSockets; ++s) EXPECT_EQ(page->socket(s).cardId(), 0) << s;
}

TEST_F(EquipHundunCardPage, TheXuanjingGradeAndTheGateNumeralsReadDigitsBeyondTheirTables) {
    wear(kHelmet);
    Page* page = openPage();
    ASSERT_NE(page, nullptr);
    deliver(7, 66, Body().u8(2).u8(3).i16(3).u8(0).u8(7).i16(12).u8(0));
    EXPECT_EQ(Page::xuanJingText(3), "叁等");
    EXPECT_EQ(Page::xuanJingText(7), "12等");
    EXPECT_EQ(Page::xuanJingText(5), "零等");
    page->touchEntry(0);
    EXPECT_EQ(page->equipList()[0].desc->getString(), "叁等") << "the texts are set again at a redraw";
    EXPECT_EQ(Page::gateText(0), "未获得零阶以上");
    EXPECT_EQ(Page::gateText(10), "未获得十阶以上");
    EXPECT_EQ(Page::gateText(999), "未获得999阶以上");
}

TEST_F(EquipHundunCardPage, APieceTakesACardOfItsStageAndRefusesAHigherGate) {
    // Card 4 needs stage 11, above the weapon's 10.
    useCards({{1, 1, 3, 6}, {2, 1, 1, 10}, {4, 3, 1, 11}});
    wear(kWeapon);
    deliver(26, 153, Body().i16(3).i16(1).i16(0).i16(2).i16(0).i16(4).i16(0));
    Page* page = openPage();
    ASSERT_NE(page, nullptr);
    forget();
    page->updateCardView(2, {4, 0, 3, 2});
    EXPECT_EQ(lastNotice(), Page::kRefused);
    EXPECT_TRUE(sent26().empty());
    EXPECT_EQ(page->socket(2).cardId(), 0);

    page->updateCardView(2, {2, 0, 1, 2});
    EXPECT_EQ(page->socket(2).cardId(), 2) << "shown at once";
    EXPECT_EQ(sent26(), (std::vector<SentFrame>{{26, 156, Body().u8(0).i16(2).u8(2)}}));
    EXPECT_FALSE(model().isHasPutOn(2)) << "recorded only with the reply";
    for (int bad : {0, 7}) page->updateCardView(bad, {1, 0, 1, 2});
    EXPECT_EQ(sent26().size(), 1u) << "sockets outside 1..6 send nothing";
}

TEST_F(EquipHundunCardPage, TheChooserListsFreeCardsFirstAndPutsTheChoiceIntoTheSocket) {
    wear(kWeapon);
    // Owned: 1 (colour 1), 4 (3), 5 (3), 9 (3), 12 (1); card 5 in a socket of part 8.
    deliver(26, 153, Body().i16(5).i16(12).i16(0).i16(9).i16(1).i16(5).i16(0).i16(4).i16(0).i16(1).i16(3));
    deliver(26, 155, Body().u8(1).u8(8).u8(1).i16(5).u8(2));
    Page* page = openPage();
    ASSERT_NE(page, nullptr);
    testsupport::tap(*std::dynamic_pointer_cast<engine::Widget>(
        engineUIHelper::seekWidgetByName(page->getView().get(), "Panel_card3")));
    auto win = chooser();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->index(), 3);
    std::vector<int> order;
    for (const auto& item : win->items()) order.push_back(item->data().cardId);
    EXPECT_EQ(order, (std::vector<int>{4, 9, 1, 12, 5})) << "free, colour descending, then by id";
    EXPECT_TRUE(win->items().back()->markShown());
    EXPECT_FALSE(win->items().front()->markShown());
    EXPECT_EQ(win->items().front()->nameText(), "玄冥老祖");

    forget();
    testsupport::tap(*win->items().back()->view());
    EXPECT_EQ(lastNotice(), "该混沌牌已被配置");
    EXPECT_TRUE(sent26().empty());
    EXPECT_EQ(chooser(), win);

    testsupport::tap(*win->items()[1]->view());
    EXPECT_EQ(sent26(), (std::vector<SentFrame>{{26, 156, Body().u8(0).i16(9).u8(3)}}));
    EXPECT_EQ(page->socket(3).cardId(), 9);
    EXPECT_EQ(chooser(), nullptr);

    // The reply for the same socket with another card frees the first.
    deliver(26, 156, Body().u8(0).i16(9).u8(3));
    deliver(26, 156, Body().u8(0).i16(4).u8(3));
    EXPECT_FALSE(model().isHasPutOn(9));
    const auto entries = SelectHundunCardWin::buildEntries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].cardId, 9);
    EXPECT_EQ(entries[0].is_puton, 2);
}

TEST_F(EquipHundunCardPage, AChoiceWithoutTheHallsCardPageChangesNothing) {
    wear(kWeapon);
    deliver(26, 153, Body().i16(1).i16(1).i16(0));
    Page* page = openPage();
    ASSERT_NE(page, nullptr);
    hall->changeMode(2);
    auto win = ui().showWindowAs<SelectHundunCardWin>(SelectHundunCardWin::kWindowName);
    ASSERT_NE(win, nullptr);
    forget();
    win->choose(0);
    EXPECT_TRUE(sent26().empty());
    EXPECT_EQ(chooser(), win) << "the chooser stays open";

    // Its go button opens the card window, and gives way to it (a dialog,
    // it would cover it); with that open it uncovers it.
    SelectHundunCardWin::onGo();
    EXPECT_NE(ui().find_window(HundunCardWin::kWindowName), nullptr);
    EXPECT_EQ(chooser(), nullptr) << "the chooser gives way to the card window";
    SelectHundunCardWin::onGo();
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_EQ(ui().find_window(GodEquipHall::kWindowName), nullptr);
    EXPECT_NE(ui().find_window(HundunCardWin::kWindowName), nullptr);

    // The backdrop hides the chooser.
    win = ui().showWindowAs<SelectHundunCardWin>(SelectHundunCardWin::kWindowName);
    ASSERT_NE(win, nullptr);
    testsupport::tap(*win->seekWidgetByName("Panel_bg"));
    EXPECT_EQ(chooser(), nullptr);
}

}  // namespace
