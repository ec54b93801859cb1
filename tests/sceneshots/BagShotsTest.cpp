// The bag window drawn by the desktop backend: the all-items page with its
// slot marks (unidentified, unusable, up arrow, red dot) and counter, the
// smelting tab fed with furnace data and the compose tab showing a recipe.
// Each checked text is what the models give and is drawn (hiding it changes
// its pixels). The screenshots go to sceneshots/ under RPG_BUILD_DIR. Skips
// without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/compose/ComposeLayer.h"
#include "gamecore/systems/compose/ComposeMenuItem.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/ronglian/model/ronglianmodel.h"
#include "gamecore/systems/ronglian/view/ronglianWin.h"
#include "native/net/NetPacket.h"
#include "outside/MountModel.h"
#include "tests/support/BagItems.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;

// Walks one open bag window through its item page, smelting tab and compose tab in a single test,
// so each stage starts from the state the previous one left. Stacks are built directly as items
// and put into the bag without a server, and the furnace data goes to its model as a hand-made
// packet. The fixture prepares the hero, the mount and its worn item before it fills the bag, and
// the expected counter, marks and smelting list all follow from those seven stacks. For each tab
// the strings are checked first, then a screenshot is taken and the same widgets are looked up in
// its pixels.
std::shared_ptr<UserItem> stack(int itemId, std::int64_t series, int count = 1, int flag = 8) {
    auto s = std::make_shared<UserItem>();
    s->series = series;
    s->itemId = static_cast<std::uint16_t>(itemId);
    s->count = static_cast<std::uint16_t>(count);
    s->flag = static_cast<std::uint8_t>(flag);
    return s;
}

class BagShots : public testsupport::ShotWorldTest {
protected:
    BagShots() : ShotWorldTest("sceneshots", "bag screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // Without a display the base has already skipped, and this stops the rest of the setup
        // from running.
        if (IsSkipped()) return;
        hero_ = EntityManager::instance().create_player_avatar(0x7000000000000888LL);
        hero_->setLevel(100);
        hero_->purse().setBindCoin(123456);
        ComposeLayer::listen();
        MountModel::instance().getSysModel()[0].stage = 10;
        // Item 11000 is worn here so that the bag's 11010 has something to be compared with; the
        // test expects the up arrow on that stack.
        MountModel::instance().setEquipItem(51, stack(11000, 900));
        // Order and length matter: the test addresses slots by position, counted from 1, and the
        // counter "7/450" is these seven stacks. The first stack is the one given flag 0 instead
        // of the default 8, and slot 1 is expected to be unidentified.
        ItemModel::BagList bag{stack(500, 1, 1, 0), stack(100, 2), stack(11010, 3), stack(46016, 4),
                               stack(38052, 5, 50), stack(40001, 6, 7), stack(39000, 7, 12)};
        testsupport::bagPage(bag);
    }
    void TearDown() override {
        // Also reached after a skip, when there is nothing to clean up. The UI goes first, so no
        // window is left showing models that are being cleared.
        if (window.isOpen()) {
            UIManager::instance().reset();
            ItemModel::instance().clear();
            MountModel::instance().fini();
            ronglianmodel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }
    std::shared_ptr<PlayerAvatar> hero_;
};

TEST_F(BagShots, TheBagPageItsMarksTheSmeltingAndTheComposeTabs) {
    auto win = UIManager::instance().showWindowAs<BagWin>(BagWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->setCurentPage(4);
    window.runFrames(2);
    // Both tabs are selected further down, so they have to be visible for this hero first.
    for (const char* tab : {"tag_2", "tag_3"}) EXPECT_TRUE(win->seekWidgetByName(tab)->isVisible()) << tab << " open at 100";
    auto counter = win->seekWidgetByName<Text>("gridcount_txt");
    auto money = win->seekWidgetByName<Text>("text_menoy");
    EXPECT_EQ(counter->getString(), "7/450");
    EXPECT_EQ(money->getString(), "123456");
    auto unidentified = win->slot(4, 1);
    auto gear = win->slot(4, 3);
    auto jade = win->slot(4, 4);
    ASSERT_TRUE(unidentified->markShown(BagSlot::Mark::Unidentified));
    ASSERT_TRUE(unidentified->markShown(BagSlot::Mark::Shade)) << "level 110 for a hero of 100";
    ASSERT_TRUE(jade->markShown(BagSlot::Mark::Red));
    // The image is dereferenced on the next line, so a missing one ends the test here.
    ASSERT_NE(gear->stateImage(), nullptr);
    // The file name is checked as well, since a state image being present does not tell which
    // picture it shows.
    EXPECT_NE(gear->stateImage()->getRenderFile().find("right_arrow"), std::string::npos);
    const RgbaImage bag = window.shoot("bag_page_all", 3);
    expectText(bag, counter, "7/450");
    expectText(bag, money, "123456");
    expectDrawn(bag, unidentified->mark(BagSlot::Mark::Unidentified), "the unidentified mark");
    expectDrawn(bag, gear->stateImage(), "the up arrow");
    expectDrawn(bag, jade->mark(BagSlot::Mark::Red), "the red dot");

    win->selectTag(2);
    // The cast gives null if the tab switch left another kind of layer in front, which the next
    // check catches.
    auto* smelt = dynamic_cast<ronglianWin*>(win->getCurrentLayer());
    ASSERT_NE(smelt, nullptr);
    testsupport::Body furnace;
    // Fields are read by position, so order and widths must stay as they are. The leading 12 comes
    // back as the level, the byte 3 is followed by three pairs (3, 720), (5, 72), (7, 48), and the
    // last two values come back as "30/340".
    furnace.i32(12).i32(1800).i8(3).i32(3).i32(720).i32(5).i32(72).i32(7).i32(48).i32(30).i32(340);
    auto packet = native::NetPacket::incoming(0, 7, 22, furnace);
    ronglianmodel::instance().receiveRonglinData(packet);
    window.runFrames(2);
    auto level = std::dynamic_pointer_cast<Text>(smelt->seekWidgetByName("Text_level"));
    auto present = std::dynamic_pointer_cast<Text>(smelt->seekWidgetByName("Text_present"));
    EXPECT_EQ(level->getString(), "12");
    EXPECT_EQ(present->getString(), "30/340");
    EXPECT_EQ(smelt->itemList.size(), 0u) << "nothing worn: the smart list is empty";
    // Clearing the box switches from the smart list to choosing by hand, which takes the list from
    // 0 to 3 entries; the other bag contents stay out.
    smelt->onCheckBox(false);
    ASSERT_EQ(smelt->itemList.size(), 3u) << "by hand: every smeltable unit";
    // Index 2 is valid only because the size was just asserted to be 3.
    smelt->onSlotRelease(2);
    ASSERT_TRUE(smelt->isChecked(2));
    const RgbaImage smelting = window.shoot("bag_smelting_tab", 3);
    expectText(smelting, level, "12");
    expectText(smelting, present, "30/340");

    win->selectTag(3);
    auto* compose = dynamic_cast<ComposeLayer*>(win->getCurrentLayer());
    ASSERT_NE(compose, nullptr);
    auto& group = *compose->menuItems()[1];
    // The menu is opened level by level, top entry, sub entry, then the recipe, and the frames run
    // afterwards let the recipe reach the screen.
    group.onTopTap();
    group.onSubTap(1);
    group.onMoreSubMenuClick(1);
    window.runFrames(2);
    auto name = std::dynamic_pointer_cast<Text>(compose->seekWidgetByName("Text_name1"));
    auto count = std::dynamic_pointer_cast<Text>(compose->seekWidgetByName("input_count"));
    EXPECT_EQ(name->getString(), "五行碎片·金");
    EXPECT_EQ(count->getString(), "1");
    const RgbaImage composeShot = window.shoot("bag_compose_tab", 3);
    expectText(composeShot, name, "五行碎片·金");
    // Only the drawing is checked here, as the owned count is not compared with a fixed string.
    expectDrawn(composeShot, compose->seekWidgetByName("Text_count_has"), "the owned count");
}

}  // namespace
