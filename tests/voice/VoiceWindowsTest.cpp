// The chat window's voice panel and anchor tab, the speaker window and the
// chat settings window, against the real chat model in the scene state, a
// real loopback peer and scripted voice services; touches go through the
// widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "engine/input/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatSetupWins.h"
#include "gamecore/systems/chat/view/ChatStrip.h"
#include "gamecore/systems/chat/view/ChatVoicePanel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/storage/Preferences.h"
#include "tests/state/StateTest.h"
#include "tests/support/Pump.h"
#include "tests/support/ScriptedVoice.h"
#include "tests/support/Tap.h"
#include "tests/support/BagItems.h"

namespace {

using testsupport::Body;
// SetUp gives this id to the hero. The anchor test expects it back as text in the sent JSON, and
// the strip test uses a different sender, 20002.
constexpr std::int32_t kHeroId = 10001;

// A touch held on a widget, released inside or off it.
class Hold {
public:
    // Aims at the widget's centre in world space and calls onTouchBegan directly, so whatever lies
    // over the widget plays no part. The press happens in the constructor, and its answer is kept
    // for taken().
    explicit Hold(engine::Widget& target) : target_(target) {
        const engine::Size size = target.getContentSize();
        at_ = target.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        // A fresh number for each hold, the first being 5001. The same touch object serves both
        // the press and the release, so the widget sees one finger throughout.
        touch_ = std::make_unique<engine::Touch>(1, ++serial_, at_);
        engine::EventTouch began(engine::EventTouch::EventCode::Began, {touch_.get()});
        taken_ = target.onTouchBegan(touch_.get(), &began);
    }
    bool taken() const { return taken_; }
    // Sends the end of the touch and no move before it, so the widget has to judge from the final
    // position whether the finger left. Off the widget means 2000 units right and up of the
    // centre. Destroying a Hold without calling this sends nothing, which leaves the button
    // pressed.
    void release(bool inside = true) {
        if (!inside) touch_->moveTo({at_.x + 2000.0f, at_.y + 2000.0f});
        engine::EventTouch ended(engine::EventTouch::EventCode::Ended, {touch_.get()});
        target_.onTouchEnded(touch_.get(), &ended);
    }

private:
    // Not owned: the widget has to stay alive in its window until the last release().
    engine::Widget& target_;
    engine::Vec2 at_;
    std::unique_ptr<engine::Touch> touch_;
    bool taken_ = false;
    static inline std::uint64_t serial_ = 5000;
};

// Each test starts with an empty chat model, a level 60 hero, the input mode at 0 and a logged-in
// scripted voice service whose call log is empty.
class VoiceWindows : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        // The model is a singleton shared by the tests, so what an earlier one left is cleared
        // before the protocol is registered again.
        ChatModel::instance().reset();
        ChatModel::instance().registerProtocol();
        hero()->setID(kHeroId);
        hero()->setName("少侠");
        hero()->setLevel(60);
        CenterNotice::clearAll();
        // The mode is static in ChatWin and outlives its windows, so a test that ended in voice
        // mode would otherwise decide how the next one opens.
        ChatWin::setInputMode(0);
        // Installed before the model initialises its voice, and kept here so that tests can post
        // service events and count the calls made to it.
        im = testsupport::ScriptedIM::install();
        ChatModel::instance().initYayaVoice();
        im->post({"OnLogin", "0"});
        // A posted event waits for a frame; without this pump the login would still be pending
        // when the test begins.
        testsupport::pumpFrames(1);
        // Drops the calls made while initialising, so the counts in the tests start from zero.
        im->clearCalls();
    }
    void TearDown() override {
        // The windows go first, while the scripted service is still installed: closing the chat
        // during a recording makes a cancel call to it.
        for (const char* name : {ChatWin::kWindowName, TrumpetWin::kWindowName, chatSetUpWin::kWindowName})
            UIManager::instance().hide_window(name);
        testsupport::ScriptedIM::uninstall();
        ChatWin::setInputMode(0);
        ChatModel::instance().reset();
        StateTest::TearDown();
    }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    // Also used to reopen the window, so a test that hides it must take the new pointer returned
    // here.
    std::shared_ptr<ChatWin> openChat() {
        auto win = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName);
        settle();
        return win;
    }
    // The default type is enough for visibility, position and taps; a test names Button or
    // CheckBox when it needs that type's own methods.
    template <typename T = engine::Widget>
    static std::shared_ptr<T> w(const std::shared_ptr<GUIWindow>& win, const char* name) {
        return win->seekWidgetByName<T>(name);
    }

    std::shared_ptr<testsupport::ScriptedIM> im;
};

TEST_F(VoiceWindows, TheVoiceModeSurvivesReopeningButTheAnchorTabKeepsItsRow) {
    auto win = openChat();
    EXPECT_FALSE(w(win, "btn_record")->isVisible());
    testsupport::tap(*w(win, "Button_speak_input"));
    EXPECT_TRUE(w(win, "btn_record")->isVisible());
    EXPECT_FALSE(w(win, "input_bg")->isVisible());
    UIManager::instance().hide_window(ChatWin::kWindowName);
    win = openChat();
    EXPECT_TRUE(w(win, "btn_record")->isVisible()) << "the record button at once";
    EXPECT_TRUE(w(win, "btn_return")->isVisible());

    // The voice mode is still on at this point, so the anchor tab has to override it when the
    // window comes back on that tab.
    win->clickBtnCallBack(ChatChannel::CHANNEL_ANCHOR);
    UIManager::instance().hide_window(ChatWin::kWindowName);
    win = openChat();
    ASSERT_EQ(win->getChannelIndex(), ChatChannel::CHANNEL_ANCHOR);
    EXPECT_TRUE(w(win, "input_bg")->isVisible()) << "the anchor tab keeps the input background";
    EXPECT_FALSE(w(win, "btn_record")->isVisible());
    EXPECT_FALSE(w(win, "btn_return")->isVisible());

    // Leaving the anchor tab matters here: the return button was hidden there, and the mode it
    // clears has been on since the first tap.
    win->clickBtnCallBack(ChatChannelIndex::WORLD);
    testsupport::tap(*w(win, "btn_return"));
    EXPECT_EQ(ChatWin::inputMode(), 0);
    EXPECT_TRUE(w(win, "input_bg")->isVisible());
}

TEST_F(VoiceWindows, TheDotVisitsTheMarkersAndTheBarFillsInElevenSeconds) {
    ChatWin::setInputMode(1);
    auto win = openChat();
    auto record = w<engine::Button>(win, "btn_record");
    // Pressing starts the recording at once; the overlay, the channel and the service call are
    // checked before any time passes.
    Hold hold(*record);
    ASSERT_TRUE(hold.taken());
    EXPECT_TRUE(w(win, "Panel_voice")->isVisible());
    EXPECT_EQ(ChatModel::instance().getVoceChannle(), ChatChannelIndex::WORLD);
    EXPECT_EQ(im->count("StartAudioSpeech"), 1);
    const auto marker = [&](const char* name) { return w(win, name)->getPosition(); };
    std::vector<engine::Vec2> seen;
    // Each reading comes two steps of 0.25 s after the last, so the dot is sampled every half
    // second. Four readings cover the three markers and the wrap back to the first.
    for (int i = 0; i < 4; ++i) {
        step(2, 0.25f);
        seen.push_back(win->voicePanel().movingDot()->getPosition());
    }
    EXPECT_EQ(seen, (std::vector<engine::Vec2>{marker("point_1"), marker("point_2"), marker("point_3"),
                                               marker("point_1")}));
    // The four readings took 4 x 2 x 0.25 = 2 s and these 36 steps add 9 s, which lands on 11 s.
    step(36, 0.25f);
    EXPECT_NEAR(win->voicePanel().recordProgress(), 100.0f, 0.01f) << "full at 11 s";
    EXPECT_EQ(im->count("StopAudioSpeech"), 1) << "the 11 s cap stopped it";
    EXPECT_FALSE(w(win, "Panel_voice")->isVisible()) << "and hid the overlay";
    // The finger is still down when the cap ends the recording, so this release comes late and
    // must not stop it a second time.
    hold.release();
    EXPECT_FALSE(win->voicePanel().isRolling());
    EXPECT_EQ(im->count("StopAudioSpeech"), 1) << "once";
}

TEST_F(VoiceWindows, ReleasingOnTheButtonSendsAndSlidingOffShowsTheCancelledOverlayForASecond) {
    ChatWin::setInputMode(1);
    auto win = openChat();
    auto record = w<engine::Button>(win, "btn_record");
    {
        // The inner scope ends the first hold before the second one begins on the same button.
        Hold hold(*record);
        step(4, 0.25f);
        hold.release(true);
    }
    EXPECT_EQ(im->count("StopAudioSpeech"), 1);
    EXPECT_FALSE(w(win, "Panel_voice")->isVisible());
    // Stopping posts no chat line by itself. The line goes to the server after the service reports
    // the finished clip with its address.
    im->post({"OnStopAudioSpeechStatus", "0", "", "http://127.0.0.1:8700/voice/1.wav", "1", "", ""});
    testsupport::pumpFrames(1);
    settle();
    EXPECT_EQ(capture->sentOf(9, 1).size(), 1u);

    Hold hold(*record);
    step(2, 0.25f);
    // Sliding off cancels rather than stops, swaps the start panel for the cancel panel and
    // empties the bar, while the overlay itself stays up for a moment.
    hold.release(false);
    EXPECT_EQ(im->count("CancelAudioSpeech"), 1);
    EXPECT_TRUE(w(win, "Panel_voice")->isVisible());
    EXPECT_TRUE(w(win, "panel_cancel")->isVisible());
    EXPECT_FALSE(w(win, "panel_start")->isVisible());
    EXPECT_EQ(win->voicePanel().recordProgress(), 0.0f);
    // 0.75 s after the release the overlay is still there; the two steps further down bring it to
    // 1.25 s, past the one second it stays.
    step(3, 0.25f);
    EXPECT_TRUE(w(win, "Panel_voice")->isVisible());
    step(2, 0.25f);
    EXPECT_FALSE(w(win, "Panel_voice")->isVisible()) << "hidden 1 s later";
    // A clip reported after the cancel must be dropped, so the count stays at the one line sent by
    // the first hold.
    im->post({"OnStopAudioSpeechStatus", "0", "", "http://127.0.0.1:8700/voice/2.wav", "1", "", ""});
    testsupport::pumpFrames(1);
    settle();
    EXPECT_EQ(capture->sentOf(9, 1).size(), 1u) << "nothing more was posted";
}

TEST_F(VoiceWindows, ClosingWhileTheButtonIsHeldEndsTheRecordingAndTheRollTimer) {
    ChatWin::setInputMode(1);
    auto win = openChat();
    // This hold is never released, so closing the window is the one thing that can end the
    // recording.
    Hold hold(*w<engine::Button>(win, "btn_record"));
    ASSERT_TRUE(ChatModel::instance().voice().isRecording());
    UIManager::instance().hide_window(ChatWin::kWindowName);
    EXPECT_FALSE(ChatModel::instance().voice().isRecording());
    EXPECT_EQ(im->count("CancelAudioSpeech"), 1) << "as a slide-off does";
}

TEST_F(VoiceWindows, TheAnchorTabShowsTheOfflineRowAndTheRoomMessages) {
    AnchorRoomMsg kept;
    kept.nick_name = "云游子";
    kept.content = "大家好";
    // Stored in the model before the window exists, so the tab has to fill its message list from
    // what was kept, not from a live event.
    ChatModel::instance().anchorRoom().SetAnchorRoomMsg(kept);
    auto win = openChat();
    win->clickBtnCallBack(ChatChannel::CHANNEL_ANCHOR);
    // With no host known the host list still has one row, which hides its normal panel and shows
    // the offline tip instead.
    ASSERT_EQ(win->messageList()->getItems().size(), 1u);
    auto row = win->messageList()->getItems().front();
    EXPECT_FALSE(engine::seekWidgetByName<engine::Widget>(row.get(), "Panel_2")->isVisible());
    EXPECT_TRUE(engine::seekWidgetByName<engine::Widget>(row.get(), "Text_anchor_tips")->isVisible());
    EXPECT_EQ(win->anchorList()->getItems().size(), 1u);
    EXPECT_TRUE(win->anchorList()->isVisible());

    // Three hosts: three rows and the room list shorter by two rows.
    std::vector<AnchorRecord> hosts(3);
    for (int i = 0; i < 3; ++i) {
        hosts[static_cast<std::size_t>(i)].anchor_id = "h" + std::to_string(i);
        hosts[static_cast<std::size_t>(i)].name = "主播" + std::to_string(i);
    }
    // The follow flag is stored under "anchor" plus the host's id. It is set before the rows are
    // built, so the row of h1 should come up ticked while h0 starts without a flag.
    native::Preferences::shared().setIntegerForKey("anchorh1", 1);
    win->FlushChannelAnchor(hosts);
    ASSERT_EQ(win->messageList()->getItems().size(), 3u);
    const float rowHeight = win->messageList()->getItems().front()->getContentSize().height;
    // The full height is 440 and one host row is already allowed for, so three hosts take away 3 -
    // 1 = 2 row heights.
    EXPECT_FLOAT_EQ(win->anchorList()->getContentSize().height, 440.0f - 2 * rowHeight);
    auto second = win->messageList()->getItems()[1];
    auto focus = engine::seekWidgetByName<engine::CheckBox>(second.get(), "CheckBox_focus");
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->isSelected()) << "the follow flag";
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(second.get(), "Text_name")->getString(), "主播1");
    // The box works the other way too: ticking the first row writes the flag of h0 straight to the
    // preferences.
    testsupport::tap(*engine::seekWidgetByName<engine::CheckBox>(win->messageList()->getItems()[0].get(),
                                                                 "CheckBox_focus"));
    EXPECT_EQ(native::Preferences::shared().getIntegerForKey("anchorh0", 0), 1);
    // Going back to a single host does not give the height back; the room list stays at the size
    // the three hosts left.
    win->FlushChannelAnchor(std::vector<AnchorRecord>(hosts.begin(), hosts.begin() + 1));
    EXPECT_FLOAT_EQ(win->anchorList()->getContentSize().height, 440.0f - 2 * rowHeight) << "one host keeps it";
}

TEST_F(VoiceWindows, TheAnchorTabSendsTheTextAsJsonAndRefusesWithinTheGap) {
    auto win = openChat();
    win->clickBtnCallBack(ChatChannel::CHANNEL_ANCHOR);
    // The quotes would break JSON put together without escaping, so the text is read back through
    // the parser and compared whole.
    win->setChatInputEditBoxText("他说\"好\"");
    testsupport::tap(*w(win, "Button_send"));
    ASSERT_EQ(im->sentTexts.size(), 1u);
    const auto msg = ::AnchorRoom::parseAnchorMsg(im->sentTexts[0]);
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->content, "他说\"好\"") << "the quote intact";
    EXPECT_EQ(msg->nick_name, hero()->getName().value_or(""));
    EXPECT_EQ(msg->user_id, std::to_string(kHeroId));
    EXPECT_EQ(msg->room_id, "1001");
    EXPECT_EQ(win->getChatInputEditBoxText(), "");
    // The service accepting the text is what puts the hero's own message in the room list; sending
    // alone does not.
    im->post({"OnSendMessageStatus", "0", "0"});
    testsupport::pumpFrames(1);
    EXPECT_EQ(win->anchorList()->getItems().size(), 1u) << "shown once confirmed";
    // Just one pumped frame separates this from the first send, well within the gap. A refusal
    // must neither clear the field nor reach the service.
    win->setChatInputEditBoxText("再说");
    testsupport::tap(*w(win, "Button_send"));
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("发言过于频繁, 请稍候"));
    EXPECT_EQ(win->getChatInputEditBoxText(), "再说") << "the field keeps the text";
    EXPECT_EQ(im->sentTexts.size(), 1u);
}

TEST_F(VoiceWindows, TheSpeakerWindowNeedsAnItemAndAText) {
    // Starts with none held, so the confirm below fails on the item although the text is valid,
    // and nothing is sent.
    testsupport::holdItems(TrumpetWin::kSpeakerItem, 0);
    auto win = UIManager::instance().showWindowAs<TrumpetWin>(TrumpetWin::kWindowName);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->numberText(), "0");
    win->field()->setString("大家好");
    testsupport::tap(*w(win, "Button_confirm"));
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("您的小喇叭用完了"));
    EXPECT_TRUE(capture->sentOf(9, 1).empty());

    // A purchase refreshes the count.
    testsupport::holdItems(TrumpetWin::kSpeakerItem, 2);
    // Must come before the dispatch, since this is what makes the window follow the purchase
    // event.
    TrumpetWin::listenPurchases();
    CustomEventHelper::dispatchEvent(CustomEvent::BuyItemNotice);
    EXPECT_EQ(win->numberText(), "2");
    // A bag change that comes after the purchase notice is read as well.
    testsupport::holdItems(TrumpetWin::kSpeakerItem, 3);
    // This event carries the id of the item that changed, here the speaker's own.
    CustomEventHelper::dispatchEvent(CustomEvent::ItemChangeEvent, TrumpetWin::kSpeakerItem);
    EXPECT_EQ(win->numberText(), "3");

    // Clears the earlier notice so that the next check can't be met by a stale one. Three speakers
    // are held now, so the empty text alone causes the refusal.
    CenterNotice::clearAll();
    win->field()->setString("");
    testsupport::tap(*w(win, "Button_confirm"));
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("请输入聊天内容"));
    EXPECT_NE(UIManager::instance().find_window(TrumpetWin::kWindowName), nullptr) << "stays open";

    win->field()->setString("大家好");
    testsupport::tap(*w(win, "Button_confirm"));
    settle();
    const auto sent = capture->sentOf(9, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The body is the bytes 1 and 2 followed by the text in chat markup, while the history checked
    // next keeps the text as it was typed.
    EXPECT_EQ(sent[0].body, Body().u8(1).u8(2).str(ChatMarkup::formatChatText("大家好")).bytes());
    EXPECT_EQ(ChatModel::instance().options().getrecodeText().back(), "大家好");
    EXPECT_EQ(UIManager::instance().find_window(TrumpetWin::kWindowName), nullptr) << "hidden after sending";
}

TEST_F(VoiceWindows, AFaceThatWouldReachFortyFiveBytesIsRefused) {
    auto win = UIManager::instance().showWindowAs<TrumpetWin>(TrumpetWin::kWindowName);
    const std::string face = ChatMarkup::formatChatFace(3);
    // Sized so that text and face together make 44 bytes: if the markup took 4 bytes, this would
    // be 40 letters. One more letter brings the total to 45, which is refused whole and leaves the
    // field as it was.
    std::string text(45 - face.size() - 1, 'a');
    win->field()->setString(text);
    win->appendInputText(face);
    EXPECT_EQ(win->field()->getString(), text + face) << "44 bytes";
    win->field()->setString(text + "b");
    win->appendInputText(face);
    EXPECT_EQ(win->field()->getString(), text + "b") << "45 bytes: refused";

    // The face panel: 60 faces; a tap appends one.
    win->field()->setString("");
    testsupport::tap(*w(win, "Button_face"));
    // Counts by name among the window's direct children, so a tap that built the panel twice would
    // show as 2.
    const auto faceLayers = [&win] {
        int n = 0;
        for (const auto& child : win->windowView->getChildren()) n += child && child->getName() == "faceLayer";
        return n;
    };
    EXPECT_EQ(faceLayers(), 1);
    auto layer = win->windowView->getChildByName("faceLayer");
    ASSERT_NE(layer, nullptr);
    auto cell = engine::seekWidgetByName<engine::Widget>(layer.get(), "face59");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(engine::seekWidgetByName<engine::Widget>(layer.get(), "face60"), nullptr);
    // The grid has six columns 50 apart, starting at x 20 and y 490 and going down. Face 59 is in
    // column 59 % 6 = 5 and row 59 / 6 = 9, so it sits at x 270, y 40.
    EXPECT_FLOAT_EQ(engine::seekWidgetByName<engine::Widget>(layer.get(), "face0")->getPositionY(), 490.0f);
    EXPECT_FLOAT_EQ(cell->getPositionX(), 20.0f + 5 * 50.0f);
    EXPECT_FLOAT_EQ(cell->getPositionY(), 490.0f - 9 * 50.0f);
}

TEST_F(VoiceWindows, UntickingTheWorldBoxStopsWorldLinesOnTheStripAndClosingStoresTheOptions) {
    ASSERT_NE(ChatModel::instance().strip(), nullptr) << "the HUD built the strip";
    // A baseline rather than zero, because the strip may already hold rows from entering the
    // scene.
    const auto before = ChatModel::instance().strip()->rowCount();
    auto win = UIManager::instance().showWindowAs<chatSetUpWin>(chatSetUpWin::kWindowName);
    ASSERT_NE(win, nullptr);
    auto world = w<engine::CheckBox>(win, "CheckBox_4");
    EXPECT_TRUE(world->isSelected());
    testsupport::tap(*world);
    // Unticking changes the live options immediately, while the preferences are written when the
    // window closes.
    EXPECT_FALSE(ChatModel::instance().options().getCheckBox_chanelState()[4]) << "at once, before closing";
    // A world line from another player, 20002, sent through the loopback peer so that it takes the
    // same road as a real one.
    Body b;
    b.i32(1)
        .i32(20002)
        .i32(1)
        .u8(4)
        .u8(1)
        .u8(0)
        .u8(0)
        .u8(1)
        .i16(20)
        .u8(2)
        .u8(0)
        .i32(0)
        .i32(0)
        .u8(0)
        .str("乙")
        .u32(1000)
        .u16(0)
        .str(ChatMarkup::formatChatText("你好"));
    capture->peer.send(9, 1, b.bytes());
    settle();
    EXPECT_EQ(ChatModel::instance().strip()->rowCount(), before);
    // The default "?" comes back when the key has no stored value, so it tells "never written"
    // apart from an empty string.
    EXPECT_EQ(native::Preferences::shared().getStringForKey("CheckBox_chanelState", "?"), "?") << "not stored yet";

    // The numbers in the box names do not always match the option index: this box sets entry 4 of
    // the auto-play states, while CheckBox_4 above sets entry 4 of the channel states.
    testsupport::tap(*w<engine::CheckBox>(win, "CheckBox_auto_3"));
    testsupport::tap(*w<engine::CheckBox>(win, "CheckBox_exchange"));
    EXPECT_TRUE(ChatModel::instance().options().getCheckBox_autoState()[4]);
    EXPECT_TRUE(ChatModel::instance().options().getisVoiceToText());
    // Closed through its own button, as a player would do it, which is the step that stores the
    // three options.
    testsupport::tap(*w(win, "close_btn"));
    EXPECT_EQ(UIManager::instance().find_window(chatSetUpWin::kWindowName), nullptr);
    for (const char* key : {"CheckBox_chanelState", "CheckBox_autoState", "isVoiceToText"})
        EXPECT_NE(native::Preferences::shared().getStringForKey(key, "?"), "?") << key;
    // The flag is kept as text, with "1" for on.
    EXPECT_EQ(native::Preferences::shared().getStringForKey("isVoiceToText", ""), "1");
}

}  // namespace
