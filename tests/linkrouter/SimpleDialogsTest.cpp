// The simple dialogs: the item tip by the item's kind, the message box, the
// pause prompt (which must give the time scale back however it goes away),
// the purchase prompt and the stamina prompt.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/common/ui/dialogs/BuyStrengthWin.h"
#include "gamecore/systems/common/ui/dialogs/DialogParts.h"
#include "gamecore/systems/common/ui/dialogs/NormalDialog.h"
#include "gamecore/systems/common/ui/dialogs/PauseWin.h"
#include "gamecore/systems/common/ui/dialogs/PurchaseWin.h"
#include "gamecore/systems/common/ui/tips/ItemTipsWin.h"
#include "tests/linkrouter/LinkRouterFixture.h"

namespace {

using linktest::LinkTest;

constexpr int kSword = 201;  // equipment, two base attributes
constexpr int kGem = 221;    // a gem with three base attributes
constexpr int kScroll = 231; // neither

// The pause test changes the time scale of the one shared Director, so the fixture puts it back
// after each test.
class SimpleDialogs : public LinkTest {
protected:
    void TearDown() override {
        // This also runs after a failed assertion, when the scale may still be 0 or 0.5, so the
        // next test does not inherit a stopped or slowed clock.
        engine::Director::instance().setTimeScale(1.0f);
        LinkTest::TearDown();
    }
    static std::shared_ptr<engine::Text> textOf(const engine::NodePtr& root, const std::string& name) {
        // The cast gives null both for a missing widget and for one that is not a Text, so a null
        // result can show that a layout lacks the line.
        return std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(root.get(), name));
    }
    // The visible attribute lines of the tip, in order.
    static std::vector<std::string> attrLines(const engine::NodePtr& tip) {
        std::vector<std::string> out;
        // Hidden and absent lines are skipped alike, so the result does not tell which of the two
        // it was; the gem test looks at attri_4 itself for that reason.
        for (int i = 1; i <= 4; ++i) {
            auto line = textOf(tip, "attri_" + std::to_string(i));
            if (line && line->isVisible()) out.push_back(line->getString());
        }
        return out;
    }
    static UserItem record(int itemId, int strong) {
        UserItem item;
        // The casts keep 16 bits of the id and 8 of the level, so a test value above 65535 or 255
        // would wrap.
        item.itemId = static_cast<std::uint16_t>(itemId);
        item.strong = static_cast<std::uint8_t>(strong);
        return item;
    }
};

TEST_F(SimpleDialogs, TheItemTipFollowsTheItemsKind) {
    auto win = ItemTipsWin::showDynamicView(record(kGem, 3));
    ASSERT_TRUE(win);
    ASSERT_TRUE(win->tipPanel());
    EXPECT_EQ(attrLines(win->tipPanel()), (std::vector<std::string>{"生命 +300", "攻击 +40", "防御 +25"}));
    EXPECT_FALSE(textOf(win->tipPanel(), "attri_4")->isVisible()) << "the fourth line is hidden";
    EXPECT_EQ(textOf(win->tipPanel(), "itemName")->getString(), "三彩宝石");
    EXPECT_EQ(textOf(win->tipPanel(), "itemLevel")->getString(), "Lv.3");

    win->setItemDynamic(record(kScroll, 0));
    // Another kind of item brings another panel, so the pointer must be fetched again after the
    // record is set.
    const auto tip = win->tipPanel();
    ASSERT_TRUE(tip);
    EXPECT_EQ(textOf(tip, "attri_1"), nullptr) << "the goods layout";
    EXPECT_EQ(textOf(tip, "itemName")->getString(), "回城符");
    EXPECT_EQ(textOf(tip, "desc")->getString(), "使用后回到主城。");
    EXPECT_EQ(textOf(tip, "itemLevel")->getString(), "Lv.0");
    std::size_t tips = 0;
    for (const auto& c : win->view->getChildren()) tips += c == tip;
    EXPECT_EQ(tips, 1u) << "the earlier tip panel was replaced";

    // The static view gets an id and no record, so its level line is hidden, where the scroll's
    // record with level 0 showed "Lv.0".
    win = ItemTipsWin::showStaticView(kSword);
    EXPECT_EQ(attrLines(win->tipPanel()), (std::vector<std::string>{"攻击 +120", "命中 +30"}));
    EXPECT_FALSE(textOf(win->tipPanel(), "itemLevel")->isVisible());
}

TEST_F(SimpleDialogs, AClickAnywhereClosesTheItemTip) {
    auto win = ItemTipsWin::showStaticView(kGem);
    ASSERT_TRUE(win);
    tap(*win, "RootPanel");
    EXPECT_FALSE(isOpen(ItemTipsWin::kWindowName));
}

TEST_F(SimpleDialogs, TheMessageBoxRunsItsFunctionOnlyOnConfirm) {
    // The counter spans all three boxes, so a sum of 1 means that two of the buttons closed their
    // box without running the function.
    int confirmed = 0;
    for (const char* button : {"Button_cancel", "Button_close", "Button_confirm"}) {
        auto box = NormalDialog::show("{c=ff0000}确定{c=32373b}要这样做吗？", [&] { ++confirmed; });
        ASSERT_TRUE(box);
        tap(*box, button);
        EXPECT_FALSE(isOpen(NormalDialog::kWindowName)) << button;
    }
    EXPECT_EQ(confirmed, 1);
}

TEST_F(SimpleDialogs, ThePausePromptGivesTheTimeScaleBackHoweverItGoes) {
    struct Way {
        const char* name;
        std::function<void(PauseWin&)> close;
    };
    auto& director = engine::Director::instance();
    for (const Way& way : {Way{"cancel", [](PauseWin& w) { tap(w, "Button_cancel"); }},
                           Way{"confirm", [](PauseWin& w) { tap(w, "Button_confirm"); }},
                           Way{"close by name", [](PauseWin&) { UIManager::instance().closeWindow(PauseWin::kWindowName); }},
                           Way{"hide", [](PauseWin&) { UIManager::instance().hideWindow(PauseWin::kWindowName); }},
                           Way{"close all", [](PauseWin&) { UIManager::instance().closeAllWindow(); }}}) {
        // The starting scale is 0.5 and not the usual 1, so a prompt that simply set 1 on closing
        // would fail here.
        director.setTimeScale(0.5f);
        auto win = dialogparts::open<PauseWin>(PauseWin::kWindowName);
        ASSERT_TRUE(win) << way.name;
        EXPECT_EQ(director.getTimeScale(), 0.0f) << way.name;
        // The prompt is opened again while the scale is already 0. Were the scale saved anew on
        // this second opening, 0 would be given back instead of 0.5.
        dialogparts::open<PauseWin>(PauseWin::kWindowName);
        way.close(*win);
        EXPECT_EQ(director.getTimeScale(), 0.5f) << way.name;
        // Closing once more covers the window that was only hidden, and shows that a second way
        // out does not change the scale again.
        UIManager::instance().closeWindow(PauseWin::kWindowName);
        EXPECT_EQ(director.getTimeScale(), 0.5f) << way.name;
    }
}

TEST_F(SimpleDialogs, ThePausePromptsConfirmAsksToLeaveTheDungeon) {
    forget();
    auto win = dialogparts::open<PauseWin>(PauseWin::kWindowName);
    ASSERT_TRUE(win);
    tap(*win, "Button_confirm");
    // The whole list is compared, so a repeated request or another sub-command under 20 would fail
    // as well.
    EXPECT_EQ(sentSubs(20), (std::vector<int>{2}));
}

TEST_F(SimpleDialogs, ThePurchasePromptTellsItsListener) {
    std::vector<int> told;
    for (const char* button : {"Button_cancel", "Button_confirm"}) {
        auto win = PurchaseWin::show("购买", "花费{c=ffff00}100{c=32373b}元宝", "每日限购", [&](int c) { told.push_back(c); });
        ASSERT_TRUE(win);
        EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(win->seekWidgetByName("Text_sub"))->getString(), "每日限购");
        tap(*win, button);
        EXPECT_FALSE(isOpen(PurchaseWin::kWindowName));
    }
    // Cancel reports 0 and confirm reports 1, in the order of the loop; the exact list also shows
    // that each prompt told its listener once.
    EXPECT_EQ(told, (std::vector<int>{0, 1}));
}

TEST_F(SimpleDialogs, TheStaminaPrompt) {
    auto win = dialogparts::open<BuyStrengthWin>(BuyStrengthWin::kWindowName);
    ASSERT_TRUE(win);
    EXPECT_EQ(textOf(win->view, "Text_cost")->getString(), "是否花费20");
    EXPECT_EQ(textOf(win->view, "Text_buy")->getString(), "购买20");
    EXPECT_EQ(textOf(win->view, "Text_times")->getString(), "今日已购买0次/20次");
    tap(*win, "Button_confirm");
    EXPECT_TRUE(isOpen(BuyStrengthWin::kWindowName)) << "confirm does nothing";
    tap(*win, "Button_cancel");
    // The window is looked up by name again, because being still registered while its view is
    // invisible is what separates hiding from closing.
    const auto after = UIManager::instance().find_window(BuyStrengthWin::kWindowName);
    ASSERT_TRUE(after) << "cancel hides, it does not close";
    EXPECT_FALSE(after->windowView->isVisible());
}

}  // namespace
