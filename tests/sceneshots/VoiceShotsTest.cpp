// The voice parts of chat drawn by the desktop backend over the development
// village: the speaker window with its count, the chat settings window with
// its boxes, the chat window's recording overlay in its cancelled state and
// the anchor tab with no host on air. Each label is compared, pixel by pixel,
// with a fresh copy of its widget drawing the expected string
// (testsupport::expectTextShows). The screenshots go into sceneshots/ of the
// build folder. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatSetupWins.h"
#include "gamecore/systems/chat/view/ChatVoicePanel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/Tap.h"
#include "tests/support/BagItems.h"

namespace {

using namespace engine;

constexpr std::int32_t kHeroId = 10001;

class VoiceShots : public testsupport::ShotWorldTest {
protected:
    VoiceShots() : ShotWorldTest("sceneshots", "voice screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        ChatModel::instance().reset();
        // The notices an earlier test left still standing would hold this entry's gain notices back.
        CenterNotice::clearAll();
        ChatWin::setInputMode(0);
    }
    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().reset();
            ChatModel::instance().reset();
            ChatWin::setInputMode(0);
        }
        ShotWorldTest::TearDown();
    }
    void shows(const RgbaImage& shot, const std::shared_ptr<GUIWindow>& win, const char* name, const char* text) {
        testsupport::expectTextShows(window, shot, win->seekWidgetByName<Text>(name), text);
    }
};

TEST_F(VoiceShots, TheSpeakerAndSettingsWindowsAndTheChatWindowsVoiceParts) {
    auto hud = sceneshots::hudWithHeroInTheVillage(*capture, window, kHeroId, "少侠", 60);
    ASSERT_NE(hud, nullptr);
    ChatModel::instance().registerProtocol();
    testsupport::holdItems(TrumpetWin::kSpeakerItem, 3);
    // Let the HUD's floating gain notices of the entry rise away.
    window.runFrames(240);

    auto trumpet = UIManager::instance().showWindowAs<TrumpetWin>(TrumpetWin::kWindowName);
    ASSERT_NE(trumpet, nullptr);
    window.runFrames(3);
    const RgbaImage trumpetShot = window.shoot("voice_trumpet", 3);
    shows(trumpetShot, trumpet, "Text_title", "小喇叭");
    shows(trumpetShot, trumpet, "Text_have", "拥有小喇叭:");
    shows(trumpetShot, trumpet, "Text_number", "3");
    expectText(trumpetShot, trumpet->seekWidgetByName("Button_confirm"), "发送");
    expectDrawn(trumpetShot, trumpet->seekWidgetByName("Button_face"), "the face button");
    UIManager::instance().hide_window(TrumpetWin::kWindowName);
    trumpet.reset();

    auto setup = UIManager::instance().showWindowAs<chatSetUpWin>(chatSetUpWin::kWindowName);
    ASSERT_NE(setup, nullptr);
    window.runFrames(3);
    const RgbaImage setupShot = window.shoot("voice_chat_setup", 3);
    shows(setupShot, setup, "Text_title", "聊天设置");
    shows(setupShot, setup, "Text_strip", "主界面显示频道");
    shows(setupShot, setup, "Text_4", "世界");
    shows(setupShot, setup, "Text_auto", "自动播放语音");
    shows(setupShot, setup, "Text_auto_3", "世界");
    shows(setupShot, setup, "Text_exchange", "语音转文字");
    expectDrawn(setupShot, setup->seekWidgetByName("CheckBox_4"), "the world box");
    testsupport::tap(*setup->seekWidgetByName("close_btn"));
    setup.reset();

    // The chat window in voice mode: a press slid off the record button.
    ChatWin::setInputMode(1);
    auto chat = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName);
    ASSERT_NE(chat, nullptr);
    chat->voicePanel().startRecord();
    chat->voicePanel().cancelRecord();
    chat->seekWidgetByName("Panel_voice")->setVisible(true);
    window.runFrames(3);
    const RgbaImage voiceShot = window.shoot("voice_chat_cancelled", 3);
    shows(voiceShot, chat, "Text_cancel", "已取消");
    expectText(voiceShot, chat->seekWidgetByName("btn_record"), "按住说话");
    expectDrawn(voiceShot, chat->seekWidgetByName("bg_cancel"), "the cancelled microphone");

    // The anchor tab with no host on air.
    window.runFrames(70);
    chat->clickBtnCallBack(ChatChannel::CHANNEL_ANCHOR);
    window.runFrames(3);
    const RgbaImage anchorShot = window.shoot("voice_anchor_tab", 3);
    ASSERT_EQ(chat->messageList()->getItems().size(), 1u);
    testsupport::expectTextShows(
        window, anchorShot,
        engine::seekWidgetByName<Text>(chat->messageList()->getItems().front().get(), "Text_anchor_tips"),
        "当前没有主播在线");
}

}  // namespace
