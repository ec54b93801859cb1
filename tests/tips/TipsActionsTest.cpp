// What the buttons do: the requests they send, the windows they open and
// whether the equipment tooltip stays open.
#include "common/ui/WindowNames.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/equip/view/ItemComposeWin.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/tips/view/EquipSaleWin.h"
#include "gamecore/systems/tips/view/MaterialTips.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/StandInWindows.h"
#include "tests/support/Tap.h"
#include "tests/tips/TipsFixture.h"

namespace tipstest {
namespace {

// A click's return value tells whether the tooltip stays open: true at ascension 2, false at 3,
// the level kSword's template asks for. The request 7/1 goes out in both cases, so what the hero
// lacks decides only about the window, not about the frame.
TEST_F(TipsTest, PuttingOnAPieceAboveTheHerosAscensionKeepsTheTooltipOpen) {
    player->setZhuanshengLevel(2);
    tips().openTips(item(kSword, 11), TipsStatus::BagWin);
    // Nothing is worn in this test, so the tooltip is a window of the manager and opened() finds
    // it. Beside a worn sword it would belong to the comparison overlay, and opened() would return
    // nullptr.
    auto window = opened(winnames::equipTips);
    ASSERT_TRUE(window);
    // From here on bodies() holds only what the clicks send, which makes the counts of one and
    // then two exact.
    capture->clearSent();
    EXPECT_TRUE(window->click("装备")) << "ascension 3 is needed";
    EXPECT_EQ(bodies(7, 1), (std::vector<std::vector<std::uint8_t>>{seriesOnly(11)}));

    player->setZhuanshengLevel(3);
    EXPECT_FALSE(window->click("装备"));
    EXPECT_EQ(bodies(7, 1).size(), 2u);
}

// The guardian piece counts as expired because its deadline of 50 lies before the server time of
// 100. Putting it on still sends its one request, and the renewal window comes on top of that.
TEST_F(TipsTest, ExpiredGuardianGearIsPutOnAndOffersRenewal) {
    GameModel::instance().setServerTime(100);
    auto gear = item(kGuardian, 51);
    gear->deadline = 50;
    capture->clearSent();
    EXPECT_TRUE(tips().onPutIn({gear, kGuardian, 0}));
    EXPECT_EQ(bodies(7, 1).size(), 1u);
    EXPECT_TRUE(ui().find_window("ProtectPayWin"));
    // Hidden by hand, or the window left over from putting the piece on would break the next
    // check, which expects renewal without a deadline to open nothing.
    ui().hide_window("ProtectPayWin");

    // Renewal: nothing without a deadline, the renewal window once expired,
    // the price prompt before.
    auto lasting = item(kGuardian, 52);
    tips().onPay({lasting, kGuardian, 0});
    EXPECT_FALSE(ui().find_window("ProtectPayWin"));
    EXPECT_FALSE(ui().find_window(SkillResetTips::kWindowName));
    tips().onPay({gear, kGuardian, 0});
    EXPECT_TRUE(ui().find_window("ProtectPayWin"));
    // A piece not yet expired gets the price prompt, which a template without
    // a renewal price cannot have.
    auto timed = item(kGuardian, 53);
    // 500 lies after the server time of 100, so this piece still runs. No template of the fixture
    // has a renewal price, hence no prompt.
    timed->deadline = 500;
    tips().onPay({timed, kGuardian, 0});
    EXPECT_FALSE(ui().find_window(SkillResetTips::kWindowName));
}

TEST_F(TipsTest, GearAndWornPiecesGoOnAndOffThroughTheirModels) {
    testsupport::StandInNotes notes;
    capture->clearSent();
    auto piece = item(kWornSword, 12);
    tips().onPutOff({piece, kWornSword, 0});
    // The click arguments carry item id 0 from here on, so the series in the expected frames can
    // only come from the record.
    tips().onChildEquipPutIn({item(kChildGear, 40), 0, 0});
    tips().onChildEquipPutOff({item(kChildGear, 41), 0, 0});
    tips().onZhouYinEquipPutIn({item(kSealGear, 42), 0, 0});
    tips().onZhouYinEquipPutOff({item(kSealGear, 43), 0, 0});
    tips().onUpstepPutIn({item(kMountGear, 44), 0, 0});
    EXPECT_EQ(bodies(7, 2), (std::vector<std::vector<std::uint8_t>>{seriesOnly(12)}));
    EXPECT_EQ(bodies(188, 33), (std::vector<std::vector<std::uint8_t>>{testsupport::Body().u64(40)}));
    EXPECT_EQ(bodies(188, 34), (std::vector<std::vector<std::uint8_t>>{testsupport::Body().u64(41)}));
    EXPECT_EQ(bodies(190, 18), (std::vector<std::vector<std::uint8_t>>{testsupport::Body().u64(42)}));
    EXPECT_EQ(bodies(190, 19), (std::vector<std::vector<std::uint8_t>>{testsupport::Body().u64(43)}));
    EXPECT_EQ(notes.count("MountModel::putOnEquip 44"), 1u) << "the mount line's gear goes to its line";
}

// Two ways of naming what to take: a click with a record sends that record's series, a click
// without one needs an entry of the item id among the held ones.
TEST_F(TipsTest, TakingFromTheWarehouseNeedsAnEntryOfTheItem) {
    GodDevilTreasureModel::Warehouse held;
    // Entries are keyed by series, so the two stones 901 and 902 stand apart although they share
    // an item id.
    for (auto [id, series] : {std::pair{kGem, 900}, {kStone, 901}, {kStone, 902}}) held[series] = *item(id, series);
    GodDevilTreasureModel::instance().setWarehouseData(std::move(held));
    // An empty bag leaves the warehouse as the one place that holds the stone.
    bag({});
    capture->clearSent();
    tips().openTips(item(kStone, 901), TipsStatus::Warehouse);
    auto window = std::dynamic_pointer_cast<MaterialTips>(ui().find_window(winnames::materialTips));
    ASSERT_TRUE(window);
    ASSERT_EQ(window->buttons().size(), 1u);
    EXPECT_EQ(window->buttons()[0]->getTitleText(), "领取");
    testsupport::tap(*window->buttons()[0]);
    EXPECT_EQ(bodies(175, 79), (std::vector<std::vector<std::uint8_t>>{testsupport::Body().i32(1).u64(901)}));
    EXPECT_FALSE(ui().find_window(winnames::materialTips));

    // Without a record the id has to lead to an entry. The warehouse holds kGem and kStone but no
    // kCompound, so the count stays at the one frame of the tap.
    tips().ItemGet({nullptr, kCompound, 0});
    EXPECT_EQ(bodies(175, 79).size(), 1u) << "an id the warehouse does not hold asks for nothing";
    // Series 903 is not among the held entries, yet it is requested: a given record is not looked
    // up first.
    tips().ItemGet({item(kSword, 903), kSword, 0});
    EXPECT_EQ(bodies(175, 79).back(), testsupport::Body().i32(1).u64(903).bytes()) << "a record is taken itself";
}

// The tap has to do two things, close the tooltip and open the sale window for its stack. The last
// part calls the handler with no record and no tooltip open, which must leave the sale window
// shut.
TEST_F(TipsTest, SellingAMaterialOpensTheSaleWindowWithTheTooltipsRecord) {
    auto stack = item(kStone, 300, 20, 0);
    bag({stack});
    tips().openTips(stack, TipsStatus::BagWin);
    auto window = std::dynamic_pointer_cast<MaterialTips>(ui().find_window(winnames::materialTips));
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->buttons().empty());
    EXPECT_EQ(window->buttons()[0]->getTitleText(), "出售");
    testsupport::tap(*window->buttons()[0]);
    EXPECT_FALSE(ui().find_window(winnames::materialTips));
    EXPECT_TRUE(ui().find_window(winnames::equipSale));
    // Nothing open: nothing to sell.
    ui().hide_window(winnames::equipSale);
    tips().onSellMaterial({nullptr, kStone, 0});
    EXPECT_FALSE(ui().find_window(winnames::equipSale));
}

// Both handlers are called with a null record and only the item id, while the tooltip of that item
// is open. The tooltip has to go whether or not the growth window then opens.
TEST_F(TipsTest, GrowthShortcutsFromAMaterialHideItsTooltip) {
    // The compose window is the equip feature's: an empty window under its
    // name while the table holds no class for it.
    testsupport::registerStandIn(ItemComposeWin::kWindowName);
    bag({item(kCompound, 310, 6, 0)});
    tips().openTips(item(kCompound, 310, 6, 0), TipsStatus::BagWin);
    ASSERT_TRUE(ui().find_window(winnames::materialTips));
    tips().onCompoundClick({nullptr, kCompound, 0});
    EXPECT_FALSE(ui().find_window(winnames::materialTips));
    EXPECT_TRUE(ui().find_window("itemComposeWin"));

    tips().openTips(item(kStrongStone, 311), TipsStatus::BagWin);
    tips().onStrong({nullptr, kStrongStone, 0});
    EXPECT_FALSE(ui().find_window(winnames::materialTips)) << "hidden even when the window refuses";
    // No feature is switched on in this test, so strengthening is refused with a notice. SetUp
    // clears the notices, so the last one shown belongs to this call.
    ASSERT_FALSE(CenterNotice::shown().empty());
    EXPECT_EQ(CenterNotice::shown().back(), "强化系统未开启");
}

// "合成" in a material's tooltip, tapped as the player taps it: the compose
// window opens with the material's recipe, not empty.
TEST_F(TipsTest, ComposeFromAMaterialTooltipOpensTheWindowWithItsRecipe) {
    // The recipe of kCompound turns 5 pieces into one kStone (id 101). With 12 pieces in the bag
    // the window must show "x5" as the need and "12" as the stock.
    auto stack = item(kCompound, 320, 12, 0);
    bag({stack});
    tips().openTips(stack, TipsStatus::BagWin);
    auto tooltip = std::dynamic_pointer_cast<MaterialTips>(ui().find_window(winnames::materialTips));
    ASSERT_TRUE(tooltip);
    std::shared_ptr<engine::Button> compose;
    // The button is looked up by its title, so the test does not depend on where the row stands
    // among the tooltip's buttons.
    for (const auto& button : tooltip->buttons()) {
        if (button->getTitleText() == "合成") compose = button;
    }
    ASSERT_TRUE(compose);
    testsupport::tap(*compose);

    auto win = std::dynamic_pointer_cast<ItemComposeWin>(ui().find_window(ItemComposeWin::kWindowName));
    ASSERT_TRUE(win) << "the compose window itself, not a stand-in";
    // A label that is not in the layout yields "(missing)", so the comparison fails with a
    // readable text instead of reading through a null pointer.
    const auto text = [&](const char* name) {
        auto label = win->seekWidgetByName<engine::Text>(name);
        return label ? label->getString() : std::string("(missing)");
    };
    EXPECT_EQ(text("Text_name1"), "灵石碎片");
    EXPECT_EQ(text("Text_count1"), "x5");
    EXPECT_EQ(text("Text_name2"), "灵石");
    EXPECT_EQ(text("Text_count_has"), "12");
}

}  // namespace
}  // namespace tipstest
