// The bag window "bagWin" over the shipped layouts and item tables: the page
// grids growing and shrinking in place, the state marks of the gear kinds,
// the stack counter, and the two tab layers (smelting and compose) with
// their requests read byte for byte at the loopback game-server peer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/WindowCommands.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tap.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "common/ui/StandInWin.h"
#include "gamecore/systems/compose/ComposeLayer.h"
#include "gamecore/systems/compose/ComposeMenuItem.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/view/ItemComposeWin.h"
#include "gamecore/systems/jingyanyu/view/jingyanyuTips.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/ronglian/model/ronglianmodel.h"
#include "gamecore/systems/ronglian/view/ronglianWin.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsButton.h"
#include "gamecore/systems/tips/view/UndefineTipsWin.h"
#include "outside/MountModel.h"
#include "tests/linkrouter/LinkRouterFixture.h"
#include "tests/support/BagItems.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/TipReader.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;
using Stack = ItemModel::Stack;

// These ids are rows of the shipped item tables, so the expected counts, costs and marks below
// hold only as long as those rows keep the figures noted here.
constexpr int kGem1 = 40001;      // 3 make one 40002
constexpr int kShard = 38052;     // 4 make one 38057
constexpr int kMount1 = 11000;    // type 51, first attribute 3000
constexpr int kMount5 = 11005;    // 15000
constexpr int kMount10 = 11010;   // 30000
constexpr int kChildCap = 9000;   // child gear, type 70
constexpr int kSword = 100;       // weapon, level 1, smeltable
constexpr int kStage5Sword = 500; // weapon, level 110
// The buttons of a gem's tooltip opened from the bag.
const std::vector<std::string> kBagGemButtons = {"合成", "镶嵌"};

// The id and the count are cut to 16 bits and the flag to 8, so larger arguments would wrap
// without a word. Tests find a stack again by its series, so stacks meant to be told apart need
// different ones. A flag of 0 gives a piece that is not identified yet; the default 8 gives an
// identified one.
Stack stack(int itemId, std::int64_t series, int count = 1, int flag = 8) {
    auto s = std::make_shared<UserItem>();
    s->series = series;
    s->itemId = static_cast<std::uint16_t>(itemId);
    s->count = static_cast<std::uint16_t>(count);
    s->flag = static_cast<std::uint8_t>(flag);
    return s;
}

// Reads a slot's mark from the file name of its state picture, since the slot gives out only the
// image. No image gives "", and an unknown picture gives its whole file name, so that a failed
// comparison shows what was drawn.
std::string state(const BagSlot& slot) {
    const auto* img = slot.stateImage();
    if (!img) return "";
    const auto& file = img->getRenderFile();
    if (file.find("right_arrow") != std::string::npos) return "Up";
    if (file.find("arrow_03") != std::string::npos) return "Down";
    if (file.find("disable") != std::string::npos) return "Disable";
    return file;
}

// The models behind the bag are singletons that outlive a test, so the fixture empties them on
// both sides of each case. The tests then fill the bag, open the window and read back widgets,
// toasts or sent frames.
class BagWinTest : public linktest::LinkTest {
protected:
    // The hero is made before its level is sent. Level 60 is what the level marks and the smart
    // smelting list are measured against: the level 1 sword is within reach and the level 110 one
    // is not. Tests that need the smelting and compose tabs on show raise it to 200.
    void SetUp() override {
        LinkTest::SetUp();
        useShippedLayouts("res/ui/mall");
        ComposeLayer::listen();
        clearState();
        hero();
        sendLevel(60);
    }
    // The windows go before the models are emptied, so no open window is left standing over
    // cleared data. The base fixture comes down last.
    void TearDown() override {
        UIManager::instance().reset();
        clearState();
        LinkTest::TearDown();
    }
    // The worn gear has no reset call of its own here: the list is emptied through the reference
    // getEquiInfo returns, the same way tests push pieces into it.
    static void clearState() {
        ItemModel::instance().clear();
        EquipModel::instance().getEquiInfo().clear();
        MountModel::instance().fini();
        BringUpModel::instance().fini();
        ronglianmodel::instance().fini();
        TipsModel::instance().fini();
        jingyanyuTips::instance().fini();
    }
    // The list replaces the whole bag, so a shorter list removes stacks. The tests do not count on
    // an open window following by itself: they call updateItems, send an event or deliver a reply
    // afterwards.
    static void setBag(const ItemModel::BagList& list) {
        testsupport::bagPage(list);
    }
    std::shared_ptr<BagWin> open() { return UIManager::instance().showWindowAs<BagWin>(BagWin::kWindowName); }
    // A widget that is absent or is no text gives a bracketed marker with its name instead of a
    // null access. The marker also keeps a check for "" honest: a missing field does not pass as a
    // blank one.
    static std::string text(const engine::Node* root, const std::string& name) {
        auto t = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::findWidgetByName(root, name));
        return t ? t->getString() : "<no " + name + ">";
    }
    // The percentage a loading bar shows, -1 without such a bar.
    static float barShown(const engine::Node* root, const std::string& name) {
        auto bar = std::dynamic_pointer_cast<engine::LoadingBar>(engineUIHelper::findWidgetByName(root, name));
        return bar ? bar->getPercent() : -1.0f;
    }
    static std::vector<std::string> toasts() { return CenterNotice::shown(); }
    // Looks for the words anywhere within the notices shown so far, earlier ones included. A check
    // that something was not toasted therefore needs words that no earlier step of the test can
    // have produced.
    static bool toasted(const std::string& t) {
        for (const auto& s : toasts()) {
            if (s.find(t) != std::string::npos) return true;
        }
        return false;
    }
};

// ---- the grid ----

TEST_F(BagWinTest, PageRowsFollowTheItemCount) {
    // Four slots make a row and five rows are the least a page has. 0 and 20 items both fit the 20
    // slots of that minimum, 21 items need a sixth row, and 25 need a seventh because six rows
    // hold 24.
    struct Case {
        int items;
        int rows;
    };
    for (const Case c : {Case{0, 5}, Case{20, 5}, Case{21, 6}, Case{25, 7}}) {
        EXPECT_EQ(BagWin::getNeedGridRow(4, c.items), c.rows) << c.items << " items";
    }
    ItemModel::BagList list;
    for (int i = 0; i < 28; ++i) list.push_back(stack(kGem1, 100 + i));
    setBag(list);
    auto win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->getCurBagType(), BagWin::kNoPage);
    win->setCurentPage(4);
    EXPECT_EQ(win->rowCount(4), 7);
    EXPECT_EQ(win->listView(4)->getItems().size(), 7u);
    // Addresses are kept rather than contents, because equal addresses after the shrink prove that
    // the slot objects themselves survived. Slot 20 is the last of row five, the final row that
    // stays when 28 stacks become 10.
    const auto* firstSlot = &*win->slot(4, 1);
    const auto* lastKept = &*win->slot(4, 20);

    list.resize(10);
    setBag(list);
    win->updateItems();
    EXPECT_EQ(win->rowCount(4), 5) << "the last two rows go";
    EXPECT_EQ(win->listView(4)->getItems().size(), 5u);
    EXPECT_EQ(&*win->slot(4, 1), firstSlot) << "surviving rows keep their slots";
    EXPECT_EQ(&*win->slot(4, 20), lastKept);
    EXPECT_TRUE(win->slot(4, 11)->isEmpty());
    EXPECT_EQ(text(win->view.get(), "gridcount_txt"), "10/450") << "stacks of the whole bag";
}

// The bag as the player opens it, each page tab tapped where it shows: the
// caption a page carries and what its grid holds. The first page keeps the
// general items, worn gear among them, so its caption names them all.
TEST_F(BagWinTest, EachPageTabNamesWhatItsGridHolds) {
    constexpr int kStrengthStone = 37000;  // strengthening material, type 87
    constexpr int kGoldCard = 50000;       // special item, type 82
    constexpr int kAttackGem = 40201;      // inlay gem, type 181
    setBag({stack(kSword, 1), stack(kStrengthStone, 2, 5), stack(kGoldCard, 3), stack(kAttackGem, 4),
            stack(kMount1, 5)});
    ItemModel::instance().openBagWin();
    auto win = std::dynamic_pointer_cast<BagWin>(UIManager::instance().find_window(BagWin::kWindowName));
    ASSERT_NE(win, nullptr);
    struct Case {
        int page;
        const char* caption;
        std::vector<int> shown;  // item ids, in bag order
    };
    // Pages overlap: the sword is on pages 1, 2 and 4, while the inlay gem is missing from page 1.
    // Page 1 is tapped last because openBagWin already leaves the window there, and a tap on the
    // page on show would not prove that the tab turns it.
    for (const Case& c : {Case{2, "装备", {kSword, kStrengthStone, kAttackGem}},
                          Case{3, "进阶", {kMount1}},
                          Case{4, "全部", {kSword, kStrengthStone, kGoldCard, kAttackGem, kMount1}},
                          Case{1, "道具", {kSword, kStrengthStone, kGoldCard}}}) {
        SCOPED_TRACE(c.caption);
        auto tab = std::dynamic_pointer_cast<engine::Widget>(
            engineUIHelper::findWidgetByName(win->view.get(), "tab_" + std::to_string(c.page)));
        ASSERT_NE(tab, nullptr);
        engine::tapAt(engine::tapPoint(*tab));
        ASSERT_EQ(win->getCurBagType(), c.page) << "the tap turns the page";
        EXPECT_EQ(text(win->view.get(), "tab_text" + std::to_string(c.page)), c.caption);
        std::vector<int> shown;
        // Slots count from 1 and are filled without gaps, so the walk ends at the first empty
        // slot, or at a null one once the grid has run out.
        for (int i = 1; win->slot(c.page, i) && !win->slot(c.page, i)->isEmpty(); ++i) {
            shown.push_back(win->slot(c.page, i)->getItemId().value_or(0));
        }
        // Both lists are sorted, so the check covers which items a page holds and not their order,
        // which opening the bag may change.
        std::sort(shown.begin(), shown.end());
        auto want = c.shown;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(shown, want);
    }
}

// Selecting the page already on show returns without touching its slots, so a changed stack stays
// hidden until updateItems runs. Code that alters the bag must ask for the refill itself and
// cannot rely on setting the same page again.
TEST_F(BagWinTest, ChoosingThePageOnShowRefillsNothing) {
    setBag({stack(kGem1, 1)});
    auto win = open();
    win->setCurentPage(4);
    ASSERT_EQ(win->slot(4, 1)->getItemId(), kGem1);
    // The stack changes in the bag model's own list, with no message: only a
    // refill shows it.
    ItemModel::instance().getItemBySeries(1)->itemId = kShard;
    win->setCurentPage(4);
    EXPECT_EQ(win->slot(4, 1)->getItemId(), kGem1) << "same page: no refill";
    win->updateItems();
    EXPECT_EQ(win->slot(4, 1)->getItemId(), kShard);
}

TEST_F(BagWinTest, AdvancementAndChildGearMarks) {
    auto& mount = MountModel::instance();
    // Type 51 gear is tied to the first entry of the system list. Its stage has to be set for the
    // line to count as open; the end of the test resets it and every mount piece turns to Disable.
    mount.getSysModel()[0].stage = 10;
    mount.setEquipItem(51, stack(kMount1, 900));
    // Two pieces beat the worn one: only the better shows the arrow; of two
    // equal best pieces the first; a piece as good as the worn shows nothing.
    setBag({stack(kMount5, 1), stack(kMount10, 2), stack(kMount10, 3), stack(kMount1, 4), stack(kChildCap, 5)});
    BringUpModel::instance().setChildGrade(1);
    auto win = open();
    win->setCurentPage(3);
    // Five stacks are in the bag but the child cap is not on page 3. It is looked at on page 4
    // instead, where it takes slot 5.
    ASSERT_EQ(win->items().size(), 4u) << "the advancement page";
    // Measured against the worn 3000: slot 1 has 15000, better but not the best, so no arrow. Slot
    // 2 has 30000 and takes it, slot 3 ties with it and comes later, and slot 4 equals the worn
    // piece.
    EXPECT_EQ(state(*win->slot(3, 1)), "");
    EXPECT_EQ(state(*win->slot(3, 2)), "Up");
    EXPECT_EQ(state(*win->slot(3, 3)), "");
    EXPECT_EQ(state(*win->slot(3, 4)), "");

    win->setCurentPage(4);
    EXPECT_EQ(state(*win->slot(4, 5)), "Up") << "child gear with nothing worn";

    // With both the mount stage and the child grade unset, the closed line outranks the
    // comparison: the pieces that showed an arrow a moment ago now show Disable as well.
    mount.getSysModel()[0].stage.reset();
    BringUpModel::instance().setChildGrade(std::nullopt);
    win->updateItems();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(state(*win->slot(4, i)), "Disable") << "line closed, slot " << i;
}

TEST_F(BagWinTest, TheUpArrowsOfATypeOnlyWhenOpenedForIt) {
    MountModel::instance().getSysModel()[0].stage = 10;
    MountModel::instance().setEquipItem(51, stack(kMount5, 900));
    setBag({stack(kMount1, 1), stack(kMount10, 2)});
    auto win = open();
    // The second argument is the gear type the page is opened for. The worn piece has 15000, so
    // the 30000 piece would earn an arrow, but it is of type 51 and not 52. The 3000 piece still
    // shows Down.
    win->setCurentPage(3, 52);
    EXPECT_EQ(state(*win->slot(3, 1)), "Down") << "worse pieces show for every type";
    EXPECT_EQ(state(*win->slot(3, 2)), "") << "arrows only for type 52";
}

TEST_F(BagWinTest, ExperienceJadeAndEquipmentMarks) {
    // Capacity in bytes 2 to 5 of the spare bytes, stored = duration_max x 65536 + duration.
    const auto jade = [](std::int64_t series, std::uint32_t capacity, std::uint32_t stored) {
        auto s = stack(ItemModel::kJadeItem, series);
        // The capacity is laid down low byte first, at indexes 1 to 4. 70000 is 0x11170, which
        // gives the bytes 0x70, 0x11, 0x01 and 0x00.
        for (int i = 0; i < 4; ++i) s->void_bytes_tab[static_cast<std::size_t>(1 + i)] = static_cast<std::uint8_t>(capacity >> (8 * i));
        // The stored amount is split into two 16-bit halves. 70000 becomes 1 in duration_max and
        // 4464 in duration, since 65536 + 4464 = 70000.
        s->duration_max = static_cast<std::uint16_t>(stored >> 16);
        s->duration = static_cast<std::uint16_t>(stored & 0xFFFF);
        return s;
    };
    setBag({jade(1, 0, 0), jade(2, 70000, 70000), jade(3, 70000, 69999), stack(ItemModel::kFullJadeItem, 4),
            stack(kSword, 5, 3), stack(kStage5Sword, 6, 1, 0)});
    auto win = open();
    win->setCurentPage(4);
    struct Case {
        int index;
        bool red;
        bool disabled;
    };
    // Slot 2 is full at 70000 of 70000 and turns red, while slot 3 is one short and stays
    // disabled. Slot 1 holds 0 of 0: the amounts are equal, yet a jade without capacity does not
    // count as full. Slot 4 is the separate full jade item and is red without any stored amount.
    for (const Case c : {Case{1, false, true}, Case{2, true, false}, Case{3, false, true}, Case{4, true, false}}) {
        const auto& slot = *win->slot(4, c.index);
        EXPECT_EQ(slot.markShown(BagSlot::Mark::Red), c.red) << "slot " << c.index;
        EXPECT_EQ(slot.markShown(BagSlot::Mark::Disabled), c.disabled) << "slot " << c.index;
    }
    EXPECT_EQ(win->slot(4, 2)->getCountStringNode()->getString(), "");
    EXPECT_FALSE(win->slot(4, 5)->getCountStringNode()->isVisible()) << "equipment never shows a count";
    // Slot 6 holds the sword built with flag 0, so it carries the unidentified plate and the level
    // shade at once: the marks do not exclude each other.
    EXPECT_TRUE(win->slot(4, 6)->markShown(BagSlot::Mark::Unidentified));
    EXPECT_TRUE(win->slot(4, 6)->markShown(BagSlot::Mark::Shade)) << "level 110 above the hero's 60";
    EXPECT_FALSE(win->slot(4, 5)->markShown(BagSlot::Mark::Shade));
    EXPECT_TRUE(win->slot(4, 5)->markShown(BagSlot::Mark::CanWear)) << "nothing worn of its type";
    win->slot(4, 2)->tap();
    ASSERT_NE(jingyanyuTips::instance().layer(), nullptr) << "a jade opens the jade tip";
    auto stored = std::dynamic_pointer_cast<engine::Text>(jingyanyuTips::instance().widget("textGetinNumber"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getString(), "70000");
    EXPECT_FALSE(testsupport::shownTip()) << "and no item tooltip";
}

// The jade tip a tapped jade opens lies whole in the middle of the screen; a
// tap beside it takes it away, and so does closing the bag: nothing of it is
// left over the screen.
TEST_F(BagWinTest, TheJadeTipShowsInTheMiddleAndGoesWithATapBesideOrWithTheBag) {
    auto full = stack(ItemModel::kJadeItem, 2);
    // The same byte layout as in the marks test: with 1 and 4464 in the duration fields the stored
    // amount equals the capacity, so this jade is full.
    for (int i = 0; i < 4; ++i) full->void_bytes_tab[static_cast<std::size_t>(1 + i)] = static_cast<std::uint8_t>(70000 >> (8 * i));
    full->duration_max = 1;
    full->duration = 70000 - 65536;
    setBag({full});
    ASSERT_TRUE(ItemModel::instance().openBagWin());
    auto win = BagWin::find();
    ASSERT_TRUE(win);
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*win->seekWidgetByName("tab_4"))).empty());
    run(kFrame);
    const auto tapJade = [&] {
        ASSERT_FALSE(engine::tapAt(engine::tapPoint(*win->slot(4, 1)->view)).empty());
        run(kFrame);
    };
    // The tip's body on the screen, or an empty box when no tip is in the scene.
    const auto tipBox = [] {
        auto panel = jingyanyuTips::instance().widget("panelTips");
        if (!panel || !panel->isRunning()) return engine::Rect();
        // Both corners are converted instead of adding the content size to one of them, so that a
        // scale on any parent counts in the measured box.
        const engine::Vec2 low = panel->convertToWorldSpace({0, 0});
        const engine::Size size = panel->getContentSize();
        const engine::Vec2 high = panel->convertToWorldSpace({size.width, size.height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    tapJade();
    const engine::Rect box = tipBox();
    ASSERT_GT(box.size.width, 0) << "the jade tip shows";
    // 568 and 320 are the halves of a 1136 x 640 design screen; two units of slack allow for
    // rounding in the layout.
    EXPECT_NEAR(box.getMidX(), 568, 2) << "in the middle of the screen";
    EXPECT_NEAR(box.getMidY(), 320, 2);
    EXPECT_GE(box.getMinX(), 0);
    EXPECT_GE(box.getMinY(), 0);

    // The bottom left corner, beside the tip.
    engine::tapAt({40, 40});
    run(kFrame);
    EXPECT_EQ(tipBox().size.width, 0) << "a tap beside the tip takes it away";

    tapJade();
    ASSERT_GT(tipBox().size.width, 0);
    // The panel is held before the bag closes because the tip's layer is gone afterwards and could
    // not be asked for it. The shared pointer keeps the node alive, and isRunning then tells
    // whether it is still in the scene.
    auto panel = jingyanyuTips::instance().widget("panelTips");
    UIManager::instance().hide_window(BagWin::kWindowName);
    run(kFrame);
    EXPECT_FALSE(panel->isRunning()) << "the tip goes with the bag";
    EXPECT_FALSE(jingyanyuTips::instance().layer());
}

// The plate marks on the slots say what they mean: a piece not identified
// yet reads 未鉴定 and one the hero can put on 可穿戴, on the page the player
// taps.
TEST_F(BagWinTest, TheSlotsPlateMarksCarryTheirWords) {
    setBag({stack(kSword, 5, 3), stack(kStage5Sword, 6, 1, 0)});
    ASSERT_TRUE(ItemModel::instance().openBagWin());
    auto win = BagWin::find();
    ASSERT_TRUE(win);
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*win->seekWidgetByName("tab_4"))).empty());
    run(kFrame);
    ASSERT_EQ(win->getCurBagType(), 4);
    // The word on the plate of that kind on the page's two slots.
    const auto wordOn = [&](BagSlot::Mark m) -> std::string {
        // Neither slot number is tied to a kind of mark, so both slots are searched for a visible
        // plate. Each way to fail has its own bracketed answer, which tells a missing plate from a
        // missing word or a word too large for its plate.
        std::shared_ptr<engine::ImageView> plate;
        for (int index : {1, 2}) {
            auto shown = win->slot(4, index)->mark(m);
            if (shown && shown->isVisible()) plate = shown;
        }
        if (!plate) return "<no plate>";
        auto word = plate->getChildByName<engine::Text>("Text_mark");
        if (!word || !word->isVisible()) return "<no word>";
        const engine::Rect box = word->getBoundingBox();
        const engine::Size size = plate->getContentSize();
        // The word's box is in the plate's own coordinates, so 0 and the content size are the
        // plate's edges. Sideways the word must fit exactly; upward and downward it may stand out
        // by 2 units.
        if (box.getMinX() < 0 || box.getMaxX() > size.width || box.getMinY() < -2 || box.getMaxY() > size.height + 2)
            return "<runs out of its plate>";
        return word->getString();
    };
    EXPECT_EQ(wordOn(BagSlot::Mark::Unidentified), "未鉴定");
    EXPECT_EQ(wordOn(BagSlot::Mark::CanWear), "可穿戴");
}

TEST_F(BagWinTest, TapsOpenTheTooltipAndAreSafePastTheItems) {
    setBag({stack(kGem1, 7)});
    auto win = open();
    win->setCurentPage(4);
    win->slot(4, 2)->tap();
    EXPECT_FALSE(testsupport::shownTip()) << "an empty slot does nothing";
    win->slot(4, 1)->tap();
    auto shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->window, winnames::materialTips);
    EXPECT_EQ(shown->series, 7);
    EXPECT_EQ(shown->buttons, kBagGemButtons) << "the bag's buttons";
    // The first tooltip is closed here so that the next one found can only come from the guide's
    // routine.
    UIManager::instance().closeWindow(winnames::materialTips);

    // The identify guide's routine taps the first slot of the current page.
    EXPECT_TRUE(Instruction::runClickRoutine("BagWin:clickInstructionJianDingItem"));
    shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->series, 7);
}

TEST_F(BagWinTest, TheEquipmentModelsSmeltingEntryShowsTheBagsSmeltingTab) {
    EquipModel::instance().getEquiInfo().push_back(stack(kGem1, 90));
    ASSERT_TRUE(EquipModel::instance().openRongLianWin());
    auto win = std::dynamic_pointer_cast<BagWin>(UIManager::instance().find_window(BagWin::kWindowName));
    ASSERT_TRUE(win);
    // Mode 2 is the smelting tab. It opens through this entry at level 60, although the tab button
    // itself is still hidden at that level.
    EXPECT_EQ(win->getCurrentMode(), 2);
    EXPECT_NE(dynamic_cast<ronglianWin*>(win->getCurrentLayer()), nullptr);
    EquipModel::instance().getEquiInfo().clear();
}

// The window is opened straight onto smelting, so no page has been chosen yet. A bag update
// arriving then must leave the page unset and build no rows, because there is no page to fill.
TEST_F(BagWinTest, ARefreshBeforeAnyPageFillsNothing) {
    auto win = open();
    win->selectTag(2);
    setBag({stack(kGem1, 1)});
    ItemModel::instance().updateBagWindow();
    EXPECT_EQ(win->rowCount(1), 0);
    EXPECT_EQ(win->getCurBagType(), BagWin::kNoPage);
}

// The page-1 item ids the open window shows, in slot order.
std::vector<int> pageOneIds(const BagWin& win) {
    // Unlike the tab test this keeps the slot order, so two openings can be compared item by item.
    // It ends at the first slot that is missing or empty.
    std::vector<int> ids;
    for (int i = 1; win.slot(1, i) && win.slot(1, i)->getItemId(); ++i) ids.push_back(*win.slot(1, i)->getItemId());
    return ids;
}

#ifndef NDEBUG
TEST_F(BagWinTest, OpenedByNameAloneItFillsItselfAsTheBagButtonDoes) {
    // The order is deliberately mixed. The same list is set again before the second opening, so
    // that both start from one state even if the first opening has rearranged the bag.
    const ItemModel::BagList unsorted = {stack(kShard, 1, 3), stack(kSword, 2), stack(kGem1, 3, 2), stack(kStage5Sword, 4)};
    setBag(unsorted);
    ItemModel::instance().openBagWin();
    const auto fromButton = pageOneIds(*BagWin::find());
    // Without this check two empty pages would compare as equal and the test would pass on a
    // window that filled nothing.
    ASSERT_FALSE(fromButton.empty());
    UIManager::instance().closeWindow(BagWin::kWindowName);
    ASSERT_FALSE(BagWin::find());

    setBag(unsorted);
    EXPECT_EQ(WindowCommands::open(BagWin::kWindowName), "opened bagWin");
    auto win = BagWin::find();
    ASSERT_TRUE(win);
    run(kFrame);
    EXPECT_EQ(win->getCurBagType(), 1);
    EXPECT_EQ(pageOneIds(*win), fromButton) << "the same items in the same order";
    EXPECT_EQ(text(win->view.get(), "gridcount_txt"), "4/450");
}
#endif

// Whichever tab the player taps, the window's body and the panels on it are
// drawn in opaque pictures: nothing of the village or the HUD behind shows
// through the parchment between the smelting and compose controls.
TEST_F(BagWinTest, EveryTabDrawsAnOpaqueBody) {
    sendLevel(200);  // smelting and compose open by level
    setBag({stack(kSword, 1), stack(kGem1, 2)});
    ASSERT_TRUE(ItemModel::instance().openBagWin());
    auto win = BagWin::find();
    ASSERT_TRUE(win);
    // Returns the smallest alpha in a picture: pixels are four bytes, RGBA, so the walk starts at
    // index 3 and steps by 4. A picture that cannot be read has already failed the check above the
    // loop, so a 255 from an empty image does not hide it.
    const auto leastAlpha = [](const std::string& picture) {
        engine::RgbaImage img;
        EXPECT_TRUE(engine::readImageFile(engine::ResourceFiles::fullPath(picture), img)) << picture;
        int least = 255;
        for (std::size_t i = 3; i < img.pixels.size(); i += 4) least = std::min<int>(least, img.pixels[i]);
        return least;
    };
    struct Tab {
        const char* tab;
        std::vector<const char*> panels;  // the panels of the tab's own layer, drawn on the body
    };
    // The bag tab comes last: the window opens on it, and returning to it after the other two also
    // shows that page 1 is still the page on show.
    for (const Tab& t : {Tab{"tag_2", {"Image_"}}, Tab{"tag_3", {}}, Tab{"tag_1", {}}}) {
        SCOPED_TRACE(t.tab);
        auto tab = win->seekWidgetByName(t.tab);
        ASSERT_TRUE(tab && tab->isVisible());
        ASSERT_FALSE(engine::tapAt(engine::tapPoint(*tab)).empty());
        run(kFrame);
        auto body = win->seekWidgetByName<engine::Layout>("bg");
        ASSERT_TRUE(body && body->isVisible());
        ASSERT_FALSE(body->getBackGroundImageFile().empty());
        EXPECT_EQ(leastAlpha(body->getBackGroundImageFile()), 255) << body->getBackGroundImageFile();
        for (const char* name : t.panels) {
            ASSERT_NE(win->getCurrentLayer(), nullptr);
            auto panel = std::dynamic_pointer_cast<engine::ImageView>(
                engineUIHelper::findWidgetByName(win->getCurrentLayer()->getView().get(), name));
            ASSERT_TRUE(panel && panel->isVisible()) << name;
            EXPECT_EQ(leastAlpha(panel->getRenderFile()), 255) << name << " " << panel->getRenderFile();
        }
    }
    EXPECT_EQ(win->getCurBagType(), 1) << "back on the bag tab";
}

TEST_F(BagWinTest, TheWornSlotsAndTheHeroStandInsideTheBody) {
    ASSERT_TRUE(ItemModel::instance().openBagWin());
    auto win = BagWin::find();
    ASSERT_TRUE(win);
    run(kFrame);
    auto body = win->seekWidgetByName("bg");
    ASSERT_TRUE(body);
    // The slots and the body need not share a parent, so their boxes are compared in screen
    // coordinates.
    const engine::Rect bodyBox = testsupport::screenBox(*body);
    for (int k = 1; k <= 10; ++k) {
        const std::string name = "Button_" + std::to_string(k);
        auto slot = win->seekWidgetByName(name);
        ASSERT_TRUE(slot) << name;
        const engine::Rect r = testsupport::screenBox(*slot);
        EXPECT_TRUE(testsupport::inside(r, bodyBox))
            << name << " at " << r.getMinX() << "," << r.getMinY() << " outside the body from " << bodyBox.getMinX()
            << "," << bodyBox.getMinY();
    }
}

TEST_F(BagWinTest, TheBagTabFillsItsPageWhenTheWindowOpenedOnSmelting) {
    setBag({stack(kShard, 1), stack(kShard, 2), stack(kGem1, 3)});
    auto win = open();
    win->selectTag(2);
    run(kFrame);
    EXPECT_EQ(win->getCurBagType(), BagWin::kNoPage) << "the opener's mode stands";
    // Going to the bag tab with no page chosen picks page 1 and fills it. Of the three stacks only
    // the two shards belong there; the gem is not a page 1 item.
    win->selectTag(1);
    EXPECT_EQ(win->getCurBagType(), 1);
    EXPECT_EQ(pageOneIds(*win).size(), 2u);
}

TEST_F(BagWinTest, ModesBuildTheirLayerOnEntryAndDropItOnLeaving) {
    auto win = open();
    win->selectTag(2);
    auto* smelt = dynamic_cast<ronglianWin*>(win->getCurrentLayer());
    ASSERT_NE(smelt, nullptr) << "smelting even while its tab is hidden";
    EXPECT_FALSE(win->seekWidgetByName("tag_2")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("panel_listview")->isVisible());
    // Building the smelting layer sends one (7, 21) request, so the number of frames tells how
    // many layers were built. It stays at 1 when mode 2 is set again and becomes 2 only after
    // compose has replaced the layer and smelting is entered once more.
    EXPECT_EQ(capture->sentOf(7, 21).size(), 1u);
    win->changeMode(2);
    EXPECT_EQ(capture->sentOf(7, 21).size(), 1u) << "the mode on show changes nothing";
    win->selectTag(3);
    EXPECT_NE(dynamic_cast<ComposeLayer*>(win->getCurrentLayer()), nullptr);
    win->selectTag(2);
    EXPECT_EQ(capture->sentOf(7, 21).size(), 2u) << "a new layer asks again";
    win->selectTag(1);
    // The bag tab has no layer of its own: the pointer becomes null and the list panel hidden by
    // the other modes is shown again. Layer pointers taken earlier must not be used past this
    // point.
    EXPECT_EQ(win->getCurrentLayer(), nullptr);
    EXPECT_TRUE(win->seekWidgetByName("panel_listview")->isVisible());
}

// ---- smelting ----

class SmeltTest : public BagWinTest {
protected:
    // The smart choice is set before the tab is entered because the layer takes its list mode from
    // the model when it is built. The pointer returned belongs to the window and is good only
    // until the tab is left or the window closes; it is null if another layer is on show.
    ronglianWin* openSmelting(bool smart) {
        ronglianmodel::instance().setSelectState(smart);
        win = open();
        win->selectTag(2);
        return dynamic_cast<ronglianWin*>(win->getCurrentLayer());
    }
    // Builds the furnace answer (7, 22): level, a second number these tests do not check, a
    // one-byte count, that many pairs of attribute type and value, then the progress and its
    // maximum. The signed count byte limits a test to 127 pairs.
    void furnace(int level, int min, int max, std::vector<std::pair<int, int>> attrs = {}) {
        Body b;
        b.i32(level).i32(1234).i8(static_cast<std::int8_t>(attrs.size()));
        for (auto [t, v] : attrs) b.i32(t).i32(v);
        b.i32(min).i32(max);
        deliver(7, 22, b);
    }
    std::shared_ptr<BagWin> win;
};

// The player taps the smelting tab and then the smart-choice box: every
// picture of the tab ships (the box's tick included), and the box shows the
// choice it made.
TEST_F(SmeltTest, TheSmeltingTabAndItsSmartChoiceBoxMissNoPicture) {
    sendLevel(200);  // the smelting tab opens by level
    ronglianmodel::instance().setSelectState(false);
    setBag({stack(kSword, 1), stack(kSword, 2)});
    ASSERT_TRUE(ItemModel::instance().openBagWin());
    win = BagWin::find();
    ASSERT_TRUE(win);
    std::vector<std::string> missing;
    // Only lines logged from the tap on the smelting tab to the ticked box are gathered, so
    // pictures of the bag page opened before do not count.
    engine::setLogSink([&](engine::LogLevel, std::string_view line) {
        if (line.find("is missing") != std::string::npos) missing.emplace_back(line);
    });
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*win->seekWidgetByName("tag_2"))).empty());
    furnace(1, 0, 120);
    run(kFrame);
    auto* layer = dynamic_cast<ronglianWin*>(win->getCurrentLayer());
    ASSERT_NE(layer, nullptr);
    auto box = std::dynamic_pointer_cast<engine::CheckBox>(
        engineUIHelper::findWidgetByName(layer->getView().get(), "CheckBox_1"));
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_FALSE(box->isSelected());
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*box)).empty());
    run(kFrame);
    engine::setLogSink({});
    EXPECT_TRUE(box->isSelected()) << "the tick shows the smart choice";
    EXPECT_EQ(ronglianmodel::instance().getSelectState(), std::optional<bool>(true));
    // The message behind the check is evaluated only when the check fails, which means the list
    // has an entry, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

TEST_F(SmeltTest, TheFurnacePanel) {
    auto* layer = openSmelting(true);
    ASSERT_NE(layer, nullptr);
    // Type 3 feeds the life field and type 5 the attack field. Type 3 comes twice, with 100 and
    // then 150, to settle which value is kept. The bar is 5 of 20, so 25 percent.
    furnace(3, 5, 20, {{3, 100}, {5, 7}, {3, 150}, {9, 1}});
    EXPECT_TRUE(layer->firstInit());
    EXPECT_EQ(text(layer->view.get(), "Text_level"), "3");
    EXPECT_EQ(text(layer->view.get(), "Text_hp_data"), "150") << "the later entry wins";
    EXPECT_EQ(text(layer->view.get(), "Text_attack_data"), "7");
    EXPECT_EQ(text(layer->view.get(), "Text_present"), "5/20");
    EXPECT_FLOAT_EQ(barShown(layer->view.get(), "Slider_experience"), 25.0f);
    // A maximum of 0 would divide by zero in the percentage; the text still shows the raw 5/0
    // while the bar stays empty.
    furnace(4, 5, 0);
    EXPECT_EQ(text(layer->view.get(), "Text_present"), "5/0");
    EXPECT_FLOAT_EQ(barShown(layer->view.get(), "Slider_experience"), 0.0f) << "nothing to fill shows empty";
    // At the top level the progress sent no longer matters: 3 of 7 would be about 43 percent, but
    // the panel shows the full-level words and a full bar.
    furnace(250, 3, 7);
    EXPECT_EQ(text(layer->view.get(), "Text_present"), "已达到满级");
    EXPECT_FLOAT_EQ(barShown(layer->view.get(), "Slider_experience"), 100.0f);
}

// The answer can arrive when no smelting layer exists, first with no window at all and then with
// the compose layer in its place. The model must take the data both times, without anyone treating
// the current layer as a furnace.
TEST_F(SmeltTest, ADataReplyWithoutTheLayerIsOnlyStored) {
    furnace(8, 1, 2);
    ASSERT_TRUE(ronglianmodel::instance().getRonglian());
    EXPECT_EQ(ronglianmodel::instance().getRonglian()->level, 8);
    auto win = open();
    win->selectTag(3);
    furnace(9, 1, 2);
    EXPECT_EQ(ronglianmodel::instance().getRonglian()->level, 9) << "the compose layer has no furnace";
}

TEST_F(SmeltTest, ManualGridListsEachUnitAndSendsTheChosenSeries) {
    ItemModel::BagList list{stack(kSword, 51, 3)};
    // Fourteen single swords and the stack of 3 make 17 units. At eight to a row that is 8 + 8 +
    // 1, so slot 17 is the last that exists and slot 18 is null rather than empty.
    for (int i = 0; i < 14; ++i) list.push_back(stack(kSword, 60 + i));
    setBag(list);
    auto* layer = openSmelting(false);
    furnace(1, 0, 10);
    auto grid = std::dynamic_pointer_cast<engine::ListView>(layer->seekWidgetByName("ListView_1"));
    ASSERT_EQ(layer->itemList.size(), 17u) << "a stack of 3 gives three slots";
    ASSERT_EQ(grid->getItems().size(), 3u) << "8 + 8 + 1";
    EXPECT_NE(layer->gridSlot(17), nullptr);
    EXPECT_EQ(layer->gridSlot(18), nullptr) << "the last row holds one slot";
    EXPECT_FALSE(layer->isChecked(1));
    EXPECT_EQ(layer->gridSlot(1)->getCountStringNode()->getString(), "1");

    // Each button guards its own mode: the automatic one refuses while the smart choice is off,
    // the manual one refuses while nothing is chosen. Neither sends a request.
    layer->onAutoClick();
    EXPECT_TRUE(toasted("请先勾选智能筛选"));
    layer->onManualClick();
    EXPECT_TRUE(toasted("请先点击选择装备"));
    EXPECT_TRUE(capture->sentOf(7, 23).empty());

    // Slots 1 and 2 are two units of the same stack. The request names one series per unit, so 51
    // appears twice after the count of 2. The selection is emptied once sent, so a second click
    // cannot send the same units again.
    layer->onSlotRelease(1);
    layer->onSlotRelease(2);
    EXPECT_TRUE(layer->isChecked(2));
    layer->onManualClick();
    EXPECT_EQ(capture->sentOf(7, 23), (std::vector<SentFrame>{{7, 23, Body().i8(2).u64(51).u64(51)}}));
    EXPECT_TRUE(layer->selectData.empty());
}

TEST_F(SmeltTest, SmartListSelectsSurplusGear) {
    EquipModel::instance().getEquiInfo().push_back(stack(kStage5Sword, 800));
    // Lower stage and weaker: listed; unidentified equal-stage: not listed;
    // above the hero's level: not listed.
    setBag({stack(kSword, 1), stack(kStage5Sword, 2, 1, 0), stack(1000, 3), stack(kGem1, 4)});
    auto* layer = openSmelting(true);
    // One of the four stacks remains: the level 1 sword is of a lower stage than the worn piece.
    // The unidentified sword of the worn stage, item 1000 with its level above the hero's, and the
    // gem, which is no gear, drop out.
    furnace(1, 0, 10);
    ASSERT_EQ(layer->itemList.size(), 1u);
    EXPECT_EQ(layer->itemList[0]->series, 1);
    EXPECT_TRUE(layer->isChecked(1));
    // The smart list starts with its pieces ticked, so the first release takes the tick away and
    // leaves nothing to smelt. The second release sets it again and the request goes out.
    layer->onSlotRelease(1);
    layer->onAutoClick();
    EXPECT_TRUE(toasted("没有装备可熔炼"));
    layer->onSlotRelease(1);
    layer->onAutoClick();
    EXPECT_EQ(capture->sentOf(7, 23), (std::vector<SentFrame>{{7, 23, Body().i8(1).u64(1)}}));
    EXPECT_TRUE(ronglianmodel::instance().isCanRonglian(*stack(kStage5Sword, 9)))
        << "the test asks neither identification nor fight value";
}

TEST_F(SmeltTest, ALargeSelectionGoesOutIn127SeriesRequests) {
    std::vector<ronglianmodel::Selection> list;
    // The count in a request is a signed byte, so 127 series is the most one frame can name. The
    // 130 chosen go out as 1001 to 1127 in the first frame and 1128 to 1130 in the second, in the
    // order given.
    for (int i = 1; i <= 130; ++i) list.push_back({1000 + i, i});
    ronglianmodel::instance().requestRonglin(list);
    const auto sent = capture->sentOf(7, 23);
    ASSERT_EQ(sent.size(), 2u);
    Body first;
    first.i8(127);
    for (int i = 1; i <= 127; ++i) first.u64(static_cast<std::uint64_t>(1000 + i));
    EXPECT_EQ(sent[0].body, std::vector<std::uint8_t>(first));
    EXPECT_EQ(sent[1].body, std::vector<std::uint8_t>(Body().i8(3).u64(1128).u64(1129).u64(1130)));
}

TEST_F(SmeltTest, TheResultShowsAtMostFourRewardsAndAlwaysTheToast) {
    auto* layer = openSmelting(true);
    furnace(1, 0, 10);
    Body b;
    // The result carries the experience, the number of rewards and then a pair of item id and
    // count for each. Six are sent but the reward panel takes only four of them.
    b.i32(120).i32(6);
    for (int i = 0; i < 6; ++i) b.i32(kGem1).i32(i + 1);
    deliver(7, 24, b);
    EXPECT_TRUE(layer->seekWidgetByName("Panel_2")->isVisible());
    EXPECT_EQ(layer->seekWidgetByName("Image_reward_bg")->getChildren().size(), 4u);
    EXPECT_TRUE(toasted("本次熔炼获得120经验值"));
    // Leaving the tab drops the layer, so the next result has no panel to fill. The toast must not
    // depend on the layer.
    win->selectTag(1);
    deliver(7, 24, Body().i32(5).i32(0));
    EXPECT_TRUE(toasted("本次熔炼获得5经验值")) << "no layer: the toast alone";
}

TEST_F(SmeltTest, AHoldOpensTheTooltipAndTheReleaseClosesIt) {
    setBag({stack(kSword, 1), stack(kSword, 2)});
    auto* layer = openSmelting(false);
    furnace(1, 0, 10);
    layer->onSlotPress(1);
    // The hold fires somewhere between 0.5 and 1.2 seconds, and the two runs stand on either side
    // of it. Once the tooltip is up the timer has stopped, so one press opens it only once.
    run(0.5f);
    EXPECT_FALSE(testsupport::shownTip());
    run(0.7f);
    auto shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->window, winnames::undefineTipsWin);
    EXPECT_TRUE(shown->showsItem(kSword));
    EXPECT_FALSE(layer->timerRunning());
    // A release has two meanings: after a short press it toggles the tick, after a hold it only
    // closes the tooltip. Mixing them would select gear the player merely wanted to read about.
    layer->onSlotRelease(1);
    EXPECT_FALSE(UIManager::instance().find_window("undefineTipsWin"));
    EXPECT_FALSE(layer->isChecked(1)) << "the release closed the tooltip instead";
    layer->onSlotPress(2);
    // The layer goes away while its hold is still counting. The 1.5 seconds that follow are longer
    // than any hold needs, so a timer left running would show its tooltip here.
    win->selectTag(3);
    run(1.5f);
    EXPECT_FALSE(testsupport::shownTip()) << "leaving the tab stops the hold";
}

TEST_F(SmeltTest, TheListModeIsKeptUntilTheSceneIsLeft) {
    auto* layer = openSmelting(true);
    furnace(1, 0, 10);
    layer->onCheckBox(false);
    EXPECT_EQ(ronglianmodel::instance().getSelectState(), false);
    // Leaving and entering the tab builds a new layer, so the mode can only have survived in the
    // model. After fini the model has no choice, and the next layer falls back to the smart list
    // and stores that.
    win->selectTag(1);
    win->selectTag(2);
    EXPECT_FALSE(dynamic_cast<ronglianWin*>(win->getCurrentLayer())->isAutoRonglian);
    ronglianmodel::instance().fini();
    win->selectTag(1);
    win->selectTag(2);
    EXPECT_TRUE(dynamic_cast<ronglianWin*>(win->getCurrentLayer())->isAutoRonglian);
    EXPECT_EQ(ronglianmodel::instance().getSelectState(), true);
}

// ---- compose ----

class ComposeTest : public BagWinTest {
protected:
    // As with smelting, the pointer belongs to the window and ends when the tab is left. It is
    // null when the compose layer did not come up.
    ComposeLayer* openCompose() {
        win = open();
        win->selectTag(3);
        return dynamic_cast<ComposeLayer*>(win->getCurrentLayer());
    }
    // The menu id of a product.
    int productEntry(const ComposeLayer& layer, int product) {
        // Searches the map from menu id to product backwards. A product that is not in the menu
        // gives 0, which is no valid entry because menu ids start at 1.
        for (const auto& [id, item] : layer.menu().idItemList) {
            if (item == product) return id;
        }
        return 0;
    }
    std::shared_ptr<BagWin> win;
};

TEST_F(ComposeTest, MenuIdsRunDepthFirst) {
    const auto menu = ComposeModel::instance().getCompoundMenuConf();
    ASSERT_EQ(menu.list.size(), 3u);
    // An entry gets its id before its children do, and its children before its next sibling. Ids 3
    // and 4 lie under subgroup 2, so the second subgroup is 5; 6 and 7 still lie under the first
    // group, so the second group is 8.
    EXPECT_EQ(menu.list[0].id, 1);
    EXPECT_EQ(menu.list[0].children[0].id, 2);
    EXPECT_EQ(menu.list[0].children[0].children[0].id, 3);
    EXPECT_EQ(menu.list[0].children[0].children[0].text, "2级生命宝石");
    EXPECT_EQ(menu.list[0].children[1].id, 5);
    EXPECT_EQ(menu.list[1].id, 8);
    EXPECT_EQ(menu.idItemList.at(3), 40002);
    // The lookup runs from product to material: the 2-level gem is made from kGem1. An id that is
    // no product gives no value instead of 0.
    EXPECT_EQ(ComposeModel::getCompoundItemDataById(40002), kGem1);
    EXPECT_EQ(ComposeModel::getCompoundItemDataById(12345), std::nullopt);
}

TEST_F(ComposeTest, CountRulesOfTheTab) {
    setBag({stack(kShard, 1, 50)});
    auto* layer = openCompose();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(text(layer->view.get(), "Text_count2"), "") << "blank at first";
    layer->onMenuSelect(productEntry(*layer, 38057), false);
    // 50 shards at 4 for each compose make 12, with 2 left over. One compose costs 1000, so the
    // maximum of 12 costs 12000.
    EXPECT_EQ(layer->recipe().count().maxCount(), 12);
    EXPECT_EQ(text(layer->view.get(), "input_count"), "1");
    EXPECT_EQ(text(layer->view.get(), "Text_money"), "1000");
    EXPECT_EQ(text(layer->view.get(), "Text_count1"), "x4");
    EXPECT_EQ(text(layer->view.get(), "Text_count2"), "x1");
    layer->onMaxClick();
    EXPECT_EQ(text(layer->view.get(), "Text_money"), "12000");
    // A step past either end leaves the number where it was and toasts the reason: the thirteenth
    // is refused at 12, and going below 0 is refused at 0.
    layer->onAddClick();
    EXPECT_TRUE(toasted(ComposeCount::kTooMany));
    EXPECT_EQ(text(layer->view.get(), "input_count"), "12");
    layer->_onCountChange(0);
    layer->onDownClick();
    EXPECT_TRUE(toasted(ComposeCount::kTooFew));
    EXPECT_EQ(text(layer->view.get(), "input_count"), "0");
    // 0 is a number the field may show but not one that can be composed, so the click toasts and
    // sends nothing.
    layer->onComposeBtnClick();
    EXPECT_TRUE(toasted(ComposeCount::kInvalid));
    EXPECT_TRUE(capture->sentOf(8, 35).empty());

    // The number pad writes into the field and fires its event.
    layer->showInputWin();
    auto pad = std::dynamic_pointer_cast<InputBuyNumWin>(UIManager::instance().find_window(InputBuyNumWin::kWindowName));
    ASSERT_NE(pad, nullptr);
    // Digits are appended: 5 and then 0 make 50, which is cut to the maximum of 12. The two
    // deletes clear both digits, so that the next 5 stands alone instead of joining what was
    // there.
    pad->onDigit(5);
    EXPECT_EQ(layer->recipe().count().chosen(), 5);
    pad->onDigit(0);
    EXPECT_TRUE(toasted(InputBuyNumWin::kDefaultNotice));
    EXPECT_EQ(text(layer->view.get(), "input_count"), "12") << "50 capped at the maximum";
    pad->onDelete();
    pad->onDelete();
    pad->onDigit(5);
    EXPECT_EQ(layer->recipe().count().chosen(), 5);
    EXPECT_EQ(text(layer->view.get(), "Text_money"), "5000");
    layer->onComposeBtnClick();
    // The request names the material and how many composes to make, not the product and not the
    // number of shards: 5 here uses up 20 shards.
    EXPECT_EQ(capture->sentOf(8, 35), (std::vector<SentFrame>{{8, 35, Body().i32(kShard).i32(5)}}));

    // The reply finds 2 left: nothing more can be made.
    setBag({stack(kShard, 1, 2)});
    // The reply has no body; it only tells the layer to count the bag again. 2 shards are fewer
    // than the 4 needed, so the maximum and the chosen number both drop to 0.
    deliver(8, 35);
    EXPECT_EQ(layer->recipe().count().maxCount(), 0);
    EXPECT_EQ(text(layer->view.get(), "input_count"), "0");
    EXPECT_EQ(text(layer->view.get(), "Text_count_has"), "2");
}

TEST_F(ComposeTest, TooFewMaterialsAndProductsWithoutRecipe) {
    setBag({stack(kGem1, 1, 2)});
    auto* layer = openCompose();
    layer->onMenuSelect(productEntry(*layer, 40002), false);
    // Two gems do not reach the three needed for one compose. With a maximum of 0 the field starts
    // at 0 instead of 1, and adding one is already too many.
    EXPECT_EQ(layer->recipe().count().maxCount(), 0);
    EXPECT_EQ(text(layer->view.get(), "input_count"), "0");
    layer->onAddClick();
    EXPECT_TRUE(toasted(ComposeCount::kTooMany));
    EXPECT_EQ(text(layer->view.get(), "input_count"), "0");
    layer->showInputWin();
    auto pad = std::dynamic_pointer_cast<InputBuyNumWin>(UIManager::instance().find_window(InputBuyNumWin::kWindowName));
    ASSERT_NE(pad, nullptr);
    pad->onDigit(3);
    EXPECT_EQ(text(layer->view.get(), "input_count"), "0") << "a maximum of 0 forces 0";
    // Id 1 is the first group and has no product behind it, so selecting it clears the recipe.
    // Without that the count and the buttons would go on working with the gem chosen before.
    layer->onMenuSelect(1, true);
    EXPECT_EQ(text(layer->view.get(), "Text_count2"), "") << "a group id shows the blank state";
    EXPECT_FALSE(layer->recipe().material());
}

TEST_F(ComposeTest, RedDotsFollowWhatTheBagCanMake) {
    setBag({stack(kGem1, 1, 3)});
    auto* layer = openCompose();
    const auto& group = layer->menuItems()[0];
    // This refers to the list inside the menu group, so the widgets checked after the bag changes
    // are the very ones that were lit before.
    const auto& dots = group->getRedPointList().at(productEntry(*layer, 40002));
    ASSERT_EQ(dots.size(), 3u);
    for (const auto& w : dots) EXPECT_TRUE(w->getNoticeVisibleState());
    const auto& other = group->getRedPointList().at(productEntry(*layer, 40003));
    // The 3-level gem needs 2-level gems and the bag has none, so its own dot stays dark. The dot
    // at index 2 is shared with the group, and there the 2-level gem that can be made keeps it
    // lit.
    EXPECT_FALSE(other[1]->getNoticeVisibleState()) << "the product itself";
    EXPECT_TRUE(other[2]->getNoticeVisibleState()) << "the group keeps the dot of any product";

    setBag({stack(kGem1, 1, 2)});
    // The event carries the id of the changed item, and the menu works out its dots again from the
    // bag. Two gems are below the three needed, so all the dots of the 2-level gem go dark.
    CustomEventHelper::dispatchEvent(CustomEvent::ItemChangeEvent, kGem1);
    for (const auto& w : dots) EXPECT_FALSE(w->getNoticeVisibleState());
}

TEST_F(ComposeTest, TheMenuOpensAndShutsItsLevels) {
    auto* layer = openCompose();
    auto& group = *layer->menuItems()[0];
    group.onTopTap();
    EXPECT_TRUE(group.isOpen());
    // Subgroups count from 1, with 0 meaning that none is open. Products are numbered through the
    // whole group, so 1 and 2 lie in this subgroup and 3 is already in the next.
    group.onSubTap(1);
    EXPECT_EQ(group.openSubgroup(), 1);
    EXPECT_TRUE(group.isProductShown(1));
    EXPECT_FALSE(group.isProductShown(3)) << "the other subgroup's products";
    group.onMoreSubMenuClick(2);
    EXPECT_TRUE(group.isProductSelected(2));
    EXPECT_EQ(layer->recipe().material(), 40002) << "the 3-level gem comes from 2-level gems";
    // Opening and shutting levels is only a matter of view. The recipe changes when a product is
    // clicked, so the material picked above must survive the subgroup being folded away.
    group.onSubTap(1);
    EXPECT_EQ(group.openSubgroup(), 0) << "the subgroup opened last shuts";
    EXPECT_EQ(layer->recipe().material(), 40002) << "a subgroup tap leaves the recipe";
    group.onSubTap(1);
    EXPECT_EQ(group.openSubgroup(), 1);
    group.onTopTap();
    EXPECT_FALSE(group.isOpen());
}

TEST_F(ComposeTest, TheNumberPadCapsByMoneyWhenGivenOne) {
    // Money kind 0 is paid from the bind coins here. At 1000 apiece 2500 covers 2, so the 5 typed
    // is cut to 2, well below the maximum of 10, and the caller's own notice is shown.
    EntityManager::instance().get_player_avatar()->purse().setBindCoin(2500);
    auto label = engine::Text::create("0");
    auto pad = InputBuyNumWin::createByLabel(label, 10, 1000, std::string("铜钱不足"), 0);
    ASSERT_NE(pad, nullptr);
    pad->onDigit(5);
    EXPECT_EQ(label->getString(), "2") << "2500 pays for two";
    EXPECT_TRUE(toasted("铜钱不足"));
    // The same price without a notice and a kind sets no money limit. The new pad starts its own
    // entry, so 9 replaces the 2 in the label, and a second 9 makes 99, which is cut to 10.
    auto free = InputBuyNumWin::createByLabel(label, 10, 1000);
    free->onDigit(9);
    EXPECT_EQ(label->getString(), "9") << "no money kind: only the maximum caps";
    free->onDigit(9);
    EXPECT_EQ(label->getString(), "10");
    // After OK the window can still be found by name; only its view is hidden. Code that asks
    // whether the pad is on show has to look at the view and not at the lookup.
    testsupport::tap(*pad->seekWidgetByName("ok_btn"));
    ASSERT_TRUE(UIManager::instance().find_window(InputBuyNumWin::kWindowName)) << "OK only hides the pad";
    EXPECT_FALSE(pad->windowView->isVisible());
}

TEST_F(ComposeTest, TheComposeWindowRefreshesOrCloses) {
    setBag({stack(kShard, 1, 12)});
    auto win = UIManager::instance().showWindowAs<ItemComposeWin>(ItemComposeWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->setData(kShard);
    // 12 shards make 3, at 1000 each. After the reply 9 shards make 2, so the 3 chosen before no
    // longer fits and falls back to 1, not to the new maximum.
    EXPECT_EQ(win->recipe().count().maxCount(), 3);
    win->recipe().onMaxClick();
    EXPECT_EQ(text(win->view.get(), "Text_money"), "3000");
    win->recipe().onComposeBtnClick();
    setBag({stack(kShard, 1, 9)});
    deliver(8, 35);
    EXPECT_EQ(win->recipe().count().maxCount(), 2);
    EXPECT_EQ(win->recipe().count().chosen(), 1) << "above the new cap: the default";
    win->recipe().onComposeBtnClick();
    setBag({});
    // The second reply finds no shard left and the window closes itself. It differs from the
    // compose tab, which stays open and shows 0.
    deliver(8, 35);
    EXPECT_FALSE(UIManager::instance().find_window(ItemComposeWin::kWindowName)) << "used up: closed";
}

}  // namespace

namespace {

// Recipes the shipped table does not hold: one that needs no material per
// compose makes nothing (nothing divides by its count), and so does none.
TEST(ComposeCountRules, RecipesThatCannotMakeAnything) {
    // The rules are tried on ComposeCount alone, without fixture or window. In each recipe the
    // second number is the material one compose needs and the first of the inner pair its price;
    // owned is what the bag would hold.
    struct Case {
        const char* what;
        std::optional<CompoundRecipe> recipe;
        int owned;
        int max;
    };
    const std::vector<Case> cases{
        {"no recipe", std::nullopt, 50, 0},
        {"zero per compose", CompoundRecipe{1, 0, 2, {100, 0}, 100}, 50, 0},
        {"negative per compose", CompoundRecipe{1, -3, 2, {100, 0}, 100}, 50, 0},
        {"none owned", CompoundRecipe{1, 4, 2, {100, 0}, 100}, 0, 0},
        {"exactly three composes", CompoundRecipe{1, 4, 2, {100, 0}, 100}, 12, 3},
        {"free recipe", CompoundRecipe{1, 4, 2, {0, 0}, 100}, 13, 3},
    };
    for (const auto& c : cases) {
        ComposeCount count;
        // The recipe goes in as a pointer, null for none, into the list of cases, which outlives
        // the counter. The count per compose must be checked before dividing: 0 would divide by
        // zero and -3 would give a negative maximum.
        count.setRecipe(c.recipe ? &*c.recipe : nullptr, c.owned);
        EXPECT_EQ(count.maxCount(), c.max) << c.what;
        // A recipe that can be made starts with 1 chosen and any other with 0, so the count never
        // starts above its maximum.
        EXPECT_EQ(count.chosen(), c.max > 0 ? 1 : 0) << c.what;
        count.change(c.max);
        // The cost is price times chosen number: three composes at 100 come to 300, the free
        // recipe stays at 0, and without a recipe there is nothing to pay.
        EXPECT_EQ(count.money(), (c.recipe ? c.recipe->needMoney.count : 0) * c.max) << c.what;
    }
}

}  // namespace

namespace {

// A smelt result whose reward count the packet cannot hold fails that
// message only; a negative count reads no rewards.
class SmeltReplies : public BagWinTest {};

TEST_F(SmeltReplies, BadRewardCounts) {
    // A count below zero is read as no rewards, and the message still goes through with its
    // experience.
    deliver(7, 24, Body().i32(9).i32(-2));
    EXPECT_TRUE(toasted("本次熔炼获得9经验值"));
    // 1000 rewards are announced but only one pair follows, so reading runs past the end of the
    // body. The message is dropped before its toast and leaves one error banner. Each reply has
    // its own experience figure, which lets the toasts of 9, 10 and 11 be told apart.
    deliver(7, 24, Body().i32(10).i32(1000).i32(kGem1).i32(1));
    EXPECT_FALSE(toasted("本次熔炼获得10经验值"));
    EXPECT_EQ(errorBanners(7), 1u);
    deliver(7, 24, Body().i32(11).i32(0));
    EXPECT_TRUE(toasted("本次熔炼获得11经验值")) << "play goes on";
}

}  // namespace

namespace {

// The button column of an item's tooltip stands beside the tip's body: it
// stands on a plate of the tip joined to the body, not on the bag's cells
// under it, for the material tip and the equipment tip opened by a tap on
// their bag slots.
TEST_F(BagWinTest, ATipsButtonsStandOnTheTipNotOnTheBag) {
    // Taps go by screen position, so these two windows are put away first and cannot take a tap
    // meant for the bag.
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    setBag({stack(kGem1, 7), stack(kSword, 8)});
    ASSERT_TRUE(ItemModel::instance().openBagWin());
    auto win = BagWin::find();
    ASSERT_TRUE(win);
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*win->seekWidgetByName("tab_4"))).empty());
    run(kFrame);
    struct Case {
        int itemId;
        const char* window;
        const char* body;
    };
    for (const Case c : {Case{kGem1, winnames::materialTips, "Panel_1"}, Case{kSword, winnames::equipTips, "tipsBg"}}) {
        SCOPED_TRACE(c.window);
        // Opening the bag may reorder the stacks, so the slot is searched for by item id. The
        // search ends at slot 3, which exists on every page because a page has at least 20 slots;
        // with two stacks it is empty, and the check that follows then fails.
        int index = 1;
        while (index < 3 && win->slot(4, index)->getItemId() != c.itemId) ++index;
        ASSERT_EQ(win->slot(4, index)->getItemId(), c.itemId);
        ASSERT_FALSE(engine::tapAt(engine::tapPoint(*win->slot(4, index)->view)).empty());
        run(kFrame);
        auto tip = UIManager::instance().find_window(c.window);
        ASSERT_NE(tip, nullptr);
        auto column = tip->seekWidgetByName("btns_panel");
        auto body = tip->seekWidgetByName(c.body);
        auto plate = tip->seekWidgetByName(TipsButton::kPlateName);
        ASSERT_TRUE(column && body);
        ASSERT_NE(plate, nullptr) << "the column has a plate";
        ASSERT_TRUE(plate->isVisible());
        // The plate, the buttons and the tip's body are measured on the screen, as they may hang
        // under different parents.
        const engine::Rect plateBox = testsupport::screenBox(*plate);
        const engine::Rect bodyBox = testsupport::screenBox(*body);
        int buttons = 0;
        for (const auto& child : column->getChildren()) {
            if (!std::dynamic_pointer_cast<engine::Button>(child) || !child->isVisible()) continue;
            // The buttons are counted because a column without any visible button would pass the
            // loop without a single check.
            ++buttons;
            EXPECT_TRUE(testsupport::inside(testsupport::screenBox(*child), plateBox)) << child->getName();
        }
        EXPECT_GT(buttons, 0);
        // The plate may overlap the body or just touch it, with half a unit for rounding; a wider
        // gap would let the bag show through between them. The plate must also be drawn below the
        // column, or it would cover the buttons.
        EXPECT_LE(plateBox.getMinX(), bodyBox.getMaxX() + 0.5f) << "the plate joins the body";
        EXPECT_LT(plate->getLocalZOrder(), column->getLocalZOrder()) << "under the buttons";
        testsupport::closeTips();
    }
}

// The visible texts of a tooltip on the line of `text` (their middles within
// a few pixels of its middle), left to right.
std::vector<std::shared_ptr<engine::Text>> lineOf(const engine::Node& tip, const engine::Text& text) {
    const float mid = testsupport::screenBox(text).getMidY();
    std::vector<std::shared_ptr<engine::Text>> line;
    // The walk calls itself, so it needs a named std::function. A hidden node is skipped with
    // everything under it, because its children are not drawn even when their own flag says
    // visible.
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
        for (const auto& child : node.getChildren()) {
            if (!child->isVisible()) continue;
            auto t = std::dynamic_pointer_cast<engine::Text>(child);
            // Empty texts are left out since they draw nothing and would come between two
            // neighbours. The middles are compared and not the edges, so texts of different font
            // size can share a line.
            if (t && !t->getString().empty() && std::fabs(testsupport::screenBox(*t).getMidY() - mid) < 4) {
                line.push_back(t);
            }
            walk(*child);
        }
    };
    walk(tip);
    // The order found in the tree says nothing about the place on the screen, so the line is
    // sorted by left edges. Callers rely on this when they take the entry before or after a text
    // as its neighbour.
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) {
        return testsupport::screenBox(*a).getMinX() < testsupport::screenBox(*b).getMinX();
    });
    return line;
}

// The header of the equipment tips opened by a tap on a bag slot: the part
// name and its colon are followed on their line by the piece's stage, and
// the fight value stands behind its label; no text of a line covers another.
TEST_F(BagWinTest, ATipsPartLineGoesOnToTheStageAndTheFightValueHasItsLabel) {
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    constexpr int kGuardian = 2500;  // guardian gear
    struct Case {
        Stack piece;
        const char* window;
        const char* part;
    };
    // The three pieces lead to three different tip windows: the identified sword, the same sword
    // with flag 0, and the guardian gear. All of them must name their header fields alike, because
    // the checks below look them up by the same names.
    const Case cases[] = {{stack(kSword, 8), winnames::equipTips, "武器:"},
                          {stack(kSword, 9, 1, 0), winnames::undefineTipsWin, "武器:"},
                          {stack(kGuardian, 10), winnames::LingqiTip, "灵器:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        setBag({c.piece});
        ASSERT_TRUE(ItemModel::instance().openBagWin());
        auto win = BagWin::find();
        ASSERT_TRUE(win);
        ASSERT_FALSE(engine::tapAt(engine::tapPoint(*win->seekWidgetByName("tab_4"))).empty());
        run(kFrame);
        ASSERT_EQ(win->slot(4, 1)->getItemId(), c.piece->itemId);
        ASSERT_FALSE(engine::tapAt(engine::tapPoint(*win->slot(4, 1)->view)).empty());
        run(kFrame);
        auto tip = UIManager::instance().find_window(c.window);
        ASSERT_NE(tip, nullptr);
        const auto textOf = [&](const char* name) {
            return std::dynamic_pointer_cast<engine::Text>(tip->seekWidgetByName(name));
        };
        const auto part = textOf("text_position");
        const auto stage = textOf("text_dengjie");
        const auto fight = textOf("text_fight_value");
        ASSERT_TRUE(part && stage && fight);
        ASSERT_EQ(part->getString(), c.part);
        for (const auto& t : {part, fight}) {
            const auto line = lineOf(*tip->view, *t);
            // Comparing neighbours is enough: if each text ends before the next begins, no two
            // texts of the line can overlap. A line with a single text has no pair to compare.
            for (std::size_t i = 1; i < line.size(); ++i) {
                EXPECT_LE(testsupport::screenBox(*line[i - 1]).getMaxX(), testsupport::screenBox(*line[i]).getMinX())
                    << "\"" << line[i - 1]->getString() << "\" covers \"" << line[i]->getString() << "\"";
            }
        }
        const auto partLine = lineOf(*tip->view, *part);
        const auto at = std::find(partLine.begin(), partLine.end(), part);
        ASSERT_NE(at, partLine.end());
        // The position after the part name is checked before it is read, since at[1] on the last
        // entry would reach past the end of the line.
        ASSERT_NE(at + 1, partLine.end()) << "nothing after \"" << c.part << "\"";
        EXPECT_EQ(at[1], stage) << "after the colon: \"" << at[1]->getString() << "\"";
        EXPECT_TRUE(stage->getString().ends_with("阶")) << stage->getString();
        const auto fightLine = lineOf(*tip->view, *fight);
        const auto value = std::find(fightLine.begin(), fightLine.end(), fight);
        ASSERT_NE(value, fightLine.end());
        EXPECT_FALSE(fight->getString().empty());
        // For the same reason the fight value must not be the first on its line before value[-1]
        // is read; a missing label fails here with the value in the message.
        ASSERT_NE(value, fightLine.begin()) << "the fight value " << fight->getString() << " has no label";
        EXPECT_EQ(value[-1]->getString(), "战力：");
        testsupport::closeTips();
        // The bag is closed along with the tip so that the next case opens it afresh on its own
        // single piece, and the frame after it lets the closing take effect.
        UIManager::instance().closeWindow(BagWin::kWindowName);
        run(kFrame);
    }
}

}  // namespace
