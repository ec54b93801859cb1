// The bag's dialogs: the sell count (stepping round, typed text only as a
// whole number clamped to 0..max, a confirmed 0 still reaching the
// callback), the plain and rich confirm dialog, the material-source dialog,
// the cell-opening prompt, and the debug GM window's chat line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/bag/view/ConfirmWin.h"
#include "gamecore/systems/bag/view/GetMaterialWin.h"
#include "gamecore/systems/bag/view/OpenSoltConfirmWin.h"
#include "gamecore/systems/bag/view/SellConfirmWin.h"
#include "gamecore/systems/gm/GMWin.h"
#include "tests/itemslot/ItemSlotFixture.h"
#include "tests/support/SentCapture.h"
#include "tests/support/WireBody.h"

namespace itemslottest {
namespace {

// Opens each dialog of the bag, calls its handlers directly in place of button touches, and then
// checks the texts, the callback and whether the window is gone. A dialog counts as closed when
// the UI manager no longer finds its name, so open() asks by name and not through the pointer a
// test still holds. Where a test opens the same dialog again, it steps one frame after the close.
// Callbacks write to local variables, which is how a test tells that one ran and what the dialog
// held at that moment.
class BagDialogs : public ItemSlotTest {
protected:
    bool open(const char* name) const { return ui().find_window(name) != nullptr; }
    static std::string fieldText(const SellConfirmWin& w) { return w.countField()->getString(); }
    // Types into the field as the keyboard would: the field's own insert and delete events.
    static void type(SellConfirmWin& w, const std::string& text) { w.countField()->insertText(text); }
    static void erase(SellConfirmWin& w) { w.countField()->deleteBackward(); }
};

TEST_F(BagDialogs, TheSellCountStepsRoundAndTakesOnlyWholeNumbersUpToTheMaximum) {
    auto w = SellConfirmWin::open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getSellCount(), 99) << "before any item";
    // Starts at -1, which no count can be, so a confirmed 0 can be told from a callback that never
    // ran.
    int confirmed = -1;
    w->setItemInfo(5, "小还丹");
    w->setCallBack([&] { confirmed = w->getSellCount(); });
    EXPECT_EQ(fieldText(*w), "5");
    EXPECT_EQ(w->seekWidgetByName<engine::Text>("sellMax")->getString(), " / 5");
    EXPECT_EQ(w->seekWidgetByName<engine::Text>("itemName")->getString(), "小还丹");

    // The count starts at the maximum of 5, so one step up wraps to 1 and one step down from there
    // wraps back to 5. It never passes through 0, which only clearing the field can give.
    w->onAdd();
    EXPECT_EQ(w->getSellCount(), 1) << "from the maximum to 1";
    w->onReduce();
    EXPECT_EQ(w->getSellCount(), 5) << "from 1 to the maximum";
    w->onReduce();
    EXPECT_EQ(w->getSellCount(), 4);

    // Typing: "41" reads as 41, capped at 5.
    type(*w, "1");
    EXPECT_EQ(w->getSellCount(), 5);
    EXPECT_EQ(fieldText(*w), "5");
    // Text that is no whole number leaves the count as it was.
    for (const char* bad : {"-", "x", ".", " "}) {
        w->countField()->setString("3");
        // Setting the string is followed by onTyped so that field and count both stand at 3. Each
        // bad character then goes in behind it, making "3-", "3x", "3." and "3 ", none of which
        // may be read as 3 followed by rubbish or as 0.
        w->onTyped("3");
        type(*w, bad);
        EXPECT_EQ(w->getSellCount(), 3) << bad;
    }
    w->onTyped("-3");
    EXPECT_EQ(w->getSellCount(), 3) << "a sign is not taken";
    // Twenty nines are more than a 64-bit integer can hold. The text is still a whole number, so
    // it must end at the maximum and not be refused or wrap round.
    w->onTyped("99999999999999999999");
    EXPECT_EQ(w->getSellCount(), 5) << "a huge number is capped";
    w->onTyped("12");
    EXPECT_EQ(w->getSellCount(), 5);

    // Cleared: 0 and an empty field; confirming 0 still runs the callback.
    w->countField()->setString("5");
    erase(*w);
    EXPECT_EQ(w->getSellCount(), 0);
    EXPECT_EQ(fieldText(*w), "");
    w->onSure();
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(open(SellConfirmWin::kWindowName));
    step(1);

    auto single = SellConfirmWin::open();
    // With a maximum of 1 both ends of the range are the same number, so stepping either way has
    // to stay at 1.
    single->setItemInfo(1, "回城符");
    single->onAdd();
    EXPECT_EQ(single->getSellCount(), 1);
    single->onReduce();
    EXPECT_EQ(single->getSellCount(), 1);
    single->onCancel();
    EXPECT_FALSE(open(SellConfirmWin::kWindowName));
}

TEST_F(BagDialogs, TheConfirmDialogShowsTextOrRichTextAndRunsTheKeptCallback) {
    int yes = 0;
    auto w = ConfirmWin::shwoConfirm(std::string("确定出售？"), [&] { ++yes; });
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->contentText()->isVisible());
    EXPECT_EQ(w->contentText()->getString(), "确定出售？");
    // Passing an empty callback leaves the first one in place, so the confirm below still counts
    // up to 1.
    w->setCallBack(nullptr);
    w->onSure();
    EXPECT_EQ(yes, 1) << "an empty callback keeps the one before";
    EXPECT_FALSE(open(ConfirmWin::kWindowName));
    step(1);

    auto rich = engine::Layout::create();
    rich->setContentSize({200, 40});
    auto r = ConfirmWin::showRichText(rich, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->contentText()->isVisible());
    EXPECT_EQ(rich->getParent(), r->richPanel().get());
    // The y of 40 is the content's own height, set to 200 by 40 above, so a layout of another
    // height would be placed differently.
    EXPECT_FLOAT_EQ(rich->getPosition().y, 40);
    r->onSure();
    EXPECT_FALSE(open(ConfirmWin::kWindowName)) << "no callback: it only closes";
    step(1);

    // No text at all is allowed: the text node is hidden, and the dialog can still be cancelled
    // without a callback.
    auto none = ConfirmWin::shwoConfirm(std::nullopt, nullptr);
    EXPECT_FALSE(none->contentText()->isVisible());
    none->onCancel();
    EXPECT_FALSE(open(ConfirmWin::kWindowName));
}

// Going on runs the callback and closes, while a touch on the background only closes. The second
// dialog is a new one without item data, and the counter staying at 1 shows that it does not run
// the callback given to the first.
TEST_F(BagDialogs, TheMaterialDialogShowsTheIconAndGoes) {
    int went = 0;
    auto w = GetMaterialWin::open();
    ASSERT_NE(w, nullptr);
    w->setItemData(kPurpleItem, [&] { ++went; });
    EXPECT_EQ(w->itemIcon()->getRenderFile(), "icon/item/102.png") << "紫霞灵石's icon";
    w->onGoto();
    EXPECT_EQ(went, 1);
    EXPECT_FALSE(open(GetMaterialWin::kWindowName));
    step(1);
    auto again = GetMaterialWin::open();
    again->onBackground();
    EXPECT_FALSE(open(GetMaterialWin::kWindowName));
    EXPECT_EQ(went, 1);
}

TEST_F(BagDialogs, TheCellOpeningPromptWritesLevelPriceAndCells) {
    auto& uiRef = ui();
    auto w = uiRef.showWindowAs<OpenSoltConfirmWin>(OpenSoltConfirmWin::kWindowName);
    ASSERT_NE(w, nullptr);
    int committed = 0;
    // The three numbers differ, so a swap between level, price and cell count would show up in the
    // two texts.
    w->setData(10, 32, 5, [&] { ++committed; });
    EXPECT_EQ(w->titleText()->getString(), "开启等级:10");
    EXPECT_EQ(w->messageText()->getString(), "你是否愿意花费32元宝提前解锁5个格子");
    for (const char* name : {"text_title", "text_desc", "btn_commit", "btn_cancel", "btn_close"})
        EXPECT_NE(w->seekWidgetByName(name), nullptr) << name;
    w->onConfirm();
    EXPECT_EQ(committed, 1);
    EXPECT_FALSE(open(OpenSoltConfirmWin::kWindowName));
}

#ifndef NDEBUG
// Built only when NDEBUG is not defined. Sent messages are caught by the capture, which has to
// exist before the first click. Commands go to both the wire and the history, a response only to
// the history, hence two messages but three lines.
TEST_F(BagDialogs, TheGmWindowSendsTheCommandAsAChannelSevenChatLine) {
    testsupport::SentCapture capture;
    auto w = GMWin::open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->presets()->getItems().size(), GMWin::kPresets.size());

    w->onSendClick();
    EXPECT_TRUE(capture.sent().empty()) << "an empty field sends nothing";
    EXPECT_TRUE(w->history()->getItems().empty());

    w->input()->setString("我的命令");
    // The typed text must be gone and not merely added to, since the field's whole content is what
    // the next click sends.
    w->pickPreset(4);
    EXPECT_EQ(w->input()->getString(), "@level 50") << "a preset replaces what was typed";
    w->onSendClick();
    EXPECT_EQ(w->input()->getString(), "");
    w->input()->setString("@additem 101 3");
    w->onSendClick();
    w->addResponse("ok");

    const auto sent = capture.sentOf(9, 1);
    ASSERT_EQ(sent.size(), 2u);
    // The body is a byte 7 for the channel, a byte 0 and then the command text exactly as it stood
    // in the field.
    EXPECT_EQ(sent[0].body, testsupport::Body().u8(7).u8(0).str("@level 50").bytes());
    EXPECT_EQ(sent[1].body, testsupport::Body().u8(7).u8(0).str("@additem 101 3").bytes());
    const auto& lines = w->history()->getItems();
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(std::dynamic_pointer_cast<engine::Text>(line)->getString());
    // Commands are listed as typed, while a response gets the "  server:" prefix that tells the
    // two apart in one list.
    EXPECT_EQ(texts, (std::vector<std::string>{"@level 50", "@additem 101 3", "  server:ok"}));
}
#endif

}  // namespace
}  // namespace itemslottest
