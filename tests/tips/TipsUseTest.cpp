// Item use by the template link: direct use, the pay-first pack, one-key use,
// fashion and the VIP cards.
#include "common/ui/WindowNames.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/clothes/view/ClothesWinView.h"
#include "gamecore/systems/tips/view/MaterialTips.h"
#include "engine/ui/Button.h"
#include "tests/fashion/FashionBodies.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "outside/ActiveStepWin.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/Tap.h"
#include "tests/tips/TipsFixture.h"

namespace tipstest {
namespace {

using Bodies = std::vector<std::vector<std::uint8_t>>;

// The fashion window as far as the delayed reopening needs it.
class TestClothes : public GUIWindow, public ClothesWinView {
public:
    using GUIWindow::GUIWindow;
    // Keeps the ids in the order they arrive, so a test can compare the whole sequence or look
    // only at the last selection.
    void updateSelect(int id) override { selected.push_back(id); }
    void setSelectClothes(int, bool) override {}
    void UpStarSuccessEffect() override {}
    std::vector<int> selected;
};

// The arguments of item() are item, series, count and flag. Flag 0 has stacks of 5, 2 and 2, so
// the smallest count is shared by series 2 and 4, and series 4 is the one expected. A use without
// a count goes out as count 0, while an explicit count of 1 is sent as given.
TEST_F(TipsTest, UseSendsCountZeroForTheSmallestStackOfTheFlag) {
    bag({item(kStone, 1, 5, 0), item(kStone, 2, 2, 0), item(kStone, 3, 1, kBound), item(kStone, 4, 2, 0)});
    capture->clearSent();
    tips().onUse(kStone, 0);
    tips().onUse(kStone, kBound, 1);
    EXPECT_EQ(bodies(8, 7), (Bodies{seriesCount(4, 0), seriesCount(3, 1)}))
        << "ties go to the later stack; the bound stack (series 3) for the bound flag";
}

// Of the two stacks with flag 0, series 7 holds 1 and series 8 holds 3, so the use is meant for
// series 7. The request may leave only after the confirm tap, which is why the empty capture is
// checked before the dialog is touched.
TEST_F(TipsTest, APayFirstPackAsksBeforeItIsUsedAndOneKeyUseDoesNot) {
    bag({item(kPayPack, 7, 1, 0), item(kPayPack, 8, 3, 0), item(kPayPack, 9, 2, kBound)});
    capture->clearSent();
    tips().onUse(kPayPack, 0);
    EXPECT_TRUE(bodies(8, 7).empty());
    auto dialog = std::dynamic_pointer_cast<SkillResetTips>(ui().find_window(SkillResetTips::kWindowName));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleText()->getString(), "提示");
    testsupport::tap(*dialog->getButtonConfirm());
    EXPECT_EQ(bodies(8, 7), (Bodies{seriesCount(7, 0)}));
    EXPECT_FALSE(ui().find_window(SkillResetTips::kWindowName));

    // No reply from the server has changed the bag, so series 7 is still there and is named again.
    // Unlike onUse, the one-key use sends each stack's own count, 1 and 3, and leaves out the
    // bound series 9.
    capture->clearSent();
    tips().onOneKeyUse(kPayPack, 0);
    EXPECT_EQ(bodies(8, 7), (Bodies{seriesCount(7, 1), seriesCount(8, 3)})) << "every stack of flag 0, whole";
    EXPECT_FALSE(ui().find_window(SkillResetTips::kWindowName));
}

TEST_F(TipsTest, AFashionIsUsedAndItsWindowReopensWithItSelected) {
    // TestClothes takes the name under which the real window is looked up, so the code being
    // tested opens this class and the cast below succeeds.
    ui().registerWindow<TestClothes>(ClothesWinView::kWindowName, "common/standInWin");
    bag({item(kFashion, 20, 1, 0)});
    capture->clearSent();
    tips().onUse(kFashion, 0);
    EXPECT_EQ(bodies(8, 7), (Bodies{seriesCount(20, 0)}));
    EXPECT_FALSE(ui().find_window(ClothesWinView::kWindowName)) << "the fashion feature is closed";
    // A single step of 0.25 s carries the clock past the 0.2 s delay. The window was absent just
    // before, so finding it now shows that the delayed reopening created it.
    step(1, 0.25f);
    auto clothes = std::dynamic_pointer_cast<TestClothes>(ui().find_window(ClothesWinView::kWindowName));
    ASSERT_TRUE(clothes) << "0.2 s later the window opens";
    EXPECT_EQ(clothes->selected, (std::vector<int>{4})) << "the fashion the token unlocks";
}

// A fashion used from its tooltip's 使用 opens the fashion window, which asks
// for the list (naming the worn fashion 1) and 0.2 s later selects the used
// fashion (4): whether the list comes before that or after, the window ends
// on the used fashion; a later list (after the player wears one, say)
// selects the worn one as ever.
TEST_F(TipsTest, TheWindowAUsedFashionOpensStaysOnItWhenTheListComesBeforeOrAfter) {
    ui().registerWindow<TestClothes>(ClothesWinView::kWindowName, "common/standInWin");
    enableFeature(SystemIDS::siFashion);
    // The list names fashion 1 as worn and holds both 1 and 4. Worn and used must differ here, or
    // the test could not tell which of the two a selection came from.
    const std::vector<std::uint8_t> worn = fashiontest::list(1, {{1, 0, 0, 1, 0}, {4, 0, 0, 1, 0}});
    for (const bool listFirst : {true, false}) {
        const std::string order = listFirst ? "the list before the 0.2 s" : "the list after the 0.2 s";
        // Both passes share the model singleton, so it is emptied first. Otherwise the second pass
        // would start with the list delivered in the first one and the two orders would no longer
        // be separate cases.
        ClothesModel::instance().reset();
        bag({item(kFashion, 20, 1, 0)});
        tips().openTips(ItemModel::instance().getItemBySeries(20), TipsStatus::BagWin);
        auto tooltip = std::dynamic_pointer_cast<MaterialTips>(ui().find_window(winnames::materialTips));
        ASSERT_TRUE(tooltip) << order;
        std::shared_ptr<engine::Button> use;
        for (const auto& b : tooltip->buttons()) {
            if (b->getTitleText() == "使用") use = b;
        }
        // The test gives up its own shared pointer to the tooltip, and to the button after the
        // tap, so that it does not keep widgets alive which the use may close.
        tooltip.reset();
        ASSERT_TRUE(use) << order;
        capture->clearSent();
        testsupport::tap(*use);
        use.reset();
        EXPECT_EQ(bodies(8, 7), (Bodies{seriesCount(20, 0)})) << order;
        EXPECT_EQ(capture->sentOf(163, 1).size(), 1u) << "the window asks for the list; " << order;
        // When the list comes first, its worn fashion 1 may be selected and the delayed step must
        // then move to 4. When it comes last, the list must not pull the selection back to 1. Only
        // the last selection is compared, because the ids before it can differ between the two
        // orders.
        if (listFirst) deliver(163, 1, worn);
        step(1, 0.25f);
        if (!listFirst) deliver(163, 1, worn);
        auto clothes = std::dynamic_pointer_cast<TestClothes>(ui().find_window(ClothesWinView::kWindowName));
        ASSERT_TRUE(clothes) << order;
        ASSERT_FALSE(clothes->selected.empty()) << order;
        EXPECT_EQ(clothes->selected.back(), 4) << "the used fashion; " << order;

        // The preference for the used fashion lasts for one list only. The same bytes delivered
        // again now select fashion 1, so the window must have dropped its hold on 4.
        deliver(163, 1, worn);
        EXPECT_EQ(clothes->selected.back(), 1) << "a later list selects the worn fashion; " << order;
        // The reference is released and the window hidden before the next pass, which has to see a
        // window opened by its own tap and not this one with its recorded selections.
        clothes.reset();
        ui().hide_window(ClothesWinView::kWindowName);
    }
    ClothesModel::instance().reset();
}

TEST_F(TipsTest, AVipCardOpensItsWindowWhateverItsLink) {
    bag({item(kVipCard, 30, 1, 0)});
    // The tooltip is opened first so that the test can also see it go: using the card has to
    // replace it with the card window, not stack one on the other.
    tips().openTips(item(kVipCard, 30, 1, 0), TipsStatus::BagWin);
    ASSERT_TRUE(ui().find_window(winnames::materialTips));
    tips().onUse(kVipCard, 0);
    EXPECT_TRUE(ui().find_window(winnames::vipcardWin));
    EXPECT_FALSE(ui().find_window(winnames::materialTips));
}

// Each call has its own reason to send nothing: the bag holds no stack of the stone, the second
// item has no link to follow, and the one-key use finds no stacks to go through.
TEST_F(TipsTest, AnUnusableOrUnownedItemSendsNothing) {
    bag({});
    capture->clearSent();
    tips().onUse(kStone, 0);      // no stack
    tips().onUse(kCompound, 0);   // no link
    tips().onOneKeyUse(kFashion, 0);
    EXPECT_TRUE(bodies(8, 7).empty());
}


TEST_F(TipsTest, AnUpgradePillBelowItsTriggerStageAsksFirst) {
    bag({item(kMountPill, 90, 1, 0)});
    auto& mount = MountModel::instance();
    testsupport::StandInNotes notes;
    tips().onUse(kMountPill, 0);
    EXPECT_EQ(CenterNotice::shown().back(), "系统未开启") << "the mount line is closed";
    capture->clearSent();

    // Stage 3 is below the trigger stage 5, so the use has to ask first. The line is at index 0 of
    // the system model, while the key of the trigger map uses 1 for it; the two numbers must not
    // be mixed up when another line is added.
    mount.getSysModel()[0].stage = 3;
    mount.triggers()[{1, kMountPill}] = 5;
    tips().onUse(kMountPill, 0);
    EXPECT_TRUE(bodies(8, 7).empty());
    auto dialog = std::dynamic_pointer_cast<SkillResetTips>(ui().find_window(SkillResetTips::kWindowName));
    ASSERT_TRUE(dialog);
    testsupport::tap(*dialog->getButtonConfirm());
    EXPECT_EQ(bodies(8, 7), (Bodies{seriesCount(90, 0)}));
    EXPECT_EQ(notes.calls("MountModel::getOpenWinByTag"), 1u);
    EXPECT_EQ(notes.count("MountModel::getOpenWinByTag 1 0"), 1u) << "the mount's advancement page";

    // Stage 5 equals the trigger, so the limit itself counts as reached. The capture was not
    // cleared after the confirmed use, hence two requests: that one and the one sent now without a
    // dialog.
    mount.getSysModel()[0].stage = 5;
    tips().onUse(kMountPill, 0);
    EXPECT_EQ(bodies(8, 7).size(), 2u) << "at the trigger stage it is used at once";
    EXPECT_FALSE(ui().find_window(SkillResetTips::kWindowName));
}

TEST_F(TipsTest, AShapeItemOpensItsLinesActivationPromptOnlyWhenTheLineIsOpen) {
    // The list of opened lines is static and outlives a test, so it is emptied before the check
    // that a closed feature adds nothing to it.
    ActiveStepWin::openedLines().clear();
    tips().onUse(kMountShape, 0);
    EXPECT_EQ(CenterNotice::shown().back(), "系统未开启");
    EXPECT_TRUE(ActiveStepWin::openedLines().empty());
    enableFeature(SystemIDS::siMount);
    tips().onUse(kMountShape, 0);
    EXPECT_EQ(ActiveStepWin::openedLines(), (std::vector<int>{1}));
}

}  // namespace
}  // namespace tipstest
