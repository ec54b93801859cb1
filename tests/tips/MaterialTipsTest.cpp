// The material tooltip: counts by bind flag, strips, the bind mark and the
// button column.
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/tips/view/MaterialTips.h"
#include "tests/support/Tap.h"
#include "tests/tips/TipsFixture.h"

namespace tipstest {
namespace {

// Opens the material tooltip from a stack or a bare item id and compares its labels, panels and
// buttons with the bag the test filled. This helper looks the window up by its registered name,
// and null means it is not open, so the same call proves both opening and closing. The count label
// has two meanings the tests keep apart: on opening it covers the stacks sharing the flag of the
// touched one, and after an update it covers the item under every flag. Later tests change the bag
// through server messages and watch whether the open window follows.
std::shared_ptr<MaterialTips> material() {
    return std::dynamic_pointer_cast<MaterialTips>(UIManager::instance().find_window(winnames::materialTips));
}

std::string text(const MaterialTips& window, const char* name) {
    auto label = window.seekWidgetByName<engine::Text>(name);
    return label ? label->getString() : std::string("<none>");
}

TEST_F(TipsTest, EachStackCountsItsOwnFlagAndUpdateTheTotal) {
    // Two stacks of one item that differ in flag and size: 4 bound and 7 free.
    auto bound = item(kStone, 1, 4, kBound);
    auto free = item(kStone, 2, 7, 0);
    bag({bound, free});
    for (const auto& [stack, count, mark] : std::vector<std::tuple<std::shared_ptr<UserItem>, std::string, bool>>{
             {bound, "4个", true}, {free, "7个", false}}) {
        tips().openTips(stack, TipsStatus::BagWin);
        auto window = material();
        ASSERT_TRUE(window);
        EXPECT_EQ(text(*window, "text_count"), count);
        EXPECT_EQ(window->getIsBind(), stack->flag.value());
        EXPECT_EQ(window->getSeries(), stack->series);
        // The mark may be absent or merely hidden on a free stack; the && treats both as not
        // shown.
        EXPECT_EQ(window->bindMark() && window->bindMark()->isVisible(), mark);
        // The refresh counts across both flags, so either stack now shows 4 + 7 = 11.
        window->update();
        EXPECT_EQ(text(*window, "text_count"), "11个");
        // Closed here so the second pass has to find a freshly opened tooltip.
        ui().hide_window(winnames::materialTips);
    }
}

TEST_F(TipsTest, OnlyTheBoundBitShowsTheBindMarkButActionsGetTheWholeFlag) {
    auto identified = item(kStone, 3, 2, kIdentified);
    bag({identified});
    tips().openTips(identified, TipsStatus::BagWin);
    auto window = material();
    ASSERT_TRUE(window);
    // The flag is not zero here, so a plain "flag != 0" check would wrongly show the mark; only
    // the bound bit may decide.
    EXPECT_FALSE(window->bindMark() && window->bindMark()->isVisible()) << "8 marks an identified piece, not a bound one";
    EXPECT_EQ(window->getIsBind(), kIdentified);
    capture->clearSent();
    // Has to be an ASSERT, because the next step indexes the second button.
    ASSERT_GE(window->buttons().size(), 2u);
    testsupport::tap(*window->buttons()[1]);  // 使用
    // Comparing the whole list also proves that the tap sent exactly one such message.
    EXPECT_EQ(bodies(8, 7), (std::vector<std::vector<std::uint8_t>>{seriesCount(3, 0)}))
        << "the stack of the whole flag (identified, series 3)";
}

TEST_F(TipsTest, ButtonsStandInAColumnFromEightUpwards) {
    bag({item(kStone, 1, 1, 0), item(kStone, 2, 1, 0)});
    tips().openTips(item(kStone, 1, 1, 0), TipsStatus::BagWin);
    auto window = material();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->buttons().size(), 3u);
    std::vector<float> ys;
    for (const auto& b : window->buttons()) ys.push_back(b->getPositionY());
    // The first button stands at 8 and each next one 55 higher: 8, 8 + 55 = 63, 63 + 55 = 118.
    // Whole numbers this small are exact in a float, so plain equality works.
    EXPECT_EQ(ys, (std::vector<float>{8, 63, 118}));
    EXPECT_TRUE(ui().find_window(winnames::materialTips)) << "a click leaves the window open";
}

TEST_F(TipsTest, AnItemShownByIdHasNoCountNoExpiryNoMarkAndNoButtons) {
    bag({});
    // Only an id is passed, so there is no stack to take a flag, deadline or action from; the
    // panel with the get path is shown instead.
    tips().openTipsByItemId(kStone);
    auto window = material();
    ASSERT_TRUE(window);
    EXPECT_EQ(text(*window, "text_count"), "0个");
    EXPECT_FALSE(window->seekWidgetByName("Panel_time")->isVisible());
    EXPECT_TRUE(window->seekWidgetByName("Panel_getpath")->isVisible());
    EXPECT_FALSE(window->seekWidgetByName("Panel_coin")->isVisible());
    EXPECT_FALSE(window->bindMark());
    EXPECT_EQ(window->getIsBind(), 0);
    EXPECT_TRUE(window->buttons().empty());
}

TEST_F(TipsTest, TimedStacksShowTheirExpiryAndRecipesTheirCost) {
    GameModel::instance().setServerTime(1000);
    auto expired = item(kCompound, 5, 1, 0);
    // The deadline of 500 lies before the server time of 1000, so the stack has expired and its
    // single piece drops out of the count.
    expired->deadline = 500;
    bag({expired});
    tips().openTips(expired, TipsStatus::BagWin);
    auto window = material();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->seekWidgetByName("Panel_time")->isVisible());
    EXPECT_EQ(text(*window, "text_count"), "0个") << "the expired stack is not counted";
    EXPECT_TRUE(window->seekWidgetByName("Panel_coin")->isVisible());
    EXPECT_EQ(text(*window, "text_money_tips"), "1000");
    EXPECT_FALSE(window->seekWidgetByName("Panel_getpath")->isVisible()) << "no get path";
    const float frame = window->seekWidgetByName("Panel_1")->getContentSize().height;
    // The tooltip is centred on a height of 640: a frame 400 high would sit at (640 - 400) / 2 =
    // 120.
    EXPECT_FLOAT_EQ(window->view->getPositionY(), (640 - frame) / 2);
}

}  // namespace
}  // namespace tipstest

namespace tipstest {
namespace {

TEST_F(TipsTest, ATouchBesideTheMaterialTooltipClosesIt) {
    tips().openTipsByItemId(kStone);
    auto window = material();
    ASSERT_TRUE(window);
    // The tap must hit the outer node and not the tooltip body, so the two have to be different
    // nodes for this test to mean anything.
    ASSERT_NE(window->windowView, window->view);
    testsupport::tap(*std::static_pointer_cast<engine::Widget>(window->windowView));
    EXPECT_FALSE(material());
}

}  // namespace
}  // namespace tipstest

namespace tipstest {
namespace {

using testsupport::Body;

// While the tooltip of a stack is open the server's bag messages reach it:
// a count change of its stack shows the hero's new total, a use that leaves
// stacks of its flag keeps it open with the new total, the removal of its
// stack closes it. Messages about other stacks leave it alone.
TEST_F(TipsTest, AnOpenMaterialTooltipFollowsTheBag) {
    bag({item(kStone, 1, 4, 0), item(kStone, 2, 7, kBound), item(kGem, 3, 1, 0)});
    tips().openTips(ItemModel::instance().getItemBySeries(1), TipsStatus::BagWin);
    auto window = material();
    ASSERT_TRUE(window);
    // Only series 1 has flag 0, so the 7 bound pieces of series 2 are left out at first.
    ASSERT_EQ(text(*window, "text_count"), "4个");

    // Series 1 drops to 2, and the label switches to the total over both flags: 2 + 7 = 9.
    deliver(8, 3, Body().i64(1).u16(2).i8(1));
    EXPECT_EQ(text(*window, "text_count"), "9个") << "its stack shrank: the total of the item";
    // The bag now holds 2 + 5 = 7, but the message names series 2, so the label keeps its old 9.
    deliver(8, 3, Body().i64(2).u16(5).i8(1));
    EXPECT_EQ(text(*window, "text_count"), "9个") << "another stack: untouched";
    deliver(8, 1, Body().i64(3).i8(1));
    EXPECT_TRUE(material()) << "another stack left";

    // This change alone would not refresh the label either; the use message for the item id that
    // follows does, giving 2 + 6 = 8.
    deliver(8, 3, Body().i64(2).u16(6).i8(1));
    deliver(8, 10, Body().u16(kStone).u8(1));
    EXPECT_TRUE(material()) << "stacks of its flag are left";
    EXPECT_EQ(text(*window, "text_count"), "8个");

    deliver(8, 1, Body().i64(1).i8(1));
    EXPECT_FALSE(material()) << "its stack is gone";
}

}  // namespace
}  // namespace tipstest
