// The equipment window's quality-up and stage-up pages drawn by the desktop
// backend: the list rows, the piece names, the attribute values, the
// material counts and the button titles are what the models give, and each
// is drawn (hiding it changes its pixels). The screenshots go to sceneshots/
// under RPG_BUILD_DIR. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipUpQualityLayer.h"
#include "gamecore/systems/equip/view/EquipUpStageLayer.h"
#include "tests/support/BagItems.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Puts worn pieces, a bag and a level 120 hero into the singletons, then opens the equipment
// window on tab 2 for quality or tab 3 for stage and reads the page back. The third test replaces
// the worn piece and feeds a new bag before opening, then goes through the stage picker: open it,
// tap a stack, compare the two legend values. Each test checks the node strings before it looks
// for them in a shot.
std::shared_ptr<UserItem> item(std::int64_t series, int itemId, int colorLv, int count = 1) {
    auto s = std::make_shared<UserItem>();
    s->series = series;
    s->itemId = static_cast<std::uint16_t>(itemId);
    s->colorLv = static_cast<std::uint8_t>(colorLv);
    s->count = static_cast<std::uint16_t>(count);
    s->flag = 8;
    s->holes.assign(4, 0);
    return s;
}

class EquipQualityShots : public testsupport::ShotWorldTest {
protected:
    EquipQualityShots() : ShotWorldTest("sceneshots", "quality and stage screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // The base may have skipped, and its return does not leave this function, so the hero and
        // the items are made only after this check.
        if (IsSkipped()) return;
        hero_ = EntityManager::instance().create_player_avatar(0x7000000000000999LL);
        hero_->setLevel(120);
        // An orange sword with a quality-up row (100) and a red one with a
        // stage-up row (110) in slot 1 on alternate pages; a red helmet.
        EquipModel::instance().setEquiInfo({item(1, 100, 4), item(2, 131, 5)});
        // Three pieces of 39100 against a need of five leave the material two short, the case the
        // quality test reads as "3/" and "5".
        ItemModel::BagList bag{item(3, 39100, 2, 3)};
        testsupport::bagPage(bag);
    }
    void TearDown() override {
        // Nothing was stored when no window opened. The UI is reset before the lists are cleared,
        // so no page outlives the items it shows.
        if (window.isOpen()) {
            UIManager::instance().reset();
            ItemModel::instance().clear();
            EquipModel::instance().getEquiInfo().clear();
        }
        ShotWorldTest::TearDown();
    }
    // Returns null when the window is missing or of another class, which callers must assert
    // before use. The two frames let the newly chosen tab settle before its nodes are read.
    std::shared_ptr<EquipBaseWin> open(int tab) {
        auto win = std::dynamic_pointer_cast<EquipBaseWin>(UIManager::instance().showWindow(EquipBaseWin::kWindowName));
        if (win) win->openTab(tab);
        window.runFrames(2);
        return win;
    }
    // This reference keeps the avatar alive until the fixture itself is destroyed, after TearDown.
    std::shared_ptr<PlayerAvatar> hero_;
};

TEST_F(EquipQualityShots, TheQualityPageShowsTheSwordItsNextPieceAndTheShortMaterial) {
    auto win = open(2);
    ASSERT_NE(win, nullptr);
    // Null if tab 2 did not become the current layer, so the next assertion checks the tab switch
    // too.
    auto* page = dynamic_cast<EquipUpQualityLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    auto has = page->find<Text>("text_has_num");
    auto need = page->find<Text>("text_cost_num");
    auto attr = page->find<Text>("text_attr1_value");
    auto button = page->find<Button>("btn_uplevel");
    ASSERT_TRUE(has && need && attr && button);
    // The owned and the needed count are two separate texts, and the slash belongs to the first.
    // Together they read 3/5.
    EXPECT_EQ(has->getString(), "3/");
    EXPECT_EQ(need->getString(), "5");
    EXPECT_EQ(attr->getString(), "180");
    EXPECT_EQ(button->getTitleText(), "升品");
    // Rows count from 1 and can outnumber the pieces: this one holds no item, only the hint about
    // what is not yet owned.
    const auto* placeholder = page->column().row(3);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->name->getString(), "未获得四阶以上橙装");

    const RgbaImage shot = window.shoot("equip_quality_page", 3);
    expectText(shot, *has, "3/");
    expectText(shot, *need, "5");
    expectText(shot, *attr, "180");
    expectDrawn(shot, *page->column().row(1)->name, "the sword's name in the list");
    expectText(shot, *placeholder->name, "未获得四阶以上橙装");
    expectText(shot, *button, "升品");
}

TEST_F(EquipQualityShots, TheStagePageShowsTheHelmetAtItsTopStage) {
    auto win = open(3);
    ASSERT_NE(win, nullptr);
    auto* page = dynamic_cast<EquipUpStageLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    auto tip = page->find<Text>("Text_35");
    auto name = page->find<Text>("equip_name");
    ASSERT_TRUE(tip && name);
    // Piece 131 has no further stage, so the page shows its tips panel, although the list calls
    // the piece stage 1. The top stage depends on the piece and is not one fixed number.
    EXPECT_EQ(tip->getString(), "已达到最高等阶");
    EXPECT_TRUE(page->find("Panel_tips")->isVisible());
    const auto* row = page->column().row(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->desc->getString(), "1阶");

    const RgbaImage shot = window.shoot("equip_stage_page", 3);
    expectText(shot, *tip, "已达到最高等阶");
    expectText(shot, *row->desc, "1阶");
    expectDrawn(shot, *row->name, "the helmet's name in the list");
}

TEST_F(EquipQualityShots, TheStagePickerShowsTheStacksAndTheChosenOnesLegend) {
    // Replaces the pieces from SetUp with one that can go up a stage. Its single legend attribute,
    // type 5 with 120, is the left side of the comparison below.
    auto sword = item(4, 110, 5);
    sword->legendStarNum = 1;
    sword->legendAttr.resize(1);
    sword->legendAttr[0].type = 5;
    sword->legendAttr[0].value = Value("120");
    EquipModel::instance().setEquiInfo({sword});
    ItemModel::BagList bag;
    // Four stacks of the same item differ by their series, 10 to 13, and so fill four picker
    // slots. Only the second, series 11, gets a legend attribute.
    for (int i = 0; i < 4; ++i) bag.push_back(item(10 + i, 520, 0));
    bag[1]->legendStarNum = 1;
    // The assignment copies the attributes, so raising the stack's value to 160 leaves the sword's
    // at 120. The stacks are complete before bagPage hands them over.
    bag[1]->legendAttr = sword->legendAttr;
    bag[1]->legendAttr[0].value = Value("160");
    bag[1]->legendAttr[0].rawBits = 160;  // the value as the bag page carries it
    testsupport::bagPage(bag);
    auto win = open(3);
    ASSERT_NE(win, nullptr);
    auto* page = dynamic_cast<EquipUpStageLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->pickerSlots().size(), 4u);
    page->openPicker();
    window.runFrames(2);
    const RgbaImage picker = window.shoot("equip_stage_picker", 3);
    // Slots count from 0, so index 3 is the fourth stack, the one that shows whether the grid
    // wraps to a second row.
    expectDrawn(picker, *page->pickerSlots()[3]->view, "the fourth stack on the second row");

    // Taps series 11, the stack with the legend. The picker was shot before this, since the tap
    // changes what the page shows: "+120" from the sword on the left and "+160" from the stack on
    // the right.
    page->pickerSlots()[1]->tap();
    window.runFrames(2);
    auto left = page->find<Text>("text_attr4_value");
    auto right = page->find<Text>("text_attr4_add");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->getString(), "+120");
    EXPECT_EQ(right->getString(), "+160");
    const RgbaImage chosen = window.shoot("equip_stage_chosen", 3);
    expectText(chosen, *left, "+120");
    expectText(chosen, *right, "+160");
    expectDrawn(chosen, *page->pickSlot()->view, "the chosen stack on the button");
}

}  // namespace
