// A voice message for real on a machine without a sound card, through SDL2's
// disk audio driver: a generated tone is the microphone's file; the chat
// window's record button records it with the desktop voice service, which
// uploads it to the development server's voice store and posts it on the
// world channel; on another client the line is tapped, fetched
// from the store and played through the game's audio, whose output (the
// driver's file) carries the tone again.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/helpers/EngineVoicePlayer.h"
#include "common/ui/UIManager.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/input/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "native/config/CCAppConfig.h"
#include "native/voice/VoiceServices.h"
#include "native/voice/WavFile.h"
#include "tests/state/StateTest.h"
#include "tests/support/DiskAudio.h"
#include "tests/support/Pump.h"
#include "tests/support/Tap.h"
#include "tools/devserver/DevServer.h"

namespace {

using testsupport::Body;
constexpr int kRate = 16000;
constexpr double kTone = 440.0;
constexpr int kAmplitude = 12000;

std::vector<std::int16_t> tone(double seconds) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(kAmplitude * std::sin(2 * M_PI * kTone * i / kRate)));
    return out;
}

// The loudest sample and the sign changes per second of the left channel of
// 16-bit stereo at 44.1 kHz, between its first and last loud sample.
struct Heard {
    int peak = 0;
    double crossingsPerSecond = 0;
};
Heard listen(const std::filesystem::path& file, std::uintmax_t from) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> left;
    for (std::size_t i = static_cast<std::size_t>(from) & ~std::size_t{3}; i + 3 < bytes.size(); i += 4) {
        left.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                 (static_cast<std::uint8_t>(bytes[i + 1]) << 8)));
    }
    Heard h;
    // The span from the first to the last loud sample, and its sign changes.
    std::size_t first = left.size(), last = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        h.peak = std::max(h.peak, std::abs(left[i]));
        if (std::abs(left[i]) < kAmplitude / 10) continue;
        first = std::min(first, i);
        last = i;
    }
    if (first >= last) return h;
    int crossings = 0;
    int previous = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (left[i] == 0) continue;
        if (previous != 0 && (previous < 0) != (left[i] < 0)) ++crossings;
        previous = left[i];
    }
    h.crossingsPerSecond = crossings / (static_cast<double>(last - first) / 44100.0);
    return h;
}

class VoiceRoundTrip : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The microphone: the tone, raw as the capture device reads it.
        const char* build = std::getenv("RPG_BUILD_DIR");
        micFile = std::filesystem::path(build ? build : "build/dev") / "diskaudio" / "voice_microphone.raw";
        std::filesystem::create_directories(micFile.parent_path());
        mic = tone(3.0);
        std::ofstream(micFile, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(mic.data()), static_cast<std::streamsize>(mic.size() * 2));
        output = testsupport::DiskAudio::start("voice_round_trip");
        setenv("SDL_DISKAUDIOFILEIN", micFile.string().c_str(), 1);
        audio = std::make_shared<engine::SdlAudio>();
        if (!audio->hasDevice()) GTEST_SKIP() << "SDL's disk audio driver does not open";

        devserver::DevServerOptions options;
        options.httpPort = 0;
        options.gamePort = 0;
        server = std::make_unique<devserver::DevServer>(options);
        playInTheScene();
        engine::Director::instance().setAudioEngine(audio);
        engineHelper::installVoicePlayer();
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("voice_service_url=" + server->url("")));
        native::MyIM::install(nullptr);
        ChatModel::instance().reset();
        ChatModel::instance().registerProtocol();
        hero()->setID(10001);
        hero()->setLevel(60);
        ChatWin::setInputMode(1);
        ChatModel::instance().initYayaVoice();
        ASSERT_TRUE(realTimeUntil([] { return ChatModel::instance().loginOK(); }));
    }
    void TearDown() override {
        UIManager::instance().hide_window(ChatWin::kWindowName);
        ChatModel::instance().UnInitMyIM();
        ChatModel::instance().reset();
        ChatWin::setInputMode(0);
        native::MyIM::install(nullptr);
        native::installVoicePlayer(nullptr);
        engine::Director::instance().setAudioEngine(nullptr);
        audio.reset();
        unsetenv("SDL_DISKAUDIOFILEIN");
        server.reset();
        StateTest::TearDown();
    }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    // Frames at 60 a second of real time, until done or the limit.
    bool realTimeUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            testsupport::pumpFrames(1);
            step(1, 1.0f / 60.0f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return false;
    }

    std::filesystem::path micFile, output;
    std::vector<std::int16_t> mic;
    std::shared_ptr<engine::SdlAudio> audio;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(VoiceRoundTrip, AToneRecordedByTheButtonComesBackThroughTheStoreAndPlays) {
    auto win = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName);
    ASSERT_NE(win, nullptr);
    settle();
    auto record = win->seekWidgetByName<engine::Button>("btn_record");
    ASSERT_TRUE(record && record->isVisible());

    // Hold the button for about a second and a half.
    const engine::Vec2 at = record->convertToWorldSpace({record->getContentSize().width / 2, record->getContentSize().height / 2});
    engine::Touch touch(1, 9001, at);
    engine::EventTouch began(engine::EventTouch::EventCode::Began, {&touch});
    ASSERT_TRUE(record->onTouchBegan(&touch, &began));
    ASSERT_TRUE(ChatModel::instance().voice().isRecording());
    realTimeUntil([] { return false; }, std::chrono::milliseconds(1500));
    engine::EventTouch ended(engine::EventTouch::EventCode::Ended, {&touch});
    record->onTouchEnded(&touch, &ended);

    // Uploaded to the store and posted on the world channel.
    ASSERT_TRUE(realTimeUntil([&] { return !capture->sentOf(9, 1).empty(); })) << "the voice was posted";
    ASSERT_EQ(server->voices().count(), 1u);
    const auto stored = native::decodeWav(*server->voices().voice(1));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sampleRate, kRate);
    EXPECT_EQ(stored->channels, 1);
    ASSERT_GT(stored->samples.size(), static_cast<std::size_t>(kRate)) << "more than a second was recorded";
    ASSERT_LE(stored->samples.size(), mic.size());
    EXPECT_TRUE(std::equal(stored->samples.begin(), stored->samples.end(), mic.begin()))
        << "the recorded samples are the microphone's";

    // The line as another player's: tapped, fetched from the store once, played.
    const auto sent = capture->sentOf(9, 1)[0].body;
    ASSERT_GE(sent.size(), 4u);
    const std::size_t length = static_cast<std::uint8_t>(sent[2]) | (static_cast<std::uint8_t>(sent[3]) << 8);
    ASSERT_EQ(sent.size(), 4 + length);
    const std::string text(sent.begin() + 4, sent.end());
    // Another client, which has no recording of its own under that address.
    UIManager::instance().hide_window(ChatWin::kWindowName);
    win.reset();
    ChatModel::instance().UnInitMyIM();
    ChatModel::instance().reset();
    ChatModel::instance().registerProtocol();
    ChatModel::instance().initYayaVoice();
    ASSERT_TRUE(realTimeUntil([] { return ChatModel::instance().loginOK(); }));
    win = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName);
    ASSERT_NE(win, nullptr);
    Body b;
    b.i32(1).i32(20002).i32(1).u8(4).u8(1).u8(0).u8(0).u8(1).i16(20).u8(2).u8(0).i32(0).i32(0).u8(0).str("乙").u32(1000)
        .u16(0).str(text);
    capture->peer.send(9, 1, b.bytes());
    settle();
    win->showChannelMsgs(ChatChannelIndex::WORLD);
    std::shared_ptr<engine::Button> voiceButton;
    for (const auto& row : win->messageList()->getItems()) {
        if (row->getName() == "other") voiceButton = engine::seekWidgetByName<engine::Button>(row.get(), "voiceButton");
    }
    ASSERT_NE(voiceButton, nullptr) << "the other player's voice row";
    const auto mark = testsupport::DiskAudio::written(output);
    testsupport::tap(*voiceButton);
    const std::string local = VoiceBridge::voiceFolder() + "0.wav";
    ASSERT_TRUE(realTimeUntil([&] { return std::filesystem::exists(local); })) << "fetched as im/0.wav";
    // Played to its end, then drained.
    const double seconds = static_cast<double>(stored->samples.size()) / kRate + 0.6;
    const auto enough = mark + static_cast<std::uintmax_t>(seconds * 44100 * 4);
    ASSERT_TRUE(realTimeUntil([&] { return testsupport::DiskAudio::written(output) > enough; }));
    const Heard heard = listen(output, mark);
    EXPECT_NEAR(heard.peak, kAmplitude, kAmplitude * 0.15) << "as loud as the tone";
    EXPECT_NEAR(heard.crossingsPerSecond, 2 * kTone, 2 * kTone * 0.05) << "the tone's pitch";
}

}  // namespace
