// The welfare hall window and its pages: the tab rows and their dots, the
// sign-in grid and boxes, the online cards and the minute format, the level
// order, the seven-day selection, the offline texts and switch, the gift
// code field and the boss-gift floors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/ResourceHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/utils/Utils.h"
#include "engine/ui/Slider.h"
#include "tests/fuli/FuliTest.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Tap.h"

namespace {

using fulitest::Body;
using Fuli = fulitest::Fuli;

// Keeps the order of the rows, so comparing with a literal list checks the order of the tabs as
// well as which are present.
std::vector<int> ids(const std::vector<TabPages::Row>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.id);
    return out;
}

// Null when the tab has no page or its page is of another type. The result is a plain pointer that
// keeps nothing alive, so tests hold win beside it.
template <typename T>
T* pageOf(FuLiWin& win, int id) {
    return dynamic_cast<T*>(win.tabs().page(id));
}

std::string textOf(const engine::NodePtr& root, const char* name) {
    auto t = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(root.get(), name));
    return t ? t->getString() : "<none>";
}

// The first argument is the review flag, which removes row 6, and the second is the offline
// feature, whose absence removes row 5. The others keep their ids, so an id isn't a position: with
// both removed, row 7 stands fifth.
TEST_F(Fuli, TheTabRowsFollowTheReviewFlagAndTheOfflineFeature) {
    EXPECT_EQ(ids(FuLiWin::menuRows(false, true)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ids(FuLiWin::menuRows(true, true)), (std::vector<int>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(ids(FuLiWin::menuRows(false, false)), (std::vector<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(ids(FuLiWin::menuRows(true, false)), (std::vector<int>{1, 2, 3, 4, 7}));
    // The full set of seven is checked, and the shorter lists above hold only ids from it.
    for (const auto& row : FuLiWin::menuRows(false, true)) EXPECT_TRUE(FuLiWin::pageFactory().canCreate(row.layer));
}

TEST_F(Fuli, ReviewAndClosedOfflineLeaveFiveTabsTheLastCarryingTheBossDot) {
    UpdateManager::instance().is_ios_shenhe = true;
    offlineOpen(false);
    // One gift entry, number 1 in state 1, which is claimable. It arrives before the hall is
    // opened, so the dot has to come from what the model stored.
    send(150, 10, Body().u8(1).i8(1).u8(1).u8(1).u8(0).u8(0));
    auto win = openHall();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->tabs().items().size(), 5u);
    // redPoint is asked by position here: the rows are 1, 2, 3, 4 and 7, so the boss page with id
    // 7 is the fifth.
    EXPECT_TRUE(win->tabs().redPoint(5));
    EXPECT_FALSE(win->tabs().redPoint(1));
    // An id without a row must leave the current tab as it was.
    win->onMenuClick(25);  // not a tab
    EXPECT_EQ(win->tabs().currentId(), 1);
}

// Every tab row, its art and its red dot, lies inside the tab list the
// player sees: nothing of them is cut off at the list's edge.
TEST_F(Fuli, TheTabRowsAndTheirDotsLieInsideTheTabList) {
    send(150, 10, Body().u8(1).i8(1).u8(1).u8(1).u8(0).u8(0));
    auto win = openHall();
    ASSERT_NE(win, nullptr);
    win->showRedPoint();
    const auto& items = win->tabs().items();
    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(items.empty());
    auto menuArea = win->seekWidgetByName("Panel_menu");
    ASSERT_NE(menuArea, nullptr);
    const engine::Rect list = testsupport::screenBox(*menuArea);
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto& row = items[k];
        SCOPED_TRACE(testing::Message() << "tab " << k + 1);
        const engine::Rect box = testsupport::screenBox(*row);
        EXPECT_TRUE(testsupport::inside(box, list))
            << "row x " << box.getMinX() << " to " << box.getMaxX() << ", list " << list.getMinX() << " to "
            << list.getMaxX();
        // The dot's place is given in the row's own coordinates and has to be turned into world
        // space before it can be compared with the list's box. The point 8 units to its right
        // stands for the dot's outer edge.
        const engine::Vec2 dot = row->convertToWorldSpace(row->getNoticePos());
        EXPECT_TRUE(list.containsPoint({dot.x + 8, dot.y})) << "the dot's right half is in the list";
    }
}

TEST_F(Fuli, ThePagesAreBuiltOnceAndTheTickReachesHiddenOnes) {
    onlineTime(1500, 0);
    auto win = openHall();
    ASSERT_NE(win, nullptr);
    win->onMenuClick(2);
    auto* online = pageOf<OnlineLayer>(*win, 2);
    ASSERT_NE(online, nullptr);
    win->onMenuClick(1);
    win->onMenuClick(2);
    // The same address after switching away and back shows that the page was kept, not built
    // again.
    EXPECT_EQ(pageOf<OnlineLayer>(*win, 2), online);
    win->onMenuClick(1);
    // Five steps of 0.25 seconds run while page 1 is showing. The hidden online page started from
    // 300 seconds left, and one whole second has passed, so it must read 04:59.
    pass(1.25f);
    EXPECT_EQ(online->countdownText(), "04:59");
}

TEST_F(Fuli, TheResetCountAndTheSlotsOfFiveDaysSigned) {
    // All four pairs fit 29 - day % 29: day 1 gives 28, day 28 gives 1, day 29 gives 29 and day 30
    // gives 28 again. Days 28 to 30 are there to catch a mistake at the turn of the cycle.
    for (auto [day, left] : {std::pair{1, 28}, {28, 1}, {29, 29}, {30, 28}}) {
        EXPECT_EQ(SignLayer::resetDays(day), left) << day;
    }
    // Five days are signed and no box is claimed. The last value, 30, is the day that goes through
    // resetDays, hence the 28 in the text below.
    signState(5, 0, 0, 30);
    auto win = openHall();
    ASSERT_NE(win, nullptr);
    auto* sign = pageOf<SignLayer>(*win, 1);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(textOf(sign->getView(), "Text_left_count"), "28天后重置签到");
    // With five days signed, slot 5 is done, slot 6 is the next to sign and slot 7 has to wait.
    EXPECT_TRUE(sign->slot(5).got);
    EXPECT_TRUE(sign->slot(6).canSign);
    EXPECT_FALSE(sign->slot(7).canSign);
    capture->clearSent();
    sign->onSlotClick(6);
    EXPECT_EQ(capture->sentOf(150, 1).size(), 1u);
    // Slot 7 is still ahead and slot 3 is already signed, so neither click may add a second
    // request.
    sign->onSlotClick(7);
    sign->onSlotClick(3);
    EXPECT_EQ(capture->sentOf(150, 1).size(), 1u) << "only the highlighted slot signs";
    // Box state 2 means reached but unclaimed, and 0 means not reached: five signed days cover the
    // 3-day box but not the 7-day one.
    EXPECT_EQ(sign->box(1).state, 2) << "3 days reached, not claimed";
    EXPECT_EQ(sign->box(2).state, 0);
}

TEST_F(Fuli, AMonthBoxShowsItsAwardsInARow100Apart) {
    // Five signed days reach neither the 7-day nor the 21-day box, so both are tapped while still
    // out of reach.
    signState(5, 0, 0, 30);
    auto win = openHall();
    ASSERT_NE(win, nullptr);
    auto* sign = pageOf<SignLayer>(*win, 1);
    ASSERT_NE(sign, nullptr);
    // The month table's boxes 2 and 4: 7 and 21 days, three awards each.
    for (const auto& [index, days] : {std::pair{2, 7}, std::pair{4, 21}}) {
        auto button = engineUIHelper::seekWidgetByName(sign->getView().get(), "Button_treasure" + std::to_string(index));
        ASSERT_NE(button, nullptr);
        testsupport::tap(*std::dynamic_pointer_cast<engine::Widget>(button));
        auto box = std::dynamic_pointer_cast<BoxTipsWin>(UIManager::instance().find_window(BoxTipsViews::kWindowName));
        ASSERT_NE(box, nullptr) << "box " << index;
        EXPECT_EQ(box->seekWidgetByName<engine::Text>("Text_number")->getString(),
                  "签到累计" + std::to_string(days) + "天，可以领取");
        auto panel = box->seekWidgetByName<engine::Widget>("Panel_award");
        const auto& slots = panel->getChildren();
        // The tips window isn't hidden between the two taps. If the awards of box 2 stayed in the
        // panel, box 4 would show six children instead of three.
        ASSERT_EQ(slots.size(), 3u)
            << "box " << index << ": one slot per award, none of an earlier box left";
        const engine::Rect panelBox = testsupport::screenBox(*panel);
        for (std::size_t k = 0; k < slots.size(); ++k) {
            // The awards stand at x 17, 117 and 217, all at y 13, in the panel's own coordinates.
            EXPECT_EQ(slots[k]->getPosition(), (engine::Vec2{17.0f + 100.0f * static_cast<float>(k), 13}))
                << "box " << index << " award " << k + 1;
            EXPECT_TRUE(testsupport::inside(testsupport::screenBox(*slots[k]), panelBox))
                << "box " << index << " award " << k + 1 << " lies on the award panel";
        }
    }
}

// The month chests' row as the sign-in page shows it: each day count under
// its chest, above the day grid; each bar, with its reached dot, between the
// chest before it and its own, touching neither.
TEST_F(Fuli, TheMonthChestsTheirDayCountsAndBarsLieClearOfOneAnother) {
    // Ten signed days reach the 3-day and 7-day chests only, so the row holds both reached and
    // unreached ones.
    signState(10, 0, 0, 30);
    auto win = openHall();
    ASSERT_NE(win, nullptr);
    auto* sign = pageOf<SignLayer>(*win, 1);
    ASSERT_NE(sign, nullptr);
    const auto& view = sign->getView();
    // Fatal assertions can't be used in a lambda that returns a value, so this one records a
    // failure with the widget's name and hands back null. The callers assert on the result before
    // they dereference it.
    auto find = [&](const std::string& name) {
        auto node = engineUIHelper::seekWidgetByName(view.get(), name);
        EXPECT_NE(node, nullptr) << name;
        return node;
    };
    auto grid = find("ListView_1");
    ASSERT_NE(grid, nullptr);
    const engine::Rect gridBox = testsupport::screenBox(*grid);
    const engine::Rect pageBox = testsupport::screenBox(*view);
    // The boxes of all five chests are collected first, because each bar is later compared with
    // the chest before it and with every other chest.
    std::vector<engine::Rect> chests;
    for (int i = 1; i <= 5; ++i) {
        auto chest = find("Button_treasure" + std::to_string(i));
        ASSERT_NE(chest, nullptr);
        chests.push_back(testsupport::screenBox(*chest));
    }
    const int days[] = {3, 7, 14, 21, 28};  // the month table's boxes
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE("chest " + std::to_string(i));
        const engine::Rect& chest = chests[static_cast<std::size_t>(i - 1)];
        const auto& label = sign->box(i).days;
        ASSERT_NE(label, nullptr);
        // A label that is hidden, or whose parent is hidden, would still have a box and could pass
        // the placement checks unseen.
        EXPECT_TRUE(label->isVisible() && label->getParent() && label->getParent()->isVisible());
        EXPECT_EQ(label->getString(), std::to_string(days[i - 1]) + "天");
        const engine::Rect labelBox = testsupport::screenBox(*label);
        EXPECT_FALSE(testsupport::covers(labelBox, chest)) << "the day count lies on its chest";
        // y grows upwards, so under the chest means that the label's top is at or below the
        // chest's bottom edge. One unit of overlap is allowed.
        EXPECT_LE(labelBox.getMaxY(), chest.getMinY() + 1) << "the day count stands under its chest";
        EXPECT_FALSE(testsupport::covers(labelBox, gridBox)) << "the day count lies on the day grid";
        auto bar = find("Slider_" + std::to_string(i));
        auto dot = find("Image_point" + std::to_string(i));
        ASSERT_TRUE(bar && dot);
        // The dot is shown by hand, so all five are measured as they look when reached, whatever
        // the sign-in state.
        dot->setVisible(true);
        for (const auto& [what, box] : {std::pair{"bar", testsupport::screenBox(*bar)},
                                        std::pair{"dot", testsupport::screenBox(*dot)}}) {
            EXPECT_TRUE(testsupport::inside(box, pageBox)) << what;
            EXPECT_LE(box.getMaxX(), chest.getMinX()) << what << " runs into its chest";
            // The first bar has no chest before it. For the others, i - 2 is the zero-based index
            // of the previous chest: bar 3 is held against chests[1], the second chest.
            if (i > 1) {
                EXPECT_GE(box.getMinX(), chests[static_cast<std::size_t>(i - 2)].getMaxX())
                    << what << " starts under the chest before";
            }
            for (const auto& other : chests) EXPECT_FALSE(testsupport::covers(box, other)) << what;
        }
    }
}

TEST_F(Fuli, OnlineCardsAtFifteenHundredSeconds) {
    EXPECT_EQ(OnlineLayer::minuteFormat(0), "00:00");
    EXPECT_EQ(OnlineLayer::minuteFormat(65), "01:05");
    // Minutes don't roll over into hours: 3725 seconds are 62 minutes and 5 seconds.
    EXPECT_EQ(OnlineLayer::minuteFormat(3725), "62:05");
    onlineTime(1500, 0);
    auto win = openHall();
    win->onMenuClick(2);
    auto* online = pageOf<OnlineLayer>(*win, 2);
    ASSERT_NE(online, nullptr);
    // This is a reference to the page's own cards, so the checks after the second message read the
    // updated state without fetching them again.
    const auto& cards = online->items();
    ASSERT_GE(cards.size(), 3u);
    // Card states here are 1 for claimable, 2 for claimed and 3 for not reached yet. A reached
    // card shows its own goal, 10:00, not the full 25 minutes spent online.
    EXPECT_EQ(cards[0].state, 1);
    EXPECT_EQ(cards[0].reached->getString(), "10:00");
    EXPECT_EQ(cards[1].state, 3);
    EXPECT_EQ(cards[1].reached->getString(), "25:00");
    // The second card needs 1800 seconds: 1500 of them make 83.3 percent, shown as 83, and the
    // missing 300 make the 05:00 countdown.
    EXPECT_EQ(cards[1].bar->getPercent(), 83);
    EXPECT_EQ(online->countdownText(), "05:00");
    // The time stays the same and only bit 0 is set, so the change of card 1 from claimable to
    // claimed comes from the bit alone.
    onlineTime(1500, 0b1);
    EXPECT_EQ(cards[0].state, 2);
    EXPECT_FALSE(cards[0].buttonPanel->isVisible());
}

TEST_F(Fuli, LevelRowsGoClaimableUnreachedClaimed) {
    hero()->setLevel(35);
    auto win = openHall();
    win->onMenuClick(3);
    auto* level = pageOf<LevelAwardLayer>(*win, 3);
    ASSERT_NE(level, nullptr);
    const auto before = level->shownOrder();
    // Bit 1 belongs to row 2, since the bits count from zero and the rows from one.
    send(150, 4, Body().i32(0b10));  // level 20 claimed; 10 and 30 claimable
    // At level 35 the claimable rows 1 and 3 come first, then the unreached rows 4 to 8, and the
    // claimed row 2 goes last. Within each group the rows keep their ascending order.
    EXPECT_EQ(level->shownOrder(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 2}));
    // items() stays in row order whatever is shown, so index 1 is still row 2. Its view must have
    // a parent after the move to the end of the list.
    EXPECT_EQ(level->items()[1].view->getParent() != nullptr, true) << "views are moved, not destroyed";
    (void)before;
}

TEST_F(Fuli, SevenDaySelectionMovesCyclically) {
    // Bit 0 is day 1. With days 1 and 3 claimed, the search from day 3 stops at day 4. Once day 4
    // is claimed too, it goes on to day 5.
    EXPECT_EQ(SevenDayLayer::nextSelection(3, 5, 0b00101), 4);
    EXPECT_EQ(SevenDayLayer::nextSelection(3, 5, 0b01101), 5);
    // Only day 2 is unclaimed, so the search from day 7 wraps past the claimed day 1 and stops at
    // 2. With all seven claimed, nothing is left to find and the selection stays on 7.
    EXPECT_EQ(SevenDayLayer::nextSelection(7, 9, 0b1111101), 2);
    EXPECT_EQ(SevenDayLayer::nextSelection(7, 9, 0b1111111), 7);
    // Nine days with nothing claimed: the day text may go beyond seven, while the selection starts
    // at the first unclaimed day.
    send(150, 6, Body().i32(9).i32(0));
    auto win = openHall();
    win->onMenuClick(4);
    auto* seven = pageOf<SevenDayLayer>(*win, 4);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(textOf(seven->getView(), "Text_day_cout"), "9天");
    EXPECT_EQ(seven->selected(), 1);
}

TEST_F(Fuli, OfflineTextsAndTheSwitch) {
    EXPECT_EQ(Utils::formatOfflineTime(59, true), "59秒");
    // 10799 seconds are one short of three hours. The value is cut, not rounded, and minutes are
    // dropped once there is a whole hour.
    EXPECT_EQ(Utils::formatOfflineTime(10799, true), "2小时");
    EXPECT_EQ(Utils::formatOfflineTime(90000, true), "1天1小时");
    // The feature has to be open before the hall is shown, because tab 5 isn't among the rows
    // otherwise and the click below would find no page.
    offlineOpen(true);
    // The fourth number, 10799, is the offline time that Text_time shows, formatted as in the
    // check above.
    send(26, 120, Body().i32(5000).i32(40).i32(42).i32(10799).i32(0).u32(0).i32(0));
    auto win = openHall();
    win->onMenuClick(5);
    auto* offline = pageOf<OfflineLayer>(*win, 5);
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(textOf(offline->getView(), "Text_time"), "2小时");
    capture->clearSent();
    send(26, 119, Body().i32(3700).u8(1));
    // Unlike the offline time, the time left keeps its minutes: 3700 seconds are one hour, one
    // minute and 40 seconds, and only the seconds are dropped.
    EXPECT_EQ(textOf(offline->getView(), "Text_lefttime"), "1小时1分");
    auto box = std::dynamic_pointer_cast<engine::CheckBox>(engineUIHelper::seekWidgetByName(offline->getView().get(), "CheckBox_1"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isSelected());
    // The server's message ticks the box, and that must not be sent back as if the player had used
    // the switch. Only onSwitch sends a request, with 0 for off.
    EXPECT_TRUE(capture->sentOf(26, 118).empty());
    offline->onSwitch(false);
    EXPECT_EQ(capture->bytesOf(26, 118), std::vector<int>{0});
}

TEST_F(Fuli, TheGiftCodeGoesOutAsTypedWithTheChannel) {
    auto win = openHall();
    win->onMenuClick(6);
    auto* code = pageOf<ActiveLayer>(*win, 6);
    ASSERT_NE(code, nullptr);
    capture->clearSent();
    code->sendCdk();
    ASSERT_EQ(capture->sentOf(153, 1).size(), 1u);
    // The body is the field's text followed by one 32-bit number.
    EXPECT_EQ(capture->sentOf(153, 1)[0].body, Body().str("").i32(0).bytes());
    // The 31st character is refused. size() counts bytes, which equals the number of characters
    // only because the text is plain ASCII.
    for (int i = 0; i < 31; ++i) code->field()->insertText("A");
    EXPECT_EQ(code->field()->getString().size(), 30u);
}

// The redeem button sends the code as typed each time it is pressed and
// leaves it in the field.
TEST_F(Fuli, RedeemingTwiceSendsTheSameCodeTwiceAndKeepsIt) {
    auto win = openHall();
    win->onMenuClick(6);
    auto* code = pageOf<ActiveLayer>(*win, 6);
    ASSERT_NE(code, nullptr);
    for (const char* c : {"V", "I", "P", "8", "8"}) code->field()->insertText(c);
    capture->clearSent();
    auto redeem = code->widget<engine::Button>("getBtn");
    // No reply arrives between the two taps, so the second request shows that the button doesn't
    // wait for an answer to the first.
    testsupport::tap(*redeem);
    testsupport::tap(*redeem);
    const auto sent = capture->sentOf(153, 1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, Body().str("VIP88").i32(0).bytes());
    EXPECT_EQ(sent[1].body, sent[0].body);
    EXPECT_EQ(code->field()->getString(), "VIP88") << "the field is not cleared";
}

TEST_F(Fuli, BossFloorsCarryChineseNumeralsAndSequenceNumbersRunAcross) {
    // Ten to nineteen start with 十 alone, while from twenty on the tens digit is written out, as
    // in 二十一.
    EXPECT_EQ(ShouLingLayer::floorCaption(12), "第十二层");
    EXPECT_EQ(ShouLingLayer::floorCaption(21), "第二十一层");
    auto win = openHall();
    win->onMenuClick(7);
    auto* boss = pageOf<ShouLingLayer>(*win, 7);
    ASSERT_NE(boss, nullptr);
    // SetUp cleared the record, so this counts everything since then: opening the hall and then
    // the page asks for the gift states exactly once.
    EXPECT_EQ(capture->sentOf(150, 10).size(), 1u);
    ASSERT_EQ(boss->floors().size(), 12u);
    EXPECT_EQ(boss->floors().front().caption->getString(), "第一层");
    EXPECT_EQ(boss->floors().back().caption->getString(), "第十二层");
    // Floor 1 holds two gifts: the first gift of floor 2 is number 3.
    ASSERT_GE(boss->gifts().size(), 3u);
    // Gifts form one list across the floors, and their sequence numbers don't start again on a new
    // floor: index 2 is number 3 although it is the first gift of floor 2.
    EXPECT_EQ(boss->gifts()[2].floor, 2);
    EXPECT_EQ(boss->gifts()[2].sequence, 3);
    // Two entries: gift 1 in state 2, claimed, and gift 2 in state 1, claimable. One claimable
    // gift is enough to light the dot of floor 1.
    send(150, 10, Body().u8(2).i8(1).u8(2).u8(1).i8(2).u8(1).u8(1).u8(0).u8(0));
    EXPECT_EQ(boss->gifts()[0].state->getString(), "已领取");
    EXPECT_EQ(boss->gifts()[1].state->getString(), "可领取");
    EXPECT_TRUE(boss->floors().front().dot->isVisible());
    boss->onCategory(3);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // caption begins with 野外.
    EXPECT_EQ(boss->floors().front().caption->getString().rfind("野外", 0), 0u);
}

}  // namespace

namespace {

// The field of the gift-code page as the keyboard fills it: the home place
// and the visible width (the field's width in the layout less 10) from the
// page's own layout, the rendered width of the field's text.
struct CodeField {
    std::shared_ptr<engine::TextField> field;
    float home = 0;
    float visible = 0;
    // Measures the text through a separate label of the same font and size, so the expected place
    // doesn't rest on the field's own idea of its width.
    float textWidth() const {
        return engine::Text::create(field->getString(), field->getFontName(), field->getFontSize())->getContentSize().width;
    }
    // Where the field must stand: left of home by what the text is wider
    // than the visible width, never right of home.
    float expected() const { return home - std::max(0.0f, textWidth() - visible); }
};

TEST_F(Fuli, TheGiftCodeFieldSlidesToKeepTheEndOfTheCodeInViewAndComesHomeWhenItFits) {
    // The layout is loaded a second time, apart from the window, so the home place and width are
    // read from a copy the page has never touched.
    auto layout = resourceHelper::loadCSB(ActiveLayer::kLayout).getNode();
    ASSERT_NE(layout, nullptr);
    auto shipped = engineUIHelper::findWidgetByName<engine::TextField>(layout.get(), "textField");
    ASSERT_NE(shipped, nullptr);

    auto win = openHall();
    win->onMenuClick(6);
    auto* page = pageOf<ActiveLayer>(*win, 6);
    ASSERT_NE(page, nullptr);
    // The home place is read while the field is still empty, before any insertion can have moved
    // it. The next check ties it to the place in the layout.
    CodeField code{page->field(), page->field()->getPosition().x, shipped->getContentSize().width - 10.0f};
    EXPECT_FLOAT_EQ(code.home, shipped->getPosition().x);

    // Typed one character at a time: full-width characters, so the code
    // outgrows the visible width well before the 30th (thirty narrow ones
    // would still fit).
    const std::vector<std::string> typed = {"兑", "换", "码", "礼", "包"};
    // Records that the field really moved. If the text had fitted all the way, the loop's checks
    // would hold with the field standing still at home.
    bool slid = false;
    // The loop stops at 29 because the insertion that reaches 30 leaves the field where it was, so
    // expected() no longer describes its place there.
    for (std::size_t i = 0; i < 29; ++i) {
        code.field->insertText(typed[i % typed.size()]);
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(code.field->getPosition().x, code.expected(), 0.5f);
        EXPECT_LE(code.field->getPosition().x, code.home);
        slid = slid || code.field->getPosition().x < code.home - 1.0f;
    }
    ASSERT_TRUE(slid) << "29 full-width characters are wider than the visible width";
    const float before30 = code.field->getPosition().x;
    code.field->insertText("码");
    // getStringLength counts characters. These take three bytes each in UTF-8, so size() would
    // give 90 here.
    EXPECT_EQ(code.field->getStringLength(), 30u);
    EXPECT_FLOAT_EQ(code.field->getPosition().x, before30) << "the insertion that reaches 30 does not slide";
    code.field->insertText("码");
    EXPECT_EQ(code.field->getStringLength(), 30u) << "nothing past 30";

    // Deleting back: the field follows the end until the code fits, then
    // stands at home.
    code.field->deleteBackward();
    // The deletion just above brings the count from 30 back to 29. From there on, each further
    // deletion is checked against expected(), down to three characters.
    while (code.field->getStringLength() > 3) {
        code.field->deleteBackward();
        SCOPED_TRACE(code.field->getStringLength());
        EXPECT_NEAR(code.field->getPosition().x, code.expected(), 0.5f);
    }
    // Three characters are narrower than the visible width, so the shift is zero and the field
    // stands exactly at home.
    EXPECT_FLOAT_EQ(code.field->getPosition().x, code.home);
}

}  // namespace
