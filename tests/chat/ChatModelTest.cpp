// The chat model in the scene: what the server's chat lines, private lines
// and system tips leave in the lists, the private-chat store, the HUD's
// chat strip, the toasts and the big notice; what the senders put on the
// wire; the level gate; the team-and-sect question; the marquee; the
// history file; the toast and the floating tip.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/EngineHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "config/ServerParms.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/TipMsg.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatNoticeWin.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/chat/view/ChatStrip.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/view/FriendWin.h"
#include "gamecore/systems/main/model/otherPlayermodel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/storage/Preferences.h"
#include "tests/state/StateTest.h"
#include "tests/support/ChatLines.h"
#include "tests/support/FloatingTips.h"
#include "tests/support/RecordingUrlLauncher.h"
#include "tests/support/Tap.h"
#include "tests/support/FriendMessages.h"

namespace {

using testsupport::Body;
// Private lines are sorted by comparing their parties with this id, and the history file uses it
// as its outer key.
constexpr std::int32_t kHeroId = 10001;

// Each test plays the server: it sends packets through capture->peer, lets settle() handle them,
// then looks at the models and windows. The models are singletons that outlive a test, so both
// ends of the fixture clear them.
class ChatInScene : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The scene comes first because the lines below use hero() without a null check. Level 30
        // is the level the gate test counts on.
        playInTheScene();
        chat().reset();
        chat().registerProtocol();
        hero()->setID(kHeroId);
        hero()->setLevel(30);
        CenterNotice::clearAll();
        FriendModel::instance().fini();
    }
    void TearDown() override {
        chat().reset();
        FriendModel::instance().fini();
        // useTips replaces the shared tip table, so the real one is loaded again here for the
        // tests that follow.
        TipMsg::load();
        StateTest::TearDown();
    }
    static ChatModel& chat() { return ChatModel::instance(); }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    static std::shared_ptr<ChatStrip> strip() { return chat().strip(); }
    // A channel without a list counts as 0, so a result of 0 does not tell a missing list from an
    // empty one.
    static std::size_t listSize(int index) {
        const auto* list = chat().getChannelMsgs(index);
        return list ? list->size() : 0;
    }

    // A chat line (9, 1) from the peer, handled once settle() returns.
    void line(std::int32_t sender, int channel, const std::string& name, const std::string& text, int vip = 0) {
        capture->peer.send(9, 1, testsupport::chatLine(sender, channel, name, text, vip).bytes());
        settle();
    }
    // Writes one side of a private line, id first and name last. The fields between are filler,
    // but their widths have to match what the reader takes, or everything after them shifts.
    void party(Body& b, std::int32_t id, const std::string& name) {
        b.i32(id).u8(1).u8(1).u8(2).u8(0).i16(30).i16(0).i8(0).u8(0).str(name);
    }
    // A private line (9, 3).
    void privateLine(std::int32_t to, std::int32_t from, const std::string& text) {
        // The receiver goes before the sender. The names differ so that a test can tell which side
        // was used.
        Body b;
        party(b, to, "收");
        party(b, from, "发");
        b.str(text);
        capture->peer.send(9, 3, b.bytes());
        settle();
    }
    // A system tip (9, 2): its values as the tip's letters say.
    void tip(std::int32_t id, const Body& values) {
        // The values are appended raw, with no count or type before them. They must fit the
        // letters in the tip's row: a row with "s" needs exactly one string.
        Body b;
        b.u8(30).i32(id).raw(values.bytes());
        capture->peer.send(9, 2, b.bytes());
        settle();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test then goes
    // on with the table it had.
    static void useTips(const std::string& json) { ASSERT_TRUE(TipMsg::loadFromJson(json, "test")); }
};

TEST_F(ChatInScene, ListsKeepTwentyFiveNewestLastAndSpeakerLinesJoinTheWorld) {
    for (int i = 0; i < 25; ++i) chat().addChannelMsgs(4, std::make_shared<ChatMsg>(4, std::make_shared<ChatSender>(), std::vector<ChatBlock>{}));
    auto speaker = std::make_shared<ChatMsg>(1, std::make_shared<ChatSender>(), std::vector<ChatBlock>{});
    // List 4 already holds 25, so this line pushes out the oldest and the size stays 25. The
    // message itself is changed to channel 4 on the way in.
    chat().addChannelMsgs(1, speaker);
    ASSERT_EQ(listSize(4), 25u);
    EXPECT_EQ(chat().getChannelMsgs(4)->back(), speaker);
    EXPECT_EQ(speaker->getChannelId(), 4);
    EXPECT_EQ(listSize(1), 0u) << "the speaker queue is not touched";

    // clearMore trims lists 1 to 6 by one, never 0 or 8.
    auto filler = [](int n, int channel) {
        for (int i = 0; i < n; ++i) {
            ChatModel::instance().addSpeakerMsgs(channel, std::make_shared<ChatMsg>(channel, std::make_shared<ChatSender>(), std::vector<ChatBlock>{}));
        }
    };
    // Of the 28 lines the first is taken at once by the strip. The three trims then give 26, 25
    // and 25, since a list of 25 is no longer over the limit.
    filler(28, 1);
    EXPECT_EQ(listSize(1), 27u) << "the first went to the strip's speaker line; the queue has no cap of its own";
    chat().clearMore();
    EXPECT_EQ(listSize(1), 26u);
    EXPECT_EQ(listSize(4), 25u);
    chat().clearMore();
    chat().clearMore();
    EXPECT_EQ(listSize(1), 25u) << "lists of 25 stay";
    // This call only looks at the oldest waiting line. The next one takes it out, which is why the
    // size goes from 25 to 24 just once.
    EXPECT_EQ(chat().getSpeakerMsgs_new(), chat().getChannelMsgs(1)->front());
    EXPECT_NE(chat().getSpeakerMsgs(), nullptr);
    EXPECT_EQ(listSize(1), 24u);
    EXPECT_EQ(chat().getFullSpeakerMsgs(), nullptr);
}

TEST_F(ChatInScene, AWorldLineFillsTheListAndTheStrip) {
    ASSERT_NE(strip(), nullptr) << "the HUD built the strip";
    // The text and the item tag become two blocks, and the first line after a reset gets the
    // number 1.
    line(20002, 4, "乙", ChatMarkup::formatChatText("看" + ChatMarkup::formatChatItem(13000)), 3);
    ASSERT_EQ(listSize(4), 1u);
    const auto& msg = chat().getChannelMsgs(4)->front();
    EXPECT_EQ(msg->getFrom()->name, "乙");
    EXPECT_EQ(msg->getFrom()->num, 1);
    EXPECT_EQ(msg->getMsgs().size(), 2u);
    ASSERT_EQ(strip()->rowCount(), 1u);

    // Switched off for the world channel, lines still reach the list but not the strip.
    auto options = chat().options().getCheckBox_chanelState();
    // options is a copy, so the change has no effect until it is handed back to the setter.
    options[4] = false;
    chat().options().setCheckBox_chanelState(options);
    line(20002, 4, "乙", ChatMarkup::formatChatText("再来"));
    EXPECT_EQ(listSize(4), 2u);
    EXPECT_EQ(strip()->rowCount(), 1u);

    // A blacklisted sender leaves no trace.
    testsupport::relationAdded(30003, testsupport::kBlackRelation);
    line(30003, 2, "丙", ChatMarkup::formatChatText("x"));
    privateLine(kHeroId, 30003, ChatMarkup::formatChatText("y"));
    EXPECT_EQ(listSize(2), 0u);
    EXPECT_EQ(chat().privateChats().find(30003), nullptr);
    EXPECT_FALSE(chat().checkNotice()) << "the unread mark is tested after the blacklist";
    // Only the two lines from the allowed sender were numbered. The two blacklisted ones were
    // dropped before they could use up a number.
    EXPECT_EQ(chat().num(), 2);
}

TEST_F(ChatInScene, TheStripHoldsTenRowsAndLaysOutItsIcons) {
    // Eleven rows, 0 to 10, go into a strip of ten, so row 0 now holds the line numbered 1 and row
    // 9 the newest.
    for (int i = 0; i < 11; ++i) line(20002, 4, "乙", ChatMarkup::formatChatText("第" + std::to_string(i)));
    ASSERT_EQ(strip()->rowCount(), 10u);
    const auto first = strip()->rowText(0);
    ASSERT_NE(first, nullptr);
    testsupport::tap(*strip()->rowText(9));
    EXPECT_NE(UIManager::instance().find_window(ChatWin::kWindowName), nullptr) << "a tap on a row opens the chat window";
    // The window has to be closed again here, because the mail icon shown below stays hidden while
    // it is open.
    UIManager::instance().hide_window(ChatWin::kWindowName);
    std::string shown;
    for (const auto& e : first->getElements()) {
        if (auto t = std::dynamic_pointer_cast<engine::RichElementText>(e)) shown += t->getText();
    }
    EXPECT_NE(shown.find("第1"), std::string::npos) << "the oldest row went";

    // The icons stand by index and not in the order they were shown: the red bag comes first here,
    // yet icon 1 sits at 20 and icon 5 55 pixels to its right, at 75.
    chat().showRedBagIcon(3);
    chat().showMailIcon();
    EXPECT_FLOAT_EQ(strip()->icon(1)->getPositionX(), 20.0f);
    EXPECT_FLOAT_EQ(strip()->icon(5)->getPositionX(), 75.0f);
    EXPECT_FLOAT_EQ(strip()->icon(5)->getPositionY(), ChatStrip::kCollapsedHeight + 35.0f);
    EXPECT_EQ(chat().getInstructionChild(ChatModel::kMailTipName), strip()->icon(1));
    EXPECT_EQ(strip()->icon(1)->getName(), "btnMailTipIcon");

    // With the chat window open the mail icon stays hidden.
    chat().hideMailIcon();
    // The icon was hidden just before, so if it is still hidden after showMailIcon, the open
    // window kept it away.
    UIManager::instance().showWindow(ChatWin::kWindowName);
    chat().showMailIcon();
    EXPECT_FALSE(strip()->isIconVisible(1));
    UIManager::instance().hide_window(ChatWin::kWindowName);

    // Each call switches between the two heights, 68 and 130. The speaker panel rides on the top
    // edge, so its position follows the height.
    strip()->changeContentsize();
    EXPECT_FLOAT_EQ(strip()->getContentSize().height, 130.0f);
    EXPECT_FLOAT_EQ(strip()->speakerPanel()->getPositionY(), 130.0f);
    strip()->changeContentsize();
    EXPECT_FLOAT_EQ(strip()->getContentSize().height, 68.0f);
}

TEST_F(ChatInScene, SpeakerLinesShowFiveSecondsEach) {
    line(20002, 1, "乙", ChatMarkup::formatChatText("喇叭一"));
    line(20003, 1, "丁", ChatMarkup::formatChatText("喇叭二"));
    EXPECT_TRUE(strip()->speakerRunning());
    EXPECT_TRUE(strip()->speakerPanel()->isVisible());
    EXPECT_EQ(listSize(4), 2u) << "speaker lines are listed as world lines";
    EXPECT_EQ(listSize(1), 1u) << "the second waits";
    // 19 steps of 0.25 s make 4.75 s, just short of the limit. Two more make 5.25 s, and the
    // waiting line leaves the queue. The last 21 steps give the second line its own 5.25 s.
    step(19, 0.25f);
    EXPECT_EQ(listSize(1), 1u);
    step(2, 0.25f);
    EXPECT_EQ(listSize(1), 0u) << "the second shows when the first has had its 5 s";
    step(21, 0.25f);
    EXPECT_FALSE(strip()->speakerRunning());
}

TEST_F(ChatInScene, PrivateLinesGoToThePartnersStore) {
    // The store is keyed by the other side of the talk: the sender when the hero receives, the
    // receiver when the hero sends. Both directions therefore end up under 20002.
    privateLine(kHeroId, 20002, ChatMarkup::formatChatText("你好"));
    ASSERT_NE(chat().privateChats().find(20002), nullptr);
    EXPECT_TRUE(chat().privateChats().isUnread(20002));
    EXPECT_TRUE(strip()->isIconVisible(3)) << "the private-chat tip";
    EXPECT_TRUE(chat().checkNotice());
    EXPECT_EQ(strip()->rowCount(), 0u) << "private lines never reach the strip";
    privateLine(20002, kHeroId, ChatMarkup::formatChatText("回"));
    EXPECT_EQ(chat().privateChats().find(20002)->size(), 2u) << "the hero's own line is filed under the receiver";
    EXPECT_EQ(chat().privateChats().find(20002)->back()->getFrom()->sendToname, "收");
    // Two lines are stored already, so 25 more make 27 and one is removed. This store keeps 26,
    // one more than the channel lists.
    for (int i = 0; i < 25; ++i) privateLine(kHeroId, 20002, ChatMarkup::formatChatText("n"));
    EXPECT_EQ(chat().privateChats().find(20002)->size(), 26u) << "the 27th removes the oldest first";
}

// A row holds the text, the letters of its values, the display channel and an effect number.
// Channel 5 goes to its list, 6 to the big notice, 0 to the marquee, 2 to its list and the strip,
// and null nowhere.
TEST_F(ChatInScene, SystemTipsGoWhereTheirRowSays) {
    useTips(R"({"100": ["%s到了", "s", 5, 0], "200030": ["送花", "", 5, 3], "101": ["大事", "", 6, 3],
                "102": ["公告%s", "s", 0, 0], "103": ["队伍提示", "", 2, 0], "104": ["无处", "", null, 0],
                "112800001": ["%s", "s", 5, 0],
                "105": ["<type=0 text=得到><type=4 propId=13000><data=##13000,2,0,0,0,1,0,0,0,0,0,0@@>", "", 5, 0]})");
    tip(100, Body().str("{c=ff0000}甲"));
    EXPECT_EQ(listSize(5), 1u);
    EXPECT_EQ(CenterNotice::shown().size(), 1u) << "toasted";
    EXPECT_EQ(strip()->rowCount(), 0u) << "never the strip";
    EXPECT_EQ(chat().getChannelMsgs(5)->front()->getFrom()->chatText, Utils::escapeRichText("{c=ff0000}甲") + "到了")
        << "a server value is text";

    tip(200030, Body());
    EXPECT_EQ(listSize(5), 2u);
    EXPECT_EQ(CenterNotice::shown().size(), 1u) << "200030 is not toasted";
    // Counts the particle systems directly under the UI root. The effect has no handle of its own
    // here, so its presence there is the evidence that it plays.
    auto flowers = [] {
        int n = 0;
        for (const auto& child : UIManager::instance().get_ui_root()->getChildren()) {
            n += std::dynamic_pointer_cast<engine::ParticleSystem>(child) != nullptr;
        }
        return n;
    };
    EXPECT_EQ(flowers(), 1) << "the flower effect plays";
    // Clears the running effect, so the zero checked below speaks for tip 101 alone. That row also
    // has effect number 3, but its display channel 6 ends the handling first.
    FriendModel::instance().reset();

    tip(101, Body());
    ASSERT_NE(CenterNotice::bigNotice(), nullptr);
    EXPECT_EQ(CenterNotice::bigNotice()->text(), "大事");
    EXPECT_EQ(flowers(), 0) << "the big notice only";
    EXPECT_EQ(listSize(5), 2u);

    tip(103, Body());
    EXPECT_EQ(listSize(2), 1u);
    EXPECT_EQ(strip()->rowCount(), 1u);
    tip(104, Body());
    EXPECT_EQ(strip()->rowCount(), 1u) << "no display channel: dropped";

    // The data block is cut out of the chat text, and its content goes to itemData without the ##
    // and @@ around it.
    tip(105, Body());
    const auto& rich = chat().getChannelMsgs(5)->back()->getFrom();
    EXPECT_FALSE(rich->isText);
    EXPECT_EQ(rich->itemData, "13000,2,0,0,0,1,0,0,0,0,0,0");
    EXPECT_EQ(rich->chatText.find("<data="), std::string::npos);

    Popup::destroyAll();
    // This text ends with the very words that open the popup in the next case, so looking for
    // those words anywhere in the text would be too wide a test.
    tip(112800001, Body().str("绑定元宝不足"));
    EXPECT_TRUE(Popup::openPopups().empty());
    tip(112800001, Body().str("元宝不足"));
    EXPECT_EQ(Popup::openPopups().size(), 1u);
    Popup::destroyAll();

    tip(102, Body().str("开服"));
    EXPECT_NE(UIManager::instance().find_window(ChatNoticeWin::kWindowName), nullptr) << "the marquee opens";
}

TEST_F(ChatInScene, AnAndroidClientDropsTheBackgroundAndSignalTips) {
    struct Case {
        // An empty platform means that no override is set, and such a client keeps all of its
        // tips. The 200013 row shows that Android drops chosen ids and not the whole range.
        std::optional<TargetPlatform> platform;
        std::int32_t tip;
        bool shown;
    };
    const Case cases[] = {
        {TargetPlatform::Android, 200011, false}, {TargetPlatform::Android, 200012, false},
        {TargetPlatform::Android, 200019, false}, {TargetPlatform::Android, 200013, true},
        {TargetPlatform::iPhone, 200011, true},   {std::nullopt, 200012, true},
        {std::nullopt, 200019, true},
    };
    for (const auto& c : cases) {
        engineHelper::setTargetPlatform(c.platform);
        CenterNotice::clearAll();
        // The list carries over from case to case, so only growth counts. Four of the cases add a
        // line, far from the cap of 25 at which the size would stop growing.
        const std::size_t before = listSize(5);
        tip(c.tip, Body());
        EXPECT_EQ(listSize(5) > before, c.shown) << c.tip;
        EXPECT_EQ(!CenterNotice::shown().empty(), c.shown) << c.tip;
    }
    // The override is shared by the whole program. Clearing it here keeps it from reaching later
    // tests even if the order of the cases changes.
    engineHelper::setTargetPlatform(std::nullopt);
}

TEST_F(ChatInScene, ASpeakerTipShowsItsTextInTheSpeakerLine) {
    useTips(R"({"108": ["%s喊话", "s", 1, 0]})");
    // Display channel 1 sends the tip through the speaker queue. The strip takes it at once, so
    // the queue is empty again when its size is checked.
    tip(108, Body().str("甲"));
    ASSERT_TRUE(strip()->speakerRunning());
    std::string shown;
    for (const auto& e : strip()->speakerText()->getElements()) {
        if (auto t = std::dynamic_pointer_cast<engine::RichElementText>(e)) shown += t->getText();
    }
    EXPECT_EQ(shown, "甲喊话");
    EXPECT_EQ(listSize(1), 0u) << "taken out of the queue";
    EXPECT_EQ(strip()->rowCount(), 1u) << "and shown as a row";
}

TEST_F(ChatInScene, TheMarqueeCrossesTwiceThenCloses) {
    auto from = std::make_shared<ChatSender>();
    from->systemChannel = 0;
    from->isMyMsg = true;
    from->chatText = "全服公告";
    // The message has no blocks, so the marquee must draw chatText. The first argument, 0, picks
    // the marquee, although the message itself belongs to channel 5.
    chat().addSpeakerMsgs(0, std::make_shared<ChatMsg>(5, from, std::vector<ChatBlock>{}));
    auto win = std::dynamic_pointer_cast<ChatNoticeWin>(UIManager::instance().find_window(ChatNoticeWin::kWindowName));
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win->current(), nullptr);
    EXPECT_TRUE(win->isRunning());
    const float width = win->current()->getContentSize().width;
    // Four characters of 18 px: the line leaves the panel with its text, not
    // with the 1280 px box it was first laid out in.
    EXPECT_GT(width, 50.0f);
    EXPECT_LT(width, 120.0f);
    // A line runs from x = 600 until its right end has passed x = 0, so it covers the start
    // position plus its own width.
    const float crossing = (ChatNoticeWin::kStartX + width) / ChatNoticeWin::kSpeed;
    EXPECT_FLOAT_EQ(win->current()->getPositionX(), 600.0f);
    // The cast drops the fraction of a step, and the added steps make up for it. The line has then
    // begun its second crossing and moved about one step, which the tolerance of 20 allows for.
    step(static_cast<int>(crossing / 0.1f) + 2, 0.1f);
    EXPECT_NEAR(win->current()->getPositionX(), 600.0f - ChatNoticeWin::kSpeed * 0.1f, 20.0f) << "back at 600";
    step(static_cast<int>(crossing / 0.1f) + 4, 0.1f);
    EXPECT_EQ(UIManager::instance().find_window(ChatNoticeWin::kWindowName), nullptr) << "closed after the last";
    // The chat window's text colour for tips must not appear in the marquee's markup.
    EXPECT_EQ(ChatNoticeWin::markupOf(ChatMsg(5, from, {})).find("304A72"), std::string::npos);
}

// A marquee line that comes while the loading screen covers the scene waits
// hidden and starts its crossing from the right edge when the screen goes,
// so the player sees the whole line.
TEST_F(ChatInScene, AMarqueeLineUnderTheLoadingScreenStartsWhenItGoes) {
    auto& ui = UIManager::instance();
    // The loading screen has to be up before the line arrives, as this test is about a line that
    // comes in while the scene is covered.
    ASSERT_NE(ui.showWindow(LoadingWin::kWindowName), nullptr);
    ASSERT_TRUE(LoadingWin::covering());
    auto from = std::make_shared<ChatSender>();
    from->systemChannel = 0;
    from->isMyMsg = true;
    from->chatText = "全服公告";
    chat().addSpeakerMsgs(0, std::make_shared<ChatMsg>(5, from, std::vector<ChatBlock>{}));
    auto win = std::dynamic_pointer_cast<ChatNoticeWin>(ui.find_window(ChatNoticeWin::kWindowName));
    ASSERT_NE(win, nullptr) << "opened, waiting";
    EXPECT_EQ(ui.findVisibleView(ChatNoticeWin::kWindowName), nullptr) << "not drawn over the loading screen";
    step(30, 0.1f);
    EXPECT_FALSE(win->isRunning()) << "no line crosses unseen";
    EXPECT_EQ(win->current(), nullptr);

    // No step runs between closing the screen and the checks, so the line has to be started by the
    // closing itself. That is also why it still stands exactly at its start position.
    LoadingWin::closeWin();
    ASSERT_FALSE(LoadingWin::covering());
    EXPECT_NE(ui.findVisibleView(ChatNoticeWin::kWindowName), nullptr) << "shown as the loading screen goes";
    ASSERT_NE(win->current(), nullptr);
    EXPECT_TRUE(win->isRunning());
    EXPECT_FLOAT_EQ(win->current()->getPositionX(), ChatNoticeWin::kStartX) << "from the start of its crossing";
}

TEST_F(ChatInScene, SendersPutTheirLinesOnTheWire) {
    // Entering the scene may have sent packets of its own. They are cleared so that the indexes
    // below count only these calls.
    capture->clearSent();
    // A text that begins with @ is a command: it goes out unformatted on channel 7 with type 0,
    // and the 4 and 2 given here are not used. With a space in front, as in the third call, it is
    // ordinary chat.
    chat().sendChatMsg(4, "@printOtherPos", 2);
    chat().sendChatMsg(4, "hi", 2);
    chat().sendChatMsg(4, " @x");
    chat().sendPrivateChatMsg(Value(std::string("10001")), "hey", 0);
    // The id has to be a number from end to end. This one is not, so nothing is sent, and six
    // calls leave five packets.
    chat().sendPrivateChatMsg(Value(std::string("10001x")), "hey", 0);
    chat().inputTeam(2, 77, "剑冢", 1);
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].body, Body().u8(7).u8(0).str("@printOtherPos").bytes());
    EXPECT_EQ(sent[1].body, Body().u8(4).u8(2).str("<type=0 text=hi>").bytes());
    EXPECT_EQ(sent[2].body, Body().u8(4).u8(0).str("<type=0 text=&20@x>").bytes());
    EXPECT_EQ(sent[3].sub, 2);
    EXPECT_EQ(sent[3].body, Body().i32(10001).u8(0).str("<type=0 text=hey>").bytes());
    // The 2 becomes 2/3 in the caption, 77 and 1 follow as /t77 and /f1, and the name is sent as a
    // separate text block ending in a semicolon.
    EXPECT_EQ(sent[4].body, Body().u8(4).u8(4).str("<type=8 text=/m申请入队2/3/t77/f1><type=0 text=剑冢;>").bytes());
}

TEST_F(ChatInScene, TheLevelGate) {
    auto& parms = ServerParms::instance();
    EXPECT_TRUE(chat().isReachChatLevel(4)) << "defaults pass";
    // The hero is level 30, below the usual 40 but above the 20 for VIPs. VIP 15 is enough for the
    // lower limit, while VIP 14 is held to 40, the number named in the notice.
    parms.chat_world_level = 40;
    parms.vip_world_chat_level = 20;
    hero()->setVIP(15);
    EXPECT_TRUE(chat().isReachChatLevel(4));
    hero()->setVIP(14);
    EXPECT_FALSE(chat().isReachChatLevel(4));
    EXPECT_EQ(CenterNotice::shown().back(), "40级开启世界聊天");
    EXPECT_TRUE(chat().isReachChatLevel(1)) << "the speaker has no threshold";
    // With the hero still at VIP 14 and level 30, this flag alone lets the line through.
    parms.is_gm = 1;
    EXPECT_TRUE(chat().isReachChatLevel(4));
}

TEST_F(ChatInScene, TheTeamAndSectReplyGoesToTheViewThatAsked) {
    auto win = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName);
    ASSERT_NE(win, nullptr);
    // The friend window above the chat window, friend 555 in its list.
    auto& friends = FriendModel::instance();
    // SetUp called fini() on the friend model, so its handlers have to be registered again before
    // the list packets arrive.
    friends.initFriendProtocol();
    const auto friendList = [this] {
        Body b;
        b.i32(1).i32(555).i32(0).u32(300).i32(0).u16(0).u8(2).u8(1).i16(40).u8(1).u8(1).u8(1).u8(0).i32(5000);
        b.str("友555").str("剑宗");
        capture->peer.send(25, 1, b.bytes());
        settle();
    };
    // The list is sent twice: the first fills the model before the window exists, the second
    // answers the request that opened it.
    friendList();
    friends.requestFriendData();  // opens "friendwin" above the chat window
    friendList();
    auto friendWin = std::dynamic_pointer_cast<FriendWin>(UIManager::instance().find_window(FriendModel::kWindowName));
    ASSERT_NE(friendWin, nullptr);
    ASSERT_FALSE(friendWin->list()->getItems().empty());
    capture->clearSent();
    // The friend's "more" button asks for 555, then the head of a chat line's sender for 666.
    testsupport::tap(*friendWin->list()->getItems().at(0)->getChildByName<engine::Widget>("Button_more"));
    auto sender = std::make_shared<ChatSender>();
    sender->id = 666;
    sender->name = "路人";
    win->onHeadTouched(std::make_shared<ChatMsg>(ChatChannel::CHANNEL_WORLD, sender, std::vector<ChatBlock>{}));
    // Neither reply holds 555 or 666, so the only link to a question is the order of asking: the
    // first belongs to the friend window, the second to the chat window.
    capture->peer.send(26, 116, Body().u8(1).u32(1).u32(9).u32(48).bytes());
    capture->peer.send(26, 116, Body().u8(0).u32(2).bytes());
    settle();
    // The first reply built the friend window's panel: team 9 (the hero has none) offers the join; the
    // sect, padded to -1, offers neither sect button.
    auto panel = friendWin->seekWidgetByName<engine::Widget>("Panel_2");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    auto buttons = friendWin->seekWidgetByName<engine::ListView>("ListView_button");
    ASSERT_NE(buttons, nullptr);
    std::vector<std::string> captions;
    for (const auto& b : buttons->getItems()) captions.push_back(b->getName());
    EXPECT_EQ(captions, (std::vector<std::string>{"查看", "赠送好友", "申请入队", "拉黑", "删除"}));
    // The panel is 555's: its view button asks for 555.
    capture->clearSent();
    // Tapping a button shows whose panel it is. Had the two replies been mixed up, the request
    // would carry 666 instead of 555.
    testsupport::tap(*buttons->getItems().at(0));
    settle();
    ASSERT_EQ(capture->sentOf(7, 5).size(), 1u);
    EXPECT_EQ(capture->sentOf(7, 5)[0].body, Body().i32(555).bytes());
    // The offline sender's menu: no team or sect button.
    const auto titles = win->menuTitles();
    ASSERT_GE(titles.size(), 2u);
    EXPECT_EQ(titles[0], "查看信息");
    EXPECT_EQ(titles[1], "私聊");
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "申请入队"), 0);
}

TEST_F(ChatInScene, ToastsAndFloatingTips) {
    // The size is changed by replacing the plain characters fs=16 with fs=20. Braces are not
    // needed, so the second text changes too although it has no mark in it.
    chat().showText("{fs=16}{c=ffffff}x");
    EXPECT_EQ(CenterNotice::shown().back(), "{fs=20}{c=ffffff}x");
    chat().showText("fs=16");
    EXPECT_EQ(CenterNotice::shown().back(), "fs=20");

    UIManager::instance().closeAllWindow();
    // The main panel counts as an active window as well, so it is hidden separately. Otherwise the
    // floating tip would have a window to appear in.
    UIManager::instance().hide_window(MainPanel::kWindowName);
    testsupport::FloatingTipWatch tips;
    ASSERT_EQ(UIManager::instance().getCurAllActiveWinNameByOrder(), std::vector<std::string>{})
        << "every window closed";
    chat().showTigMsgs("无窗");
    EXPECT_TRUE(tips.texts().empty()) << "no active window, no tip";
    auto win = UIManager::instance().showWindow(ChatWin::kWindowName);
    chat().showTigMsgs("有窗");
    auto label = win->windowView->getChildByName<engine::Text>("floatingTip");
    ASSERT_NE(label, nullptr) << "in the topmost window";
    EXPECT_EQ(label->getFontSize(), 22.0f);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 255, 0, 255));
    // Two steps of 0.25 s make 0.5 s and the label is still there; four more bring the total to
    // 1.5 s, by which time it has been removed.
    step(2, 0.25f);
    EXPECT_NE(win->windowView->getChildByName("floatingTip"), nullptr) << "still there after 0.5 s";
    step(4, 0.25f);
    EXPECT_EQ(win->windowView->getChildByName("floatingTip"), nullptr) << "gone once a centre notice's time is over";
}

TEST_F(ChatInScene, OptionsAndHistory) {
    ChatOptions::setValueVectorForKey({"1", "1", "0"}, "followFlags");
    EXPECT_EQ(ChatOptions::getValueVectorByKey("followFlags"), (std::vector<std::string>{"1", "1", "0"}));
    // A dash follows each entry, the last one too, and reading it back must not turn that final
    // dash into a fourth, empty entry.
    EXPECT_EQ(native::Preferences::shared().getStringForKey("followFlags"), "1-1-0-");
    EXPECT_TRUE(ChatOptions::getValueVectorByKey("nothing").empty());

    auto channels = chat().options().getCheckBox_chanelState();
    channels[2] = false;
    chat().options().setCheckBox_chanelState(channels);
    chat().options().setData();
    // Everything is switched on in memory after the save, so the false that comes back for channel
    // 2 can only have been read from storage by _init().
    chat().options().setCheckBox_chanelState(std::vector<bool>(7, true));
    chat()._init();
    EXPECT_FALSE(chat().options().getCheckBox_chanelState()[2]);
    EXPECT_TRUE(chat().options().getCheckBox_chanelState()[3]);

    // Ten inputs are kept. The eleventh pushes out t0, so the front, which is the oldest, is now
    // t1.
    for (int i = 0; i < 11; ++i) chat().options().recodeInput("t" + std::to_string(i));
    EXPECT_EQ(chat().options().getrecodeText().size(), 10u);
    EXPECT_EQ(chat().options().getrecodeText().front(), "t1");

    // The history: data in the user's data folder, written whole.
    std::filesystem::remove(ChatHistory::historyPath());
    // With no file on disk even an empty store is written: the hero's id with an empty table
    // inside.
    chat().saveChatData();
    std::ifstream in(ChatHistory::historyPath());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "ChatContent={[10001]={{},},}");
    // Set by hand after the first save, this value shows whether the next save changed anything.
    native::Preferences::shared().setStringForKey("VoiceId", "7");
    chat().saveChatData();
    EXPECT_EQ(native::Preferences::shared().getStringForKey("VoiceId"), "7") << "file present, empty store: nothing";
    // Now the store has a line, so the save writes although the file exists. The partner's id
    // becomes a key, and the quote in the text is stored with a backslash before it.
    privateLine(kHeroId, 20002, ChatMarkup::formatChatText("it's"));
    chat().saveChatData();
    std::ifstream again(ChatHistory::historyPath());
    std::string saved((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("[20002]="), std::string::npos);
    EXPECT_NE(saved.find("it\\'s"), std::string::npos);
}

TEST_F(ChatInScene, ARowsLinksAct) {
    // Stands in for the real launcher while it is in scope, so opened addresses are recorded and
    // no browser starts.
    testsupport::ScopedRecordingLauncher launcher;
    useTips(R"({"106": ["<type=0 text=看><type=9 text=官网><url=https://example.com/a>", "", 3, 0],
                "107": ["<type=0 text=看><type=9 text=官网><url=file:///etc/passwd>", "", 3, 0]})");
    tip(106, Body());
    ASSERT_EQ(strip()->rowCount(), 1u);
    // The link data is only 9, so the line is found by the number in the event name and the
    // address is taken from that line. num() is the newest line's number, so each dispatch must
    // come right after its own tip.
    strip()->rowText(0)->dispatchLink(::ChatRender::eventName(chat().num()), "9");
    tip(107, Body());
    strip()->rowText(1)->dispatchLink(::ChatRender::eventName(chat().num()), "9");
    // Both links were dispatched, but only the https address was opened; the file: one was
    // ignored.
    EXPECT_EQ(launcher.opened(), std::vector<std::string>{"https://example.com/a"});
}

}  // namespace
