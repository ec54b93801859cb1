// The wash windows: the rows each side offers, the toasts, the request, the
// reply that refreshes the window or hands over to the result window, the
// worn piece taken off meanwhile, and the first-wash guide.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/tips/view/TipsWindow.h"
#include "tests/equipswallow/SwallowTest.h"
#include "tests/support/Tap.h"

namespace swallowtest {
namespace {

// Drives the wash window by touches, direct calls and delivered replies, and checks its widgets
// and the bytes it sends. The tests build a worn weapon of series 1 and a bag weapon of series 2;
// the window shows the worn one on the left and the bag one on the right, with rows counted from
// 1. A wash goes out as message 7, 11 and the first-wash flag travels as 26, 200. Where a test
// plays the server, it changes the shared item records first and delivers the reply after, because
// the window redraws from those records.
class EquipWash : public SwallowTest {
protected:
    static std::shared_ptr<engine::Text> text(const EquipWashWin& w, const std::string& name) {
        return w.seekWidgetByName<engine::Text>(name);
    }
    // A widget that isn't found counts as hidden, so a false result alone doesn't prove that the
    // name exists in the layout.
    static bool shown(const EquipWashWin& w, const std::string& name) {
        auto widget = w.seekWidgetByName(name);
        return widget && widget->isVisible();
    }
    // Entry i - 1 of the result tells whether the mark of row i is visible; side is "left" or
    // "right" and becomes part of the widget name.
    static std::vector<bool> marks(const EquipWashWin& w, const std::string& side) {
        std::vector<bool> out;
        for (int i = 1; i <= 6; ++i) out.push_back(shown(w, "Image_" + side + "Mark" + std::to_string(i)));
        return out;
    }
    static std::vector<bool> picks(const EquipWashWin& w, const std::string& side) {
        std::vector<bool> out;
        for (int i = 1; i <= 6; ++i) out.push_back(shown(w, "Button_" + side + "Pick" + std::to_string(i)));
        return out;
    }
    // A worn weapon with n attributes and a bag weapon with the given ones.
    std::shared_ptr<UserItem> setUpPieces(int wornCount, std::vector<UserItem::Smith> bagAttrs) {
        std::vector<UserItem::Smith> worn;
        // Types and values both rise with the row, so a value tells its row: three attributes give
        // type 3 with 10, type 4 with 20 and type 5 with 30.
        for (int i = 0; i < wornCount; ++i) worn.push_back(smith(3 + i, 10 * (i + 1)));
        // The count and the bag attributes may differ freely, as washed() pads both pieces to six
        // attribute records and keeps the real number in smith_num.
        model().setEquiInfo({washed(1, kWeapon, worn)});
        return inBag(washed(2, kWeapon, std::move(bagAttrs)));
    }
    static void tapWash(const EquipWashWin& w) { testsupport::tap(*w.seekWidgetByName("Button_wash")); }
};

TEST_F(EquipWash, RowsOfEachSideAndTheChoiceTheWindowOpensWith) {
    struct Case {
        int worn;
        std::optional<int> chosen;
        std::vector<bool> leftPicks;
    };
    // The left side offers the filled rows and the first empty one, which is also the opening
    // choice: 3 attributes give rows 1 to 4 with 4 chosen, none give row 1. Six leave no empty
    // row, so nothing is chosen.
    const Case cases[] = {
        {3, 4, {true, true, true, true, false, false}},
        {0, 1, {true, false, false, false, false, false}},
        {6, std::nullopt, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        auto bag = setUpPieces(c.worn, {smith(3, 50, 4), smith(5, 7)});
        auto win = openWash(bag);
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->chosenLeft(), c.chosen) << c.worn;
        EXPECT_EQ(picks(*win, "left"), c.leftPicks) << c.worn;
        std::vector<bool> wantMarks(6, false);
        // Rows count from 1 and the vector from 0, so a choice of 4 sets entry 3.
        if (c.chosen) wantMarks[*c.chosen - 1] = true;
        EXPECT_EQ(marks(*win, "left"), wantMarks) << c.worn;
        if (c.chosen) {
            EXPECT_EQ(text(*win, "Text_leftAttr" + std::to_string(*c.chosen))->getString(), "空");
        }
        EXPECT_EQ(win->chosenRight(), 1);
        // Unlike the left side, the right offers filled rows only, since an empty row has nothing
        // to give: two attributes make two pick boxes.
        EXPECT_EQ(picks(*win, "right"), (std::vector<bool>{true, true, false, false, false, false}));
        EXPECT_EQ(marks(*win, "right"), (std::vector<bool>{true, false, false, false, false, false}));
        // Hidden here so that the next case opens the window afresh and its opening choice is not
        // left over from this one.
        UIManager::instance().hide_window(EquipWashWin::kWindowName);
    }
}

TEST_F(EquipWash, TheWindowShowsBothPiecesTheirRowsAndTheMoney) {
    auto bag = setUpPieces(3, {smith(3, 50, 4)});
    auto win = openWash(bag);
    ASSERT_NE(win, nullptr);
    // 仙灵剑, a level-1 piece of stage 1, of quality 3 here.
    EXPECT_EQ(text(*win, "Text_leftName")->getString(), "完美·仙灵剑");
    EXPECT_EQ(text(*win, "Text_leftPart")->getString(), "武器:");
    EXPECT_EQ(text(*win, "Text_leftStage")->getString(), "1阶");
    // Row 2 holds type 4 with 20. This window puts two spaces before the plus, while the result
    // window puts none.
    EXPECT_EQ(text(*win, "Text_leftAttr2")->getString(), attrText(4) + "  +20");
    EXPECT_EQ(text(*win, "Text_rightAttr1")->getString(), attrText(3) + "  +50");
    EXPECT_EQ(text(*win, "Text_rightAttr1")->getTextColor().g, 158) << "the orange (207, 158, 28) of quality 4";
    EXPECT_FALSE(shown(*win, "Text_rightAttr2"));
    EXPECT_EQ(text(*win, "Text_money")->getString(), "100") << "the wash price of stage 1";
    EXPECT_TRUE(shown(*win, "Image_money"));
}

TEST_F(EquipWash, PickingRowsAndTheWashRequest) {
    auto bag = setUpPieces(3, {smith(3, 50), smith(5, 7), smith(7, 9)});
    auto win = openWash(bag);
    ASSERT_NE(win, nullptr);
    // Drops what was captured while the window opened, so the count below covers the wash request
    // alone.
    forget();
    // Rows 5 and 6 hold nothing to pick.
    win->onSelectAttrChange(5);
    EXPECT_EQ(win->chosenLeft(), 4);
    testsupport::tap(*win->seekWidgetByName("Button_leftPick2"));
    testsupport::tap(*win->seekWidgetByName("Button_rightPick3"));
    EXPECT_EQ(win->chosenLeft(), 2);
    EXPECT_EQ(win->chosenRight(), 3);
    EXPECT_EQ(marks(*win, "left"), (std::vector<bool>{false, true, false, false, false, false}));
    tapWash(*win);
    const auto sent = sentOf(7, 11);
    ASSERT_EQ(sent.size(), 1u);
    // The body is the worn series, the bag series, the left row and the right row, in that order;
    // the rows go out counted from 1.
    EXPECT_EQ(sent[0].body, Body().i64(1).i64(2).u8(2).u8(3).bytes());
    // The wash keeps both attributes as they were when the button was tapped: 20 from worn row 2
    // and 9 from bag row 3. The result window needs them, as the records have changed by the time
    // it opens.
    ASSERT_TRUE(win->keptLeft());
    EXPECT_EQ(win->keptLeft()->value, 20);
    ASSERT_TRUE(win->keptRight());
    EXPECT_EQ(win->keptRight()->value, 9);
}

TEST_F(EquipWash, SixAttributesChooseNoneAndTheButtonToastsUntilARowIsPicked) {
    auto bag = setUpPieces(6, {smith(3, 50)});
    auto win = openWash(bag);
    ASSERT_NE(win, nullptr);
    forget();
    tapWash(*win);
    // With six attributes there is no default row on the left, so the tap gives a notice asking
    // for a left attribute and sends no request.
    EXPECT_EQ(lastNotice(), "请选择左边的属性");
    EXPECT_TRUE(sentOf(7, 11).empty());
    win->onSelectAttrChange(6);
    tapWash(*win);
    ASSERT_EQ(sentOf(7, 11).size(), 1u);
    // The right row was not touched and still goes out as 1, its opening choice.
    EXPECT_EQ(sentOf(7, 11)[0].body, Body().i64(1).i64(2).u8(6).u8(1).bytes());
}

TEST_F(EquipWash, AReplyWithAttributesLeftRefreshesAndTheLastOneOpensTheResult) {
    auto bag = setUpPieces(2, {smith(3, 50), smith(5, 7, 4)});
    auto win = openWash(bag);
    ASSERT_NE(win, nullptr);
    win->onSelectAttrChangeRight(2);
    tapWash(*win);
    // The item messages: the worn piece gained the attribute, the bag piece lost it.
    auto worn = model().getEquipByType(1);
    worn->smiths[2] = smith(5, 7, 4);
    worn->smith_num = 3;
    bag->smiths[1] = {};
    bag->smith_num = 1;
    // One attribute is left in the bag piece, so this reply refreshes the window instead of
    // closing it.
    deliver(7, 11, Body().u8(2));
    ASSERT_EQ(EquipWashWin::find(), win) << "still open";
    // The worn piece now has three attributes, so the first empty row has moved from 3 to 4. The
    // right choice of 2 falls back to 1, because row 2 has just been emptied.
    EXPECT_EQ(win->chosenLeft(), 4) << "back to the first empty row";
    EXPECT_EQ(win->chosenRight(), 1);
    EXPECT_EQ(text(*win, "Text_leftAttr3")->getString(), attrText(5) + "  +7");

    // Replacing row 1 with the last attribute: the result window takes over.
    win->onSelectAttrChange(1);
    tapWash(*win);
    // Row 1 is overwritten before the reply arrives, so the +10 expected below can only come from
    // the attribute kept at the tap.
    worn->smiths[0] = smith(3, 50);
    bag->smiths[0] = {};
    bag->smith_num = 0;
    deliver(7, 11, Body().u8(1));
    EXPECT_EQ(EquipWashWin::find(), nullptr);
    auto result = window<EquipWashResultWin>(EquipWashResultWin::kWindowName);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->seekWidgetByName<engine::Text>("Text_old")->getString(), attrText(3) + "+10");
    EXPECT_EQ(result->seekWidgetByName<engine::Text>("Text_new")->getString(), attrText(3) + "+50");
    testsupport::tap(*result->seekWidgetByName("Button_ok"));
    EXPECT_EQ(window<EquipWashResultWin>(EquipWashResultWin::kWindowName), nullptr);
}

TEST_F(EquipWash, FillingAnEmptyRowShowsEmptyAsTheOldAttribute) {
    auto bag = setUpPieces(1, {smith(9, 99, 5)});
    auto win = openWash(bag);
    ASSERT_NE(win, nullptr);
    tapWash(*win);
    // The reply byte is 2, as in the refresh of the test before, but here smith_num is 0 and the
    // result window opens: the attributes left decide, not the byte.
    bag->smith_num = 0;
    deliver(7, 11, Body().u8(2));
    auto result = window<EquipWashResultWin>(EquipWashResultWin::kWindowName);
    ASSERT_NE(result, nullptr);
    auto old = result->seekWidgetByName<engine::Text>("Text_old");
    EXPECT_EQ(old->getString(), "空");
    EXPECT_EQ(old->getTextColor().b, 255);
    EXPECT_EQ(result->seekWidgetByName<engine::Text>("Text_new")->getString(), attrText(9) + "+99");
}

TEST_F(EquipWash, AfterTheWornPieceWasTakenOffTheLeftSideIsEmptyAndNothingIsSent) {
    auto bag = setUpPieces(3, {smith(3, 50)});
    auto win = openWash(bag);
    ASSERT_NE(win, nullptr);
    // The window stays open while the worn list is emptied, so the wash has to look the piece up
    // again at the tap instead of relying on what it showed at opening.
    model().setEquiInfo({});
    forget();
    tapWash(*win);
    EXPECT_TRUE(sentOf(7, 11).empty());
    EXPECT_EQ(lastNotice(), EquipWashWin::kNothingWorn);
    EXPECT_EQ(text(*win, "Text_leftName")->getString(), "");
    EXPECT_EQ(picks(*win, "left"), std::vector<bool>(6, false));
    EXPECT_FALSE(win->chosenLeft());
    EXPECT_FALSE(shown(*win, "Image_money"));
    // The right side still shows the bag piece.
    EXPECT_EQ(text(*win, "Text_rightAttr1")->getString(), attrText(3) + "  +50");
}

TEST_F(EquipWash, TheFirstWashGuideRunsOnlyWhileTheWindowIsOpen) {
    auto bag = setUpPieces(3, {smith(3, 50), smith(5, 7)});
    const auto washEvents = [] {
        int n = 0;
        for (const auto& e : EventSystem::instance().posted()) n += e == EventSystem::Posted{"equipWash", 1};
        return n;
    };
    // Events posted earlier may still be in the list, so the checks compare with this count and
    // not with zero.
    const int before = washEvents();

    // The reply before the window is shown: stored, no guide.
    player();
    // The first byte, 2, names the wash and the second is 0 for a first wash, 1 otherwise. The
    // model stores the flag even with no window to guide.
    deliver(26, 200, Body().u8(2).u8(0));
    EXPECT_EQ(model().isFirstWash(), true);
    EXPECT_EQ(washEvents(), before);

    auto win = openWash(bag);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->getGuidePos(1));
    // Moves the right choice off its default row, so that the guide position below has to follow
    // the row.
    win->onSelectAttrChangeRight(2);
    deliver(26, 200, Body().u8(2).u8(1));
    EXPECT_EQ(model().isFirstWash(), false);
    EXPECT_FALSE(win->getGuidePos(1)) << "not a first wash";
    deliver(26, 200, Body().u8(2).u8(0));
    EXPECT_EQ(washEvents(), before + 1);
    const float h = engine::Director::instance().getVisibleSize().height;
    // The expected heights are centred on a 640-high layout. At a visible height of 640 the base
    // is 408, which puts position 1 at 408 - 45 = 363 and position 2 at 408 - 123 = 285, three
    // steps of 41 down, as left row 4 lies three below row 1.
    const float base = (h - 640) / 2 + 408;
    ASSERT_TRUE(win->getGuidePos(1));
    ASSERT_TRUE(win->getGuidePos(2));
    EXPECT_FLOAT_EQ(win->getGuidePos(1)->x, 611);
    EXPECT_FLOAT_EQ(win->getGuidePos(1)->y, base - 45);
    EXPECT_FLOAT_EQ(win->getGuidePos(2)->x, 270);
    EXPECT_FLOAT_EQ(win->getGuidePos(2)->y, base - 41 * 3);
    EXPECT_FALSE(win->getGuidePos(3));
    // Once the guide runs, the marks of both sides are hidden, including those of the rows chosen
    // before.
    EXPECT_EQ(marks(*win, "left"), std::vector<bool>(6, false));
    EXPECT_EQ(marks(*win, "right"), std::vector<bool>(6, false));
    // Another system's flag is not the wash's.
    deliver(26, 200, Body().u8(3).u8(0));
    EXPECT_EQ(washEvents(), before + 1);
}

TEST_F(EquipWash, TheGuideRoutinePicksTheLastLeftRowAgain) {
    auto bag = setUpPieces(3, {smith(3, 50)});
    auto win = openWash(bag);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->runInstructionRoutine("somethingElse"));
    // True only says that the routine is known; with no row tapped yet it leaves the opening
    // choice of 4 alone.
    EXPECT_TRUE(win->runInstructionRoutine("clickInstructionLeftCheckItem")) << "nothing picked yet: no effect";
    EXPECT_EQ(win->chosenLeft(), 4);
    testsupport::tap(*win->seekWidgetByName("Button_leftPick2"));
    // Set by a direct call and not by a tap. The routine then goes back to row 2, so it remembers
    // the last tapped row and not the last chosen one.
    win->onSelectAttrChange(3);
    EXPECT_TRUE(Instruction::runClickRoutine("EquipWashWin:clickInstructionLeftCheckItem"));
    EXPECT_EQ(win->chosenLeft(), 2);
}

TEST_F(EquipWash, TheTooltipsWashButtonAsksTheFirstWashFlagAndOpensTheRealWindow) {
    auto bag = setUpPieces(3, {smith(3, 50)});
    player();
    forget();
    TipsClickArgs args;
    args.record = bag;
    // One click does two things: it asks for the first-wash flag with system byte 2 and opens the
    // window on the record in the arguments.
    TipsModel::instance().onWash(args);
    ASSERT_EQ(sentOf(26, 200).size(), 1u);
    EXPECT_EQ(sentOf(26, 200)[0].body, Body().u8(2).bytes());
    auto win = EquipWashWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rightPiece(), bag);
    EXPECT_EQ(win->chosenLeft(), 4);
}

TEST_F(EquipWash, TheGuideCanPressThePickBoxesTheWashAndTheCloseButton) {
    auto bag = setUpPieces(3, {smith(3, 50)});
    auto win = openWash(bag);
    ASSERT_NE(win, nullptr);
    auto press = [&](const char* name) {
        auto w = win->seekWidgetByName(name);
        ASSERT_NE(w, nullptr) << name;
        // The guide presses a widget through this callback and not by touch, so each widget it can
        // press must have one set.
        ASSERT_TRUE(w->instructionCB()) << name;
        w->instructionCB()(w.get());
    };
    press("Button_leftPick2");
    EXPECT_EQ(win->chosenLeft(), 2);
    forget();
    press("Button_wash");
    EXPECT_EQ(sentOf(7, 11).size(), 1u);
    press("Button_close");
    EXPECT_EQ(EquipWashWin::find(), nullptr);
}

TEST_F(EquipWash, MalformedRepliesAreReportedAndLeaveTheWindowAsItWas) {
    auto bag = setUpPieces(3, {smith(3, 50)});
    auto win = openWash(bag);
    ASSERT_NE(win, nullptr);
    // Row 2 differs from the opening choice of 4, so a refresh caused by a bad reply would show in
    // the check below.
    win->onSelectAttrChange(2);
    deliver(7, 11);
    EXPECT_TRUE(banner(7));
    // The body stops after the system byte and lacks the flag, so reading it fails and is logged
    // under system 26.
    deliver(26, 200, Body().u8(2));
    EXPECT_TRUE(banner(26));
    ASSERT_EQ(EquipWashWin::find(), win);
    EXPECT_EQ(win->chosenLeft(), 2);
    EXPECT_FALSE(win->getGuidePos(1));
}

TEST_F(EquipWash, TheWashLinkOpensNothing) {
    setUpPieces(3, {smith(3, 50)});
    player();
    // The link is refused even with a worn and a bag weapon at hand; the window needs a bag piece,
    // which the tooltip passes in and this link does not carry.
    EXPECT_FALSE(HyperLink::gotoLink(HyperLinkIds::Wash));
    EXPECT_EQ(EquipWashWin::find(), nullptr);
    EXPECT_EQ(EquipBaseWin::find(), nullptr);
}

}  // namespace
}  // namespace swallowtest
