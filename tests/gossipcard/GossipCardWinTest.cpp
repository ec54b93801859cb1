// The card window with its card page, catalogue and divination page, the card tips and the resolve window.
#include <fmt/format.h>

#include "engine/input/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/gossipcard/view/DivinationLayer.h"
#include "gamecore/systems/gossipcard/view/GossipCardLayer.h"
#include "gamecore/systems/gossipcard/view/GossipCardTips.h"
#include "gamecore/systems/gossipcard/view/PreviewLayer.h"
#include "gamecore/systems/gossipcard/view/ResolveGossipWin.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "tests/gossipcard/GossipCardTest.h"
#include "tests/support/ResourceOverlay.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Tap.h"

namespace gossiptest {
namespace {

using testsupport::tap;

// A touch that begins and ends at the world point on the widget, taken by its own touch handling.
void touchAt(engine::Widget& target, engine::Vec2 at) {
    // Static, so the count carries on across calls: the first touch gets 1001, the next 1002, and
    // no two touches of a run share a serial.
    static std::uint64_t serial = 1000;
    engine::Touch touch(1, ++serial, at);
    engine::EventTouch began(engine::EventTouch::EventCode::Began, {&touch});
    // The handlers are called directly, so the widget's own answer to Began is the only hit test.
    // When it refuses, no Ended follows, and a miss leaves the page exactly as it was.
    if (!target.onTouchBegan(&touch, &began)) return;
    // The same Touch object ends where it began, so the widget sees a tap without any movement.
    engine::EventTouch ended(engine::EventTouch::EventCode::Ended, {&touch});
    target.onTouchEnded(&touch, &ended);
}

// The world point of a point in the image's own coordinates.
engine::Vec2 onImage(const engine::Widget& image, engine::Vec2 local) { return image.convertToWorldSpace(local); }

// Fixture for one window at a time. The page numbers are those menuClick takes: 1 the cards, 2 the
// catalogue, 3 divination.
class GossipCardWinTest : public GossipCardTest {
protected:
    // Uses EXPECT because gtest's ASSERT macros return void and do not compile in a function that
    // returns a value.
    std::shared_ptr<GossipCardWin> open() {
        auto win = UIManager::instance().showWindowAs<GossipCardWin>(GossipCardWin::kWindowName);
        EXPECT_NE(win, nullptr);
        return win;
    }
    // The cast gives null when the page has another type, so a wrong page shows up as a failed
    // null check and not as a bad read.
    static GossipCardLayer* cards(GossipCardWin& win) { return dynamic_cast<GossipCardLayer*>(win.page(1)); }
    static DivinationLayer* divination(GossipCardWin& win) { return dynamic_cast<DivinationLayer*>(win.page(3)); }
    // Expected fight values go through the same formula as the game, so a test checks which
    // attributes are summed and not how they are weighted.
    static long long fightOf(const AttributeList& list) { return ItemModel::countFightValue(list); }
};

TEST_F(GossipCardWinTest, OpeningAsksForTheBagThenTheDecks) {
    // The indexes below count from the opening of the window, so frames recorded earlier must not
    // be in the list.
    forget();
    auto win = open();
    // Frames turn up only once the loop has been pumped. The ASSERT also guards the two indexed
    // reads that follow.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sent144().size() >= 2; }));
    EXPECT_EQ(sent144()[0].sub, 2);
    EXPECT_EQ(sent144()[1].sub, 1);
    EXPECT_EQ(model().getGossipCardIndex(), 1);
    EXPECT_EQ(win->getCurrentLayer(), win->page(1));
}

// Cards 1 to 8 are set 1 and 9 to 16 are set 2, each in position order, so 14, 15 and 16 fill
// positions 6 to 8 beside cards 1 to 5. Five of set 1 reach its tiers of 3 and 5, three of set 2
// reach its tier of 3: three badges.
TEST_F(GossipCardWinTest, FivePlusThreeFillThreeBadgesAndTheFightCountsEveryTier) {
    auto win = open();
    // The first number of a deck tells whether it is open; here the vice deck is closed and empty.
    sendDecks({{1, wornOf({1, 2, 3, 4, 5, 14, 15, 16})}, {0, {}}});
    auto* page = cards(*win);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->reached().size(), 3u);
    for (int b = 1; b <= 3; ++b) EXPECT_NE(page->badgeImage(b), "ui/gossipcard/skill_bg.png") << b;
    AttributeList all;
    for (int id : {1, 2, 3, 4, 5, 14, 15, 16}) {
        // Each worn card counts twice: its assistant attribute, type 15 with 500, and the first
        // main attribute from its table row.
        all.push_back({15, 500});
        all.push_back(GossipCardConfig::getGossipCardById(id)->masterAttrs.front());
    }
    // Tiers add up and do not replace each other, so set 1 is counted at 3 and again at 5.
    for (auto [set, size] : std::vector<std::pair<int, int>>{{1, 3}, {1, 5}, {2, 3}}) {
        for (const auto& a : GossipCardConfig::getGossipCardSetAttr(set, size)) all.push_back(a);
    }
    EXPECT_EQ(page->fightText(), std::to_string(fightOf(all)));
    EXPECT_EQ(page->positionImage(1), "icon/gossipcard/101.png");
}

// Four cards of a set pass the tier of 3 but not that of 5, so each set gives one badge and the
// third keeps the empty background.
TEST_F(GossipCardWinTest, FourPlusFourLeaveTheThirdBadgeEmpty) {
    auto win = open();
    sendDecks({{1, wornOf({1, 2, 3, 4, 13, 14, 15, 16})}, {0, {}}});
    auto* page = cards(*win);
    ASSERT_EQ(page->reached().size(), 2u);
    EXPECT_EQ(page->badgeImage(3), "ui/gossipcard/skill_bg.png");
    page->clickBadge(3);
    EXPECT_EQ(shown("尚未激活八件套效果"), 1u);
    page->clickBadge(1);
    auto tip = UIManager::instance().find_window(GossipCardShowTip::kWindowName);
    auto* show = dynamic_cast<GossipCardShowTip*>(tip.get());
    ASSERT_NE(show, nullptr);
    // The tip of a badge lists just the tier it stands for, unlike the card tip, which lists all
    // three.
    ASSERT_EQ(show->tierMarkups().size(), 1u);
    // Four cards of the set are worn, yet the tip reads 3/8: it names the size of the badge's
    // tier, not the number worn.
    EXPECT_EQ(show->seekWidgetByName<engine::Text>("text_group_name")->getString().find("(3/8)") != std::string::npos, true);
}

TEST_F(GossipCardWinTest, AClosedViceDeckToastsAndKeepsTheDeck) {
    auto win = open();
    auto* page = cards(*win);
    // No deck reply has opened the vice deck yet, so the press must leave both the page and the
    // model on deck 1.
    page->selectDeck(2);
    EXPECT_EQ(shown("140级开启副八卦牌"), 1u);
    EXPECT_EQ(page->deckShown(), 1);
    EXPECT_EQ(model().getGossipCardIndex(), 1);
    // The same press works once the reply marks deck 2 as open; nothing else changes between the
    // two calls.
    sendDecks({{1, wornOf({1})}, {1, wornOf({9, 10})}});
    page->selectDeck(2);
    EXPECT_EQ(model().getGossipCardIndex(), 2);
    // Card 10 is the second card of set 2, so it sits at position 2, and its icon is 100 plus its
    // id.
    EXPECT_EQ(page->positionImage(2), "icon/gossipcard/110.png");
}

// The images are rectangles whose boxes reach beyond the drawn wedges, so a hit needs the triangle
// test and not just the box. Position 3 is empty here, which makes its touch switch the filter.
TEST_F(GossipCardWinTest, PositionTouchesAreTestedInTheWedge) {
    auto win = open();
    auto* page = cards(*win);
    auto& image = *page->positionView(3);
    // Inside the image's box but outside its triangle: nothing.
    touchAt(image, onImage(image, {5, 120}));
    EXPECT_EQ(page->filter(), 0);
    // Inside the triangle: position 3's filter goes on, then off.
    touchAt(image, onImage(image, {90, 60}));
    EXPECT_EQ(page->filter(), 3);
    // Goes through the page with a world point instead of through the image: the page has to find
    // position 3 itself, and the second hit switches the filter off.
    page->touchPositions(onImage(image, {90, 60}));
    EXPECT_EQ(page->filter(), 0);
}

// Three cards make a row and there are never fewer than five rows: 15 cards fill 5, 16 need a
// sixth, 19 a seventh, and 9 still show 5.
TEST_F(GossipCardWinTest, RowsFollowTheWholeBag) {
    auto win = open();
    auto* page = cards(*win);
    EXPECT_EQ(page->bagRows(), 5u);
    // The sizes end with a drop from 30 to 9, so the list is also seen to shrink and not only to
    // grow.
    for (auto [n, rows] : std::vector<std::pair<int, std::size_t>>{{15, 5}, {16, 6}, {18, 6}, {19, 7}, {30, 10}, {9, 5}}) {
        sendBag(bagOf(n));
        EXPECT_EQ(page->bagRows(), rows) << n;
    }
    sendBag(bagOf(20));
    page->clickFilter(3);
    // The filter leaves three cards, which would fit in one row, but the rows still come from all
    // 20 cards of the bag: 20 / 3 rounded up is 7.
    EXPECT_EQ(page->bagRows(), 7u);
    // The position-3 cards of the bag (ids 3, 11 and 3 again) in the first slots.
    EXPECT_EQ(page->shownSeries(), (std::vector<std::int64_t>{102, 110, 118}));
}

TEST_F(GossipCardWinTest, ABagCardOfAWornPositionOpensThePairAndWears) {
    auto win = open();
    // Card 1 is worn at position 1, and the bag's card 9, the first of set 2, belongs to the same
    // position. That clash is what opens a pair of tips instead of a single one.
    sendDecks({{1, wornOf({1})}, {0, {}}});
    // The card has serial 500, id 9 and assistant attribute 22 with the value 0.035, which the tip
    // below shows as 3.5%.
    sendBag({{500, 9, 22, "0.035"}});
    forget();
    auto* page = cards(*win);
    page->clickSlot(0);
    const auto& overlay = TipsModel::instance().currentGossipCardTip();
    ASSERT_TRUE(overlay);
    auto* touched = dynamic_cast<GossipCardItemTip*>(overlay->touched.get());
    auto* worn = dynamic_cast<GossipCardItemTip*>(overlay->worn.get());
    ASSERT_NE(touched, nullptr);
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->worn());
    // In a pair the worn card is there for comparison only; the actions belong to the touched
    // card.
    EXPECT_TRUE(worn->buttons().empty());
    ASSERT_EQ(touched->buttons().size(), 2u);
    EXPECT_EQ(touched->buttons()[0]->getTitleText(), "卜卦");
    // Buttons stack upwards from 0 in steps of 55, so the first in the list is the lowest.
    EXPECT_FLOAT_EQ(touched->buttons()[0]->getPositionY(), 0);
    EXPECT_EQ(touched->buttons()[1]->getTitleText(), "装备");
    EXPECT_FLOAT_EQ(touched->buttons()[1]->getPositionY(), 55);
    EXPECT_EQ(touched->seekWidgetByName<engine::Text>("expValue_0")->getString(), "（最高5%）");
    EXPECT_EQ(touched->seekWidgetByName<engine::Text>("text_assistant_attr")->getString(), tipstext::attrName(22) + " + 3.5%");
    tap(*touched->buttons()[1]);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sent144().empty(); }));
    // Wearing sends the deck, then the serial of the bag card and not its table id: 500 here, not
    // 9.
    EXPECT_EQ(sent144()[0], (SentFrame{144, 3, Body().u8(1).i32(500).bytes()}));
}

// Cards 1 to 4 are worn and the tip shows card 5 from the bag. The count is what the deck holds,
// so it reads 4/8 and leaves the shown card out.
TEST_F(GossipCardWinTest, TheCardTipCountsTheSetInTheDeck) {
    GossipCardModel::CardMap worn;
    for (int id : {1, 2, 3, 4}) worn[id] = {id, 0, id, 15, 500};
    auto tipWin = UIManager::instance().showWindowAs<GossipCardItemTip>(GossipCardItemTip::kWindowName);
    ASSERT_NE(tipWin, nullptr);
    tipWin->setData({5, 1, 5, 15, 500}, TipsStatus::BagWin, GossipCardModel::wearList(worn));
    EXPECT_EQ(tipWin->seekWidgetByName<engine::Text>("text_group_name")->getString(), "千世(4/8)");
    ASSERT_EQ(tipWin->tierMarkups().size(), 3u);
    // rfind with position 0 can match only at the start, so this is a prefix test. The tier of 3
    // is reached with four cards and gets the lit colour.
    EXPECT_EQ(tipWin->tierMarkups()[0].rfind("{c=85f48a}{fs=18}3件套:  生命+6000", 0), 0u);
    EXPECT_EQ(tipWin->tierMarkups()[1].rfind("{c=686366}", 0), 0u);
    // The tier of 5 is one card short and stays grey. Its further attributes go on lines of their
    // own, each with the colour repeated and indented under the first.
    EXPECT_EQ(tipWin->tierMarkups()[1], "{c=686366}{fs=18}5件套:  生命+6000{c=686366}\n            防御+400"
                                        "{c=686366}\n            破甲+250");
    EXPECT_EQ(tipWin->drawnCards(), 4);
    EXPECT_EQ(tipWin->seekWidgetByName<engine::Text>("text_need_level")->getString(), "要求等级：120");
    auto attrs = UIManager::instance().showWindowAs<GossipCardAttrTip>(GossipCardAttrTip::kWindowName);
    attrs->setData(worn);
    // Only the 3-card tier counts: 生命 6000 (card 1) + 5000 (card 4) + 6000 (tier).
    EXPECT_EQ(attrs->rows().at(3), "17000");
    // Four cards with 500 each make 2000, and 10000 stands for the whole, so 20%.
    EXPECT_EQ(attrs->rows().at(15), "20%");
}

// A stage has six grades, the first without a star: the stage is (grade - 1) / 6 + 1 and the stars
// are (grade - 1) % 6. Grade 7 gives stage 2 with 0 stars, grade 12 stage 2 with 5.
TEST_F(GossipCardWinTest, DivinationShowsStagesStarsRatesAndCosts) {
    auto win = open();
    win->menuClick(3);
    auto* page = divination(*win);
    ASSERT_NE(page, nullptr);
    for (auto [grade, stage, stars] : std::vector<std::tuple<int, int, int>>{{1, 1, 0}, {6, 1, 5}, {7, 2, 0}, {12, 2, 5}}) {
        sendGrades(100, {{1, {grade}}});
        EXPECT_EQ(page->litStars(), stars) << grade;
        ASSERT_EQ(page->stageDigits().size(), 1u);
        EXPECT_EQ(page->stageDigits()[0].first, fmt::format("ui/up_step/{}.png", stage));
        // The rate falls at higher grades, as the 58% at grade 10 shows, so grade 12 is left out
        // of this check.
        if (grade < 10) {
            EXPECT_EQ(page->text("text_success_rate"), "本次卜卦的成功率为80%");
        }
        // The cost climbs by 10 a grade from 30, so grade 12 shows 100/140: the amount held is
        // printed even when it does not cover the cost.
        EXPECT_EQ(page->text("text_gualing"), fmt::format("100/{}", 30 + 10 * (grade - 1)));
    }
    sendGrades(100, {{1, {10}}});
    EXPECT_EQ(page->text("text_success_rate"), "本次卜卦的成功率为58%");
    EXPECT_EQ(page->text("text_attr_value_1"), "3800");
    EXPECT_EQ(page->text("text_attr_temp_1"), "100");
    EXPECT_FALSE(page->shown("criticalTxt"));
}

TEST_F(GossipCardWinTest, TwoStageDigitsMoveTenPixelsLeft) {
    testsupport::ResourceOverlay overlay;
    std::string rows;
    // The shipped table tops out at grade 30, which is stage 5. A stage of two digits needs grade
    // 55, so the test writes 70 rows of its own.
    for (int g = 1; g <= 70; ++g) {
        rows += fmt::format("{}{{\"index\":{},\"needGualingValue\":10,\"successProbability\":8050,\"Attributes\":"
                            "[{{\"type\":3,\"value\":{}}},{{\"type\":5,\"value\":1}},{{\"type\":7,\"value\":1}}]}}",
                            g == 1 ? "" : ",", g, g * 10);
    }
    overlay.write(GossipCardConfig::kBuguaFile, "[{\"psIdConf\":[{\"buguaPosConf\":[" + rows + "]}]}]");
    // The overlay has to be in use before the reload, which then reads the table just written; the
    // window opens after both.
    overlay.use();
    GossipCardConfig::reload();
    auto win = open();
    win->menuClick(3);
    auto* page = divination(*win);
    // Grade 54 is the last of stage 9, (54 - 1) / 6 + 1, and the next one starts stage 10. The two
    // grades sit on either side of the change from one digit to two.
    sendGrades(100, {{1, {54}}});
    const auto one = page->stageDigits();
    ASSERT_EQ(one.size(), 1u);
    // 8050 is 80.5 in percent; the text leaves out the half.
    EXPECT_EQ(page->text("text_success_rate"), "本次卜卦的成功率为80%");
    sendGrades(100, {{1, {55}}});
    const auto two = page->stageDigits();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].first, "ui/up_step/1.png");
    EXPECT_EQ(two[1].first, "ui/up_step/0.png");
    EXPECT_FLOAT_EQ(two[0].second, one[0].second - 10);
    // Back to one digit: the shift must be worked out from the base position each time, or it
    // would add up with every redraw.
    sendGrades(100, {{1, {54}}});
    EXPECT_FLOAT_EQ(page->stageDigits()[0].second, one[0].second);
    GossipCardConfig::reload();
}

// Position 1 stands at the top grade 30 and position 2 at 1. With 5000 gualing the cost cannot be
// what stops a try, so only the grade can.
TEST_F(GossipCardWinTest, AutomaticDivinationAtTheTopSendsNothing) {
    auto win = open();
    win->menuClick(3);
    auto* page = divination(*win);
    sendGrades(5000, {{1, {30, 1}}});
    EXPECT_FALSE(page->shown("upFlag_1"));
    EXPECT_FALSE(page->shown("tempTotalAddValue"));
    forget();
    page->pressAuto();
    EXPECT_TRUE(page->autoOn());
    auto autoBtn = engine::seekWidgetByName<engine::Button>(page->view.get(), "btn_auto_bugua");
    ASSERT_NE(autoBtn, nullptr);
    EXPECT_EQ(autoBtn->getTitleText(), "停止自动");
    // Pressing the button only starts the timer. The check for the top grade comes with the first
    // try, so there is no toast until time has passed.
    EXPECT_EQ(shown("已经满级"), 0u);
    advance(0.5f);
    EXPECT_EQ(shown("已经满级"), 1u);
    EXPECT_FALSE(page->autoOn());
    EXPECT_EQ(autoBtn->getTitleText(), "自动卜卦");
    EXPECT_TRUE(sent144().empty());
    // Position 2 at grade 1: tries every 0.3 s while the gualing lasts.
    page->clickSector(2);
    page->pressAuto();
    advance(1.0f);
    // One second holds the ticks at 0.3, 0.6 and 0.9; asking for two leaves room for rounding. No
    // reply arrives, so the grade stays at 1 and every frame is the same: deck 1, position 2.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sent144().size() >= 2; }));
    for (const auto& f : sent144()) EXPECT_EQ(f, (SentFrame{144, 8, Body().u8(1).u8(2).bytes()}));
    // A refused vice press leaves it running; leaving the tab stops it.
    page->menuClick(2);
    EXPECT_TRUE(page->autoOn());
    win->menuClick(1);
    EXPECT_FALSE(page->autoOn());
}

TEST_F(GossipCardWinTest, ATryChecksTheGualing) {
    auto win = open();
    win->menuClick(3);
    auto* page = divination(*win);
    // A try at grade 1 costs 30. With 20 it ends in a toast, and with exactly 30 it goes out, so
    // the amount may equal the cost.
    sendGrades(20, {{1, {1}}});
    forget();
    page->pressBuGua();
    EXPECT_EQ(shown("卦灵不足"), 1u);
    sendGrades(30, {{1, {1}}});
    page->pressBuGua();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sent144().empty(); }));
    EXPECT_EQ(sent144().back(), (SentFrame{144, 8, Body().u8(1).u8(1).bytes()}));
}

TEST_F(GossipCardWinTest, DivinationSectorsHitOnlyInsideTheirTriangle) {
    auto win = open();
    win->menuClick(3);
    auto* page = divination(*win);
    sendGrades(100, {{1, {1, 1, 1, 1, 1, 1, 1, 1}}});
    auto& sector = *page->sectorView(4);
    // The point lies in the sector's box but outside its triangle, so the choice stays on position
    // 1, where the page started.
    touchAt(sector, onImage(sector, {5, 120}));
    EXPECT_EQ(page->position(), 1);
    // Given a world point, the page must pick the sector itself from all eight.
    page->touchSectors(onImage(sector, {90, 60}));
    EXPECT_EQ(page->position(), 4);
}

TEST_F(GossipCardWinTest, TheCatalogueListsTwoSetsARow) {
    testsupport::ResourceOverlay overlay;
    std::string sets;
    // Seven sets, an odd number, leave one alone in the last row: two a row make 4 rows.
    for (int s = 1; s <= 7; ++s) {
        sets += fmt::format("{}{{\"id\":{},\"name\":\"套{}\",\"wearCond\":\"70级\",\"setAddConf\":[{{\"minCount\":3,"
                            "\"activateDesc\":[\"a\"],\"setAttrs\":[{{\"type\":3,\"value\":100}}],\"setIconId\":1003}}]}}",
                            s == 1 ? "" : ",", s, s);
    }
    // Only the set table is replaced. The cards keep their shipped rows, which is why set 1's
    // total below still holds their main attributes.
    overlay.write(GossipCardConfig::kSetFile, "[" + sets + "]");
    overlay.use();
    GossipCardConfig::reload();
    auto win = open();
    win->menuClick(2);
    auto* page = dynamic_cast<PreviewLayer*>(win->page(2));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->rowCount(), 4u);
    // Each row is as wide as the list and 232 high; the first set stands at its
    // left edge, the second from half the list's width, both on the row's floor.
    auto list = engine::seekWidgetByName<engine::ListView>(page->view.get(), "listview_bagua");
    ASSERT_NE(list, nullptr);
    // Lays out the rows now; the item positions and the screen boxes read below depend on it.
    list->refreshView();
    const float width = list->getContentSize().width;
    ASSERT_EQ(list->getItems().size(), 4u);
    for (std::size_t r = 0; r < 4; ++r) {
        const auto& row = list->getItems()[r];
        EXPECT_EQ(row->getContentSize(), (engine::Size{width, 232})) << "row " << r + 1;
        const engine::Rect rowBox = testsupport::screenBox(*row);
        // Row r, counted from 0, holds sets 2r + 1 and 2r + 2. The minimum cuts the last row to
        // set 7, as there is no eighth.
        for (int k = 2 * static_cast<int>(r) + 1; k <= std::min(2 * static_cast<int>(r) + 2, 7); ++k) {
            const auto& item = page->item(k);
            EXPECT_EQ(item->getParent(), row.get()) << "set " << k;
            EXPECT_EQ(item->getAnchorPoint(), (engine::Vec2{0, 0})) << "set " << k;
            EXPECT_EQ(item->getPosition(), (engine::Vec2{k % 2 == 1 ? 0.0f : width / 2, 0})) << "set " << k;
            EXPECT_TRUE(testsupport::inside(testsupport::screenBox(*item), rowBox)) << "set " << k << " in its row";
        }
    }
    EXPECT_EQ(list->getItems()[3]->getChildrenCount(), 1u) << "the seventh set is alone in the last row";
    EXPECT_EQ(page->current(), 1);
    EXPECT_TRUE(page->frameShown(1));
    // Set 1: its tier (100) and the main attributes of its eight cards (生命 6000 + 5000).
    EXPECT_EQ(page->totals().at(3), "11100");
    // The fourth row lies below the list's view until the list is scrolled to it.
    list->jumpToItem(3, {0.5f, 0.5f}, {0.5f, 0.5f});
    tap(*page->item(7));
    EXPECT_EQ(page->current(), 7);
    EXPECT_FALSE(page->frameShown(1));
    // A second tap on the chosen set keeps it chosen; it does not switch the frame off.
    tap(*page->item(7));
    EXPECT_TRUE(page->frameShown(7));
    GossipCardConfig::reload();
}

// Twelve cards at five a row give rows of 5, 5 and 2. The gain follows the selection and starts at
// 0.
TEST_F(GossipCardWinTest, TheResolveWindowSelectsAndResolves) {
    sendBag(bagOf(12));
    auto win = UIManager::instance().showWindowAs<ResolveGossipWin>(ResolveGossipWin::kWindowName);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rowSizes(), (std::vector<std::size_t>{5, 5, 2}));
    EXPECT_EQ(win->gainText(), "本次解卦可获得卦灵:0");
    // Clears what opening the window produced, so the frame read at index 0 below is the resolve
    // request.
    forget();
    // With nothing selected the press only toasts; the single frame sent later comes from the
    // second press.
    win->pressResolve();
    EXPECT_EQ(shown("请先选择八卦牌"), 1u);
    win->clickSelectAll();
    // Cards 1 to 8 give 10 each, 9 to 12 20 each.
    EXPECT_EQ(win->gainText(), "本次解卦可获得卦灵:160");
    // Slots count from 0, so slot 10 is card 11, worth 20: 160 falls to 140. No time passes
    // between press and release, so this is a click and not a long press.
    win->pressSlot(10);
    win->releaseSlot(10);
    EXPECT_FALSE(win->selected(10));
    EXPECT_EQ(win->gainText(), "本次解卦可获得卦灵:140");
    win->pressResolve();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sent144().empty(); }));
    EXPECT_EQ(sent144()[0].sub, 9);
    // The body is a 4-byte count followed by 4 bytes for each of the 11 cards still selected.
    EXPECT_EQ(sent144()[0].body.size(), 4u + 11 * 4);
    // The reply carries the gualing, a count of 2 and the serials 100 and 101. The window drops
    // those two cards, 12 to 10, and forgets the selection, so the gain returns to 0.
    deliver(144, 9, Body().i32(140).i32(2).i32(100).i32(101).bytes());
    EXPECT_EQ(win->cardCount(), 10u);
    EXPECT_EQ(win->gainText(), "本次解卦可获得卦灵:0");
}

TEST_F(GossipCardWinTest, ALongPressOpensTheTipOnceWithoutButtons) {
    // Only the vice deck wears a card at position 1. A pair of tips can therefore appear only if
    // the window compares with the deck set by setCurIndex.
    sendDecks({{1, {}}, {1, wornOf({1})}});
    sendBag({{300, 1}});
    auto win = UIManager::instance().showWindowAs<ResolveGossipWin>(ResolveGossipWin::kWindowName);
    win->setCurIndex(2);
    win->pressSlot(0);
    EXPECT_TRUE(win->holding());
    // Long enough for the hold to fire, which ends the holding state while the finger is still
    // down.
    advance(1.25f);
    EXPECT_FALSE(win->holding());
    const auto& overlay = TipsModel::instance().currentGossipCardTip();
    ASSERT_TRUE(overlay) << "compared with the vice deck's card of position 1";
    auto* touched = dynamic_cast<GossipCardItemTip*>(overlay->touched.get());
    ASSERT_NE(touched, nullptr);
    EXPECT_TRUE(touched->buttons().empty());
    win->releaseSlot(0);
    // The release after a long press still counts as a click, so the slot ends up selected.
    EXPECT_TRUE(win->selected(0));
    win->pressSlot(0);
    // Hiding the window in the middle of a press has to end the hold, or its timer would go on for
    // a window that is gone.
    UIManager::instance().hide_window(ResolveGossipWin::kWindowName);
    EXPECT_FALSE(win->holding());
}

}  // namespace
}  // namespace gossiptest

namespace gossiptest {
namespace {

// Fixture for flows that cross windows: a tip opened from the card page, and a reply that redraws
// both the divination page and the resolve window.
class GossipCardFlowTest : public GossipCardTest {
protected:
    std::shared_ptr<GossipCardWin> open() {
        return UIManager::instance().showWindowAs<GossipCardWin>(GossipCardWin::kWindowName);
    }
};

TEST_F(GossipCardFlowTest, AFilledPositionOpensItsWornTipEachTimeAndRemoves) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    sendDecks({{1, {}}, {1, wornOf({9, 10})}});
    auto* page = dynamic_cast<GossipCardLayer*>(win->page(1));
    page->selectDeck(2);
    // Two rounds, because the tip must open again after it was hidden. The position's filter stays
    // at 2 both times: a click on a filled position does not switch it off.
    for (int round = 1; round <= 2; ++round) {
        page->clickPosition(2);
        auto tip = UIManager::instance().find_window(GossipCardItemTip::kWindowName);
        auto* card = dynamic_cast<GossipCardItemTip*>(tip.get());
        ASSERT_NE(card, nullptr) << round;
        EXPECT_TRUE(card->worn());
        ASSERT_EQ(card->buttons().size(), 1u);
        EXPECT_EQ(card->buttons()[0]->getTitleText(), "卸下");
        EXPECT_EQ(page->filter(), 2) << round;
        // Only the first round hides the tip, so the one from the second is still open for the tap
        // below.
        if (round == 1) UIManager::instance().hide_window(GossipCardItemTip::kWindowName);
    }
    forget();
    auto tip = UIManager::instance().find_window(GossipCardItemTip::kWindowName);
    tap(*dynamic_cast<GossipCardItemTip*>(tip.get())->buttons()[0]);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sent144().empty(); }));
    // Removing names the deck and the position, both 2 here; no serial is sent.
    EXPECT_EQ(sent144()[0], (SentFrame{144, 4, Body().u8(2).u8(2).bytes()}));
    EXPECT_EQ(UIManager::instance().find_window(GossipCardItemTip::kWindowName), nullptr);
}

TEST_F(GossipCardFlowTest, AGradeWithoutARowLeavesThePanelAndTriesNothing) {
    auto win = open();
    win->menuClick(3);
    auto* page = dynamic_cast<DivinationLayer*>(win->page(3));
    // Grade 3 has a row and fills the panel, which gives the next reply something to leave in
    // place.
    sendGrades(500, {{1, {3}}});
    const auto before = page->text("text_attr_value_1");
    // The table has no grade 77. The model keeps the number as it came, while the panel goes on
    // showing the values of grade 3.
    sendGrades(500, {{1, {77}}});
    EXPECT_EQ(page->text("text_attr_value_1"), before);
    EXPECT_EQ(model().getMainDivinationData().at(1).grade, 77);
    forget();
    page->pressBuGua();
    EXPECT_EQ(shown("已经满级"), 1u) << "a grade above the top is at the top";
    // A grade below the table has no row either, so there is no cost to read and no request goes
    // out.
    sendGrades(500, {{1, {-4}}});
    page->pressBuGua();
    advance(0.5f);
    EXPECT_TRUE(sent144().empty());
}

TEST_F(GossipCardFlowTest, AResolveReplyRefreshesTheGualingAndTheResolveWindow) {
    auto win = open();
    win->menuClick(3);
    auto* page = dynamic_cast<DivinationLayer*>(win->page(3));
    sendGrades(100, {{1, {2}}});
    sendBag(bagOf(3));
    page->pressResolve();
    auto resolve = UIManager::instance().find_window(ResolveGossipWin::kWindowName);
    auto* rw = dynamic_cast<ResolveGossipWin*>(resolve.get());
    ASSERT_NE(rw, nullptr);
    EXPECT_EQ(rw->curIndex(), 1);
    // Selects everything before the reply, so that a lost selection proves the grid was built anew
    // although no card was removed.
    rw->setSelectAll(true);
    // 345 is the new total and not a gain: the page goes from 100 to 345, not 445. The 40 beside
    // it is the cost at grade 2.
    deliver(144, 9, Body().i32(345).i32(0).bytes());
    EXPECT_EQ(page->text("text_gualing"), "345/40");
    EXPECT_FALSE(rw->selected(0)) << "the grid was rebuilt";
    EXPECT_EQ(rw->cardCount(), 3u);
}

}  // namespace
}  // namespace gossiptest
