// The friend feature's windows as a player uses them: the requests, adding
// by name, the friend buff, the enemy window's counters and wanted board, the
// wanted-notice dialog, the gift and flower windows and the friend window's
// action panel; what their buttons put on the wire.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ReadableColour.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatMarkup.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/view/FriendWin.h"
#include "gamecore/systems/friends/view/FriendWins.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "tests/friends/FriendsInScene.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Settings.h"
#include "tests/support/Tap.h"

namespace {

using friendstest::Body;

// Tests feed server messages through the inherited send helpers, tap widgets found by window and
// widget name, then compare the captured frames byte for byte with a Body. Windows are looked up
// in the UIManager singleton, so a lookup reflects what is open at that moment.
class FriendWindows : public friendstest::FriendsInScene {
protected:
    void SetUp() override {
        FriendsInScene::SetUp();
        // Runs after the base setup has put the hero in the scene. Popups left open here would
        // count in the tests that expect exactly one entry in Popup::openPopups().
        Popup::destroyAll();
    }
    void TearDown() override {
        // Mirrors SetUp in reverse: the popups go first, while the scene and the friend model they
        // were opened under still stand.
        Popup::destroyAll();
        FriendsInScene::TearDown();
    }
    // The relations, then nothing sent yet.
    void friends(std::initializer_list<std::tuple<std::int32_t, int, std::uint32_t>> rows) {
        // friendData settles before it returns, so clearing afterwards also drops whatever the
        // client sent in response. Later sentOf counts then hold just what the test itself caused.
        friendData(rows);
        capture->clearSent();
    }
    // Yields null both when no window was shown and when the window is of another type than T, so
    // one ASSERT_NE covers both cases.
    template <typename T>
    static std::shared_ptr<T> open(const char* name) {
        return std::dynamic_pointer_cast<T>(UIManager::instance().showWindow(name));
    }
    // Searches the open window anew on each call and returns null if the window is closed or has
    // no such widget of type T. Tests that dereference the result directly therefore need the
    // window to be open at that point.
    template <typename T = engine::Widget>
    static std::shared_ptr<T> in(const char* window, const std::string& name) {
        auto w = UIManager::instance().find_window(window);
        return w ? w->seekWidgetByName<T>(name) : nullptr;
    }
    static bool isOpen(const char* name) { return UIManager::instance().find_window(name) != nullptr; }
    // Copies the system-25 frames with this sub-id in sending order. The result is a snapshot:
    // later taps or clearSent do not change it, so a count after another tap needs a new call.
    std::vector<testsupport::SentFrame> sentOf(int sub) {
        std::vector<testsupport::SentFrame> out;
        for (const auto& f : capture->sent()) {
            if (f.sys == 25 && f.sub == sub) out.push_back(f);
        }
        return out;
    }
};

// The delete button only raises the confirmation panel; the refusals leave after Button_Y. Each
// request gets its own frame, so three requests give three answers.
TEST_F(FriendWindows, RefuseAllConfirmedAnswersEachRequestAndDropsTheTable) {
    request(1);
    request(2);
    request(3);
    auto win = open<Friend_request>(winnames::friend_request);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(in<engine::ListView>("friend_request", "ListView_1")->getItems().size(), 3u);
    // Cleared before the first tap, so the three frames counted below can come only from the
    // refusal and not from opening the window.
    capture->clearSent();
    testsupport::tap(*in("friend_request", "Button_delete"));
    EXPECT_TRUE(in("friend_request", "Panel_2")->isVisible()) << "asks first";
    testsupport::tap(*in("friend_request", "Button_Y"));
    const auto answers = sentOf(5);
    ASSERT_EQ(answers.size(), 3u);
    // Answers are expected in ascending id order. For i = 0 the body is id 1, 0 for refused, then
    // 2, the type that request() put in the incoming message.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].body, Body().i32(static_cast<std::int32_t>(i) + 1).i16(0).i16(2).bytes())
            << "refused, the type echoed";
    }
    // A null table is a different state from an empty one: here the whole table is dropped, while
    // an empty map is what the empty-table test below sets by hand.
    EXPECT_EQ(model().getApplyList(), nullptr) << "the table is missing";
    EXPECT_FALSE(isOpen("friend_request"));
}

// The rows stand in the order the requests came, so index 1 is request 2. Once it is accepted the
// rows below move up, and index 1 then shows request 3.
TEST_F(FriendWindows, AcceptingOneOfThreeLeavesTwoRowsAndTheLastClosesTheWindow) {
    request(1);
    request(2);
    request(3);
    open<Friend_request>(winnames::friend_request);
    auto list = in<engine::ListView>("friend_request", "ListView_1");
    capture->clearSent();
    testsupport::tap(*list->getItems()[1]->getChildByName<engine::Widget>("Button_agree"));
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItems()[1]->getChildByName<engine::Text>("Text_name")->getString(), "求友3");
    ASSERT_EQ(sentOf(5).size(), 1u);
    // Id 2, then 1 for accepted where a refusal has 0, then the request's type 2.
    EXPECT_EQ(sentOf(5)[0].body, Body().i32(2).i16(1).i16(2).bytes());
    EXPECT_EQ(model().getApplyList()->size(), 2u);
    testsupport::tap(*list->getItems()[0]->getChildByName<engine::Widget>("Button_agree"));
    // The same expression finds another row: the tap before removed request 1, so index 0 is now
    // request 3. getItems() has to be read again after each removal.
    testsupport::tap(*list->getItems()[0]->getChildByName<engine::Widget>("Button_agree"));
    EXPECT_FALSE(isOpen("friend_request")) << "the last row closes the window";
}

TEST_F(FriendWindows, RefuseAllWithAnEmptyTableToastsAndAcceptAllWithNoneSendsNothing) {
    // Sets a table that exists but has no entries, so the window opens with nothing to refuse or
    // accept.
    model().setApplyList(FriendModel::ApplyMap{});
    open<Friend_request>(winnames::friend_request);
    testsupport::tap(*in("friend_request", "Button_delete"));
    EXPECT_EQ(CenterNotice::shown().back(), "您没有好友申请");
    // With nothing to refuse, the notice replaces the question and the confirmation panel stays
    // hidden.
    EXPECT_FALSE(in("friend_request", "Panel_2")->isVisible());
    testsupport::tap(*in("friend_request", "Button_agree"));
    EXPECT_TRUE(isOpen("friend_request"));
    // Looks at the whole capture rather than sentOf(5), so a frame of any system, sent by opening
    // the window or by either button, would fail the test.
    EXPECT_TRUE(capture->sent().empty());
}

// The limit counts characters, not bytes: the six accepted characters take 18 bytes in UTF-8. The
// first insert fills the field exactly, and the second is dropped without disturbing the text
// already there.
TEST_F(FriendWindows, TheAddFieldRefusesASeventhCharacter) {
    open<Friend_add>("friend_add");
    auto field = in<engine::TextField>("friend_add", "TextField_input");
    ASSERT_NE(field, nullptr);
    field->insertText("一二三四五六");
    field->insertText("七");
    EXPECT_EQ(field->getString(), "一二三四五六");
    testsupport::tap(*in("friend_add", "Button_Y"));
    ASSERT_EQ(sentOf(4).size(), 1u);
    // The request by name has a zero integer in front of the name, and the name is the six
    // characters that the field kept.
    EXPECT_EQ(sentOf(4)[0].body, Body().i32(0).str("一二三四五六").bytes());
    EXPECT_TRUE(isOpen("friend_add")) << "stays open";
}

TEST_F(FriendWindows, TheBuffWindowShowsBothLevels) {
    struct Case {
        std::uint32_t friendly;
        const char* cur;
        const char* next;
        const char* life;
        const char* nextLife;
    };
    // Friendliness 0 falls in level 1 and 600 in level 2. The next-level value of the first case
    // (+300) is the current value of the second, so the two cases also check that neighbouring
    // levels agree.
    for (const Case& c : {Case{0, "1级属性", "2级属性", "+150", "+300"}, Case{600, "2级属性", "3级属性", "+300", "+450"}}) {
        const auto lv = FriendWin::levelOf(c.friendly);
        auto win = open<Friend_buff>("friend_buff");
        ASSERT_NE(win, nullptr);
        // levelOf turns the friendliness into the current row, the next row and the top flag; the
        // window is handed these results and not the friendliness. The second pass calls initView
        // again, which has to replace the texts of the first.
        win->initView(lv.row, lv.next, lv.top);
        EXPECT_EQ(in<engine::Text>("friend_buff", "text_cur")->getString(), c.cur);
        EXPECT_EQ(in<engine::Text>("friend_buff", "text_next")->getString(), c.next);
        EXPECT_EQ(in<engine::Text>("friend_buff", "text_attr1_text")->getString(), "生命");
        EXPECT_EQ(in<engine::Text>("friend_buff", "text_attr_value1")->getString(), c.life);
        // Widget names are matched as exact strings, so this spelling must stay the same as the
        // one in the window's layout.
        EXPECT_EQ(in<engine::Text>("friend_buff", "text_next_atrr_value1")->getString(), c.nextLife);
    }
}

// The relation's type 2 makes it an enemy, which gives the list its single row. The window is
// checked first with the revenge counter, then switched to the board.
TEST_F(FriendWindows, TheEnemyWindowsCountersAndBoard) {
    friends({{5, 2, 30}});
    auto win = open<EnemyWin>(winnames::enemywin);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(in<engine::Text>("enemywin", "Text_number")->getString(), "") << "no counter yet";
    // The full allowance of 10 is already there before message 29 arrives, although the text stays
    // blank until then.
    EXPECT_EQ(win->fuchouNumber(), 10);
    EXPECT_EQ(in<engine::ListView>("enemywin", "ListView_item")->getItems().size(), 1u);
    // The first field is the number of revenges used, and the text shows 10 minus it: 10 - 0 = 10.
    send(29, Body().i32(0).i32(7200));
    EXPECT_EQ(in<engine::Text>("enemywin", "Text_number")->getString(), "10");
    EXPECT_FALSE(model().countdownRunning()) << "a full allowance starts no countdown";
    // 10 - 12 = -2, so the display is not held at zero. The second field is 7200 in both messages,
    // which leaves the used count alone to decide whether the countdown runs.
    send(29, Body().i32(12).i32(7200));
    EXPECT_EQ(in<engine::Text>("enemywin", "Text_number")->getString(), "-2");
    EXPECT_TRUE(model().countdownRunning());

    // The board: a row of another player's notice with its time run out.
    Body b;
    // A count of one, followed by that many notice records. The ids 77 and 88 both differ from the
    // hero's 10001, so the row belongs to other players and its button offers the capture.
    b.i32(1);
    b.i32(77).str("逃犯").i32(50).str("").i32(88).str("苦主").str("").i32(1).i8(1).i8(1).i16(3);
    // The board's data arrives before the tab is tapped, so the switch to the board must build its
    // rows from what the model holds.
    send(19, b);
    testsupport::tap(*in("enemywin", "Button_want"));
    EXPECT_TRUE(win->isWant());
    EXPECT_EQ(win->countdownEntries(), 1u);
    capture->clearSent();
    step(12, 0.25f);
    // A lower bound, since the test fixes that the request is repeated while the time stays at or
    // below zero, not how many ticks fall within the steps.
    EXPECT_GE(sentOf(24).size(), 2u) << "asked again on every tick at or below zero";
    auto row = in<engine::ListView>("enemywin", "ListView_item")->getItems().at(0);
    EXPECT_EQ(row->getChildByName<engine::Button>("Button_fabu")->getTitleText(), "抓捕");
    UIManager::instance().hide_window(winnames::enemywin);
}

// The friend window opens at once and asks for the relations; a player who
// taps the enemy tab before they arrive sees the enemies with their revenge
// buttons once they do.
TEST_F(FriendWindows, TheEnemyTabTappedBeforeTheRelationsArriveShowsThemWhenTheyCome) {
    // Opens the friend window straight away, without waiting for the server. No relations have
    // been sent in this test, so both lists start empty.
    model().requestFriendData();
    ASSERT_TRUE(isOpen(winnames::friendwin));
    testsupport::tap(*in(winnames::friendwin, "Button_enemy"));
    ASSERT_TRUE(isOpen(winnames::enemywin));
    EXPECT_TRUE(in<engine::ListView>(winnames::enemywin, "ListView_item")->getItems().empty()) << "nothing has come yet";

    // Types 2, 1 and 2: ids 5 and 7 are enemies and id 6 is a friend, so the open enemy window
    // must filter the reply down to two rows.
    friendData({{5, 2, 30}, {6, 1, 10}, {7, 2, 0}});
    const auto rows = in<engine::ListView>(winnames::enemywin, "ListView_item")->getItems();
    ASSERT_EQ(rows.size(), 2u) << "the two enemies";
    for (const auto& row : rows) {
        const auto revenge = row->seekWidgetByName("Button_fuchou");
        ASSERT_NE(revenge, nullptr);
        EXPECT_TRUE(revenge->isVisible());
    }
    UIManager::instance().hide_window(winnames::enemywin);
}

// The killer's name comes from another player and may contain markup. It has to be shown as plain
// text, so the raw colour tag must not survive in the message that the dialog builds.
TEST_F(FriendWindows, TheWantedDialogTakesTheKillersNameAsText) {
    send(20, Body().str("坏人{c=ff0000}").i32(77));
    ASSERT_TRUE(isOpen("enemy_wanted"));
    EXPECT_EQ(Enemy_wanted::message("坏人{c=ff0000}").find("{c=ff0000}"), std::string::npos);
    capture->clearSent();
    testsupport::tap(*in("enemy_wanted", "Button_fabu2"));
    // Summing the three sub-ids checks that the tap sends exactly one frame among 16, 17 and 18,
    // without tying the test to which of them it is.
    ASSERT_EQ(sentOf(17).size() + sentOf(18).size() + sentOf(16).size(), 1u);
    EXPECT_FALSE(isOpen("enemy_wanted"));
    EXPECT_EQ(CenterNotice::shown().back(), "你发布了通缉");
}

TEST_F(FriendWindows, AGiftSendsOneItemOfItsStack) {
    friends({{1, 1, 300}});
    // The getter hands out the live bag as const. The cast lets the test put items straight into
    // the singleton's list, without a server message, and before the gift window builds its rows.
    auto& bag = const_cast<ItemModel::BagList&>(ItemModel::instance().getAllBagItem());
    auto gift = std::make_shared<UserItem>();
    gift->itemId = 42160;  // a keepsake: friendliness 20
    // Eight different bytes, so a series cut to 32 bits or written in the wrong byte order would
    // not match the expected body.
    gift->series = 0x1122334455667788LL;
    auto plain = std::make_shared<UserItem>();
    plain->itemId = 42001;  // no friendliness: not offered
    bag.push_back(plain);
    bag.push_back(gift);
    auto win = open<Friend_giving>(winnames::friend_giving);
    ASSERT_NE(win, nullptr);
    // Sets the recipient and fills the list. Of the two added items only the one with friendliness
    // gets a row, hence one row for two items.
    win->initFriendListView(1, "友1");
    EXPECT_EQ(in<engine::Text>("friend_giving", "Text_number")->getString(), "不限制");
    EXPECT_EQ(in<engine::Text>("friend_giving", "Text_friend_name")->getString(), "友1");
    ASSERT_EQ(win->list()->getItems().size(), 1u);
    auto row = win->list()->getItems()[0]->getChildByName<engine::Widget>("Panel_1");
    EXPECT_EQ(row->getChildByName<engine::Text>("Text_friendly")->getString(), "+20");
    testsupport::tap(*row->getChildByName<engine::Widget>("Button_give"));
    ASSERT_EQ(sentOf(15).size(), 1u);
    // The gift is identified by its series and not by its item id 42160, which does not appear in
    // the body. The leading 1 is the friend's id and the closing 1 the amount.
    EXPECT_EQ(sentOf(15)[0].body, Body().i32(1).u16(1).i64(0x1122334455667788LL).i16(1).bytes());
    // Takes the two added items off the end again. The bag belongs to a singleton, and the friend
    // fixture resets only the friend model.
    bag.pop_back();
    bag.pop_back();
}

// The two purses stand on either side of the limit: 5199 is one short and leads to the recharge
// popup, while exactly 5200 is enough and leads to the confirm dialog.
TEST_F(FriendWindows, AShortPurseOffersRechargeAndNoDialog) {
    friends({{1, 1, 300}, {2, 1, 900}});
    hero()->purse().setNoBindYuanBao(5199);
    model().openSendFlowerWin(1);
    auto win = std::dynamic_pointer_cast<SendFlower>(UIManager::instance().find_window("sendFlower"));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->recipient(), 1);
    auto rows = win->friends()->getItems();
    ASSERT_EQ(rows.size(), 2u);
    // Friend 2 with 900 comes before friend 1 with 300, so the recipient chosen when opening the
    // window sits in row 1, not row 0. The mark must therefore go by id and not by position.
    EXPECT_EQ(rows[0]->getChildByName<engine::Text>("Text_friend_name")->getString(), "友2") << "highest first";
    EXPECT_FALSE(rows[0]->getChildByName<engine::Widget>("Panel_2")->isVisible());
    EXPECT_TRUE(rows[1]->getChildByName<engine::Widget>("Panel_2")->isVisible()) << "the mark follows the recipient";
    EXPECT_EQ(in<engine::Text>("sendFlower", "Text_item_btn_1")->getString(), SendFlower::kBuyCaption);
    win->sendFlower(0);
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    EXPECT_EQ(Popup::openPopups()[0]->content(), "您的元宝不足，是否前往充值？");
    EXPECT_FALSE(isOpen(SkillResetTips::kWindowName));
    // Neither the popup nor the click behind it may send the flower message.
    EXPECT_TRUE(sentOf(31).empty());
    Popup::destroyAll();
    hero()->purse().setNoBindYuanBao(5200);
    win->sendFlower(0);
    EXPECT_TRUE(isOpen(SkillResetTips::kWindowName)) << "enough gold: the confirm dialog";
}

TEST_F(FriendWindows, TheActionPanelFollowsTheFriendsTeamAndSect) {
    friends({{1, 1, 300}});
    model().requestFriendData();
    // Plays the server's answer to the request above, which arrives with the friend window already
    // open and fills its list.
    friends({{1, 1, 300}});
    auto win = std::dynamic_pointer_cast<FriendWin>(UIManager::instance().find_window("friendwin"));
    ASSERT_NE(win, nullptr);
    auto row = win->list()->getItems().at(0);
    testsupport::tap(*row->getChildByName<engine::Widget>("Button_more"));
    // Both values at -1 stand for an offline friend, who gets neither a team nor a sect entry.
    win->initBtnView(-1, -1);
    auto buttons = in<engine::ListView>("friendwin", "ListView_button");
    std::vector<std::string> captions;
    // The captions are read from the buttons' names. Comparing the whole vector fixes the order as
    // well, and an extra button fails just as a missing one does.
    for (const auto& b : buttons->getItems()) captions.push_back(b->getName());
    EXPECT_EQ(captions, (std::vector<std::string>{"查看", "赠送好友", "拉黑", "删除"})) << "an offline friend";
    EXPECT_TRUE(in("friendwin", "Panel_2")->isVisible());
    // Every button lies whole inside the list's box: the last one's bottom is not cut off.
    buttons->forceDoLayout();
    // Local y = 0 is the bottom edge and y = height the top, as y grows upward. Both edges are
    // taken to world space to compare them with buttons that have another parent; 0.5 allows for
    // rounding.
    const float listBottom = buttons->convertToWorldSpace({0.0f, 0.0f}).y;
    const float listTop = buttons->convertToWorldSpace({0.0f, buttons->getContentSize().height}).y;
    for (const auto& b : buttons->getItems()) {
        EXPECT_GE(b->convertToWorldSpace({0.0f, 0.0f}).y, listBottom - 0.5f) << b->getName();
        EXPECT_LE(b->convertToWorldSpace({0.0f, b->getContentSize().height}).y, listTop + 0.5f) << b->getName();
    }
    // The server blacklists the friend.
    Body black;
    // Type 3 is the blacklist. Message 7 carries a bare record, without the leading count that the
    // full relation list has.
    record(black, 1, 3, 0, "好友一");
    send(7, black);
    // Team 7 and no sect: the request to join the team appears, and the blacklist entry is gone
    // because the friend is already on the list. The same ListView is refilled in place, so the
    // pointer taken earlier stays usable.
    win->initBtnView(7, 0);
    captions.clear();
    for (const auto& b : buttons->getItems()) captions.push_back(b->getName());
    EXPECT_EQ(captions, (std::vector<std::string>{"查看", "赠送好友", "申请入队", "删除"}));
}

}  // namespace

namespace {

// A friend's lines (9, 11) wait unread on the friend's row of the friend
// window, the newest with their count and a red dot on the chat button, and
// light the friend entry of the system menu; opening the chat with the
// friend reads them. A line without a text, or the hero's own, is no news.
TEST_F(FriendWindows, AFriendsLinesWaitOnTheFriendsRowUntilTheChatWithHimOpens) {
    // The fixture registers only the friend messages. Without this the chat lines sent below would
    // have no handler.
    ChatModel::instance().registerProtocol();
    friends({{1, 1, 300}, {2, 1, 300}});
    model().requestFriendData();
    friends({{1, 1, 300}, {2, 1, 300}});
    // Sends straight through the peer because the fixture's send() is tied to system 25. The typed
    // text is wrapped as chat markup first, so even an empty line arrives in that form.
    const auto line = [this](const std::string& sender, const std::string& typed) {
        const Body b = Body().str(sender).i32(1700000000).u8(1).str(ChatMarkup::formatChatText(typed)).i32(1);
        capture->peer.send(9, 11, b.bytes());
        settle();
    };
    line("友1", "在吗");
    line("友1", "今晚一起打宗门战吗？好不好呀");
    line("友2", "");
    const std::string heroName = hero()->getName().value_or("");
    // An empty name would make the later check on the hero's own line pass without proving
    // anything.
    ASSERT_FALSE(heroName.empty());
    line(heroName, "我发的");

    // Finds the window again on each call, as the test closes and requests windows in between.
    // Gives null when the window is closed or the row does not exist.
    const auto rowOf = [](int index) -> std::shared_ptr<engine::Widget> {
        auto win = std::dynamic_pointer_cast<FriendWin>(UIManager::instance().find_window("friendwin"));
        if (!win || win->list()->getItems().size() <= static_cast<std::size_t>(index)) return nullptr;
        return win->list()->getItems().at(static_cast<std::size_t>(index));
    };
    struct Shown {
        bool line;
        std::string text;
        bool dot;
    };
    // Each step of the lookup tolerates null, so a missing widget fails the expectation with its
    // row number instead of crashing. The text hangs on the row itself, the dot on the chat
    // button.
    const auto shownOn = [&](int index) {
        auto row = rowOf(index);
        auto text = row ? row->getChildByName<engine::Text>("Text_line") : nullptr;
        auto chat = row ? row->getChildByName<engine::Widget>("Button_chat") : nullptr;
        auto dot = chat ? chat->getChildByName<engine::Widget>("Image_chat_red") : nullptr;
        EXPECT_TRUE(text && dot) << "row " << index;
        return Shown{text && text->isVisible(), text ? text->getString() : "", dot && dot->isVisible()};
    };
    const Shown first = shownOn(0);
    EXPECT_TRUE(first.line);
    // Two lines wait, so the count is 2 and only the newer is shown. It is cut after ten
    // characters, the full-width question mark included, and then gets the ellipsis.
    EXPECT_EQ(first.text, "[2条] 今晚一起打宗门战吗？…") << "the newest, cut to the room under the bar";
    EXPECT_TRUE(first.dot);
    const Shown second = shownOn(1);
    EXPECT_FALSE(second.line) << "an empty line is no news";
    EXPECT_FALSE(second.dot);
    EXPECT_EQ(model().getWinNotOpenOnlineChat(heroName), nullptr) << "the hero's own line is no news";
    // The comparison is with an optional, so a state that was never stored does not pass. The same
    // holds at the end, where false must have been stored.
    EXPECT_EQ(MenuItemModel::instance().storedState(MenuSysNames::friendWin), std::optional<bool>(true))
        << "the friend entry's red dot";

    testsupport::tap(*rowOf(0)->getChildByName<engine::Widget>("Button_chat"));
    EXPECT_NE(UIManager::instance().find_window(winnames::chatWin), nullptr) << "the chat with him";
    UIManager::instance().hide_window(winnames::chatWin);
    // Requests the window and its relations anew, so the row is rebuilt from the model. This shows
    // that the lines were marked as read there and not just hidden on the old row.
    model().requestFriendData();
    friends({{1, 1, 300}, {2, 1, 300}});
    const Shown read = shownOn(0);
    EXPECT_FALSE(read.line) << "read";
    EXPECT_FALSE(read.dot);
    EXPECT_EQ(MenuItemModel::instance().storedState(MenuSysNames::friendWin), std::optional<bool>(false));
}

}  // namespace

namespace {

// The touch of a tap at the widget's centre through the hit test: true when
// the widget itself took it.
bool fingerTaps(const engine::Widget& target) {
    // The tap goes to the point and not to the widget, so a widget lying on top takes it, as it
    // would on a screen. The result lists whoever took the touch.
    const auto takers = engine::tapAt(engine::tapPoint(target));
    for (const auto& taker : takers) {
        if (taker.get() == &target) return true;
    }
    // Reached only when the target is not among the takers. Names each one, so the failure tells
    // what lies on top; a null entry is a listener without a widget.
    for (const auto& taker : takers) {
        ADD_FAILURE() << target.getName() << " is covered by " << (taker ? taker->getName() : "a fixed listener");
    }
    return false;
}

// The rules panels of the friend and the enemy window, opened by their "?"
// as a player does: each entry's title stands in the strip above its body,
// the item as tall as the laid-out body plus 40, and the body (written in
// white) reads on the item's light plate.
TEST_F(FriendWindows, TheRulePanelsShowEachTitleAboveItsReadableBody) {
    // The sign-in windows go as the road into the scene closes them.
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    friends({{1, 1, 300}});
    model().requestFriendData();
    friends({{1, 1, 300}});
    auto& ui = UIManager::instance();
    ASSERT_NE(ui.find_window("friendwin"), nullptr);
    step(8);
    struct Page {
        const char* window;
        std::size_t entries;
    };
    // The order matters: the enemy window is opened through a tab of the friend window, so that
    // window's rules panel must be closed again before the second page starts.
    for (const Page& page : {Page{"friendwin", 4}, Page{"enemywin", 1}}) {
        SCOPED_TRACE(page.window);
        if (std::string(page.window) == "enemywin") {
            ASSERT_TRUE(fingerTaps(*in("friendwin", "Button_enemy")));
            ASSERT_NE(ui.find_window("enemywin"), nullptr);
            step(8);
        }
        ASSERT_TRUE(fingerTaps(*in(page.window, "Button_quiestion")));
        auto panel = in(page.window, "Panel_question");
        ASSERT_TRUE(panel->isVisible());
        // The search starts at the panel and not at the window, so a list of the same name
        // elsewhere in the window cannot be picked up.
        auto list = std::dynamic_pointer_cast<engine::ListView>(
            engineUIHelper::seekWidgetByName(panel.get(), "ListView_1"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getItems().size(), page.entries);
        for (const auto& item : list->getItems()) {
            auto title = friendwins::child<engine::Text>(item.get(), "Text_tile");
            auto data = friendwins::child(item.get(), "Panel_data");
            ASSERT_TRUE(title && data);
            SCOPED_TRACE(title->getString());
            std::shared_ptr<engine::RichText> body;
            for (const auto& c : data->getChildren()) {
                if (auto r = std::dynamic_pointer_cast<engine::RichText>(c)) body = r;
            }
            ASSERT_NE(body, nullptr);
            // Body, title and item have different parents, so their boxes are compared in screen
            // coordinates.
            const engine::Rect bodyBox = testsupport::screenBox(*body);
            const engine::Rect titleBox = testsupport::screenBox(*title);
            ASSERT_GT(bodyBox.size.height, 18.0f) << "the body is laid out";
            // The item must grow with its text: a body 100 high needs an item 140 high, where 40
            // is the room beyond the body.
            EXPECT_NEAR(item->getContentSize().height, body->getContentSize().height + 40.0f, 0.5f);
            EXPECT_FALSE(testsupport::covers(titleBox, bodyBox)) << "the title lies over its body";
            // With y growing upward, the title's lower edge must be at or above the body's upper
            // edge.
            EXPECT_GE(titleBox.getMinY(), bodyBox.getMaxY() - 0.5f) << "the title stands above its body";
            EXPECT_TRUE(testsupport::inside(bodyBox, testsupport::screenBox(*item)));
            auto plate = friendwins::child<engine::Layout>(item.get(), "Image_bg");
            ASSERT_NE(plate, nullptr);
            EXPECT_TRUE(testsupport::inside(bodyBox, testsupport::screenBox(*plate)));
            for (const auto& e : body->getElements()) {
                // Only text elements have a colour to read. Each is checked on its own, as one
                // body can mix several colours.
                if (e->getType() != engine::RichElement::Type::Text) continue;
                EXPECT_GE(readable::contrast(e->getColor(), plate->getBackGroundColor()), 4.5)
                    << "the body reads on its plate";
            }
        }
        // The close button (and the touch area widening it) hides the panel.
        engine::tapAt(engine::tapPoint(*engineUIHelper::seekWidgetByName(panel.get(), "Button_close")));
        EXPECT_FALSE(panel->isVisible());
    }
}

}  // namespace
