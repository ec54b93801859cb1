// The chat window against the real chat and mail models in the scene state,
// with a real loopback peer: tabs, sending, the message lists, the private
// chat and the blacklist, the sender menu, the input box and panels, and the
// mail tab with the attachment window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Tap.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/chat/view/ChatAddPanel.h"
#include "gamecore/systems/chat/view/ChatInputField.h"
#include "gamecore/systems/chat/view/ChatMailGift.h"
#include "gamecore/systems/chat/view/ChatSmallWins.h"
#include "gamecore/systems/chat/view/ChatStrip.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/RichTextHelper.h"
#include "outside/UpdateManager.h"
#include "tests/state/StateTest.h"
#include "tests/support/BagItems.h"
#include "tests/support/ChatLines.h"
#include "tests/support/Pump.h"
#include "gamecore/systems/common/ui/slot/SlotIcon.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/ScriptedVoice.h"
#include "tests/support/Tap.h"
#include "tests/support/TipReader.h"
#include "tests/support/FriendMessages.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;
// SetUp gives this id to the scene's own avatar, so a line sent from it counts as the hero's own,
// and the private-chat test finds it in the receiver slot.
constexpr std::int32_t kHeroId = 10001;

// The fixture drives the singleton chat and mail models, which outlive a single test. It therefore
// resets them on both sides of each test, so rows, typed history and unread counts from one case
// can't reach the next.
class ChatWindow : public statetest::StateTest {
protected:
    // The base set-up and the scene come first because the lines after them need the player
    // avatar. Each model is emptied before its protocol is registered, so frames from the peer
    // land in clean lists. Level 30 lies below the 48 the anchor tab asks for, and the notices are
    // cleared so that CenterNotice::current() can only report what the test itself raised.
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        ChatModel::instance().reset();
        ChatModel::instance().registerProtocol();
        MailModel::instance().fini();
        MailModel::instance().registerProtocol();
        hero()->setID(kHeroId);
        hero()->setName("少侠");
        hero()->setLevel(30);
        CenterNotice::clearAll();
    }
    // The window goes first, while the models it shows still hold their data, and the base class
    // goes last. Only the chat window is hidden here, so a test that opens another window, such as
    // the attachment window, hides it itself.
    void TearDown() override {
        UIManager::instance().hide_window(ChatWin::kWindowName);
        ChatModel::instance().reset();
        MailModel::instance().fini();
        StateTest::TearDown();
    }
    // Looked up on each call instead of being kept in a member, so a test changes the level or
    // camp on the avatar the entity manager holds at that moment.
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    // Shows the window and lets the frames settle before handing it back. Tests that hide the
    // window call this again and must use the new pointer it returns, since what they assert
    // afterwards belongs to the reopened window.
    std::shared_ptr<ChatWin> open() {
        auto win = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName);
        settle();
        return win;
    }
    // A finger's tap on the widget through the hit test: the widget takes it.
    void tapThrough(const std::shared_ptr<engine::Widget>& w) {
        // A failed ASSERT leaves only this helper, not the test that called it. The checks here
        // protect the two dereferences below; the test body itself runs on after a failure.
        ASSERT_NE(w, nullptr);
        // The tap lands at the widget's tap point on the screen and goes to whatever the hit test
        // finds there. Comparing the front taker with the widget catches a window or panel lying
        // over it, which a direct testsupport::tap on the widget doesn't look for.
        const auto takers = engine::tapAt(engine::tapPoint(*w));
        ASSERT_FALSE(takers.empty());
        EXPECT_EQ(takers.front().get(), w.get()) << w->getName() << " takes the tap, not " << takers.front()->getName();
        settle();
    }
    // Feeds a line in as a server frame, so it passes through the chat model and reaches both the
    // HUD strip and the window. Tests that only care about how rows are drawn call addChannelMsgs
    // on the window instead.
    void line(std::int32_t sender, int channel, const std::string& name, const std::string& text) {
        capture->peer.send(9, 1, testsupport::chatLine(sender, channel, name, text).bytes());
        settle();
    }
};

// A player's chat line as the chat model keeps it.
ChatMsgPtr message(std::int64_t id, const std::string& name, int level = 30) {
    // The raw chatText and the parsed form are made from the same markup and have to agree if one
    // is changed. The channel is fixed to the world channel, so a test needing a system line
    // changes it afterwards with setChannelId.
    auto from = std::make_shared<ChatSender>();
    from->id = id;
    from->name = name;
    from->level = level;
    from->chatText = "<type=0 text=你好>";
    return std::make_shared<ChatMsg>(ChatChannel::CHANNEL_WORLD, from, ChatMarkup::parseChatText("<type=0 text=你好>"));
}

// Most callers dereference the result at once, so the name must exist in the window's layout. Only
// tapThrough checks for null itself.
std::shared_ptr<engine::Widget> find(const std::shared_ptr<ChatWin>& win, const char* name) {
    return win->seekWidgetByName(name);
}

// Pins the rounding of the time label, which differs by unit: days and minutes round up, hours
// round down, and a time that has run out shows as zero minutes.
TEST_F(ChatWindow, TheTimeLeftOfAMailRow) {
    struct Case {
        std::int64_t remain;
        const char* shown;
    };
    // The row takes 10 seconds off first.
    for (const Case& c : std::vector<Case>{{86410, "剩余1天"},
                                           {86400, "剩余23小时"},
                                           {2 * 86400 + 10, "剩余2天"},
                                           {100000, "剩余2天"},
                                           {3600, "剩余60分钟"},
                                           {70, "剩余1分钟"},
                                           {10, "剩余0分钟"},
                                           {-500, "剩余0分钟"}}) {
        // The table holds the time before the 10 seconds are taken off. 86410 gives 86400, exactly
        // one day. 86400 gives 86390, which is 23.99 hours and shows 23. 100000 gives 99990, about
        // 1.16 days, and shows 2. 3600 gives 3590, 59.8 minutes, and shows 60. -500 gives -510 and
        // is held at 0.
        EXPECT_EQ(ChatWin::remainText(c.remain - 10), c.shown) << c.remain;
    }
}

// Where a reopened window lands depends on the page it was closed on, so this walks two closings
// in a row: one from a partner's tab and one from the mail page.
TEST_F(ChatWindow, ReopeningLandsOnThePrivateListAfterAPartnerAndOnTheWorldAfterMail) {
    auto win = open();
    EXPECT_EQ(win->getChannelIndex(), ChatChannelIndex::WORLD);
    // Adding a partner also switches to that partner's channel, with no separate tab click. That
    // is the state the window is then closed in.
    win->insertFriendBtn(ChatWin::Friend{"云游子", 200001});
    EXPECT_EQ(win->getChannelIndex(), ChatChannel::CHANNEL_SECRET_ONE);
    UIManager::instance().hide_window(ChatWin::kWindowName);
    win = open();
    // The reopened window doesn't return to the single partner's tab. It lands on the general
    // private list, whose tab is at place 5 of the column.
    EXPECT_EQ(win->getChannelIndex(), ChatChannel::CHANNEL_SECRET);
    EXPECT_EQ(win->selectedPlace(), 5);
    win->onMailButton();
    EXPECT_EQ(win->getChannelIndex(), ChatChannelIndex::MAIL);
    EXPECT_EQ(win->selectedPlace(), -1) << "no channel tab stays lit beside the mail page";
    UIManager::instance().hide_window(ChatWin::kWindowName);
    win = open();
    EXPECT_EQ(win->getChannelIndex(), ChatChannelIndex::WORLD);
    EXPECT_EQ(win->selectedPlace(), 2);
}

// The title names the page a player's tap shows: 邮件 over the mail page
// (the mail button), 聊天 again over a channel tab.
TEST_F(ChatWindow, TheTitleNamesTheMailPageAndTheChat) {
    // The sign-in windows go as the road into the scene closes them.
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    auto win = open();
    step(8);
    // The same title widget is kept across both taps, so the checks show its text changing in
    // place.
    auto title = win->seekWidgetByName<engine::Text>("Text_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "聊天");
    tapThrough(find(win, "Button_mail"));
    ASSERT_EQ(win->getChannelIndex(), ChatChannelIndex::MAIL);
    EXPECT_EQ(title->getString(), "邮件");
    EXPECT_TRUE(title->isVisible());
    // Channel tabs are found by their caption, which is also the widget's name. The anchor test at
    // the end relies on the same naming.
    tapThrough(find(win, "世界"));
    ASSERT_EQ(win->getChannelIndex(), ChatChannelIndex::WORLD);
    EXPECT_EQ(title->getString(), "聊天");
}

// Covers two rules of appendInputText: an addition is taken whole or not at all, and the field
// holds a single item name at a time.
TEST_F(ChatWindow, AppendingCountsBytesAndKeepsOneItemName) {
    auto win = open();
    // The limit is exclusive and counted in bytes. 44 + 6 = 50 is refused and leaves the text
    // untouched, while 44 + 5 = 49 goes in. A Chinese character takes 3 bytes in UTF-8, so it uses
    // up the room three times as fast as a letter.
    win->setChatInputEditBoxText(std::string(44, 'a'));
    win->appendInputText("bbbbbb");
    EXPECT_EQ(win->getChatInputEditBoxText().size(), 44u) << "44 + 6 reaches the maximum: refused";
    win->appendInputText("bbbbb");
    EXPECT_EQ(win->getChatInputEditBoxText().size(), 49u);

    win->setChatInputEditBoxText("看");
    win->appendInputText("[灵宠项圈]", 1);
    // The field's maximum reads 44 once an item name is in it. Swapping the item leaves it at 44
    // instead of changing it a second time, and sending puts kMaxInput back, as the next test
    // checks.
    EXPECT_EQ(win->inputField()->getMaxLength(), 44);
    EXPECT_EQ(win->getChatInputEditBoxText(), "看[灵宠项圈]");
    win->appendInputText("[小还丹]", 1);
    EXPECT_EQ(win->inputField()->getMaxLength(), 44) << "a second item replaces the first";
    EXPECT_EQ(win->getChatInputEditBoxText(), "看[小还丹]");
}

// Typed brackets look just like an item's name in the field, so the text alone can't tell them
// apart. Only an item picked from the panel, remembered by the input row, makes the sent text
// differ from the typed one.
TEST_F(ChatWindow, SendingSubstitutesOnlyAPickedItem) {
    auto win = open();
    capture->clearSent();
    win->setChatInputEditBoxText("[abc]");
    win->onSend();
    ASSERT_EQ(capture->sentOf(9, 1).size(), 1u);
    EXPECT_EQ(capture->sentOf(9, 1)[0].body, Body().u8(4).u8(2).str(ChatMarkup::formatChatText("[abc]")).bytes())
        << "no pick: sent unchanged";
    // A successful send empties the field and restores its full length. The refused sends in the
    // camp test leave the text where it was.
    EXPECT_EQ(win->getChatInputEditBoxText(), "");
    EXPECT_EQ(win->inputField()->getMaxLength(), ChatInputField::kMaxInput);

    // A picked bag item: its markup takes the bracketed name's place.
    auto item = std::make_shared<UserItem>();
    // These fields feed encodeItemData further down, and the expected markup is built from this
    // same object. Changing one here changes both sides of the comparison together.
    item->itemId = 101;
    item->count = 1;
    item->flag = 0;
    item->holes = {0, 0, 0, 0};
    // The bag has to hold the item before the panel's item page is opened, so that the first row
    // of the page has a slot to tap.
    testsupport::bagPage({item});
    testsupport::tap(*find(win, "Button_additional"));
    testsupport::tap(*find(win, "Button_add_3"));
    // Opening the item page picks nothing: the remembered item and the input text both stay empty
    // until a slot is tapped.
    ASSERT_FALSE(win->inputRow().itemText().has_value());
    auto slotRow = win->seekWidgetByName<engine::ListView>("ListView_additional")->getItem(0);
    ASSERT_NE(slotRow, nullptr);
    ASSERT_FALSE(slotRow->getChildren().empty());
    EXPECT_EQ(win->getChatInputEditBoxText(), "");
    // The link is the item id followed by the encoded state of this one piece, here starting with
    // "</i101". The receiver thus gets the item's details and not just its name.
    const std::string markup = "</i101" + ChatMarkup::encodeItemData(*item) + ">";
    // The slot's tap.
    testsupport::tap(*std::dynamic_pointer_cast<engine::Widget>(slotRow->getChildren().front()));
    ASSERT_EQ(win->inputRow().itemText(), std::optional<std::string>(markup));
    capture->clearSent();
    win->onSend();
    ASSERT_EQ(capture->sentOf(9, 1).size(), 1u);
    // The frame has the same shape as the plain one above. Only the text differs, with the whole
    // markup sent where the bracketed name stood.
    EXPECT_EQ(capture->sentOf(9, 1)[0].body, Body().u8(4).u8(2).str(ChatMarkup::formatChatText(markup)).bytes());
    EXPECT_EQ(ChatModel::instance().options().getrecodeText().back(), markup) << "the history keeps the sent text";
}

// Both refusals raise a notice and send nothing. The sent frames are cleared once at the start, so
// the last check covers the empty text and the camp tab together.
TEST_F(ChatWindow, EmptyTextAndTheCampTabKeepTheText) {
    auto win = open();
    capture->clearSent();
    win->onSend();
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("请输入聊天内容"));
    win->onChannelBtnClicked(ChatChannelIndex::GUILDCAMP);
    // Camp 0 means the hero has joined none. It is set after the tab switch and still stops the
    // message, so membership matters at sending and the tab can be opened without it.
    hero()->setGuildCamp(0);
    win->setChatInputEditBoxText("同袍们");
    win->onSend();
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("请先加入阵营"));
    EXPECT_EQ(win->getChatInputEditBoxText(), "同袍们");
    EXPECT_TRUE(capture->sentOf(9, 1).empty());
}

// The window trims its list from the top. It is filled to exactly 101 rows, then one more is
// added.
TEST_F(ChatWindow, TheListKeepsAtMost101Rows) {
    auto win = open();
    for (int i = 0; i < 101; ++i) win->addChannelMsgs(message(500 + i, "路人" + std::to_string(i)));
    EXPECT_EQ(win->messageList()->getItems().size(), 101u);
    // The row is compared by pointer, not by its text. After the 102nd line the old second row
    // must be the very same object in first place, so trimming removes one row and doesn't rebuild
    // the list.
    const auto second = win->messageList()->getItem(1);
    win->addChannelMsgs(message(999, "第102"));
    EXPECT_EQ(win->messageList()->getItems().size(), 101u);
    EXPECT_EQ(win->messageList()->getItem(0), second) << "the oldest went";
}

// System notices can enter through the common list call or through the system list call. The badge
// picture is chosen from the sender's systemChannel, and its number often differs from that value.
TEST_F(ChatWindow, NoticesDrawAsSystemRowsWithTheirBadges) {
    auto win = open();
    auto notice = [](int systemChannel) {
        auto m = message(100300002, "");
        m->getFrom()->systemChannel = systemChannel;
        // The helper makes world lines, so the channel has to be changed here or the row would be
        // drawn as a player's bubble.
        m->setChannelId(ChatChannel::CHANNEL_SYSTEM);
        return m;
    };
    win->addChannelMsgs(notice(4));
    auto row = win->messageList()->getItems().back();
    EXPECT_EQ(row->getName(), "system");
    EXPECT_EQ(row->getChildByName<engine::ImageView>("badge")->getRenderFile(), "ui/common_richtext/chat_channel_4.png");
    struct Case {
        int systemChannel;
        int badge;
    };
    // The pairs are the notice's channel and the number in the picture's file name: 5 draws
    // chat_channel_8.png, 0 draws chat_channel_5.png, and 3 keeps its own number. New rows go to
    // the end of the list, so back() is the one just added.
    for (const Case& c : std::vector<Case>{{5, 8}, {0, 5}, {1, 6}, {3, 3}}) {
        win->addChannelSystemMsgs(notice(c.systemChannel));
        auto badge = win->messageList()->getItems().back()->getChildByName<engine::ImageView>("badge");
        EXPECT_EQ(badge->getRenderFile(), "ui/common_richtext/chat_channel_" + std::to_string(c.badge) + ".png")
            << c.systemChannel;
    }
}

// The run of a row's message text that shows `caption`, none when no row shows it.
std::shared_ptr<engine::Text> runOf(const std::shared_ptr<ChatWin>& win, const std::string& caption) {
    // Rows are searched from the oldest down and the first match wins, so a caption should appear
    // once in the list for the result to be clear.
    for (const auto& row : win->messageList()->getItems()) {
        auto text = engine::seekWidgetByName<engine::RichText>(row.get(), "messageText");
        // Some rows carry no message text, a voice row for one, and are passed over.
        if (!text) continue;
        for (const auto& node : text->getChildren()) {
            auto run = std::dynamic_pointer_cast<engine::Text>(node);
            // The whole run must equal the caption. An item link is a run of its own, so "[name]"
            // matches even when plain text stands before it in the same message.
            if (run && run->getString() == caption) return run;
        }
    }
    return nullptr;
}

// An item link in the window works only while the HUD strip still holds the same line. The test
// taps one link twice, before and after the line has left the strip.
TEST_F(ChatWindow, AnItemLinkInABubbleOpensItsTipWhileTheHudStripShowsTheLine) {
    ASSERT_TRUE(ChatModel::instance().strip()) << "the HUD's strip";
    // The shortcut into the scene leaves the login windows up; the game closes them there.
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    const std::string caption = "[" + ItemConfig::getItemById(13000)->name + "]";
    // The line arrives before the window is opened, so it goes into the strip at once and the
    // window lists it from the chat model when it opens.
    line(20002, ChatChannel::CHANNEL_WORLD, "路人", "<type=0 text=看><type=4 propId=13000>");
    auto win = open();
    auto link = runOf(win, caption);
    ASSERT_TRUE(link);
    // The tap goes through the hit test without checking who takes it. The tip that appears, or
    // doesn't, is the result.
    engine::tapAt(engine::tapPoint(*link));
    settle();
    auto shown = testsupport::shownTip();
    ASSERT_TRUE(shown) << "a tap on the bubble's item link";
    EXPECT_TRUE(shown->showsItem(13000)) << shown->window;
    // The tip must be gone before the second half, where success means that no tip is shown.
    testsupport::closeTips();
    UIManager::instance().hide_window(ChatWin::kWindowName);
    settle();

    // Ten newer lines push it out of the strip; the window still lists it, and its link is inert.
    for (int i = 0; i < ChatStrip::kMaxRows; ++i) line(20003, ChatChannel::CHANNEL_WORLD, "路人乙", "<type=0 text=嗯>");
    win = open();
    // The window was reopened, so the link is looked up again in the new one. Finding it proves
    // the line is still listed, which makes the missing tip below the work of the strip and not of
    // a lost row.
    link = runOf(win, caption);
    ASSERT_TRUE(link);
    engine::tapAt(engine::tapPoint(*link));
    settle();
    EXPECT_FALSE(testsupport::shownTip());
}

// A tab without typing swaps the input row for a hint and turns off touch on the field. The system
// and blacklist tabs do this for everyone, the anchor tab by the hero's level.
TEST_F(ChatWindow, TabsThatTakeNoTyping) {
    auto win = open();
    auto tips = win->seekWidgetByName<engine::Text>("Text_tigs");
    for (int tab : {ChatChannelIndex::SYSTEM, ChatChannel::CHANNEL_BLACKNAME}) {
        win->clickBtnCallBack(tab);
        EXPECT_TRUE(find(win, "Imag_tigs")->isVisible()) << tab;
        EXPECT_FALSE(find(win, "Imag_bg")->isVisible()) << tab;
        EXPECT_EQ(tips->getString(), "当前频道无法输入，请切换其他频道");
        EXPECT_FALSE(win->inputField()->isTouchEnabled());
        EXPECT_EQ(win->inputField()->getPlaceHolder(), "不能此频道发言");
        // Going back to the world tab must undo the swap. It also gives the next tab in the loop a
        // normal input row to start from.
        win->clickBtnCallBack(ChatChannelIndex::WORLD);
        EXPECT_FALSE(find(win, "Imag_tigs")->isVisible());
        EXPECT_TRUE(find(win, "Imag_bg")->isVisible());
    }
    // 47 and 48 are the two sides of the limit: one level short shows the hint, the exact level
    // opens the field.
    hero()->setLevel(47);
    win->clickBtnCallBack(ChatChannel::CHANNEL_ANCHOR);
    EXPECT_EQ(tips->getString(), "未达到48级，无法与主播互通");
    EXPECT_FALSE(win->inputField()->isTouchEnabled());
    // The level is changed while another tab is open, so the anchor tab is entered afresh and
    // judged by the new level.
    win->clickBtnCallBack(ChatChannelIndex::WORLD);
    hero()->setLevel(48);
    win->clickBtnCallBack(ChatChannel::CHANNEL_ANCHOR);
    EXPECT_TRUE(win->inputField()->isTouchEnabled());
}

// The menu is built in two steps: touching a head opens the panel, and the relation reply for that
// player fills in the entries. What it offers depends on the reply and on the local friend lists.
TEST_F(ChatWindow, TheSenderMenuFollowsTheRelations) {
    auto win = open();
    const std::int64_t other = 777;
    testsupport::relationAdded(other, testsupport::kFriendRelation, 10);
    win->onHeadTouched(message(other, "同门"));
    EXPECT_TRUE(find(win, "Panel_button")->isVisible());
    win->onRelation({other, 5, 3});
    EXPECT_EQ(win->menuTitles(), (std::vector<std::string>{"查看信息", "私聊", "申请入队", "申请入宗", "拉黑", "赠送"}));
    // Each entry is 64 high and the backdrop adds 25: 6 x 64 = 384 and 384 + 25 = 409. The short
    // menu below follows the same sum, 2 x 64 = 128 and 128 + 25 = 153.
    EXPECT_EQ(win->menuList()->getContentSize().height, 384.0f);
    EXPECT_EQ(win->menuBackground()->getContentSize().height, 409.0f);

    // Cleared after the menu is up, so the counts below hold only what the two tapped entries
    // send.
    capture->clearSent();
    for (const char* kept : {"查看信息", "申请入宗"}) {
        testsupport::tap(*engine::seekWidgetByName<engine::Widget>(win->menuList().get(), kept));
        EXPECT_TRUE(find(win, "Panel_button")->isVisible()) << kept << " keeps the menu";
    }
    // The 3 in this request is the last value handed to onRelation above, so the menu has to keep
    // the reply for as long as it stays open.
    EXPECT_EQ(capture->sentOf(10, 9), (std::vector<SentFrame>{{10, 9, Body().i32(3).bytes()}}));
    EXPECT_EQ(capture->sentOf(7, 5).size(), 1u);
    testsupport::tap(*engine::seekWidgetByName<engine::Widget>(win->menuList().get(), "拉黑"));
    EXPECT_FALSE(find(win, "Panel_button")->isVisible());
    EXPECT_TRUE(find(win, "Panel_btn")->isVisible()) << "only the first panel goes";

    // The server takes the friend off the friends and onto the blacklist.
    testsupport::relationRemoved(other, testsupport::kFriendRelation);
    // Tapping the entry only sends a request. The friend model changes when the server's frames
    // come, so the test plays both of them before it opens the menu again.
    testsupport::relationAdded(other, testsupport::kBlackRelation);
    win->onHeadTouched(message(other, "同门", 0));
    win->onRelation({other, 0, 0});
    EXPECT_EQ(win->menuTitles(), (std::vector<std::string>{"查看信息", "私聊"}));
    EXPECT_EQ(win->menuList()->getContentSize().height, 128.0f);
    EXPECT_EQ(win->menuBackground()->getContentSize().height, 153.0f);
    // The values 5 and 3 filled six entries before. Here they belong to another id, so the menu
    // stays at two. Without that check a late reply would fill the menu of the wrong player.
    win->onRelation({other + 1, 5, 3});
    EXPECT_EQ(win->menuTitles().size(), 2u) << "a reply for another player";
    // The fixture resets the chat and mail models but doesn't touch this relation, so the test
    // takes back what it added.
    testsupport::relationRemoved(other, testsupport::kBlackRelation);
}

// The tab column has room for one private partner. A new partner takes over that tab, whether he
// comes from a friend record or from a chat message.
TEST_F(ChatWindow, OnePartnerTabRenamedByTheNextPrivateChat) {
    auto win = open();
    const std::size_t tabs = win->tabCount();
    win->insertFriendBtn(ChatWin::Friend{"云游子", 200001});
    EXPECT_EQ(win->tabCount(), tabs + 1);
    EXPECT_EQ(win->partnerTabName(), "云游子");
    ASSERT_NE(win->sendToObject(), nullptr);
    EXPECT_EQ(win->sendToObject()->sendToId, kHeroId) << "the hero as the receiver";
    win->insertFriendBtn(message(300002, "林间客"));
    EXPECT_EQ(win->tabCount(), tabs + 1);
    EXPECT_EQ(win->partnerTabName(), "林间客");
    // Places count from 0, so with tabs + 1 tabs in the column the place equal to tabs is the last
    // one, the partner's.
    EXPECT_EQ(win->selectedPlace(), static_cast<int>(tabs));

    capture->clearSent();
    win->setChatInputEditBoxText("在吗");
    win->onSend();
    ASSERT_EQ(capture->sentOf(9, 2).size(), 1u);
    // A private message goes out as its own frame with the partner's id in front. 300002 shows
    // that renaming the tab moved the target too: the text goes to the new partner and not to
    // 200001.
    EXPECT_EQ(capture->sentOf(9, 2)[0].body, Body().i32(300002).u8(0).str(ChatMarkup::formatChatText("在吗")).bytes());
}

// The records are handed straight to the window, so this test covers the rows and their button
// alone. The next one goes through the friend model.
TEST_F(ChatWindow, AnUnblockedRowLeavesOnlyWithTheReply) {
    auto win = open();
    win->clickBtnCallBack(ChatChannel::CHANNEL_BLACKNAME);
    EXPECT_TRUE(win->messageList()->getItems().empty());
    const auto blocked = [](std::int64_t id, const char* name, int level, int icon, int sex) {
        FriendRecord r;
        r.id = id;
        r.name = name;
        r.level = level;
        r.iconId = icon;
        r.sex = sex;
        return r;
    };
    win->openblackListChannel({blocked(601, "坏人", 33, 1, 1), blocked(602, "路霸", 20, 2, 2)});
    ASSERT_EQ(win->messageList()->getItems().size(), 2u);
    capture->clearSent();
    auto row = win->messageList()->getItem(0);
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(row.get(), "Text_name")->getString(), "坏人");
    testsupport::tap(*engine::seekWidgetByName<engine::Widget>(row.get(), "Button_delete"));
    // The button sends the id of its own row, 601 for the first, and changes nothing on the
    // screen. If the server refuses, the row is still right.
    EXPECT_EQ(capture->sentOf(25, 8), (std::vector<SentFrame>{{25, 8, Body().i32(601).i32(3).bytes()}}));
    EXPECT_EQ(win->messageList()->getItems().size(), 2u) << "the row stays until the confirmation";
}

// The full round: the tab reads the friend model's blacklist, the button asks, and the server's
// answer removes the row from the open window.
TEST_F(ChatWindow, TheBlacklistTabListsTheFriendModelsBlacklistAndTheConfirmedUnblockRemovesTheRow) {
    auto& friends = FriendModel::instance();
    // The friend model is shared with other tests, so it is emptied and its protocol registered
    // again before the two records go in. Otherwise the count of two below could include
    // strangers.
    friends.fini();
    friends.initFriendProtocol();
    FriendRecord bad;
    bad.id = 601;
    bad.name = "坏人";
    bad.level = 33;
    friends.insertBlackList(bad);
    bad.id = 602;
    bad.name = "路霸";
    friends.insertBlackList(bad);

    auto win = open();
    win->clickBtnCallBack(ChatChannel::CHANNEL_BLACKNAME);
    ASSERT_EQ(win->messageList()->getItems().size(), 2u) << "the friend model's two blocked roles";
    capture->clearSent();
    testsupport::tap(*engine::seekWidgetByName<engine::Widget>(win->messageList()->getItem(0).get(), "Button_delete"));
    ASSERT_EQ(capture->sentOf(25, 8), (std::vector<SentFrame>{{25, 8, Body().i32(601).i32(3).bytes()}}));
    // The confirmation has the same body as the request. The id in it decides which row goes, so
    // 601 leaves and 602 remains.
    capture->peer.send(25, 8, Body().i32(601).i32(3).bytes());
    settle();
    ASSERT_EQ(win->messageList()->getItems().size(), 1u) << "the confirmed unblock takes its row away";
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(win->messageList()->getItem(0).get(), "Text_name")->getString(),
              "路霸");
    friends.fini();
}

// Covers the order and layout of the sent-text history, then the shortening of its labels, which
// needs no window.
TEST_F(ChatWindow, HistoryRowsAndLabels) {
    auto& chat = ChatModel::instance();
    // Recorded oldest first, while the page shows the newest first with two to a row. Five entries
    // thus make three rows, the last with a single button.
    for (const char* t : {"一", "二", "三", "四", "五"}) chat.options().recodeInput(t);
    auto win = open();
    win->addPanel().openPage(2);
    auto page = win->seekWidgetByName<engine::ListView>("ListView_additional");
    std::vector<std::vector<std::string>> rows;
    for (const auto& item : page->getItems()) {
        std::vector<std::string> row;
        for (const auto& child : item->getChildren()) row.push_back(child->getName());
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"五", "四"}, {"三", "二"}, {"一"}}));
    // Each row is 40 high and as wide as the panel's backdrop; its buttons are
    // 160 x 30, 20 in from the row's left and right edges.
    page->refreshView();
    const float rowWidth = win->seekWidgetByName<engine::Widget>("Image_addBG")->getContentSize().width;
    for (const auto& item : page->getItems()) {
        EXPECT_EQ(item->getContentSize(), (engine::Size{rowWidth, 40}));
        const engine::Rect rowBox = testsupport::screenBox(*item);
        const auto& buttons = item->getChildren();
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            const engine::Rect box = testsupport::screenBox(*buttons[k]);
            EXPECT_EQ(buttons[k]->getContentSize(), (engine::Size{160, 30})) << buttons[k]->getName();
            // The first button is measured from the row's left edge and the second from its right.
            // The last row has one button, so it only goes through the left check.
            if (k == 0) {
                EXPECT_FLOAT_EQ(box.getMinX() - rowBox.getMinX(), 20) << buttons[k]->getName();
            } else {
                EXPECT_FLOAT_EQ(rowBox.getMaxX() - box.getMaxX(), 20) << buttons[k]->getName();
            }
            EXPECT_TRUE(testsupport::inside(box, rowBox)) << buttons[k]->getName();
        }
    }

    // Labels are cut on character boundaries.
    const auto narrow = [](const std::string&) { return 10.0f; };
    const auto wide = [](const std::string&) { return 200.0f; };
    const std::string chinese = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    // A narrow text keeps up to 18 bytes and a wide one up to 12: six and four characters of 3
    // bytes each. In the last case "ab" and five characters make 17, and a sixth would make 20, so
    // the cut stays at 17 instead of splitting a character. The four dots are added even when
    // nothing was cut, as "abc" shows.
    EXPECT_EQ(ChatAddPanel::historyLabel(chinese, +narrow), "一二三四五六....");
    EXPECT_EQ(ChatAddPanel::historyLabel(chinese, +wide), "一二三四....");
    EXPECT_EQ(ChatAddPanel::historyLabel("abc", +narrow), "abc....");
    EXPECT_EQ(ChatAddPanel::historyLabel("ab一二三四五六", +narrow), "ab一二三四五....") << "17 bytes, not 18";
}

TEST_F(ChatWindow, TheFaceGridShowsFaces0To55) {
    auto win = open();
    testsupport::tap(*find(win, "Button_additional"));
    EXPECT_TRUE(find(win, "Panel_additional")->isVisible());
    // The page is one list item holding the entire grid, so the faces are children of item 0 and
    // not rows of the list.
    auto grid = win->seekWidgetByName<engine::ListView>("ListView_additional")->getItem(0);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getContentSize(), engine::Size(370.0f, 420.0f));
    EXPECT_EQ(grid->getChildren().size(), 56u);
    auto seventh = grid->getChildByName<engine::Widget>("face7");
    ASSERT_NE(seventh, nullptr);
    // Faces count from 0 with seven to a row, so 0 to 6 fill the first row and face 7 opens the
    // second at the left edge.
    EXPECT_EQ(seventh->getPosition(), engine::Vec2(20.0f, 340.0f)) << "row 2, column 1";
    ASSERT_NE(grid->getChildByName("face55"), nullptr);
    testsupport::tap(*seventh);
    EXPECT_EQ(win->getChatInputEditBoxText(), ChatMarkup::formatChatFace(7));
}

// The slot count is rounded up to whole rows: 31 items need 11 rows of three, which gives 33
// slots, the last two empty.
TEST_F(ChatWindow, TheItemPickerHoldsAtLeast30SlotsInRowsOfThree) {
    ItemModel::BagList bag;
    for (int i = 0; i < 31; ++i) {
        auto item = std::make_shared<UserItem>();
        item->series = i + 1;
        item->itemId = i == 1 ? 42004 : 101;  // the second, a pill whose description is coloured
        item->count = 1;
        bag.push_back(item);
    }
    testsupport::bagPage(bag);
    auto picker = UIManager::instance().showWindowAs<ChatInputItemWin>(ChatInputItemWin::kWindowName);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->itemSlots().size(), 33u);
    auto grid = picker->seekWidgetByName<engine::ListView>("bag_items_listview");
    EXPECT_EQ(grid->getItems().size(), 11u);
    // Cells of (W - 20) / 3 a side, 5 apart across and down, the rows W wide.
    grid->refreshView();
    const float w = grid->getContentSize().width;
    // The 20 is four gaps of 5: one at each side and two between the three columns.
    const float c = (w - 20) / 3;
    for (std::size_t place = 0; place < 6; ++place) {
        const auto& slot = picker->itemSlots()[place];
        EXPECT_EQ(slot->view->getContentSize(), (engine::Size{c, c})) << "place " << place + 1;
        // Positions are cell centres within their own row. Places 0 and 3 therefore share the same
        // x, 5 + c / 2, each column further right adds c + 5, and y is c / 2 in both rows.
        EXPECT_FLOAT_EQ(slot->view->getPosition().x, 5 + c / 2 + static_cast<float>(place % 3) * (c + 5)) << place + 1;
        EXPECT_FLOAT_EQ(slot->view->getPosition().y, c / 2) << "place " << place + 1;
    }
    EXPECT_EQ(grid->getItems()[0]->getContentSize(), (engine::Size{w, c}));
    // The frame fills the cell and the icon sits at its middle.
    for (std::size_t place : {std::size_t{0}, std::size_t{4}}) {
        const auto& slot = picker->itemSlots()[place];
        const engine::Rect cell = testsupport::screenBox(*slot->view);
        const engine::Rect frame = testsupport::screenBox(*slot->getSlotBgIcon());
        const engine::Rect icon = testsupport::screenBox(*slot->getSlotIcon());
        EXPECT_NEAR(frame.getMinX(), cell.getMinX(), 0.01) << "place " << place + 1;
        EXPECT_NEAR(frame.getMinY(), cell.getMinY(), 0.01) << "place " << place + 1;
        EXPECT_NEAR(frame.size.width, c, 0.01) << "place " << place + 1;
        EXPECT_NEAR(icon.getMidX(), cell.getMidX(), 0.01) << "place " << place + 1;
        EXPECT_NEAR(icon.getMidY(), cell.getMidY(), 0.01) << "place " << place + 1;
    }
    const engine::Rect first = testsupport::screenBox(*picker->itemSlots()[0]->view);
    const engine::Rect fourth = testsupport::screenBox(*picker->itemSlots()[3]->view);
    const engine::Rect second = testsupport::screenBox(*picker->itemSlots()[1]->view);
    EXPECT_NEAR(second.getMinX() - first.getMaxX(), 5, 0.01) << "5 between columns";
    // Screen y grows upward and the fourth slot lies below the first, so the gap runs from the
    // first one's bottom edge to the fourth one's top edge.
    EXPECT_NEAR(first.getMinY() - fourth.getMaxY(), 5, 0.01) << "5 between rows";
    EXPECT_TRUE(testsupport::inside(testsupport::screenBox(*picker->itemSlots()[2]->view), testsupport::screenBox(*grid)))
        << "the third column lies inside the list";
    // The picker writes into the chat window's input, so that window has to be open before an item
    // is confirmed.
    auto win = open();
    // Slots are selected by place counting from 1, while itemSlots() counts from 0. Place 32 is
    // index 31, the first slot after the 31 items, so it is empty.
    picker->setItemSlotSelected(32);
    testsupport::tap(*picker->seekWidgetByName<engine::Widget>("input_item_btn"));
    EXPECT_NE(UIManager::instance().find_window(ChatInputItemWin::kWindowName), nullptr) << "an empty slot does nothing";
    testsupport::tap(*std::dynamic_pointer_cast<engine::Widget>(picker->itemSlots()[1]->view));
    EXPECT_EQ(picker->seekWidgetByName<engine::Text>("item_name")->getString(), "复活丹");
    EXPECT_EQ(picker->seekWidgetByName<engine::Text>("item_desc")->getString(), "原地复活所需的丹药")
        << "the description reads as text, without its colour marks";
    // Place 1 is the first slot, item 101, and not the pill at index 1 that was just tapped. The
    // text checked below is therefore the code for 101. Confirming also closes the picker.
    picker->setItemSlotSelected(1);
    EXPECT_FALSE(picker->seekWidgetByName<engine::Text>("item_name")->getString().empty());
    testsupport::tap(*picker->seekWidgetByName<engine::Widget>("input_item_btn"));
    EXPECT_EQ(win->getChatInputEditBoxText(), ChatMarkup::formatChatItem(101));
    EXPECT_EQ(UIManager::instance().find_window(ChatInputItemWin::kWindowName), nullptr);
    ItemModel::instance().clear();
}

// Follows the mail page from the empty list through a claim to an opened mail, with the peer
// answering each request by hand.
TEST_F(ChatWindow, TheMailTab) {
    auto win = open();
    capture->clearSent();
    win->onMailButton();
    // Opening the page asks the server for the list once. Later changes are made in place, which
    // the check after the claim relies on.
    EXPECT_EQ(capture->sentOf(41, 1).size(), 1u);
    // An empty list: both buttons only toast.
    capture->peer.send(41, 1, Body().u8(0).bytes());
    settle();
    EXPECT_TRUE(find(win, "Imag_mail")->isVisible());
    // Cleared so that the last check of this part proves both buttons stop at the notice when
    // there is no mail to act on.
    capture->clearSent();
    testsupport::tap(*find(win, "Button_deleteMail"));
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("您没有邮件可删除"));
    testsupport::tap(*find(win, "Button_lingquMail"));
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("您没有邮件领取"));
    EXPECT_TRUE(capture->sent().empty());

    // Two mails with attachments: one still to claim, one claimed.
    auto mailBody = [](std::int64_t guid, int state) {
        // The second number is the mail's state: 1 shows as still to claim and 2 as claimed, and
        // the next test uses 0 for unread. The order of the fields is the frame's layout and must
        // match what the mail model reads.
        Body b;
        b.i64(guid).u8(1).u8(static_cast<std::uint8_t>(state)).u8(0).i32(1).u32(100).u32(100).str("系统").str("礼包")
            .str("正文 {c=ff0000}红").str("今天").u8(1);
        b.i32(1).i32(101).i32(2).i32(0).i32(0).u32(0);
        return b;
    };
    Body two;
    // The first byte is the number of mails, and the bodies follow directly, so it has to change
    // along with them.
    two.u8(2).raw(mailBody(81, 1).bytes()).raw(mailBody(82, 2).bytes());
    capture->peer.send(41, 1, two.bytes());
    settle();
    ASSERT_EQ(win->messageList()->getItems().size(), 2u);
    auto first = win->messageList()->getItem(0);
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(first.get(), "Text_mail")->getString(), "未领取附件");
    capture->clearSent();
    testsupport::tap(*engine::seekWidgetByName<engine::Widget>(first.get(), "Button_gift"));
    // The claim frame holds a count and then the mail ids, here one id, 81.
    EXPECT_EQ(capture->sentOf(41, 3), (std::vector<SentFrame>{{41, 3, Body().u8(1).i64(81).bytes()}}));
    capture->clearSent();
    // The answer holds a result and no mail id. The model has to remember which mail it asked for,
    // and the row of mail 81 is the one that changes.
    capture->peer.send(41, 3, Body().i8(1).bytes());
    settle();
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(first.get(), "Text_mail")->getString(), "已领取附件");
    // The same label as the 86400 case in the time table: less 10 seconds that is 86390, just
    // short of a day, so 23 hours.
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(first.get(), "Text_time")->getString(), "剩余23小时");
    EXPECT_FALSE(engine::seekWidgetByName<engine::Widget>(first.get(), "Button_gift")->isVisible());
    EXPECT_TRUE(capture->sentOf(41, 1).empty()) << "no list request";
    EXPECT_EQ(MailModel::instance().getMailData()->at(0).state, 2);

    // The claimed mail opens with grey slots and no button; its body is a value.
    auto second = win->messageList()->getItem(1);
    testsupport::tap(*engine::seekWidgetByName<engine::Widget>(second.get(), "Image_bg"));
    // Touching a row tells the server which mail was opened, even for one already claimed.
    EXPECT_EQ(capture->sentOf(41, 6), (std::vector<SentFrame>{{41, 6, Body().i64(82).bytes()}}));
    auto gift = std::dynamic_pointer_cast<Chat_mail_gift>(UIManager::instance().find_window(Chat_mail_gift::kWindowName));
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->seekWidgetByName<engine::Widget>("Button_get")->isVisible());
    ASSERT_EQ(gift->slots().size(), 1u);
    // The grey is checked by the icon's shader program. Where no grey program has an id, the
    // comparison falls back to -1.
    EXPECT_EQ(gift->slots()[0]->iconImage()->getProgram(), engineUIHelper::grayProgramId().value_or(-1));
    EXPECT_EQ(gift->slots()[0]->view->getPosition(), engine::Vec2(110.0f, 120.0f));
    auto body = gift->seekWidgetByName<engine::RichText>("mailBody");
    ASSERT_NE(body, nullptr);
    // Builds the text runs now, since they are read as children straight away and would otherwise
    // only exist after a layout pass.
    body->formatText();
    std::string shown;
    for (const auto& run : body->getChildren()) {
        if (auto text = std::dynamic_pointer_cast<engine::Text>(run)) shown += text->getString();
    }
    // The half-width braces in the mail come out as full-width ones, so a colour mark written into
    // a mail is shown as letters instead of colouring the text. The runs are joined first because
    // the body may be split over several.
    EXPECT_NE(shown.find("正文 ｛c=ff0000｝红"), std::string::npos) << "the body's marks show as text: " << shown;
    UIManager::instance().hide_window(Chat_mail_gift::kWindowName);
}

// An unread mail with attachments, touched, claimed from its attachment
// window and touched again: its row keeps "已领取附件" and opens the claimed
// mail, every step by a finger on the screen.
TEST_F(ChatWindow, AClaimedMailsRowKeepsItsClaimWhenTouchedAgain) {
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    auto win = open();
    tapThrough(find(win, "Button_mail"));
    Body one;
    one.u8(1).i64(91).u8(1).u8(0).u8(0).i32(1).u32(100).u32(100).str("系统").str("礼包").str("正文").str("今天").u8(1);
    one.i32(1).i32(101).i32(2).i32(0).i32(0).u32(0);
    capture->peer.send(41, 1, one.bytes());
    settle();
    ASSERT_EQ(win->messageList()->getItems().size(), 1u);
    auto row = win->messageList()->getItem(0);
    // Reads the label afresh on each call but from the same row object, so a change shows only if
    // the existing row was updated.
    const auto stateText = [&] { return engine::seekWidgetByName<engine::Text>(row.get(), "Text_mail")->getString(); };
    ASSERT_EQ(stateText(), "未阅读邮件");
    // Also looked up each time, and null once the window is closed, which is how the test sees it
    // go.
    const auto gift = [] {
        return std::dynamic_pointer_cast<Chat_mail_gift>(UIManager::instance().find_window(Chat_mail_gift::kWindowName));
    };

    tapThrough(engine::seekWidgetByName<engine::Widget>(row.get(), "Image_bg"));
    // The touch alone moves the label from unread to unclaimed. No answer from the peer lies
    // between the two checks.
    EXPECT_EQ(stateText(), "未领取附件");
    ASSERT_NE(gift(), nullptr);
    capture->clearSent();
    tapThrough(gift()->seekWidgetByName<engine::Widget>("Button_get"));
    EXPECT_EQ(capture->sentOf(41, 3), (std::vector<SentFrame>{{41, 3, Body().u8(1).i64(91).bytes()}}));
    EXPECT_EQ(gift(), nullptr) << "the attachment window closes with the claim";
    // The answer comes when the attachment window is already closed, so the row must be updated
    // without it.
    capture->peer.send(41, 3, Body().i8(1).bytes());
    settle();
    ASSERT_EQ(stateText(), "已领取附件");

    tapThrough(engine::seekWidgetByName<engine::Widget>(row.get(), "Image_bg"));
    // The first touch set the label to unclaimed, and the same touch must not do so again after a
    // claim. The state kept in the model has to win over the mere fact of opening the mail.
    EXPECT_EQ(stateText(), "已领取附件") << "the row keeps the claim";
    EXPECT_FALSE(engine::seekWidgetByName<engine::Widget>(row.get(), "Button_gift")->isVisible());
    ASSERT_NE(gift(), nullptr);
    EXPECT_FALSE(gift()->seekWidgetByName<engine::Widget>("Button_get")->isVisible()) << "it opens as claimed";
    UIManager::instance().hide_window(Chat_mail_gift::kWindowName);
}

TEST_F(ChatWindow, TheMailDotShowsTheUnreadCount) {
    auto win = open();
    auto& mail = MailModel::instance();
    // Each call adds one to the unread count, so three calls give the "3" shown on the dot. The
    // window doesn't follow by itself here: updateNewMailNotice has to run after each change.
    for (int i = 0; i < 3; ++i) mail.setisNeedNoticeNumber();
    win->updateNewMailNotice();
    EXPECT_TRUE(find(win, "Image_mail_notice")->isVisible());
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_mail_number")->getString(), "3");
    mail.resetisNeedNoticeNumber();
    win->updateNewMailNotice();
    EXPECT_FALSE(find(win, "Image_mail_notice")->isVisible());
    EXPECT_FALSE(find(win, "Text_mail_number")->isVisible());
}

TEST_F(ChatWindow, AVoiceRowPlaysThroughTheChatModel) {
    // The scripted voice service must be in place before the chat model starts its voice side, so
    // that the model talks to it and not to a real one.
    auto im = testsupport::ScriptedIM::install();
    ChatModel::instance().initYayaVoice();
    // The login result is only posted here. The pumped frame delivers it, and the voice side is
    // logged in before a recording is played.
    im->post({"OnLogin", "0"});
    testsupport::pumpFrames(1);
    auto win = open();
    auto voice = message(kHeroId, "少侠");
    // The helper makes a text line, so the type is switched before the row is added. The row then
    // shows a button and a length in place of the bubble.
    voice->getFrom()->type = ChatMsgType::VOICE;
    voice->getFrom()->voiceTime = 7;
    voice->getFrom()->localPath = VoiceBridge::voiceFolder() + "r0.wav";
    win->addChannelMsgs(voice);
    auto row = win->messageList()->getItems().back();
    auto button = engine::seekWidgetByName<engine::Button>(row.get(), "voiceButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(120.0f, 30.0f));
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(row.get(), "voiceTime")->getString(), "7'");
    EXPECT_EQ(engine::seekWidgetByName<engine::Widget>(row.get(), "bubble"), nullptr) << "no bubble";
    testsupport::tap(*button);
    // The tapped line is the one played: its own recording goes to the player.
    ASSERT_FALSE(im->calls().empty());
    // Only the latest call is compared, so calls made while logging in don't matter. The path must
    // be the one stored in this message.
    EXPECT_EQ(im->calls().back(), "StartPlayAudio(" + VoiceBridge::voiceFolder() + "r0.wav)");
    testsupport::ScriptedIM::uninstall();
}

// The field moves left as the text outgrows the 200 pixels it has to show, which keeps the end of
// the text in view while typing.
TEST_F(ChatWindow, TheFieldSlidesWithTheTypedTextAndComesBackOnSend) {
    auto win = open();
    auto field = win->inputField();
    const float rest = field->getPositionX();
    field->insertText("短");
    EXPECT_EQ(field->getPositionX(), rest) << "under 200 pixels";
    // 40 letters after the 3 bytes already typed make 43, which stays below the length limit. The
    // text is wide enough to slide but isn't refused.
    field->insertText(std::string(40, 'W'));
    EXPECT_LT(field->getPositionX(), rest) << "past 200 pixels the field slides left";
    while (!field->getString().empty()) field->deleteBackward();
    // The rest position that deleting and sending return to is 5 to the right of where a fresh
    // window puts the field, so the first position can't be used for these checks.
    EXPECT_EQ(field->getPositionX(), rest + 5.0f) << "back at its rest position";
    win->setChatInputEditBoxText("a");
    win->onSend();
    EXPECT_EQ(field->getPositionX(), rest + 5.0f);
}

// Unsent text belongs to the chat and not to one window, so closing by a tap on the backdrop must
// not lose it. The return button is the second way out and is checked afterwards.
TEST_F(ChatWindow, ClosingKeepsTheTextForTheNextWindow) {
    auto win = open();
    win->setChatInputEditBoxText("未写完");
    testsupport::tap(*find(win, "Panel_backlose"));
    settle();
    EXPECT_EQ(UIManager::instance().find_window(ChatWin::kWindowName), nullptr);
    win = open();
    EXPECT_EQ(win->getChatInputEditBoxText(), "未写完");
    capture->clearSent();
    testsupport::tap(*find(win, "button_return"));
    settle();
    EXPECT_EQ(UIManager::instance().find_window(ChatWin::kWindowName), nullptr);
}

TEST_F(ChatWindow, WithoutTheAnchorRoomTheTabColumnHasNoAnchorRow) {
    // Last: the row stays away for the rest of the run.
    UpdateManager::instance().close_zhubo = true;
    // The flag is set before this call because the tab column is built as the window opens.
    auto win = open();
    EXPECT_EQ(win->seekWidgetByName("主播"), nullptr);
    // One tab fewer than the configured menu, so the anchor row is the only one that went.
    EXPECT_EQ(win->tabCount(), ChatConfig_MENU_UI.size() - 1);
    UpdateManager::instance().close_zhubo = false;
}
}  // namespace
