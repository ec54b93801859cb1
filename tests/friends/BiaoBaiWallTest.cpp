// The confession wall in the scene: the wall's replies in the model and its
// two windows, the declaration's checks, the acceptance's single refresh, the
// featured strip and the rows alternating from the right.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/biaobai/model/biaoBaiModel.h"
#include "gamecore/systems/biaobai/view/biaoBaiWins.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/yunyingtimemodel.h"
#include "tests/state/StateTest.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Tap.h"

namespace {

using testsupport::Body;

// Fixture for the confession wall tests. The wall and friend models are singletons, so both are
// reset before and after each test. A test plays the server through send() and reads the client's
// requests back from capture->sent().
class Wall : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        // The models are emptied before their protocols are set up, and the sent list is cleared
        // last, so a test counts only the requests it causes itself and none left from entering
        // the scene.
        wall().reset();
        FriendModel::instance().reset();
        wall().initProtocol();
        FriendModel::instance().initFriendProtocol();
        CenterNotice::clearAll();
        capture->clearSent();
    }
    // The models outlive the fixture. Without these resets, rows and friends from one test would
    // show up in the next.
    void TearDown() override {
        wall().reset();
        FriendModel::instance().reset();
        StateTest::TearDown();
    }
    static biaoBaiModel& wall() { return biaoBaiModel::instance(); }
    // Delivers one system-175 message as the server and settles, so a caller can check the result
    // on the next line.
    void send(int sub, const Body& b) {
        capture->peer.send(175, static_cast<std::uint8_t>(sub), b.bytes());
        settle();
    }
    // Appends one wall row in wire order: sender id and name, receiver id and name, text, then the
    // gift as one byte. The receiver's id is from + 1, so the two never coincide. The gift is an
    // index into the reply's gift list, not an item id.
    static void declaration(Body& b, std::int32_t from, const std::string& name, const std::string& to, int gift,
                            const std::string& text) {
        b.i32(from).str(name).i32(from + 1).str(to).str(text).u8(static_cast<std::uint8_t>(gift)).u8(1).i32(1);
    }
    // The wall reply: one gift per index, then the rows (gift index per row).
    void wallReply(std::initializer_list<int> gifts) {
        Body b;
        // The gift table comes first: a one-byte count, then an id and a name per gift. The rows
        // follow with a two-byte count of their own.
        b.i8(2).i32(42001).str("心形巧克力").i32(42002).str("普通巧克力");
        b.i16(static_cast<std::int16_t>(gifts.size()));
        int n = 0;
        // Senders are numbered from 100: {1, 2, 3} gives rows from 100, 101 and 102. The colour
        // tag in the name is deliberate input for the rowText check.
        for (int g : gifts) declaration(b, 100 + n++, "甲{c=ff0000}", "乙", g, "一句话");
        send(3, b);
    }
    // Looks a widget up by name in an open window and gives null when the window is not open, so a
    // caller has to check before using the result.
    template <typename T = engine::Widget>
    std::shared_ptr<T> in(const char* window, const char* name) {
        auto w = UIManager::instance().find_window(window);
        return w ? w->seekWidgetByName<T>(name) : nullptr;
    }
    void friendOnline(std::int32_t id, const std::string& name) {
        Body b;
        // The leading 1 is the number of records; one friend record follows, starting with its id.
        b.i32(1).i32(id).i32(0).u32(50).i32(0).u16(0).u8(1).u8(1).i16(40).u8(1).u8(1).u8(1).u8(0).i32(0).str(name)
            .str("");
        capture->peer.send(25, 1, b.bytes());
        settle();
    }
    // Fills the select window: the first gift is selected when built, the
    // friend is picked through the picker.
    std::shared_ptr<biaoBaiSelectWin> readySelect() {
        // Friend and gifts have to arrive before the window is shown, because the window selects
        // its first gift while it is being built.
        friendOnline(7, "小七");
        wallReply({2});
        UIManager::instance().showWindow(winnames::biaoBaiSelectWin);
        auto win = std::dynamic_pointer_cast<biaoBaiSelectWin>(
            UIManager::instance().find_window(winnames::biaoBaiSelectWin));
        if (!win) {
            // ADD_FAILURE with a return is used because gtest's ASSERT macros work only in
            // functions that return void. The caller then asserts on the null pointer.
            ADD_FAILURE() << "no select window";
            return nullptr;
        }
        testsupport::tap(*in("biaoBaiSelectWin", "Button_add"));
        auto list = in<engine::ListView>("biaoBaiSelectWin", "friendListView");
        if (!list || list->getItems().empty()) {
            ADD_FAILURE() << "no friend offered";
            return nullptr;
        }
        // Picks friend 7, the only one sent, whose id and name the declaration must carry later.
        testsupport::tap(*list->getItems().front());
        capture->clearSent();
        return win;
    }
};

TEST_F(Wall, TheWallReplyIsReadWholeOrNotAtAll) {
    // The third row names gift 3 although the table lists two gifts; it is stored all the same.
    wallReply({1, 2, 3});
    ASSERT_EQ(wall().itemList().size(), 2u);
    EXPECT_EQ(wall().itemList()[1].index, 2) << "a gift's index is its position from 1";
    EXPECT_EQ(wall().allList().size(), 3u);
    Body cut;
    // Announces five rows but carries one complete row. The gift table also shrinks to one entry,
    // so a handler that stored the gifts before reading all rows would be caught by the itemList
    // check.
    cut.i8(1).i32(42001).str("巧克力").i16(5);
    declaration(cut, 1, "丙", "丁", 1, "截断");
    send(3, cut);
    EXPECT_EQ(wall().allList().size(), 3u) << "a truncated reply changes nothing";
    EXPECT_EQ(wall().itemList().size(), 2u);
    send(1, Body());
    EXPECT_TRUE(wall().isBeBiaoBaiFlag());
}

TEST_F(Wall, TheFirstGiftGoesToTheStripAndRowsAlternateFromTheRight) {
    UIManager::instance().showWindow(winnames::biaoBaiMainWin);
    // Taken before any reply is sent: showing the window asks for the whole wall (3) first and the
    // player's own rows (2) second.
    const auto asked = capture->sent();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].sub, 3);
    EXPECT_EQ(asked[1].sub, 2);
    // The one row with gift 1 ends up in the strip, which leaves three for the list.
    wallReply({1, 2, 3, 2});
    auto strip = in<engine::ListView>("biaoBaiMainWin", "biaobaiList_spe");
    auto list = in<engine::ListView>("biaoBaiMainWin", "biaobaiList");
    ASSERT_TRUE(strip && list);
    EXPECT_EQ(strip->getItems().size(), 1u);
    ASSERT_EQ(list->getItems().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The side follows the position within the list, not within the reply: items 0 and 2 show
        // the right panel, item 1 the left.
        const bool right = i % 2 == 0;
        EXPECT_EQ(list->getItems()[i]->getChildByName("rightPanel")->isVisible(), right) << i;
        EXPECT_EQ(list->getItems()[i]->getChildByName("leftPanel")->isVisible(), !right) << i;
    }
    EXPECT_EQ(biaoBaiMainWin::rowText(wall().allList()[0], 1).find("{c=ff0000}"), std::string::npos)
        << "a name from another player enters the markup as text";

    Body mine;
    // The reply for the player's own rows has another layout: no gift table, and one player per
    // row instead of two.
    mine.i8(1).u8(1).i32(9).str("丙").str("给你").u8(1).u8(1).i32(1);
    send(2, mine);
    EXPECT_EQ(strip->getItems().size(), 1u) << "tab 1 stays as it was";
    // Opening tab 2 replaces the content of both lists: the single own row sits in the strip, and
    // the three wall rows are gone from the list.
    std::dynamic_pointer_cast<biaoBaiMainWin>(UIManager::instance().find_window("biaoBaiMainWin"))->openTab(2);
    EXPECT_EQ(strip->getItems().size(), 1u);
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_FALSE(wall().isBeBiaoBaiFlag()) << "opening the wall clears the flag";
}

TEST_F(Wall, TheDeclarationsChecks) {
    auto win = readySelect();
    ASSERT_NE(win, nullptr);
    auto input = in<engine::TextField>("biaoBaiSelectWin", "inputText");
    // Exactly twenty characters, the longest text accepted. In UTF-8 they take 60 bytes, so a
    // limit counted in bytes would refuse them.
    const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
    struct Case {
        std::string text;
        bool sent;
    };
    // Twenty-one characters, an emoji and an empty text are refused. The accepted text has to come
    // last, since its popup is still needed after the loop.
    for (const Case& c : {Case{twenty + "多", false}, Case{"你好😀", false}, Case{"", false}, Case{twenty, true}}) {
        Popup::destroyAll();
        input->setString(c.text);
        win->onClickSendBtn();
        // No gift owned: a passing declaration asks first whether to buy it.
        EXPECT_EQ(Popup::openPopups().size(), c.sent ? 1u : 0u) << c.text;
    }
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    EXPECT_TRUE(capture->sent().empty()) << "nothing before the confirmation";
    // Only this confirmation puts the declaration on the wire; pressing send merely opened the
    // question.
    Popup::openPopups().back()->clickOk();
    settle();
    ASSERT_EQ(capture->sent().size(), 1u);
    EXPECT_EQ(capture->sent()[0].body, Body().str(twenty).i8(1).u32(7).str("小七").i8(1).bytes()) << "bought";
    Popup::destroyAll();
}

// Each gift row shows its gift in a slot left of its name, whole inside the
// row, as the player sees it on the list.
TEST_F(Wall, EachGiftRowShowsItsGiftInASlotInsideTheRow) {
    auto win = readySelect();
    ASSERT_NE(win, nullptr);
    auto list = in<engine::ListView>("biaoBaiSelectWin", "itemList");
    ASSERT_NE(list, nullptr);
    // One row per gift in the table, and wallReply() lists two.
    ASSERT_EQ(list->getItems().size(), 2u);
    for (const auto& row : list->getItems()) {
        auto slot = engine::seekWidgetByName(row.get(), "bagSlot");
        ASSERT_NE(slot, nullptr) << "a gift row holds a slot";
        EXPECT_TRUE(slot->isVisible());
        auto name = engine::seekWidgetByName(row.get(), "itemNameText");
        ASSERT_NE(name, nullptr);
        // Row, slot and name have different parents, so they are compared by their boxes on the
        // screen.
        const auto rowBox = testsupport::screenBox(*row);
        const auto slotBox = testsupport::screenBox(*slot);
        // Half a unit of tolerance absorbs rounding: with a row starting at x = 10, a slot at 9.6
        // passes and one at 9.4 fails.
        EXPECT_TRUE(slotBox.getMinX() >= rowBox.getMinX() - 0.5f && slotBox.getMinY() >= rowBox.getMinY() - 0.5f &&
                    slotBox.getMaxX() <= rowBox.getMaxX() + 0.5f && slotBox.getMaxY() <= rowBox.getMaxY() + 0.5f)
            << "the slot lies inside its row";
        EXPECT_LE(slotBox.getMaxX(), testsupport::screenBox(*name).getMinX()) << "the slot stands left of the name";
        // What the slot shows is the gift's icon, not an empty frame.
        auto icon = engine::seekWidgetByName(slot.get(), "icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
    }
}

TEST_F(Wall, TheButtonFollowsTheActivityAndTheOpenLevel) {
    wall().checkIsOpen();
    EXPECT_FALSE(wall().hasButton()) << "activity 101 does not run";
    // From here on the activity runs, so the hero's level alone decides about the button.
    yunyingtimemodel::instance().setRunning(biaoBaiModel::kActivityId, true, 1, 86400, 0);
    EntityManager::instance().get_player_avatar()->setLevel(1);
    wall().checkIsOpen();
    const auto open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siBiaobai);
    // The expectation follows the configured open level: at level 1 the button appears only if
    // that level exists and is at most 1.
    EXPECT_EQ(wall().hasButton(), open && *open <= 1);
    EntityManager::instance().get_player_avatar()->setLevel(200);
    wall().checkIsOpen();
    // Level 200 is taken to reach any configured open level; a table entry above 200 would break
    // this line.
    EXPECT_EQ(wall().hasButton(), open.has_value()) << "at the open level";
    // The activity state lives in a singleton that TearDown does not reset, so it is switched off
    // here.
    yunyingtimemodel::instance().setRunning(biaoBaiModel::kActivityId, false);
    // Noon of 1 January and of 5 January 1970: the same dates in any time zone.
    EXPECT_EQ(biaoBaiMainWin::periodText(43200, 43200 + 86400 * 4), "1月1日—1月5日");
}

TEST_F(Wall, TwoAcceptancesWithinTheDelayGiveOneRefresh) {
    send(4, Body().u8(1));
    // The second acceptance comes 0.5 s after the first, and another 1.5 s then pass, enough for
    // the delayed refresh to go out.
    step(2, 0.25f);
    send(4, Body().u8(1));
    step(6, 0.25f);
    int walls = 0, mine = 0;
    for (const auto& f : capture->sent()) {
        // A refresh consists of two requests, the wall (3) and the player's own rows (2). Each
        // comparison adds 1 when true, so a second refresh would give 2.
        walls += f.sys == 175 && f.sub == 3;
        mine += f.sys == 175 && f.sub == 2;
    }
    EXPECT_EQ(walls, 1);
    EXPECT_EQ(mine, 1);
    int notices = 0;
    for (const auto& n : CenterNotice::shown()) notices += n == "表白成功！";
    EXPECT_EQ(notices, 1);
}

}  // namespace
