// The forbidden ground's windows over their shipped layouts: the floor window
// (tabs, the ring and its turns on the game clock, the entry conditions and
// the paid entry), the drop log's lines and the owner reward window.
#include <gtest/gtest.h>

#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "gamecore/systems/role/view/ConfirmTipsWin.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/shoulingjingdi/view/diaoluoWin.h"
#include "gamecore/systems/shoulingjingdi/view/guishuzheRewardWin.h"
#include "gamecore/systems/shoulingjingdi/view/shoulingjingdiWin.h"
#include "common/utils/Utils.h"
#include "outside/RichTextHelper.h"
#include "outside/WorldBossModel.h"
#include "tests/support/ScreenBox.h"
#include "tests/timedscenes/TimedScenesFixture.h"

namespace {

using timedscenes::Body;
using Drop = shoulingjingdimodel::DropEntry;

// Adds to the shared timed scenes what these tests need: a way to open the floor window, the bytes
// of a floor reply, a press on the confirm dialog and ready-made drop entries. The tests feed
// server replies in with deliver and read back with sent, by system and message number, what the
// client asked.
class GroundWindow : public timedscenes::TimedScenes {
protected:
    // The floor goes to showWindow as the window's opening argument, and the window is then looked
    // up by its own find. The check is an EXPECT because gtest's ASSERT macros work only in
    // functions that return void, so a failed opening still hands a null pointer to the caller.
    std::shared_ptr<shoulingjingdiWin> open(int floor) {
        UIManager::instance().showWindow(shoulingjingdimodel::kWindowName, floor);
        auto win = shoulingjingdiWin::find();
        EXPECT_NE(win, nullptr);
        return win;
    }
    // Builds a floor reply: one byte for the number of bosses, then for each boss a byte 1, its
    // remaining seconds and two fixed numbers. Only the seconds differ between tests; 7200 in
    // first place is what boss one shows as 02:00:00.
    static Body floorData(const std::vector<int>& times) {
        Body b;
        b.u8(static_cast<std::uint8_t>(times.size()));
        for (int t : times) b.u8(1).i32(t).i32(100).i32(200);
        return b;
    }
    // Taps the confirm dialog's left ("取消") or right ("确认") button.
    static void confirmTips(bool right) {
        // The dialog is looked up under the window name held by SkillResetTips but is a
        // ConfirmTipsWin. The cast gives null both when no window is open and when another class
        // of window stands under that name, so one assertion covers both.
        auto tips = std::dynamic_pointer_cast<ConfirmTipsWin>(UIManager::instance().find_window(SkillResetTips::kWindowName));
        ASSERT_NE(tips, nullptr);
        const auto& btn = right ? tips->getButtonConfirm() : tips->leftButton();
        ASSERT_NE(btn, nullptr);
        // Checking the title before the tap makes swapped buttons fail here, and not later as a
        // puzzling request count.
        EXPECT_EQ(btn->getTitleText(), right ? "确认" : "取消");
        testsupport::tap(*btn);
    }
    // The tip is moved into the entry first and decoded from there, because the parameter no
    // longer holds its text after the move. An empty tip makes a plain drop, and legend() makes a
    // legendary one.
    static Drop drop(std::string tip, int time, int scene = 1001, std::string role = "甲") {
        Drop d;
        d.tipStr = std::move(tip);
        d.item = shoulingjingdimodel::decodeTip(d.tipStr);
        d.roleName = std::move(role);
        d.monsName = "妖";
        d.itemId = 1001;
        d.sceneId = scene;
        d.time = time;
        return d;
    }
    // The stars are the last field but one of the record: legend(5) ends in "0,5,0@@", and the
    // drop log test reads that 5 back as legendStarNum.
    static std::string legend(int stars) { return "##1002,4,0,0,0,1,0,0,0,0,0,0," + std::to_string(stars) + ",0@@"; }
};

TEST_F(GroundWindow, OpeningAtFloorTwoSelectsItsTabCentresBossThreeAndAsksForTheFloor) {
    auto win = open(2);
    EXPECT_EQ(win->page, 2);
    EXPECT_EQ(win->selectedTab(), 2);
    // Before any turn each place of the ring holds the boss of its own number, so boss three is in
    // the middle, third of five.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(win->bossAt(p), p);
    EXPECT_EQ(win->showindex, 3);
    EXPECT_TRUE(in(win, "Image_3")->isVisible());
    EXPECT_FALSE(in(win, "Image_1")->isVisible());
    EXPECT_EQ(textIn(win, "Text_boss_name3"), "噬魂妖狐");
    EXPECT_EQ(textIn(win, "Text_boss_level3"), "92级");
    // Opening must ask once, with the floor as the only byte of the body. The times checked
    // further down come from the reply, not from the opening itself.
    ASSERT_EQ(sent(20, 67).size(), 1u);
    EXPECT_EQ(sent(20, 67)[0].body, (std::vector<std::uint8_t>{2}));
    EXPECT_EQ(textIn(win, "Text_btn_title"), "  至尊3\n立即前往");

    // One reply covers the three ways a time can show: 7200 seconds as two hours, 0 as already
    // refreshed, and 65 as a running clock.
    deliver(20, 67, floorData({7200, 0, 65, 30, 1}));
    EXPECT_EQ(textIn(win, "Text_boss_time1"), "02:00:00");
    EXPECT_EQ(textIn(win, "Text_boss_time2"), "已刷新");
    EXPECT_TRUE(win->counting());
    // Slightly more than one second lets the clock tick once and not twice, so 65 becomes 64,
    // shown as 00:01:04.
    wait(1.05f);
    EXPECT_EQ(textIn(win, "Text_boss_time3"), "00:01:04");
}

// The centre boss's name and level lie inside its marker's frame, clear of
// the frame's border and of each other, so that both read whole.
TEST_F(GroundWindow, TheCentreBossesNameAndLevelStayInsideItsMarker) {
    auto win = open(1);
    // Boss three gets 0 seconds, so the marker is measured in its refreshed state while the others
    // still count down.
    deliver(20, 67, floorData({600, 1200, 0, 2400, 3000}));
    auto marker = in(win, "Image_3");
    auto name = in(win, "Text_boss_name3");
    auto level = in(win, "Text_boss_level3");
    ASSERT_TRUE(marker && name && level);
    ASSERT_TRUE(marker->isVisible());
    constexpr float kBorder = 4.0f;
    const engine::Rect frame = testsupport::screenBox(*marker);
    // The border is taken off on both sides, so the inner frame starts 4 further in and is 8
    // smaller in width and in height.
    const engine::Rect inner(frame.getMinX() + kBorder, frame.getMinY() + kBorder, frame.size.width - 2 * kBorder,
                             frame.size.height - 2 * kBorder);
    for (const auto& w : {name, level}) {
        SCOPED_TRACE(w->getName());
        EXPECT_TRUE(testsupport::inside(testsupport::screenBox(*w), inner)) << "inside the marker, off its border";
    }
    // Both texts could lie inside the frame and still cover one another, so their overlap is
    // checked separately.
    EXPECT_FALSE(testsupport::covers(testsupport::screenBox(*name), testsupport::screenBox(*level)));
    EXPECT_EQ(textIn(win, "Text_boss_level3"), "78级");
}

// In each state checked here the centre boss is startPos + 2: 1 gives boss three, 2 gives four and
// 3 gives five. Slot 5 is two steps from the centre one way and three the other, so the ring must
// go 1, 2, 3. The first step comes with the touch, the second on the game clock.
TEST_F(GroundWindow, TheRingTurnsTheShortWayTheSecondStepLater) {
    auto win = open(1);
    win->touchSlot(5);
    // The selection changes at the touch, before the ring has finished turning.
    EXPECT_EQ(win->showindex, 5);
    EXPECT_EQ(win->startPos, 2) << "one step left at once";
    EXPECT_TRUE(win->stepPending());
    wait(0.1f);
    EXPECT_EQ(win->startPos, 2) << "the second step waits 0.2 s";
    // The two waits add up to 0.25 s, just past the 0.2 s delay, so the pending step has now run.
    wait(0.15f);
    EXPECT_FALSE(win->stepPending());
    EXPECT_EQ(win->startPos, 3);
    // order() counts from 0 and bossAt() from 1, so index 2 and place 3 are the same central
    // place.
    EXPECT_EQ(win->order()[2], 5) << "the touched slot is in the centre";
    EXPECT_EQ(win->bossAt(3), 5);
    EXPECT_TRUE(in(win, "Image_5")->isVisible());

    // Within the same second of the clock a touch does nothing; the selected slot never does.
    win->touchSlot(4);
    win->touchSlot(5);
    // Clears the memory of the last touch, so the next one counts without waiting for the clock to
    // reach another second. Without it the touch on slot 4 would be ignored like the one before.
    win->forgetLastTouch();
    win->touchSlot(4);
    EXPECT_EQ(win->showindex, 4);
    // Boss four is next to boss five, so startPos goes from 3 back to 2 in a single step and
    // nothing is left pending.
    EXPECT_EQ(win->startPos, 2) << "one step right";
    EXPECT_FALSE(win->stepPending());
}

TEST_F(GroundWindow, AnotherFloorChoosesBossThreeAgainAndTheShownFloorsTabDoesNothing) {
    auto win = open(1);
    // Moves the selection off boss three first, so that the floor change has something to put
    // back.
    win->touchSlot(4);
    deliver(20, 67, floorData({10, 20, 30, 40, 50}));
    ASSERT_TRUE(win->counting());
    win->touchFloor(1);
    EXPECT_TRUE(win->counting()) << "the shown floor's tab leaves its clock running";
    EXPECT_EQ(win->showindex, 4);

    // Forgets the request made on opening; the single request counted below then belongs to the
    // change of floor.
    capture->clearSent();
    win->touchFloor(3);
    EXPECT_EQ(win->showindex, 3) << "the boss entered is the one in the centre";
    EXPECT_EQ(win->startPos, 1);
    EXPECT_EQ(win->selectedTab(), 3);
    // The running times belonged to floor 1. The clock stops until the reply for floor 3 arrives.
    EXPECT_FALSE(win->counting());
    EXPECT_EQ(sent(20, 67).size(), 1u);
    EXPECT_EQ(textIn(win, "Text_btn_title"), "80级且至尊5\n  立即前往");
}

TEST_F(GroundWindow, EntryByRightByPayingOrRefusedForTheLevel) {
    // Level 90 stays for the first three cases and only the VIP level and the floor change, so
    // what differs between them is the right to enter free. The last case lowers the level.
    hero()->setLevel(90);
    VIPModel::instance().setVIPLevel(3);
    auto win = open(1);
    win->enter();
    ASSERT_EQ(sent(20, 68).size(), 1u);
    // The entry body is the floor, the boss in the centre and a paid flag: floor 1, boss 3, not
    // paid.
    EXPECT_EQ(sent(20, 68)[0].body, (std::vector<std::uint8_t>{1, 3, 0}));
    UIManager::instance().hide_window(shoulingjingdimodel::kWindowName);

    // Floor 2 names VIP level 3 on its button, so level 2 is one short and the window offers entry
    // for 100元宝 instead.
    VIPModel::instance().setVIPLevel(2);
    win = open(2);
    EXPECT_NE(win->costText().find("100元宝"), std::string::npos);
    capture->clearSent();
    win->enter();
    EXPECT_TRUE(sent(20, 68).empty()) << "paying is asked first";
    auto tips = UIManager::instance().find_window(SkillResetTips::kWindowName);
    ASSERT_NE(tips, nullptr);
    confirmTips(false);
    EXPECT_TRUE(sent(20, 68).empty()) << "取消 sends nothing";
    // Cancelling leaves the window usable: a second press asks again, and only the confirmation
    // sends the entry, with the paid flag set to 1.
    win->enter();
    confirmTips(true);
    ASSERT_EQ(sent(20, 68).size(), 1u);
    EXPECT_EQ(sent(20, 68)[0].body, (std::vector<std::uint8_t>{2, 3, 1}));

    // Floor 1 offers no paying: the paid entry goes at once and the server decides.
    UIManager::instance().hide_window(shoulingjingdimodel::kWindowName);
    win = open(1);
    capture->clearSent();
    win->enter();
    ASSERT_EQ(sent(20, 68).size(), 1u);
    EXPECT_EQ(sent(20, 68)[0].body, (std::vector<std::uint8_t>{1, 3, 1}));

    UIManager::instance().hide_window(shoulingjingdimodel::kWindowName);
    // Floor 3 asks for level 80 and VIP level 5. VIP level 9 meets the second, so the refusal can
    // only come from level 50, and it comes as a notice with no request sent.
    hero()->setLevel(50);
    VIPModel::instance().setVIPLevel(9);
    win = open(3);
    capture->clearSent();
    win->enter();
    EXPECT_TRUE(sent(20, 68).empty());
    EXPECT_EQ(CenterNotice::shown().back(), "人物等级不足");
}

TEST_F(GroundWindow, AFloorReplyWithTheWindowClosedOpensItAtFloorOne) {
    // The reply carries times but no floor number, so a window opened by it has to take a floor by
    // default, which is 1.
    deliver(20, 67, floorData({10, 0, 0, 0, 0}));
    auto win = shoulingjingdiWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->page, 1);
}

TEST_F(GroundWindow, TheDropLogIsStoredNewestFirstAndItsTipsDecodedSafely) {
    // After a 16-bit count each record holds the tip, the player, the monster, the item id, the
    // scene id, the count and the time.
    Body b;
    b.i16(3);
    b.str(legend(5)).str("A").str("妖").i32(1002).i32(1001).i32(-4).i32(100);
    b.str("").str("B").str("妖").i32(1003).i32(1001).i32(1).i32(200);
    b.str("##garbage").str("C").str("妖").i32(1004).i32(1001).i32(1).i32(300);
    deliver(26, 127, b);
    const auto& log = ground().getDropInfo();
    ASSERT_EQ(log.size(), 3u);
    // The records arrive as A, B, C and are stored in reverse, so the last one sent is at index 0.
    EXPECT_EQ(log[0].roleName, "C");
    EXPECT_EQ(log[2].roleName, "A");
    // The text opens with the "##" mark but has no closing "@@", so decoding gives an empty
    // optional and not a half-filled item.
    EXPECT_FALSE(log[0].item.has_value()) << "a record without its end mark falls back to the item id";
    ASSERT_TRUE(log[2].item.has_value());
    EXPECT_EQ(log[2].item->legendStarNum, 5);
    EXPECT_EQ(log[2].addCount, 0) << "counts below 0 read as 0";
}

TEST_F(GroundWindow, FourLegendaryDropsPinTheThreeNewestWithTheirStars) {
    // The legendary drops have times 40, 30, 20 and 10, given out of order, and a plain drop has
    // 50, the newest of all. Pinning must therefore outrank time: the result is 40, 30, 20, then
    // 50, then 10.
    const std::vector<Drop> drops{drop(legend(2), 10), drop(legend(3), 40), drop("", 50), drop(legend(4), 30),
                                  drop(legend(6), 20, 9)};
    // The second argument lists the scenes that belong to world bosses; a drop from scene 9 gets
    // other wording than one from scene 1001.
    const auto lines = diaoluoWin::lines(drops, {9});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].pinned && lines[1].pinned && lines[2].pinned);
    EXPECT_FALSE(lines[3].pinned);
    EXPECT_EQ(lines[0].entry.time, 40);
    EXPECT_EQ(lines[1].entry.time, 30);
    EXPECT_EQ(lines[2].entry.time, 20);
    EXPECT_EQ(lines[3].entry.time, 50) << "the rest by time";
    EXPECT_EQ(lines[4].entry.time, 10) << "the fourth legendary keeps its place";
    const auto plain = [](const diaoluoWin::Line& l) { return RichTextHelper::plainText(l.markup); };
    EXPECT_NE(plain(lines[0]).find("极品3星"), std::string::npos);
    // The fourth legendary is drawn as an ordinary line, without the star wording of the pinned
    // ones.
    EXPECT_EQ(plain(lines[4]).find("极品"), std::string::npos);
    EXPECT_NE(plain(lines[2]).find("大战三百回合"), std::string::npos) << "scene 9 is a world boss's";
    EXPECT_NE(plain(lines[0]).find("狂砍五百里"), std::string::npos);
}

TEST_F(GroundWindow, ANameWithMarksShowsLiterally) {
    const auto lines = diaoluoWin::lines({drop("", 10, 1001, "坏{c=ff0000}人")}, {});
    ASSERT_EQ(lines.size(), 1u);
    // The braces show as text (their full-width forms) and open no colour.
    EXPECT_NE(RichTextHelper::plainText(lines[0].markup).find(Utils::escapeRichText("坏{c=ff0000}人")), std::string::npos);
    // White is the base colour for the parse. Had the name's mark been obeyed, a run in pure red
    // would turn up among the parts.
    for (const auto& run : RichTextHelper::parse(lines[0].markup, engine::Color3B::WHITE)) {
        EXPECT_FALSE(run.colour == (engine::Color3B{255, 0, 0})) << run.text;
    }
}

TEST_F(GroundWindow, TheDropLogWindowAsksOnOpeningAndDrawsTheAnswer) {
    // Makes scene 9 a world boss's before the window draws. The model is a single shared instance,
    // so the list is emptied again at the end of the test.
    WorldBossModel::instance().setBossInfo({9});
    UIManager::instance().showWindow(winnames::diaoluoWin);
    EXPECT_EQ(sent(26, 127).size(), 1u);
    Body b;
    b.i16(2);
    b.str(legend(5)).str("A").str("妖").i32(1002).i32(9).i32(1).i32(100);
    b.str("").str("B").str("妖").i32(1003).i32(1001).i32(1).i32(200);
    deliver(26, 127, b);
    auto win = diaoluoWin::find();
    ASSERT_NE(win, nullptr);
    // The reply reaches the open window at once. The legendary drop from A is older, 100 against
    // 200, yet is drawn first because it is pinned.
    ASSERT_EQ(win->drawn().size(), 2u);
    EXPECT_TRUE(win->drawn()[0].pinned);
    EXPECT_EQ(in<engine::ListView>(win, "ListView_data")->getItems().size(), 2u);
    WorldBossModel::instance().setBossInfo({});
}

// A pinned line's mark lies wholly inside its line, on its middle, and the
// line's words start after it and end inside the line.
TEST_F(GroundWindow, ThePinMarkSitsInsideItsLineBeforeTheWords) {
    UIManager::instance().showWindow(winnames::diaoluoWin);
    Body b;
    b.i16(2);
    // The first record is legendary and the second plain, which gives one pinned and one ordinary
    // line to measure side by side.
    b.str(legend(5)).str("A").str("妖").i32(1002).i32(1001).i32(1).i32(100);
    b.str("").str("B").str("妖").i32(1003).i32(1001).i32(1).i32(200);
    deliver(26, 127, b);
    auto win = diaoluoWin::find();
    ASSERT_NE(win, nullptr);
    const auto& items = in<engine::ListView>(win, "ListView_data")->getItems();
    ASSERT_EQ(items.size(), 2u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        auto* item = items[i].get();
        auto pin = engine::seekWidgetByName<engine::Widget>(item, "Image_zhiding");
        auto bg = engine::seekWidgetByName<engine::Widget>(item, "Image_bg");
        ASSERT_NE(pin, nullptr);
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(pin->isVisible(), i == 0) << "the legendary drop is pinned";
        const engine::Rect line = testsupport::screenBox(*bg);
        const engine::Rect mark = testsupport::screenBox(*pin);
        // At least 2 pixels stay free to the left of the mark, below it and above it, and its
        // middle may differ from the line's by 1 at most.
        EXPECT_GE(mark.getMinX() - line.getMinX(), 2.0f);
        EXPECT_GE(mark.getMinY() - line.getMinY(), 2.0f);
        EXPECT_GE(line.getMaxY() - mark.getMaxY(), 2.0f);
        EXPECT_NEAR(mark.getMidY(), line.getMidY(), 1.0f);
        engine::Node* words = nullptr;
        // The words are found by their type among the children of the background.
        for (const auto& child : bg->getChildren()) {
            if (dynamic_cast<engine::RichText*>(child.get())) words = child.get();
        }
        ASSERT_NE(words, nullptr);
        const engine::Rect text = testsupport::screenBox(*words);
        // This holds for the second line too, where the mark is hidden: its words keep the same
        // indent, so the text of both kinds of line stays aligned.
        EXPECT_GE(text.getMinX(), mark.getMaxX() + 4.0f) << "the words start after the mark";
        EXPECT_LE(text.getMaxX(), line.getMaxX());
    }
}

TEST_F(GroundWindow, TheOwnerRewardWindowShowsTheBossesRewards) {
    auto win = guishuzheRewardWin::open();
    ASSERT_NE(win, nullptr);
    // The lookup result is dereferenced directly, so reward 2 must exist in the shipped
    // configuration.
    win->showReward(*ground().getReWardById(2));
    EXPECT_EQ(win->slotCount(), 6u);
    // A tap on this panel closes the window, and find() then returns null.
    testsupport::tap(*in(win, "Panel_2"));
    EXPECT_EQ(guishuzheRewardWin::find(), nullptr);
}

}  // namespace
