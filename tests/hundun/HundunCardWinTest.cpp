// The card window "HundunCardWin" with its group pages and the activation
// window "HundunCardUpstepWin", driven through the loopback game-server peer:
// the tabs and their dots, the order and look of the cards, the activation
// and star-up steps and their refusals, the character-panel buttons and the
// go button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/StandInWin.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/hunduncard/view/HundunCardCell.h"
#include "gamecore/systems/hunduncard/view/HundunCardLayer.h"
#include "gamecore/systems/hunduncard/view/HundunCardUpstepWin.h"
#include "gamecore/systems/hunduncard/view/SelectHundunCardWin.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/zhuanshengmodel.h"
#include "tests/hundun/HundunViewTest.h"
#include "tests/support/TipReader.h"
#include "tests/support/BagItems.h"

namespace {

using hunduntest::HundunViewTest;
using testsupport::Body;
using testsupport::SentFrame;

// Card 2 pays with this item in these tests, as do cards 1 and 12. Card 3 asks for 50075 and card
// 9 for 50076, so holding this one says nothing about those two.
constexpr int kCardItem = 50074;

class HundunCardWindows : public HundunViewTest {
protected:
    // Looks the window up by name on each call, so it follows opening and closing. The result is
    // null when no such window is found, or when the one found under that name is of another type;
    // the tests assert on it before using it.
    std::shared_ptr<HundunCardUpstepWin> upstep() {
        return std::dynamic_pointer_cast<HundunCardUpstepWin>(ui().find_window(HundunCardUpstepWin::kWindowName));
    }
    // The character panels' neighbours (role, marriage, transformation) as
    // empty windows under their names: what is checked is that the card
    // window opens them by name, not what they show.
    void neighboursAsStandIns() {
        for (const char* name : {"roleWin", "MarryRoleWin", winnames::ShenBianHall}) {
            ui().registerWindow<StandInWin>(name, StandInWin::kLayoutPath);
        }
    }
};

TEST_F(HundunCardWindows, OpeningShowsGroupOneAndTheDotsComeWithTheCardList) {
    setCardFeatureOpen(true);
    testsupport::holdItems(kCardItem, 1);
    // Drops the frames the level change and the bag setup may have caused, so that the sent26()
    // check below sees just what opening the window sends: one empty 153 request.
    forget();
    auto win = openCardWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->curIndex(), 1);
    ASSERT_NE(win->currentPage(), nullptr);
    EXPECT_EQ(win->currentPage()->tagId(), 1);
    EXPECT_EQ(win->tab(1)->getNormalFile(), HundunCardWin::kTabSelect);
    EXPECT_EQ(win->tab(2)->getNormalFile(), HundunCardWin::kTabNormal);
    EXPECT_EQ(sent26(), (std::vector<SentFrame>{{26, 153, {}}}));
    // The item is already in the bag here, yet no tab has a dot: ownership is unknown until the
    // reply to 153 arrives, and the dots are worked out from that.
    for (int t = 1; t <= 4; ++t) EXPECT_FALSE(win->tab(t)->getNoticeVisibleState()) << t;

    // Card 2 of group 1 owned at star 3: its next star costs 2, the bag holds 1.
    deliver(26, 153, Body().i16(1).i16(2).i16(3));
    // Cards 1 (group 3) and 12 (group 4) activate with one 50074.
    EXPECT_FALSE(win->tab(1)->getNoticeVisibleState());
    // Group 2 stays dark as well: holding one 50074 lights the tabs of groups 3 and 4 and nothing
    // else.
    EXPECT_FALSE(win->tab(2)->getNoticeVisibleState());
    EXPECT_TRUE(win->tab(3)->getNoticeVisibleState());
    EXPECT_TRUE(win->tab(4)->getNoticeVisibleState());
    EXPECT_TRUE(win->cardButton()->getNoticeVisibleState());
    HundunCardCell* owned = win->currentPage()->cardItem(2);
    ASSERT_NE(owned, nullptr);
    // The level shown is the star plus one, so star 3 reads "4", while the lit marks count the
    // star itself. An activated card at star 0 therefore reads "1", which leaves "0" for a card
    // not owned.
    EXPECT_EQ(owned->levelText(), "4");
    EXPECT_FALSE(owned->isGrey());
    EXPECT_EQ(owned->litCount(), 3);
    EXPECT_FALSE(owned->isRed());

    // A bag change (the model's listener runs checkAllRed) refreshes the tab
    // dots, not the card items.
    testsupport::holdItems(kCardItem, 0);
    model().checkAllRed();
    for (int t = 1; t <= 4; ++t) EXPECT_FALSE(win->tab(t)->getNoticeVisibleState()) << t;
    // The button's dot sums up the tabs: it was on while tabs 3 and 4 were on and has to go out
    // with the last of them.
    EXPECT_FALSE(win->cardButton()->getNoticeVisibleState());
}

TEST_F(HundunCardWindows, TheCardLinkOpensThisWindowByName) {
    setCardFeatureOpen(true);
    // Called after the level change, so that the single 153 request checked below is the one sent
    // by the window the link opened.
    forget();
    EXPECT_TRUE(HyperLink::gotoLink(HyperLinkIds::HundunCard));
    auto win = std::dynamic_pointer_cast<HundunCardWin>(ui().find_window(HundunCardWin::kWindowName));
    ASSERT_NE(win, nullptr) << "the card window, not a stand-in";
    EXPECT_EQ(sent26(), (std::vector<SentFrame>{{26, 153, {}}}));
}

TEST_F(HundunCardWindows, CardsGoByColourThenIdAndNotOwnedCardsLookEmpty) {
    // Each entry is id, colour, group and stage gate. The three cards go into group 1, the page
    // shown on opening. Colour 3 comes before colour 1, and between the two cards of colour 3 the
    // higher id leads, which gives 9, 5, 2.
    useCards({{2, 1, 1, 6}, {5, 3, 1, 6}, {9, 3, 1, 6}});
    testsupport::holdItems(50076, 1);
    auto win = openCardWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->currentPage()->cardOrder(), (std::vector<int>{9, 5, 2}));
    HundunCardCell* nine = win->currentPage()->cardItem(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->nameText(), "九尾天狐");
    EXPECT_EQ(nine->levelText(), "0");
    EXPECT_EQ(nine->fightText(), "0");
    EXPECT_TRUE(nine->isGrey());
    EXPECT_EQ(nine->litCount(), 0);
    EXPECT_TRUE(nine->isRed()) << "its activation item is in the bag";
    // Card 2 is not owned either, but its item is not the 50076 in the bag. The mark is decided
    // for each card by its own cost item.
    EXPECT_FALSE(win->currentPage()->cardItem(2)->isRed());
    // The frame picture is chosen by the colour that useCards() put in the row, here 3, and the
    // icon by the card id.
    EXPECT_EQ(nine->frame()->getRenderFile(), "ui/hunduncard/frame_nomal_3.png");
    EXPECT_EQ(nine->icon()->getRenderFile(), "icon/hunduncard/9.png");
}

TEST_F(HundunCardWindows, StarMarksCountStarModuloSix) {
    auto win = openCardWindow();
    ASSERT_NE(win, nullptr);
    struct Case {
        int star;
        int lit;
        std::string level;
    };
    // Six stars make a round: the lit marks are star % 6 and the level is star + 1. Star 6 starts
    // a new round with no mark at level 7; star 17 is 2 * 6 + 5, so five marks at level 18.
    for (const Case& c : {Case{0, 0, "1"}, Case{5, 5, "6"}, Case{6, 0, "7"}, Case{11, 5, "12"}, Case{17, 5, "18"}}) {
        deliver(26, 154, Body().i16(2).i16(static_cast<std::int16_t>(c.star)));
        // The cell is fetched again after each reply instead of being kept across the loop,
        // because a page that rebuilds itself holds new cells.
        HundunCardCell* card = win->currentPage()->cardItem(2);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->litCount(), c.lit) << c.star;
        EXPECT_EQ(card->levelText(), c.level) << c.star;
        EXPECT_FALSE(card->isGrey()) << c.star;
    }
    // A reply for a card of another group leaves the page as it was.
    const auto order = win->currentPage()->cardOrder();
    deliver(26, 154, Body().i16(1).i16(4));
    EXPECT_EQ(win->currentPage()->cardOrder(), order);
    // cardItem() gives null for a card that is not on this page; card 1 is in group 3.
    EXPECT_EQ(win->currentPage()->cardItem(1), nullptr);
}

TEST_F(HundunCardWindows, TheSameTabChangesNothingAndAnotherTabAndBackRebuilds) {
    auto win = openCardWindow();
    ASSERT_NE(win, nullptr);
    HundunCardLayer* first = win->currentPage();
    HundunCardCell* item = first->cardItem(2);
    // A click on the tab that is already current must return early. Rebuilding here would replace
    // cells the player is looking at.
    win->menuClick(1);
    EXPECT_EQ(win->currentPage(), first);
    EXPECT_EQ(first->cardItem(2), item) << "not rebuilt";

    testsupport::tap(*win->tab(2));
    EXPECT_EQ(win->curIndex(), 2);
    ASSERT_NE(win->currentPage(), nullptr);
    EXPECT_EQ(win->currentPage()->tagId(), 2);
    // Leaving a tab hides its page and keeps the object alive, which is why the pointer in first
    // can still be used here and after the way back.
    EXPECT_FALSE(first->view()->isVisible());
    EXPECT_EQ(win->tab(1)->getNormalFile(), HundunCardWin::kTabNormal);
    EXPECT_EQ(win->tab(2)->getNormalFile(), HundunCardWin::kTabSelect);

    win->menuClick(1);
    EXPECT_EQ(win->currentPage(), first) << "the page is kept";
    EXPECT_TRUE(first->view()->isVisible());
    EXPECT_NE(first->cardItem(2), item) << "and rebuilt from the table";
    // The page of group 2 survives the switch back too: page() reaches a page by its group even
    // while another one is current.
    EXPECT_EQ(win->page(2)->tagId(), 2);
}

TEST_F(HundunCardWindows, TheActivationWindowOfACardNotOwned) {
    // The body is a count followed by pairs of card id and star: one card, id 2, star 5. It
    // arrives before the window opens, so the page is built with card 2 already owned.
    deliver(26, 153, Body().i16(1).i16(2).i16(5));
    auto win = openCardWindow();
    ASSERT_NE(win, nullptr);
    // First an owned card, then one not owned: nothing of the first stays.
    testsupport::tap(*win->currentPage()->cardItem(2)->view());
    auto step = upstep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->star(), 5);
    EXPECT_EQ(step->actionButton()->getTitleText(), "升星");
    testsupport::tap(*win->currentPage()->cardItem(3)->view());
    // The second tap reuses the open window and refills it. That is why each field has to be reset
    // for card 3, including the five marks and the title left by card 2.
    ASSERT_EQ(upstep(), step);
    EXPECT_EQ(step->cardId(), 3);
    // -1 stands for a card not owned and must stay distinct from star 0, which is an activated
    // card without a lit mark. The level follows as -1 + 1 = 0.
    EXPECT_EQ(step->star(), -1);
    EXPECT_EQ(step->litCount(), 0);
    EXPECT_EQ(step->card()->levelText(), "0");
    EXPECT_TRUE(step->card()->isGrey());
    EXPECT_EQ(step->card()->fightText(), "0");
    EXPECT_EQ(step->actionButton()->getTitleText(), "激活");
    // The button stays enabled although the bag holds 0 of 1. A lack of items is refused when the
    // button is tapped, not by disabling it.
    EXPECT_TRUE(step->actionButton()->isEnabled());
    EXPECT_EQ(step->needItemId(), 50075);
    EXPECT_EQ(step->needCount(), 1);
    EXPECT_EQ(step->countText()->getString(), "0/1");
    EXPECT_FALSE(step->actionButton()->getNoticeVisibleState());
    // The cost item's template, for its tooltip.
    const auto shipped = oldResourceRoot.empty() ? std::filesystem::path(".") : oldResourceRoot;
    // The shipped page is read whole and one row is set in it, so the other items of the page keep
    // their templates. An empty old root means the working directory.
    auto page = nlohmann::json::parse(std::ifstream(shipped / "res/data/config/item/StdItems100.json"));
    page["50075"] = {{"id", 50075}, {"name", "混沌晶石"}, {"color", 4}, {"icon", 50000}, {"type", 82}, {"level", 1}};
    useTestTables("res/data/config/item/StdItems100.json", page.dump());
    // The item table has to be read again before the slot is tapped, because the tooltip is
    // expected to find item 50075 in it.
    ItemConfig::reload();
    testsupport::tap(*step->costSlot()->view);
    auto shown = testsupport::shownTip();
    ASSERT_TRUE(shown) << "the cost item's tooltip";
    EXPECT_EQ(shown->itemId, 50075);
    // For a card not owned the current value is "0" and the increase is the full value of star 0,
    // since activation brings the card to that star.
    const auto& star0 = model().getStarConfByCardId(3, 0).attrs;
    for (int i = 0; i < HundunCardUpstepWin::kAttrRows; ++i) {
        const auto& row = step->attrRow(i);
        EXPECT_EQ(row.name->getString(), std::string(getAttributeTypeText(star0[i].type).value_or(""))) << i;
        EXPECT_EQ(row.value->getString(), "0") << i;
        EXPECT_TRUE(row.upText->isVisible()) << i;
        EXPECT_EQ(row.upText->getString(), std::to_string(static_cast<long long>(star0[i].value))) << i;
    }
    const auto& block = step->equipBlock();
    // Without a level the card has reached no row of the equipment bonus yet, so the block shows 0
    // now, the first row's value as the next one, and that row's card level in the condition.
    const auto& first = model().getCardAddAttrConf(3).front();
    EXPECT_EQ(block.value->getString(), "0");
    EXPECT_EQ(block.next->getString(), std::to_string(static_cast<long long>(first.attrs.front().value)));
    EXPECT_EQ(block.condition->getString(), "(该混沌牌升级到" + std::to_string(first.cardLv) + "级时)");
    EXPECT_TRUE(block.condition->isVisible());
    EXPECT_TRUE(block.label->isVisible());
}

TEST_F(HundunCardWindows, AnOwnedCardShowsTheNextStarAndTheTopStarIsFull) {
    // Two cards: id 1 at star 5 and id 2 at star 17. One window then shows both in turn through
    // updateWin().
    deliver(26, 153, Body().i16(2).i16(1).i16(5).i16(2).i16(17));
    testsupport::holdItems(kCardItem, 2);
    auto step = ui().showWindowAs<HundunCardUpstepWin>(HundunCardUpstepWin::kWindowName);
    ASSERT_NE(step, nullptr);
    // Card 1 at star 5: level 6, the row of card level 4 (300000), next at level 8.
    step->updateWin(1);
    EXPECT_EQ(step->card()->levelText(), "6");
    EXPECT_EQ(step->litCount(), 5);
    EXPECT_EQ(step->actionButton()->getTitleText(), "升星");
    EXPECT_EQ(step->countText()->getString(), "2/3") << "star 6 of card 1 takes three";
    const auto& row0 = step->attrRow(0);
    EXPECT_EQ(row0.value->getString(), "93310");
    EXPECT_EQ(row0.upText->getString(), "13330");
    EXPECT_TRUE(row0.up->isVisible());
    // Taken once and read again after updateWin(2): the window refills the same widgets, so block
    // then shows the values of card 2.
    const auto& block = step->equipBlock();
    EXPECT_EQ(block.name->getString(), "生命");
    EXPECT_EQ(block.value->getString(), "300000");
    EXPECT_EQ(block.next->getString(), "375000");
    EXPECT_EQ(block.condition->getString(), "(该混沌牌升级到8级时)");

    // Card 2 at its top star 17: full, disabled, no dot, the current row's
    // cost, no increase, and at the last row no next value.
    step->updateWin(2);
    EXPECT_EQ(step->actionButton()->getTitleText(), "已满星");
    EXPECT_FALSE(step->actionButton()->isEnabled());
    EXPECT_FALSE(step->actionButton()->getNoticeVisibleState());
    EXPECT_EQ(step->needCount(), 6) << "star 17 of card 2 takes six";
    for (int i = 0; i < HundunCardUpstepWin::kAttrRows; ++i) EXPECT_FALSE(step->attrRow(i).up->isVisible()) << i;
    EXPECT_EQ(block.value->getString(), "450000");
    EXPECT_FALSE(block.next->isVisible());
    EXPECT_FALSE(block.condition->isVisible());
    EXPECT_FALSE(block.label->isVisible());
}

TEST_F(HundunCardWindows, TheActionSendsWithEnoughItemsAndTheReplyRedrawsBothWindows) {
    auto win = openCardWindow();
    ASSERT_NE(win, nullptr);
    testsupport::tap(*win->currentPage()->cardItem(2)->view());
    auto step = upstep();
    ASSERT_NE(step, nullptr);
    forget();
    testsupport::tap(*step->actionButton());
    // With an empty bag the tap ends in a notice and no frame leaves the client.
    EXPECT_EQ(lastNotice(), "道具不足！");
    EXPECT_TRUE(sent26().empty());

    testsupport::holdItems(kCardItem, 1);
    // Refills the window after the bag change, so that the count and the dot on the button are
    // worked out from the new stock before the tap.
    step->updateWin(2);
    EXPECT_TRUE(step->actionButton()->getNoticeVisibleState());
    testsupport::tap(*step->actionButton());
    EXPECT_EQ(sent26(), (std::vector<SentFrame>{{26, 154, Body().i16(2)}}));
    // The request carried just the card id; the reply adds the new star. Star 0 means activated,
    // so the open window goes from -1 to 0 and the cell behind it from level "0" to "1".
    deliver(26, 154, Body().i16(2).i16(0));
    EXPECT_EQ(step->star(), 0);
    EXPECT_EQ(step->actionButton()->getTitleText(), "升星");
    EXPECT_EQ(win->currentPage()->cardItem(2)->levelText(), "1");
    EXPECT_FALSE(win->currentPage()->cardItem(2)->isGrey());

    // A reply for another card switches the open window to it.
    deliver(26, 154, Body().i16(4).i16(2));
    EXPECT_EQ(step->cardId(), 4);
    EXPECT_EQ(step->star(), 2);
}

TEST_F(HundunCardWindows, TheCharacterPanelButtonsOpenTheirWindowsAndHideThisOne) {
    neighboursAsStandIns();
    struct Case {
        const char* button;
        const char* opens;
    };
    for (const Case& c : {Case{"Button_role", "roleWin"}, Case{"Button_zhuansheng", zhuanshengmodel::kWindowName},
                          Case{"Button_marry", "MarryRoleWin"}}) {
        // Opened anew on each pass, because the button of the pass before has closed it.
        auto win = openCardWindow();
        ASSERT_NE(win, nullptr);
        testsupport::tap(*win->seekWidgetByName(c.button));
        EXPECT_NE(ui().find_window(c.opens), nullptr) << c.button;
        EXPECT_EQ(ui().find_window(HundunCardWin::kWindowName), nullptr) << c.button;
        // Hides the window just opened, so the next pass does not start with it on screen.
        ui().hide_window(c.opens);
    }
}

TEST_F(HundunCardWindows, TheTransformationButtonFollowsItsFeature) {
    neighboursAsStandIns();
    heroLevel(60);
    ASSERT_FALSE(GameSysModel::instance().isSysEnabled(SystemIDS::siShenBian));
    auto win = openCardWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->shenBianButton()->isVisible());
    // Called directly because the hidden button cannot be tapped. The handler checks the feature
    // itself: it opens no hall and leaves the card window up.
    win->onShenBian();
    EXPECT_EQ(ui().find_window(winnames::ShenBianHall), nullptr);
    EXPECT_NE(ui().find_window(HundunCardWin::kWindowName), nullptr);
    // The window is closed and opened again further down, so that the button's visibility and dot
    // are read after the feature and the bag have changed.
    ui().hide_window(HundunCardWin::kWindowName);

    // The feature's bit (54 is bit 22 of the high open word).
    const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "systemOpenH") - 1);
    deliver(0, 7, Body().u8(1).u8(row).u32(1u << (SystemIDS::siShenBian - 32)));
    ASSERT_TRUE(GameSysModel::instance().isSysEnabled(SystemIDS::siShenBian));
    // A transformation to activate: its material in the bag.
    testsupport::holdItems(50220, 1);
    win = openCardWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->shenBianButton()->isVisible());
    EXPECT_TRUE(win->shenBianButton()->getNoticeVisibleState());
    testsupport::tap(*win->shenBianButton());
    EXPECT_NE(ui().find_window(winnames::ShenBianHall), nullptr);
    EXPECT_EQ(ui().find_window(HundunCardWin::kWindowName), nullptr);
    // HundunViewTest::TearDown() does not name this model, so the test that brought it into play
    // resets it.
    ShenBianModel::instance().fini();
}

TEST_F(HundunCardWindows, TheGoButtonUncoversAnOpenHallOrOpensItOnTheCardPage) {
    auto win = openCardWindow();
    ASSERT_NE(win, nullptr);
    auto go = win->currentPage()->view();
    testsupport::tap(*std::dynamic_pointer_cast<engine::Widget>(
        engineUIHelper::seekWidgetByName(go.get(), "Button_go")));
    auto hall = std::dynamic_pointer_cast<hunduntest::TestHall>(ui().find_window(GodEquipHall::kWindowName));
    ASSERT_NE(hall, nullptr);
    // One entry, 5: the hall was opened and switched once, straight to the tab that hosts the card
    // page.
    EXPECT_EQ(hall->modes, (std::vector<int>{5}));
    EXPECT_NE(ui().find_window(HundunCardWin::kWindowName), nullptr) << "the card window stays open";

    ASSERT_NE(ui().showWindow(SelectHundunCardWin::kWindowName), nullptr);
    // The hall is open now, so onGo() takes its other path and closes the card window and the
    // selection window that lie over it. The last check compares pointers: the hall is the same
    // object, not a new one.
    HundunCardLayer::onGo();
    EXPECT_EQ(ui().find_window(HundunCardWin::kWindowName), nullptr);
    EXPECT_EQ(ui().find_window(SelectHundunCardWin::kWindowName), nullptr);
    EXPECT_EQ(ui().find_window(GodEquipHall::kWindowName), hall);
}

}  // namespace
