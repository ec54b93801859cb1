// Routing by item kind and context, the comparison overlay's geometry and
// life, the template view and the guide's hooks.
#include "common/helpers/EngineGlobal.h"
#include "common/ui/WindowNames.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Widget.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/systems/model_fini/ModelFini.h"
#include "tests/support/StandInWindows.h"
#include "tests/support/Tap.h"
#include "tests/tips/TipsFixture.h"

namespace tipstest {
namespace {

using Labels = std::vector<std::string>;

// Follows one overlay from opening to its end. The touched sword is "t1" on the right at x 550,
// the worn one "t2" on the left at 190, and both hang on one mask that takes the closing tap.
TEST_F(TipsTest, BagWeaponBesideTheWornOneOnAMaskThatClosesOnATap) {
    auto piece = item(kSword, 11);
    wear(item(kWornSword, 12));
    tips().openTips(piece, TipsStatus::BagWin, 3);

    const auto& overlay = tips().currentEquipTip();
    ASSERT_TRUE(overlay);
    auto* root = ui().get_ui_root();
    EXPECT_EQ(overlay->mask->getParent(), root);
    EXPECT_EQ(overlay->mask->getLocalZOrder(), TipsModel::kMaskZOrder);
    auto t1 = overlay->mask->getChildByName("t1");
    auto t2 = overlay->mask->getChildByName("t2");
    ASSERT_TRUE(t1 && t2);
    // Centres a tooltip 580 high: a screen height of 720 would give 70.
    const float y = (WIN_SIZE.height - 580) / 2;
    EXPECT_EQ(t1->getPosition(), engine::Vec2(550, y));
    EXPECT_EQ(t2->getPosition(), engine::Vec2(190, y));

    ASSERT_TRUE(touched() && worn());
    EXPECT_EQ(touched()->record, piece);
    EXPECT_EQ(touched()->slotIndex, 3);
    EXPECT_EQ(touched()->status, TipsStatus::BagWin);
    // The touched window is given the attributes of the worn piece to compare with. The one entry
    // here is attribute 5 with 100, from the template of kWornSword.
    ASSERT_EQ(touched()->wornAttrs.size(), 1u) << "the worn piece's template attributes come first";
    EXPECT_EQ(touched()->wornAttrs[0].type, 5);
    EXPECT_EQ(touched()->wornAttrs[0].value, 100);
    EXPECT_EQ(touched()->labels(), (Labels{"装备", "出售"}));
    EXPECT_EQ(worn()->record->series, 12);
    EXPECT_TRUE(worn()->buttons.empty()) << "the worn window never gets buttons";
    EXPECT_FALSE(ui().find_window(winnames::equipTips)) << "the overlay's windows are not the manager's";
    EXPECT_EQ(tips().zhuangBeiWin(), overlay->touched);

    // Taken before the tap, since the overlay is gone afterwards. A weak pointer does not itself
    // keep the window alive, so it can show that nobody else does.
    std::weak_ptr<GUIWindow> left = overlay->worn;
    testsupport::tap(*std::static_pointer_cast<engine::Widget>(overlay->mask));
    EXPECT_FALSE(tips().currentEquipTip());
    // Looks through all children of the root, so a mask left hanging there would be found even
    // though the model has forgotten it.
    EXPECT_EQ(root->getChildren().end(),
              std::find_if(root->getChildren().begin(), root->getChildren().end(),
                           [](const auto& c) { return c->getChildByName("t1") != nullptr; }));
    EXPECT_FALSE(tips().zhuangBeiWin());
    // Two frames pass before the check, so references held until the end of a frame have been
    // dropped.
    step(2);
    EXPECT_TRUE(left.expired()) << "the windows go with their mask";
}

// Escape takes what lies on top first: the comparison over the bag, then the bag.
TEST_F(TipsTest, EscapeClosesTheComparisonBeforeTheWindowUnderIt) {
    // This window lies under the comparison and must survive the first key press. The second press
    // then shows that Escape reaches it once the overlay is gone.
    ASSERT_TRUE(testsupport::showStandIn("escapeProbeWin"));
    wear(item(kWornSword, 12));
    tips().openTips(item(kSword, 11), TipsStatus::BagWin, 3);
    ASSERT_TRUE(tips().currentEquipTip());
    SceneState::instance().onKeyPressed(engine::KeyCode::Escape);
    EXPECT_FALSE(tips().currentEquipTip()) << "the comparison goes first";
    EXPECT_TRUE(ui().find_window("escapeProbeWin")) << "the window under it stays";
    SceneState::instance().onKeyPressed(engine::KeyCode::Escape);
    EXPECT_FALSE(ui().find_window("escapeProbeWin"));
}

// Leaving the game scene resets the feature models: an overlay still open
// (equipment and guardian gear alike) leaves the UI root with its windows.
TEST_F(TipsTest, OverlaysCloseWhenTheSceneIsLeft) {
    // Equipment and guardian gear have separate overlay slots, so opening the second does not
    // close the first. Each kind needs its own worn piece, or there would be nothing to compare
    // and no overlay.
    wear(item(kWornSword, 12));
    wear(item(kGuardian, 50));
    tips().openTips(item(kSword, 11), TipsStatus::BagWin);
    tips().openTips(item(kGuardian, 51), TipsStatus::BagWin);
    ASSERT_TRUE(tips().currentEquipTip() && tips().currentLingqiTip());
    // These copies keep both masks alive after the reset, so their missing parent can still be
    // checked.
    const auto masks = {tips().currentEquipTip()->mask, tips().currentLingqiTip()->mask};
    ModelFini::allModelFini();
    EXPECT_FALSE(tips().currentEquipTip());
    EXPECT_FALSE(tips().currentLingqiTip());
    for (const auto& mask : masks) EXPECT_EQ(mask->getParent(), nullptr);
    EXPECT_FALSE(tips().zhuangBeiWin());
}

// There is no closing call between the two openings: the second one has to take the first mask off
// the root itself.
TEST_F(TipsTest, ReopeningReplacesTheOverlayOfItsSlot) {
    wear(item(kWornSword, 12));
    tips().openTips(item(kSword, 11), TipsStatus::BagWin);
    // Holding the old mask also keeps its address from being reused, so the later inequality
    // really means a new mask.
    auto first = tips().currentEquipTip()->mask;
    tips().openTips(item(kSword, 13), TipsStatus::BagWin);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(tips().currentEquipTip()->mask, first);
    EXPECT_EQ(touched()->record->series, 13);
}

// From the market the touched window stands at 570, where from the bag it stands at 550. An
// identified piece gets no buttons added; an unidentified one opens the identify window, which is
// told to hide those it brings along.
TEST_F(TipsTest, MarketPiecesStandFurtherRightWithoutButtons) {
    wear(item(kWornSword, 12));
    tips().openTips(item(kSword, 11), TipsStatus::ComparisonWin);
    ASSERT_TRUE(touched());
    EXPECT_EQ(tips().currentEquipTip()->mask->getChildByName("t1")->getPositionX(), 570);
    EXPECT_TRUE(touched()->buttons.empty());

    // An unidentified piece from the market: the identify window with its own buttons hidden.
    tips().openTips(item(kSword, 14, 1, 0), TipsStatus::ComparisonWin);
    ASSERT_TRUE(touched());
    EXPECT_TRUE(touched()->buttonsHidden);
    // The identify window is remembered for the guide as well, and it is the very one in the
    // overlay.
    EXPECT_EQ(tips().jianDingWin(), tips().currentEquipTip()->touched);
}

// The only worn sword is the touched piece, so there is no second window to show and the tooltip
// opens alone. Opened from the equipment panel it offers taking off and the growth buttons.
TEST_F(TipsTest, AWornPieceIsNeverComparedWithItself) {
    auto sword = item(kWornSword, 12);
    wear(sword);
    // The panel may hand a copy of the worn record: the series tells it apart.
    tips().openTips(*sword, TipsStatus::EquipWin);
    EXPECT_FALSE(tips().currentEquipTip());
    auto window = opened(winnames::equipTips);
    ASSERT_TRUE(window);
    // A worn piece shows its strengthening part, which the router switches on by a call of its
    // own.
    EXPECT_TRUE(window->showStrong);
    EXPECT_EQ(window->labels(), (Labels{"卸下", "强化", "镶嵌"}));
    EXPECT_EQ(window->buttons[1].name, "btnQiangHua");
    EXPECT_FALSE(window->buttons[1].redDot);
}

// The same kind of piece, flag 0, goes to different windows depending on where it was touched.
// Each part closes what it opened, so that the next check cannot find an older window.
TEST_F(TipsTest, TheContextPicksTheWindowOfAnUnidentifiedPiece) {
    wear(item(kWornSword, 12));
    // A chat link: the equipment window, alone, without buttons.
    tips().openTips(item(kSword, 11, 1, 0));
    EXPECT_FALSE(tips().currentEquipTip());
    auto chat = opened(winnames::equipTips);
    ASSERT_TRUE(chat);
    EXPECT_TRUE(chat->buttons.empty());
    ui().hide_window(winnames::equipTips);

    // The bag: the identify window beside the worn piece, remembered for the guide.
    tips().openTips(item(kSword, 15, 1, 0), TipsStatus::BagWin, 6);
    ASSERT_TRUE(touched());
    EXPECT_TRUE(touched()->buttons.empty()) << "the identify window has buttons of its own";
    EXPECT_EQ(touched()->slotIndex, 6);
    tips().clickInstructionJianDingButton();
    EXPECT_EQ(touched()->identifyClicks, 1);

    // Without a worn piece of the slot the identify window opens by name.
    tips().coloseEquipTips();
    tips().openTips(item(kHat, 16, 1, 0), TipsStatus::BagWin);
    EXPECT_TRUE(opened(winnames::undefineTipsWin));
}

// The guide finds the button through the window remembered when the tooltip opened. The first call
// has no such window and has to pass without effect.
TEST_F(TipsTest, TheGuidePressesTheRememberedEquipButton) {
    tips().clickInstructionZhuangBeiButton();  // nothing remembered: nothing happens
    tips().openTips(item(kSword, 11), TipsStatus::BagWin);
    auto window = opened(winnames::equipTips);
    ASSERT_TRUE(window);
    bool pressed = false;
    window->getInstructionChild("btnZhuangBei")->addClickEventListenerInstruction([&](engine::Widget*) { pressed = true; });
    tips().clickInstructionZhuangBeiButton();
    EXPECT_TRUE(pressed);
}

// An id has no record and no context behind it, so both stay empty in the window. The worn sword
// still brings up a comparison and hands over its attributes.
TEST_F(TipsTest, TheTemplateViewOfAnEquipmentIdHasNoButtons) {
    wear(item(kWornSword, 12));
    tips().openTipsByItemId(kSword, true, false);
    ASSERT_TRUE(touched());
    EXPECT_FALSE(touched()->record);
    EXPECT_EQ(touched()->itemId, kSword);
    EXPECT_EQ(touched()->slotIndex, 1);
    EXPECT_FALSE(touched()->status);
    EXPECT_TRUE(touched()->buttonsHidden);
    // The second and third arguments of openTipsByItemId arrive as the legend and wash flags in
    // that order.
    EXPECT_EQ(touched()->flags, (std::pair{true, false}));
    EXPECT_EQ(touched()->wornAttrs.size(), 1u);
    EXPECT_TRUE(touched()->buttons.empty());

    tips().openTipsByItemId(kHat);
    EXPECT_TRUE(opened(winnames::undefineTipsWin)) << "nothing worn in the slot: the view opens alone";
}

// Child gear is compared with the worn piece even when no buttons are asked for; the context
// changes only the labels. The seal part shows the opposite: without a worn list there is no
// overlay, but the buttons are the same as for child gear from the bag.
TEST_F(TipsTest, GearIsComparedInEveryContextAndTheWornSideIsMarked) {
    // The list is optional and stays empty until it arrives. Setting it here stands for its
    // arrival; the entry added next has key 70, the type of kChildGear.
    BringUpModel::instance().equipItemList().emplace();
    (*BringUpModel::instance().equipItemList())[70] = item(kChildGear, 40);
    struct Case {
        TipsStatus status;
        Labels labels;
    };
    // The overlay is not closed between the contexts: each opening replaces the one before, so the
    // labels read are those of the current context.
    for (const auto& c : std::vector<Case>{{TipsStatus::NoButton, {}},
                                           {TipsStatus::BagWin, {"穿上", "出售"}},
                                           {TipsStatus::Warehouse, {"领取"}},
                                           {TipsStatus::BringUp, {"卸下"}}}) {
        // Series 41 differs from the worn 40, so the touched piece is not taken for the worn one.
        tips().openTips(item(kChildGear, 41), c.status);
        ASSERT_TRUE(touched() && worn()) << static_cast<int>(c.status);
        EXPECT_EQ(touched()->labels(), c.labels) << static_cast<int>(c.status);
        EXPECT_TRUE(worn()->putOnTap);
        EXPECT_EQ(tips().currentEquipTip()->touched->windowView->getAnchorPoint(), engine::Vec2(0, 0));
    }
    // By id: the id-only view beside the worn piece.
    tips().openTipsByItemId(kChildGear);
    ASSERT_TRUE(touched());
    EXPECT_EQ(touched()->itemId, kChildGear);
    EXPECT_TRUE(touched()->buttons.empty());

    // A kind whose worn list has not arrived opens alone.
    tips().openTips(item(kSealGear, 42), TipsStatus::BagWin);
    auto seal = opened(winnames::ZhouYinEquipTips);
    ASSERT_TRUE(seal);
    EXPECT_EQ(seal->labels(), (Labels{"穿上", "出售"}));
}

// From the bag the worn guardian piece stands beside the touched one. In the other three contexts
// the same kind opens alone, with renewal first for the equipment panel and no buttons for the
// warehouse or the role window.
TEST_F(TipsTest, GuardianGearIsComparedOnlyFromTheBag) {
    wear(item(kGuardian, 50));
    tips().openTips(item(kGuardian, 51), TipsStatus::BagWin);
    const auto& overlay = tips().currentLingqiTip();
    ASSERT_TRUE(overlay);
    auto* t1 = dynamic_cast<TestTip*>(overlay->touched.get());
    EXPECT_EQ(t1->labels(), (Labels{"装备", "出售", "续费"}));
    // The guardian overlay has a closing call of its own; it must be gone before the loop asserts
    // that none is open.
    tips().closeEquipLingqiTips();
    EXPECT_FALSE(tips().currentLingqiTip());

    for (const auto& [status, labels] : std::vector<std::pair<TipsStatus, Labels>>{
             {TipsStatus::EquipWin, {"续费", "卸下"}}, {TipsStatus::Warehouse, {}}, {TipsStatus::roleWin, {}}}) {
        tips().openTips(item(kGuardian, 52), status);
        EXPECT_FALSE(tips().currentLingqiTip());
        auto window = opened(winnames::LingqiTip);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->labels(), labels);
        // Hidden after each context, so the window found in the next round was opened by that
        // round.
        ui().hide_window(winnames::LingqiTip);
    }
}

// Child gear from the warehouse can be taken, while a sword opened from there is only shown.
TEST_F(TipsTest, EquipmentFromTheWarehouseGetsNoButtonsAndUnknownIdsOpenNothing) {
    tips().openTips(item(kSword, 11), TipsStatus::Warehouse);
    auto window = opened(winnames::equipTips);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->buttons.empty());
    ui().hide_window(winnames::equipTips);

    // No template exists for id 499. Both ways in, by id and by record, have to end without a
    // window.
    tips().openTipsByItemId(499);
    tips().openTips(item(499, 60), TipsStatus::BagWin);
    // Counts every active window, not just the tooltips, so it can be empty only because the
    // sword's window was hidden above.
    EXPECT_TRUE(ui().getCurAllActiveWinNameByOrder().empty());
}

}  // namespace
}  // namespace tipstest
