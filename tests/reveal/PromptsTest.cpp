// The quick-use prompts: the equip prompt's countdown and single use, the
// fashion prompt's button, and the material prompts' registry and count
// selector (the notices through the chat model's centre notices).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/clothes/view/ClothesWin.h"
#include "gamecore/systems/common/ui/EquipDialog.h"
#include "gamecore/systems/common/ui/MaterialDialog.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "tests/reveal/RevealTest.h"
#include "tests/support/BagItems.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/StandInWindows.h"

namespace {

// Returns the stack by value, so a case can put one stack in the bag and hand a prompt another
// with the same series. The grade is fixed at 3, and the flag is 1 unless a case says otherwise.
UserItem item(std::int64_t series, std::uint16_t id, std::uint16_t count, std::uint8_t flag = 1) {
    UserItem u;
    u.series = series;
    u.itemId = id;
    u.count = count;
    u.colorLv = 3;
    u.flag = flag;
    return u;
}

// The prompts, the models and the notices live in singletons and statics, so what one case leaves
// there would be seen by the next; the fixture therefore cleans at both ends of a case.
class Prompts : public reveal_test::RevealTest {
protected:
    // The bodies of the put-on requests (7, 1) as the server received them.
    std::vector<std::vector<std::uint8_t>> putOns() {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& f : sentOf(7, 1)) out.push_back(f.body);
        return out;
    }

protected:
    // The base comes first: it puts the window manager on the running scene before clean() touches
    // the prompts.
    void SetUp() override {
        RevealTest::SetUp();
        clean();
    }
    // The reverse of SetUp: the prompts go while the scene and the window manager still stand. The
    // item table is read again last, after the base has finished, so the rows loaded by
    // directUse() do not stay in ItemConfig.
    void TearDown() override {
        clean();
        RevealTest::TearDown();
        ItemConfig::reload();
    }
    // The case's item page 62 holds the shipped rows and 31000, used directly
    // (link -1); the stacks are the bag.
    void directUse(const std::vector<UserItem>& stacks) {
        // An empty oldResourceRoot means the working directory. A missing page stops the case
        // here, since parsing an unopened stream throws.
        const auto shipped = oldResourceRoot.empty() ? std::filesystem::path(".") : oldResourceRoot;
        auto page = nlohmann::json::parse(std::ifstream(shipped / "res/data/config/item/StdItems62.json"));
        // Only the parsed copy gains the row; the shipped file is not written.
        page["31000"] = {{"id", 31000}, {"name", "回春丹"}, {"color", 3}, {"icon", 31005},
                         {"type", 82},  {"level", 1},       {"link", -1}};
        // The changed page must be in place before the reload, or ItemConfig would read the table
        // without 31000.
        useTestTables("res/data/config/item/StdItems62.json", page.dump());
        ItemConfig::reload();
        ItemModel::BagList bag;
        // The bag gets its own copy of each stack, so the caller's list may be a temporary.
        for (const auto& stack : stacks) bag.push_back(std::make_shared<UserItem>(stack));
        testsupport::bagPage(bag);
    }
    // The bodies of the use requests (8, 7): series, count.
    std::vector<std::vector<std::uint8_t>> uses() {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& f : sentOf(8, 7)) out.push_back(f.body);
        return out;
    }
    // Static and safe to repeat: SetUp and TearDown both run it. Without clearAll() the notices of
    // an earlier case would turn up in notices().
    static void clean() {
        MaterialDialog::destroy();
        TipsModel::instance().fini();
        EquipModel::instance().fini();
        ClothesModel::instance().fini();
        CenterNotice::clearAll();
    }
    // The texts in the order CenterNotice holds them. A notice whose label is not a plain Text is
    // passed over, so it does not show in a comparison.
    static std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (const auto& n : CenterNotice::items()) {
            if (auto text = std::dynamic_pointer_cast<engine::Text>(n->label())) out.push_back(text->getString());
        }
        return out;
    }
    // Null when no such window is found, so the cases use it both to fetch the prompt and to prove
    // that it has closed.
    static std::shared_ptr<EquipDialog> equipWin() {
        return std::dynamic_pointer_cast<EquipDialog>(UIManager::instance().find_window(EquipDialog::kWindowName));
    }
};

TEST_F(Prompts, AnEquipPromptLeftAloneCountsDownAndPutsItOnOnceAtFiveSeconds) {
    EquipDialog::show(item(9001, 10011, 1), "青锋剑", ItemCategory::Equip);
    auto win = equipWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->nameText()->getString(), "青锋剑");
    EXPECT_EQ(win->slot()->getItemId(), 10011);
    // The first title is taken before any frame has run, the other four after one second each: 5
    // at 0 s down to 1 at 4 s. The use is due in the fifth second, so nothing may have been sent
    // yet.
    std::vector<std::string> titles{win->equipButton()->getTitleText()};
    for (int s = 1; s <= 4; ++s) {
        run(1.0f);
        titles.push_back(win->equipButton()->getTitleText());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"装备(5)", "装备(4)", "装备(3)", "装备(2)", "装备(1)"}));
    EXPECT_TRUE(putOns().empty());
    // The case lets go of the window before the second in which it closes, so its own reference
    // does not keep the prompt alive.
    win.reset();
    run(1.0f);
    EXPECT_EQ(putOns(), (std::vector<std::vector<std::uint8_t>>{testsupport::Body().i64(9001)}));
    EXPECT_EQ(equipWin(), nullptr) << "closed after the use";
    // Three more seconds would show a countdown that ran on after the use, as a second request.
    run(3.0f);
    EXPECT_EQ(putOns().size(), 1u) << "used at most once";
}

// The category decides the road: an Item goes out as a use request (8, 7) with series and count,
// an Equip as a put-on request (7, 1) with the series alone.
TEST_F(Prompts, TheEquipButtonUsesANonEquipmentItemOnceAndTheCloseButtonUsesNothing) {
    EquipDialog::show(item(9002, 50004, 1), "VIP卡", ItemCategory::Item);
    auto win = equipWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->equipButton()->getTitleText(), "使用(5)");
    // The button is held by itself before the window is let go, as tap() needs a live widget to
    // find its centre.
    auto equip = win->equipButton();
    win.reset();
    tap(*equip);
    const auto uses = sentOf(8, 7);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].body, testsupport::Body().i64(9002).u16(1).bytes());
    EXPECT_EQ(equipWin(), nullptr);

    EquipDialog::show(item(9003, 10012, 1), "玄铁甲", ItemCategory::Equip);
    win = equipWin();
    ASSERT_NE(win, nullptr);
    auto close = win->closeButton();
    win.reset();
    tap(*close);
    // Six seconds outlast the five of the countdown, so a timer still running after the close
    // would have sent its put-on by now.
    run(6.0f);
    EXPECT_TRUE(putOns().empty());
}

TEST_F(Prompts, TheFashionPromptAlwaysOpensTheFashionWindowOnItsFashion) {
    ClothesDialog::show(1);
    auto win = std::dynamic_pointer_cast<ClothesDialog>(UIManager::instance().find_window(ClothesDialog::kWindowName));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->icon()->getRenderFile(), "icon/clothes/1000.png") << "the model of the first sex";
    // The icon stands in the middle of its frame.
    const engine::Rect frame = testsupport::screenBox(*win->icon()->getParent());
    const engine::Rect icon = testsupport::screenBox(*win->icon());
    EXPECT_NEAR(icon.getMidX(), frame.getMidX(), 1.0f);
    EXPECT_NEAR(icon.getMidY(), frame.getMidY(), 1.0f);
    // The window held since the first show must now answer 2, which proves that the second show
    // filled it in place and opened no other.
    ClothesDialog::show(2);
    EXPECT_EQ(win->clothesId(), 2) << "one window, filled again";
    auto go = win->equipButton();
    win.reset();
    tap(*go);
    auto clothes = ClothesWin::find();
    ASSERT_NE(clothes, nullptr);
    // The list position is looked up by id, as the fashion's index need not equal its id; the
    // optional is checked before it is read.
    ASSERT_TRUE(clothes->indexOf(2).has_value());
    EXPECT_EQ(clothes->curIndex(), *clothes->indexOf(2));
    clothes.reset();
    UIManager::instance().hide_window(ClothesWinView::kWindowName);
    EXPECT_EQ(UIManager::instance().find_window(ClothesDialog::kWindowName), nullptr);
}

// The fashion prompt's button leads the player to the fashion window; the
// next window the client opens by itself waits until the player has left it.
TEST_F(Prompts, TheNextSelfOpenedWindowWaitsTillTheFashionWindowThePromptLedToCloses) {
    // The queue is static and outlives a case, so it is emptied at the start and again at the end.
    SelfOpenQueue::clear();
    auto& ui = UIManager::instance();
    ClothesModel::instance().showClothesDialog(1);
    auto prompt = std::dynamic_pointer_cast<ClothesDialog>(ui.find_window(ClothesDialog::kWindowName));
    ASSERT_NE(prompt, nullptr);
    // The queue keeps the opener and calls it when its turn comes; the result tells whether the
    // window really opened.
    SelfOpenQueue::offer("laterWin", [] { return testsupport::showStandIn("laterWin") != nullptr; });
    EXPECT_EQ(ui.find_window("laterWin"), nullptr) << "in turn after the prompt";
    auto go = prompt->equipButton();
    prompt.reset();
    // The touch is sent without tap(), which would run a frame at once: the button's reference can
    // so be dropped before the frame that handles the closing.
    engine::tapAt(engine::tapPoint(*go));
    go.reset();
    run(kFrame);
    ASSERT_NE(ClothesWin::find(), nullptr) << "the prompt's button leads to the fashion window";
    ASSERT_EQ(ui.find_window(ClothesDialog::kWindowName), nullptr);
    // Thirty frames give the queue ample time to open the waiting window too early, after the
    // prompt is gone but the fashion window still stands.
    for (int i = 0; i < 30; ++i) run(kFrame);
    EXPECT_EQ(ui.find_window("laterWin"), nullptr) << "nothing covers the window the player opened";
    EXPECT_EQ(ui.getCurAllActiveWinNameByOrder().back(), ClothesWinView::kWindowName);

    auto close = ClothesWin::find()->seekWidgetByName<engine::Widget>("Button_break");
    ASSERT_NE(close, nullptr);
    engine::tapAt(engine::tapPoint(*close));
    close.reset();
    // A few frames for the fashion window to close and for the queue to take its next turn.
    for (int i = 0; i < 3; ++i) run(kFrame);
    EXPECT_EQ(ui.findVisibleView(ClothesWinView::kWindowName), nullptr);
    EXPECT_NE(ui.find_window("laterWin"), nullptr) << "its turn once the player has left the fashion window";
    SelfOpenQueue::clear();
}

// The prompts stand in a corner of the play screen: a window opened after
// one lies above it, and the screen beside its panel keeps its touches.
TEST_F(Prompts, AWindowOpenedLaterLiesAboveTheFashionPrompt) {
    ClothesDialog::show(1);
    auto& ui = UIManager::instance();
    auto later = testsupport::showStandIn("laterWin");
    ASSERT_NE(later, nullptr);
    const auto order = ui.getCurAllActiveWinNameByOrder();
    // The place in the order, counted from the bottom. A name that is not listed gives
    // order.size(), hence the check that the prompt's place lies below the size.
    const auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    ASSERT_LT(at(ClothesDialog::kWindowName), static_cast<long>(order.size()));
    EXPECT_LT(at(ClothesDialog::kWindowName), at("laterWin")) << "topmost last";
    auto prompt = ui.find_window(ClothesDialog::kWindowName);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->windowType, WINDOW_TYPE::NONE);
    auto* frame = dynamic_cast<engine::Widget*>(prompt->windowView.get());
    // A view that is no Widget cannot take touches, so the null case passes as well.
    EXPECT_TRUE(frame == nullptr || !frame->isTouchEnabled()) << "no backdrop takes the screen's touches";
}

// With a stack of one the maximum equals the minimum: each button meets its limit at the first
// press, leaves the count at 1 and adds its own notice, in the order pressed.
TEST_F(Prompts, AStackOfOneGivesBothNoticesAndKeepsOne) {
    directUse({item(1, 31000, 1)});
    MaterialDialog::show(item(1, 31000, 1));
    auto prompt = MaterialDialog::find(31000);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->view()->getParent(), UIManager::instance().get_ui_root());
    EXPECT_EQ(prompt->view()->getName(), "item31000");
    EXPECT_EQ(prompt->view()->getLocalZOrder(), 1);
    // At the design height the panel rises by (640 - 640) / 2 and the 50 px of a height within 10 px of it.
    EXPECT_FLOAT_EQ(prompt->panel5()->getPositionY(), 190 + 50);
    tap(*prompt->downButton());
    EXPECT_EQ(prompt->countText()->getString(), "1");
    tap(*prompt->addButton());
    EXPECT_EQ(prompt->countText()->getString(), "1");
    EXPECT_EQ(prompt->chosenCount(), 1);
    EXPECT_EQ(notices(), (std::vector<std::string>{"数量不能再少了", "数量已达上限"}));
    tap(*prompt->useButton());
    EXPECT_EQ(uses(), (std::vector<std::vector<std::uint8_t>>{testsupport::Body().i64(1).u16(1)})) << "the stack of flag 1, one";
    EXPECT_EQ(MaterialDialog::find(31000), nullptr);
    // The prompt's node hangs directly on the UI root under its item name, so leaving the registry
    // is not enough; the node must be gone too.
    EXPECT_EQ(UIManager::instance().get_ui_root()->getChildByName("item31000"), nullptr);
}

TEST_F(Prompts, ASecondShowRefreshesTheOnePromptAndDestroyRemovesThemAll) {
    directUse({item(1, 31000, 8), item(2, 31001, 2)});
    // The prompt is given 5 while the bag holds 8. The selector starts at the maximum of the stack
    // it was shown, so two presses down give 5 - 2 = 3.
    MaterialDialog::show(item(1, 31000, 5));
    auto prompt = MaterialDialog::find(31000);
    ASSERT_NE(prompt, nullptr);
    tap(*prompt->downButton());
    tap(*prompt->downButton());
    EXPECT_EQ(prompt->chosenCount(), 3);
    // The same id again must reuse the open prompt; the choice of 3 is dropped and both maximum
    // and choice become 8.
    MaterialDialog::show(item(1, 31000, 8));
    EXPECT_EQ(MaterialDialog::find(31000), prompt) << "no second prompt";
    EXPECT_EQ(MaterialDialog::openCount(), 1u);
    EXPECT_EQ(prompt->maxCount(), 8);
    EXPECT_EQ(prompt->chosenCount(), 8) << "reset to the new maximum";
    EXPECT_EQ(prompt->countText()->getString(), "8");

    MaterialDialog::show(item(2, 31001, 2));
    EXPECT_EQ(MaterialDialog::openCount(), 2u) << "other ids stand side by side";
    auto* root = UIManager::instance().get_ui_root();
    // Checked on both sides: the registry is empty and neither node is left under the root.
    MaterialDialog::destroy();
    EXPECT_EQ(MaterialDialog::openCount(), 0u);
    EXPECT_EQ(root->getChildByName("item31000"), nullptr);
    EXPECT_EQ(root->getChildByName("item31001"), nullptr);
    EXPECT_TRUE(uses().empty()) << "removing the prompts uses nothing";
}

}  // namespace
