// The chat model's voice messages on scripted voice services, in the scene
// state with a real loopback peer: the IM bridge's recording, the 11 s cap,
// the tabs that post nothing, the send rule, playback with its download
// cache and the address check; the older bridge's chain and play states.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/helpers/ResourceHelper.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/chatYunYaModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/config/CCAppConfig.h"
#include "tests/state/StateTest.h"
#include "tests/support/Pump.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ScriptedVoice.h"

namespace {

using testsupport::Body;
constexpr std::int32_t kHeroId = 10001;
constexpr const char* kStore = "http://127.0.0.1:8700";

class ChatVoice : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride(std::string("voice_service_url=") + kStore));
        ChatModel::instance().reset();
        ChatModel::instance().registerProtocol();
        hero()->setID(kHeroId);
        hero()->setName("少侠");
        hero()->setLevel(60);
        CenterNotice::clearAll();
        im = testsupport::ScriptedIM::install();
    }
    void TearDown() override {
        testsupport::ScriptedIM::uninstall();
        testsupport::ScriptedYV::uninstall();
        ChatModel::instance().reset();
        StateTest::TearDown();
    }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    static ChatModel& chat() { return ChatModel::instance(); }
    void login(bool ok = true) {
        chat().initYayaVoice();
        im->post({"OnLogin", ok ? "0" : "1", "hero"});
        testsupport::pumpFrames(1);
        im->clearCalls();
    }
    // The recording as the chat window makes it: start, then the tab as the voice channel.
    void record(int channel) {
        chat().startRecord();
        chat().setVoiceChannle(channel);
    }
    void stopStatus(const std::string& url, const std::string& seconds, const std::string& text,
                    const std::string& file) {
        im->post({"OnStopAudioSpeechStatus", "0", "", url, seconds, text, file});
        testsupport::pumpFrames(1);
        settle();
    }
    static ChatMsgPtr voice(std::int64_t sender, const std::string& url) {
        auto from = std::make_shared<ChatSender>();
        from->id = sender;
        from->type = ChatMsgType::VOICE;
        from->msgURL = url;
        return std::make_shared<ChatMsg>(ChatChannel::CHANNEL_WORLD, from, std::vector<ChatBlock>{});
    }
    std::size_t downloads() const { return static_cast<std::size_t>(im->count("DownloadAudioFile")); }
    // A world line (9, 1) from another player, handled once settle() returns.
    void line(const std::string& text) {
        capture->peer.send(9, 1, testsupport::chatLine(200001, ChatChannel::CHANNEL_WORLD, "云游子", text).bytes());
        settle();
    }
    static std::size_t worldLines() {
        const auto* list = ChatModel::instance().getChannelMsgs(ChatChannelIndex::WORLD);
        return list ? list->size() : 0;
    }

    std::shared_ptr<testsupport::ScriptedIM> im;
};

TEST_F(ChatVoice, WithoutAnImLoginNothingHappens) {
    login(false);
    EXPECT_FALSE(chat().loginOK());
    record(ChatChannel::CHANNEL_WORLD);
    chat().stopRecord();
    chat().CancelRecord();
    chat().clickRecord(voice(200001, std::string(kStore) + "/voice/1.wav"));
    EXPECT_TRUE(im->calls().empty()) << im->calls().front();
    EXPECT_FALSE(chat().voice().isRecording());
    EXPECT_FALSE(CenterNotice::current()) << "and shows nothing";
}

TEST_F(ChatVoice, HoldingPastElevenSecondsStopsAndSendsOnTheTabsChannel) {
    login();
    record(ChatChannel::CHANNEL_WORLD);
    EXPECT_EQ(im->count("StartAudioSpeech"), 1);
    step(43, 0.25f);
    EXPECT_EQ(im->count("StopAudioSpeech"), 0) << "still recording at 10.75 s";
    step(1, 0.25f);
    EXPECT_EQ(im->count("StopAudioSpeech"), 1) << "stopped at 11 s";
    EXPECT_FALSE(chat().voice().isRecording());
    const std::string url = std::string(kStore) + "/voice/1.wav";
    stopStatus(url, "11", "你好", VoiceBridge::voiceFolder() + "r0.wav");
    const auto sent = capture->sentOf(9, 1);
    ASSERT_EQ(sent.size(), 1u);
    const std::string block = ChatMarkup::formatChatText(ChatMarkup::formatVoice(url, 11, "你好"));
    EXPECT_NE(block.find("<type=6 text="), std::string::npos) << block;
    EXPECT_NE(block.find("|11|"), std::string::npos) << block;
    EXPECT_EQ(sent[0].body, Body().u8(4).u8(0).str(block).bytes());
    EXPECT_FALSE(chat().recordChannel()) << "emptied once sent";
    EXPECT_EQ(chat().map2LocalPath().at(url), VoiceBridge::voiceFolder() + "r0.wav");
}

TEST_F(ChatVoice, OnTabsThatPostNothingTheVoiceIsUploadedButNotPosted) {
    login();
    for (int tab : {5, 7, 8, -1, 1001}) {
        record(tab);
        chat().stopRecord();
        stopStatus(std::string(kStore) + "/voice/" + std::to_string(tab + 10) + ".wav", "2", "", "");
        EXPECT_TRUE(capture->sentOf(9, 1).empty()) << tab;
        EXPECT_TRUE(capture->sentOf(9, 2).empty()) << tab;
    }
    EXPECT_EQ(im->count("StopAudioSpeech"), 5) << "every one was ended and uploaded";
}

TEST_F(ChatVoice, ThePartnerTabSendsPrivatelyWithCheckFlagOne) {
    login();
    record(ChatChannel::CHANNEL_SECRET_ONE);
    chat().stopRecord();
    stopStatus(std::string(kStore) + "/voice/1.wav", "3", "", "");
    EXPECT_TRUE(capture->sentOf(9, 2).empty()) << "no partner chosen: nothing";

    auto partner = std::make_shared<ChatSender>();
    partner->id = kHeroId;  // the hero's own line: the partner is its receiver
    partner->sendToId = 300002;
    chat().privateChats().setPartner(partner);
    record(ChatChannel::CHANNEL_SECRET_ONE);
    chat().stopRecord();
    const std::string url = std::string(kStore) + "/voice/2.wav";
    stopStatus(url, "3", "", "");
    const auto sent = capture->sentOf(9, 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body,
              Body().i32(300002).u8(1).str(ChatMarkup::formatChatText(ChatMarkup::formatVoice(url, 3, ""))).bytes());
}

TEST_F(ChatVoice, ACancelledRecordingIsNeverPosted) {
    login();
    record(ChatChannel::CHANNEL_WORLD);
    chat().CancelRecord();
    EXPECT_EQ(im->count("CancelAudioSpeech"), 1);
    EXPECT_EQ(im->count("StopAudioSpeech"), 0);
    // A status the service sends all the same is dropped.
    stopStatus(std::string(kStore) + "/voice/1.wav", "4", "", "");
    EXPECT_TRUE(capture->sentOf(9, 1).empty());
    // The next recording posts again.
    record(ChatChannel::CHANNEL_WORLD);
    chat().stopRecord();
    stopStatus(std::string(kStore) + "/voice/2.wav", "4", "", "");
    EXPECT_EQ(capture->sentOf(9, 1).size(), 1u);
}

TEST_F(ChatVoice, AStatusWhoseChannelChangedOrThatFailedSendsNothing) {
    login();
    record(ChatChannel::CHANNEL_WORLD);
    chat().stopRecord();
    chat().setVoiceChannle(ChatChannel::CHANNEL_TEAM);
    stopStatus(std::string(kStore) + "/voice/1.wav", "4", "", "");
    EXPECT_TRUE(capture->sentOf(9, 1).empty());
    record(ChatChannel::CHANNEL_WORLD);
    chat().stopRecord();
    im->post({"OnStopAudioSpeechStatus", "3", "", "", "", "", ""});
    testsupport::pumpFrames(1);
    settle();
    EXPECT_TRUE(capture->sentOf(9, 1).empty());
    EXPECT_EQ(chat().recordChannel(), std::optional<int>(ChatChannel::CHANNEL_WORLD)) << "kept";
}

TEST_F(ChatVoice, TheHerosOwnVoicePlaysItsFileWithoutADownload) {
    login();
    record(ChatChannel::CHANNEL_WORLD);
    chat().stopRecord();
    const std::string url = std::string(kStore) + "/voice/1.wav";
    const std::string file = VoiceBridge::voiceFolder() + "r0.wav";
    stopStatus(url, "2", "", file);
    im->clearCalls();
    chat().clickRecord(voice(kHeroId, url));
    EXPECT_EQ(downloads(), 0u);
    EXPECT_EQ(im->calls(), std::vector<std::string>{"StartPlayAudio(" + file + ")"});
}

TEST_F(ChatVoice, AnotherPlayersVoiceDownloadsOnceAndTheSecondTapPlaysThatFile) {
    login();
    const std::string url = std::string(kStore) + "/voice/7.wav";
    auto line = voice(200001, url);
    chat().clickRecord(line);
    const std::string first = VoiceBridge::voiceFolder() + "0.wav";
    EXPECT_EQ(im->calls(), std::vector<std::string>{"DownloadAudioFile(" + url + "," + first + ")"});
    EXPECT_EQ(line->getFrom()->localPath, first) << "noted at once";
    im->post({"OnDownloadByUrl", "0", url, first});
    testsupport::pumpFrames(1);
    EXPECT_EQ(im->calls().back(), "StartPlayAudio(" + first + ")") << "played once it arrived";
    chat().clickRecord(line);
    EXPECT_EQ(downloads(), 1u);
    EXPECT_EQ(im->calls().back(), "StartPlayAudio(" + first + ")");
    // The next voice of the run is the next number.
    chat().clickRecord(voice(200002, std::string(kStore) + "/voice/8.wav"));
    EXPECT_EQ(im->calls().back(), "DownloadAudioFile(" + std::string(kStore) + "/voice/8.wav," +
                                      VoiceBridge::voiceFolder() + "1.wav)");
}

TEST_F(ChatVoice, VoicesFromOutsideTheVoiceStoreAreNeverFetched) {
    login();
    for (const char* url : {"http://evil.example:8700/voice/1.wav", "http://127.0.0.1:9999/voice/1.wav",
                            "file:///etc/passwd", ""}) {
        chat().clickRecord(voice(200001, url));
        EXPECT_EQ(downloads(), 0u) << url;
    }
    EXPECT_TRUE(log->contains("not fetched"));
}

TEST_F(ChatVoice, LeavingTheSceneUninitialisesTheImOnlyAfterALogin) {
    login(false);
    chat().UnInitMyIM();
    EXPECT_EQ(im->count("UnInit"), 0);
    login(true);
    chat().UnInitMyIM();
    EXPECT_EQ(im->count("UnInit"), 1);
    chat().fini();
    EXPECT_FALSE(chat().loginOK()) << "the reset forgets the login";
    EXPECT_EQ(chat().getVoceChannle(), 4);
}

// ---- the older bridge ----

class OlderBridge : public ChatVoice {
protected:
    void SetUp() override {
        ChatVoice::SetUp();
        yv = testsupport::ScriptedYV::install();
        chat().initYayaVoice();
        yv->clearCalls();
    }
    void event(native::YVEvent e) {
        yv->post(std::move(e));
        testsupport::pumpFrames(1);
        settle();
    }
    std::string path(const std::string& name) const {
        return (std::filesystem::path(resourceHelper::getWritablePath()) / name).string();
    }
    // Records on the world tab and runs the tool's chain with the recognised key.
    void recordAndRecognise(const std::string& stopKey, const std::string& speechKey) {
        chat().setChannelIndex(ChatChannelIndex::WORLD);
        chatYunYaModel::instance().startRecord();
        chat().setVoiceChannle(ChatChannel::CHANNEL_WORLD);
        chatYunYaModel::instance().stopRecord();
        event({{"event", "onStopRecordListern"}, {"key", stopKey}});
        event({{"event", "onUpLoadFileListern"}, {"url", "http://voice.example/a.amr"}});
        event({{"event", "onFinishSpeechListern"}, {"key", speechKey}});
    }
    std::shared_ptr<testsupport::ScriptedYV> yv;
};

TEST_F(OlderBridge, StartsOnTheToolWhenTheBuildHasIt) {
    EXPECT_FALSE(chat().newVersion());
    testsupport::ScriptedYV::uninstall();
    auto fresh = testsupport::ScriptedYV::install();
    chat().initYayaVoice();
    EXPECT_EQ(fresh->calls(), (std::vector<std::string>{"initSDK(0)", "cpLogin(100001)", "setRecord(10,1)"}));
    EXPECT_EQ(im->count("Init"), 0) << "the IM is not started";
}

TEST_F(OlderBridge, TwoThousandNineHundredNinetyNineMillisecondsAreSentAsTwoSeconds) {
    recordAndRecognise("time:2999path:x", "result:你好");
    EXPECT_EQ(chatYunYaModel::instance().voice(), 2);
    EXPECT_EQ(yv->calls()[0], "startRecord(" + path("1est.amr") + ")");
    EXPECT_EQ(yv->count("upLoadFile(" + path("1est.amr") + ")"), 1);
    EXPECT_EQ(yv->count("speechVoice(" + path("1est.amr") + ")"), 1);
    const auto sent = capture->sentOf(9, 1);
    ASSERT_EQ(sent.size(), 1u);
    const std::string tag = chatYunYaModel::formatVoice("ttp://voice.example/a.amr", "1est.amr", "1ttp.amr", 2, "你好");
    EXPECT_EQ(sent[0].body, Body().u8(4).u8(0).str(ChatMarkup::formatChatText(tag)).bytes());
}

TEST_F(OlderBridge, AForbiddenWordIsSentMaskedAndItsPlaybackRefused) {
    recordAndRecognise("time:1000path:x", "result:我是GM");
    const auto sent = capture->sentOf(9, 1);
    ASSERT_EQ(sent.size(), 1u);
    const std::string tag = chatYunYaModel::formatVoice("ttp://voice.example/a.amr", "1est.amr", "1ttp.amr", 1, "*****");
    EXPECT_EQ(sent[0].body, Body().u8(4).u8(0).str(ChatMarkup::formatChatText(tag)).bytes());

    auto line = voice(200001, "");
    line->getFrom()->url = "http://voice.example/a.amr";
    line->getFrom()->voiceText = "*****";
    yv->clearCalls();
    chat().clickRecord(line);
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("您的语音里含有敏感词汇不能播放"));
    EXPECT_EQ(yv->count("playRecord"), 0);
}

TEST_F(OlderBridge, TheRecognisedTextIsReadFromTheKey) {
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{"result:你好", "你好"},
                                           {"result:", "没有解析成功"},
                                           {"msg:识别失败, code:3", "识别失败"},
                                           {"nothing", "没有解析成功"}}) {
        EXPECT_EQ(chatYunYaModel::recognisedText(c.key), c.text) << c.key;
    }
}

TEST_F(OlderBridge, ASecondTapStopsTheFirstAndPlaysTheSecond) {
    auto first = voice(200001, "");
    first->getFrom()->url = "http://voice.example/1.amr";
    first->getFrom()->voiceText = "一";
    auto second = voice(kHeroId, "");
    second->getFrom()->url = "http://voice.example/2.amr";
    second->getFrom()->recode = "3est.amr";
    second->getFrom()->voiceText = "二";
    chat().clickRecord(first);
    EXPECT_EQ(chatYunYaModel::instance().playRecordState(), 2);
    chat().clickRecord(second);
    EXPECT_EQ(yv->calls(), (std::vector<std::string>{"playRecord(http://voice.example/1.amr,)", "stopPlay",
                                                     "playRecord(http://voice.example/2.amr,3est.amr)"}))
        << "the hero's own voice names its record file";
    event({{"event", "onFinishPlayListern"}});
    EXPECT_EQ(chatYunYaModel::instance().playRecordState(), 3);
}

TEST_F(OlderBridge, AChannelChangedBeforeRecognitionSendsNothing) {
    chat().setChannelIndex(ChatChannelIndex::TEAM);
    chatYunYaModel::instance().startRecord();
    chat().setVoiceChannle(ChatChannel::CHANNEL_WORLD);
    chatYunYaModel::instance().stopRecord();
    event({{"event", "onStopRecordListern"}, {"key", "time:1500path"}});
    event({{"event", "onUpLoadFileListern"}, {"url", "http://voice.example/a.amr"}});
    event({{"event", "onFinishSpeechListern"}, {"key", "result:你好"}});
    EXPECT_TRUE(capture->sentOf(9, 1).empty());
}

}  // namespace

TEST_F(ChatVoice, EachBridgeReadsItsOwnVoiceLinesAndDropsTheOthers) {
    line("<type=6 text=://127.0.0.1:8700/voice/1.wav|3|你好>");
    ASSERT_EQ(worldLines(), 1u);
    const auto& heard = *ChatModel::instance().getChannelMsgs(ChatChannelIndex::WORLD)->back()->getFrom();
    EXPECT_EQ(heard.type, ChatMsgType::VOICE);
    EXPECT_EQ(heard.msgURL, "http://127.0.0.1:8700/voice/1.wav");
    EXPECT_EQ(heard.voiceTime, 3);
    line("<type=6 text=://voice.example/a.amr//rrec1//ddown1//t3//m你好>");
    EXPECT_EQ(worldLines(), 1u) << "the IM bridge drops the older bridge's line";
}

TEST_F(OlderBridge, ReadsTheOlderVoiceFormAndDropsTheImForm) {
    line("<type=6 text=://127.0.0.1:8700/voice/1.wav|3|你好>");
    EXPECT_EQ(worldLines(), 0u) << "the older bridge drops the IM bridge's line";
    struct Case {
        std::string data, url, recode, down, text;
        int seconds;
    };
    const Case cases[] = {{"://voice.example/a.amr//rrec1//ddown1//t3//m你好", "http://voice.example/a.amr", "rec1",
                           "down1", "你好", 3},
                          {"http://voice.example/b.amr//rrec2//ddown2", "http://voice.example/b.amr", "rec2", "down2", "", 0}};
    std::size_t lines = 0;
    for (const auto& c : cases) {
        line("<type=6 text=" + c.data + ">");
        ASSERT_EQ(worldLines(), ++lines) << c.data;
        const auto& heard = *ChatModel::instance().getChannelMsgs(ChatChannelIndex::WORLD)->back()->getFrom();
        EXPECT_EQ(heard.type, ChatMsgType::VOICE) << c.data;
        EXPECT_EQ(heard.url, c.url);
        EXPECT_EQ(heard.recode, c.recode);
        EXPECT_EQ(heard.down, c.down);
        EXPECT_EQ(heard.voiceText, c.text);
        EXPECT_EQ(heard.voiceTime, c.seconds);
        EXPECT_FALSE(heard.autoPlay) << "older lines never play by themselves";
    }
}
