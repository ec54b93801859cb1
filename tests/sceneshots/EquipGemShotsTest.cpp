// The equipment window on its gem tab, drawn by the desktop backend: a
// weapon at strengthen +10 with a gem in its attack hole, an empty defence
// hole, a locked life hole, and attack gems in the bag. The hole texts, the
// strengthen level and the weapon's name in the list are what the page
// writes, and each is drawn (hiding it changes its pixels). The screenshots
// go to sceneshots/ under RPG_BUILD_DIR. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipGemstoneWin.h"
#include "gamecore/systems/equip/view/EquipSuitWin.h"
#include "gamecore/systems/equip/view/GemSlot.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Hand-made UserItem records stand in the equipment and bag singletons, and the gem page is opened
// on top of them. The suit window instead gets a list of its own through setStrongSuitData. In
// both tests the node strings are checked first and the shot second, so a wrong value and a value
// that is not drawn fail at different lines. The models must be filled before a window opens and
// are emptied after the windows are reset.
std::shared_ptr<UserItem> record(std::int64_t series, int itemId, int strong = 0, int count = 1) {
    auto u = std::make_shared<UserItem>();
    u->series = series;
    // The record's fields are narrower than int: an id must stay within 65535, which 40204 does,
    // and a strengthen level within 255.
    u->itemId = static_cast<std::uint16_t>(itemId);
    u->strong = static_cast<std::uint8_t>(strong);
    u->colorLv = 2;
    u->count = static_cast<std::uint16_t>(count);
    u->flag = 8;
    // There are four holes and 0 means no gem, so a fresh record has nothing set in it.
    u->holes.assign(4, 0);
    return u;
}

class EquipGemShots : public testsupport::ShotWorldTest {
protected:
    EquipGemShots() : ShotWorldTest("sceneshots", "gem page screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        // At +10 the weapon has its first two holes open, while the third asks for +20. One piece
        // thus shows a filled, an empty and a locked hole.
        auto weapon = record(801, 100, 10);
        weapon->holes = {40203, 0, 0, 0};
        EquipModel::instance().setEquiInfo({weapon, record(802, 130, 5)});
        // The cast reaches the model's own list, and push_back tells nobody about the change. That
        // is why the gems go in here, before a window has read the bag.
        auto& bag = const_cast<ItemModel::BagList&>(ItemModel::instance().getAllBagItem());
        bag.push_back(record(901, 40204, 0, 2));
        bag.push_back(record(902, 40201, 0, 7));
    }
    void TearDown() override {
        // Without a display SetUp stored nothing. Otherwise the windows are reset first, so no
        // page is left over emptied lists, and the singletons do not carry these items into the
        // next test.
        if (window.isOpen()) {
            UIManager::instance().reset();
            EquipModel::instance().getEquiInfo().clear();
            ItemModel::instance().clear();
        }
        ShotWorldTest::TearDown();
    }
};

TEST_F(EquipGemShots, TheGemTabShowsTheHolesOfTheSelectedWeapon) {
    ASSERT_TRUE(EquipModel::instance().openGemStoneWin());
    auto win = EquipBaseWin::find();
    ASSERT_NE(win, nullptr);
    // The cast gives null when another tab's layer is current, so the assertion below also proves
    // that the gem tab was opened.
    auto* page = dynamic_cast<EquipGemstoneWin*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    window.runFrames(2);

    // Holes are numbered from 1, while the record's list starts at 0: hole(1) shows holes[0], the
    // gem 40203.
    GemSlot* attack = page->hole(1);
    GemSlot* defence = page->hole(2);
    GemSlot* life = page->hole(3);
    ASSERT_TRUE(attack && defence && life);
    EXPECT_EQ(attack->nameText()->getString(), "3级攻击宝石");
    EXPECT_EQ(attack->attrText()->getString(), "攻击:300");
    EXPECT_EQ(defence->nameText()->getString(), "可镶嵌");
    EXPECT_EQ(defence->attrText()->getString(), "防御宝石");
    EXPECT_EQ(life->nameText()->getString(), "强化+20开启");
    // The record has four entries, yet the fourth hole is hidden for this weapon.
    EXPECT_FALSE(page->hole(4)->view->isVisible());
    auto level = page->find<Text>("text_strong_level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "+10");
    // The list counts stacks and not single gems: 2 of 40204 and 7 of 40201 make two entries.
    ASSERT_EQ(page->listedGems().size(), 2u);
    EXPECT_EQ(page->listedGems()[0]->series, 901) << "the higher gem first";
    const auto* first = page->column().row(1);
    ASSERT_NE(first, nullptr);

    const RgbaImage shot = window.shoot("gem_tab", 3);
    expectText(shot, attack->nameText(), "3级攻击宝石");
    expectText(shot, attack->attrText(), "攻击:300");
    expectText(shot, defence->nameText(), "可镶嵌");
    expectText(shot, life->nameText(), "强化+20开启");
    expectDrawn(shot, life->lockImage(), "the lock");
    expectText(shot, level, "+10");
    expectDrawn(shot, first->name, "the weapon's name in the list");
    expectDrawn(shot, std::dynamic_pointer_cast<Widget>(page->gemSlots()[0]->view), "the first gem of the list");
}

TEST_F(EquipGemShots, TheSuitWindowShowsTheReachedAndTheNextStrengthenSuit) {
    EquipSuitWin::Worn list;
    // The levels run 35, 36, 37, 38, 39 and then repeat. The lowest is 35, so all ten pieces pass
    // 30 and none reaches 40, which gives +30 as the reached suit and +40 as the next.
    for (int i = 0; i < 10; ++i) list.push_back(record(810 + i, 100, 35 + i % 5));
    auto win = EquipSuitWin::show();
    ASSERT_NE(win, nullptr);
    win->setStrongSuitData(list);
    auto cur = win->seekWidgetByName<Text>("text_cur");
    auto next = win->seekWidgetByName<Text>("text_next");
    auto tips = win->seekWidgetByName<Text>("text_next_tips");
    auto add = win->seekWidgetByName("Panel_attr1");
    ASSERT_TRUE(cur && next && tips && add);
    EXPECT_EQ(cur->getString(), "全身强化+30");
    EXPECT_EQ(next->getString(), "全身强化+40");
    EXPECT_EQ(tips->getString(), "已强化40级以上装备:");
    // Searched for inside Panel_attr1, so that the value belongs to that panel's attribute.
    auto hp = std::dynamic_pointer_cast<Text>(add->seekWidgetByName("text_add_attr_value"));
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->getString(), "5140");
    EXPECT_FALSE(win->seekWidgetByName("Button_1")->isVisible()) << "not the hero's own list";

    const RgbaImage shot = window.shoot("suit_window", 3);
    expectText(shot, cur, "全身强化+30");
    expectText(shot, next, "全身强化+40");
    expectText(shot, tips, "已强化40级以上装备:");
    expectText(shot, hp, "5140");
    expectText(shot, win->seekWidgetByName("text_title"), "强化套装加成");
}

}  // namespace
