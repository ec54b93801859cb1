// The sale window's count rules and the special-item tooltip.
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/tips/view/EquipSaleWin.h"
#include "gamecore/systems/tips/view/SpecialTips.h"
#include "tests/support/Tap.h"
#include "tests/tips/TipsFixture.h"

namespace tipstest {
namespace {

// Sells stacks through the sale window and previews special items, checking the labels, the
// notices and the bytes sent to the server. This helper goes through the same onSell entry of the
// tips model and returns the window it opened, or null. The sale count starts at 1 and stays
// between 1 and the stack size, whether it is changed by the add and down buttons or typed on the
// number pad, which reports each entry back to the sale window. The special tooltip takes either a
// stack or a bare item id, and without a stack it has no item and no buttons.
std::shared_ptr<EquipSaleWin> sale(const std::shared_ptr<UserItem>& stack) {
    TipsModel::instance().onSell({stack, stack->itemId, 0});
    return std::dynamic_pointer_cast<EquipSaleWin>(UIManager::instance().find_window(winnames::equipSale));
}

std::string label(const GUIWindow& window, const char* name) {
    // The named label must exist, as the lookup result is used directly.
    return window.seekWidgetByName<engine::Text>(name)->getString();
}

TEST_F(TipsTest, AStackOfOneCannotGoAboveOrBelowOne) {
    auto window = sale(item(kStone, 70, 1, 0));
    ASSERT_TRUE(window);
    // With one piece the count sits at both limits at once: each click raises its own notice, in
    // click order, and the count stays 1.
    window->onAddClick();
    window->onDownClick();
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"数量已达上限", "数量不能再少了"}));
    EXPECT_EQ(label(*window, "input_count"), "1");
    capture->clearSent();
    window->onSaleClick();
    EXPECT_EQ(bodies(8, 36), (std::vector<std::vector<std::uint8_t>>{seriesCount(70, 1)}));
    // A sale closes the window without a further call.
    EXPECT_FALSE(ui().find_window(winnames::equipSale));
}

TEST_F(TipsTest, AnItemWithoutPriceStillSellsForNothing) {
    auto window = sale(item(kGem, 72, 3, 0));
    ASSERT_TRUE(window);
    // Raises the count from 1 to 2 of the 3 pieces, which is the 2 expected in the message below;
    // the missing price makes the money 0 but does not block the sale.
    window->onAddClick();
    EXPECT_EQ(label(*window, "input_get"), "0");
    capture->clearSent();
    window->onSaleClick();
    EXPECT_EQ(bodies(8, 36), (std::vector<std::vector<std::uint8_t>>{seriesCount(72, 2)}));
}

TEST_F(TipsTest, ACountTypedOnThePadSetsTheMoneyAndTheSale) {
    auto window = sale(item(kStone, 71, 20, 0));
    ASSERT_TRUE(window);
    // One piece brings 100, so the 7 typed below must give 700.
    EXPECT_EQ(label(*window, "input_get"), "100");
    window->showInputWin();
    auto pad = std::dynamic_pointer_cast<InputBuyNumWin>(ui().find_window(InputBuyNumWin::kWindowName));
    ASSERT_TRUE(pad);
    pad->onDigit(7);
    EXPECT_EQ(label(*window, "input_count"), "7");
    EXPECT_EQ(label(*window, "input_get"), "700");
    pad->onDigit(5);  // 75: capped by the pad at the stack's 20
    EXPECT_EQ(label(*window, "input_count"), "20");
    // The capped entry 20 loses one digit per call: 20, then 2, then empty.
    pad->onDelete();
    pad->onDelete();  // emptied: back to 1
    EXPECT_EQ(label(*window, "input_count"), "1");
    // Only the latest notice is checked, so any raised earlier in the test do not matter.
    EXPECT_EQ(CenterNotice::shown().back(), "数量不能再少了");
    // After emptying, the digit starts a new entry and is not appended to the fallback 1: the sale
    // sends 7, while 17 would also have fitted the stack of 20.
    pad->onDigit(7);
    capture->clearSent();
    window->onSaleClick();
    EXPECT_EQ(bodies(8, 36), (std::vector<std::vector<std::uint8_t>>{seriesCount(71, 7)}));
    EXPECT_FALSE(ui().find_window(InputBuyNumWin::kWindowName)) << "the pad goes with the window";
}

// A sale window made directly and dropped without being closed (its destroy
// never runs) takes its pad listener along: the pad's next entry reaches the
// open window only, and nothing runs on the dropped one's memory.
TEST_F(TipsTest, ASaleWindowDroppedWithoutClosingTakesItsPadListenerAlong) {
    auto window = sale(item(kStone, 71, 20, 0));
    ASSERT_TRUE(window);
    {
        // Made without the UI manager showing it, so the end of this block lets go of the test's
        // reference. That has to happen before the pad opens, or the dropped window could still be
        // listening.
        auto dropped = GUIWindow::create<EquipSaleWin>(EquipSaleWin::kLayout, WINDOW_TYPE::DIALOG);
        ASSERT_TRUE(dropped);
    }
    window->showInputWin();
    auto pad = std::dynamic_pointer_cast<InputBuyNumWin>(ui().find_window(InputBuyNumWin::kWindowName));
    ASSERT_TRUE(pad);
    pad->onDigit(7);
    EXPECT_EQ(label(*window, "input_count"), "7");
}

TEST_F(TipsTest, ASpecialItemPreviewsItsLookWithTheMaterialButtons) {
    auto look = item(kMountLook, 80, 1, 0);
    bag({look});
    tips().openTips(look, TipsStatus::BagWin);
    auto window = std::dynamic_pointer_cast<SpecialTips>(ui().find_window(winnames::specialTips));
    ASSERT_TRUE(window);
    // The item decides which tooltip opens; a special one must not bring up the material window as
    // well.
    EXPECT_FALSE(ui().find_window(winnames::materialTips));
    EXPECT_TRUE(window->preview()) << "a mount look previews its advancement model";
    EXPECT_EQ(label(*window, "txt_1"), "生命");
    EXPECT_EQ(label(*window, "attackAddNum"), "80");
    EXPECT_FALSE(window->seekWidgetByName("txt_3")->isVisible());
    EXPECT_TRUE(window->buttons().empty()) << "no link, no price: no material row applies";
    EXPECT_EQ(window->getItem(), look);
    // Hidden first, so the lookup after the next call finds a window opened by id and not the one
    // that still shows the stack.
    ui().hide_window(winnames::specialTips);

    tips().openTipsByItemId(kMountLook);
    window = std::dynamic_pointer_cast<SpecialTips>(ui().find_window(winnames::specialTips));
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->getItem());
}

TEST_F(TipsTest, ASuitWithoutAttributesShowsItsTextsInTheSubBlock) {
    auto box = item(kSuitBox, 81, 1, 0);
    // The deadline of 50 is before the server time of 100, which gives the expired text instead of
    // a remaining time.
    box->deadline = 50;
    GameModel::instance().setServerTime(100);
    tips().openTips(box, TipsStatus::BagWin);
    auto window = std::dynamic_pointer_cast<SpecialTips>(ui().find_window(winnames::specialTips));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->preview()) << "the hero figure in the suit";
    EXPECT_TRUE(window->seekWidgetByName("sub")->isVisible());
    EXPECT_FALSE(window->seekWidgetByName("main")->isVisible());
    EXPECT_FALSE(window->seekWidgetByName("fightBg")->isVisible());
    std::vector<std::string> texts;
    // Collects the text children in order and skips other kinds, so the comparison also proves
    // that no further text row was added.
    for (const auto& child : window->seekWidgetByName("displayPanel")->getChildren()) {
        if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) texts.push_back(text->getString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"到期时间：", "已过期"}));
}

TEST_F(TipsTest, TheFightValueCountsOnlyTheShownAttributes) {
    auto window = std::dynamic_pointer_cast<SpecialTips>(ui().showWindow(winnames::specialTips));
    ASSERT_TRUE(window);
    // Fills the window by hand with a null item, the same state as a tooltip opened by id.
    window->setData(kMountLook, nullptr);
    // 900 life at 0.1 and 80 attack at 1.05 (the shipped valuation): 90 + 84.
    EXPECT_EQ(window->seekWidgetByName<engine::TextAtlas>("AtlasLabel_4")->getString(), "174");
    EXPECT_TRUE(window->buttons().empty()) << "opened by id: no buttons";
}

TEST_F(TipsTest, SpecialTipRowsAreFoundByItemId) {
    const auto* row = SpecialTipConfig::getContentByItemId(kMountLook);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->itemType, 6);
    EXPECT_EQ(row->modelId, (std::vector<int>{3001}));
    // An item without a row gives null, so callers have to test the pointer before use.
    EXPECT_FALSE(SpecialTipConfig::getContentByItemId(kStone));
}

}  // namespace
}  // namespace tipstest
