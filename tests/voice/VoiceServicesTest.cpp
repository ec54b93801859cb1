// The native voice layer: the event lists, the settings' form checks, the
// voice addresses, the WAV files, and the desktop services against a real
// loopback voice store (downloads, refused addresses, playback through an
// installed player, the absent real-time voice and older bridge).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "native/config/CCAppConfig.h"
#include "native/system/SystemHelpers.h"
#include "native/voice/DesktopVoice.h"
#include "native/voice/VoiceServices.h"
#include "native/voice/WavFile.h"
#include "tests/native/TempDir.h"
#include "tests/support/AccountService.h"
#include "tests/support/Pump.h"

namespace {

using native::VoiceEvent;

std::string repeat(char c, std::size_t n) { return std::string(n, c); }

TEST(VoiceEvent, FieldsCountFromOneAndNumbersReadOnlyWholeDecimals) {
    const VoiceEvent e{"OnStopAudioSpeechStatus", "0", "req", "http://h/1.wav", "3x", "", "-2"};
    EXPECT_EQ(e.name(), "OnStopAudioSpeechStatus");
    EXPECT_EQ(e.at(4), "http://h/1.wav");
    EXPECT_EQ(e.at(9), "") << "absent";
    EXPECT_EQ(e.number(2), 0);
    EXPECT_EQ(e.number(5), std::nullopt) << "not a whole number";
    EXPECT_EQ(e.number(6), std::nullopt) << "empty";
    EXPECT_EQ(e.number(7), -2);
    EXPECT_EQ(e.number(0), std::nullopt);
}

TEST(VoiceSettings, CredentialsAreCheckedByTheirFormAndNeverLogged) {
    const std::string key = "YOUME" + repeat('A', 20) + repeat('7', 20);
    const std::string secret = repeat('a', 174) + "==";
    struct Case {
        const char* what;
        bool (*rule)(const std::string&);
        std::string value;
        bool ok;
    };
    const auto six = [](const std::string& v) { return native::VoiceSettings::isDigits(v, 6); };
    const std::vector<Case> cases{
        {"key", native::VoiceSettings::isAppKey, key, true},
        {"key lower-case hex", native::VoiceSettings::isAppKey, "YOUME" + repeat('a', 40), false},
        {"key short", native::VoiceSettings::isAppKey, "YOUME" + repeat('A', 39), false},
        {"key digit prefix", native::VoiceSettings::isAppKey, "Y0UME" + repeat('A', 40), false},
        {"secret", native::VoiceSettings::isAppSecret, secret, true},
        {"secret inner padding", native::VoiceSettings::isAppSecret, repeat('a', 100) + "=" + repeat('a', 75), false},
        {"secret short", native::VoiceSettings::isAppSecret, repeat('a', 175), false},
        {"secret bad char", native::VoiceSettings::isAppSecret, repeat('a', 175) + "!", false},
        {"password", six, "123456", true},
        {"password letters", six, "12345a", false},
        {"password long", six, "1234567", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.rule(c.value), c.ok) << c.what;

    auto& config = native::CCAppConfig::sharedAppConfig();
    ASSERT_TRUE(config.loadFromText(R"({"voice_service_url":"http://127.0.0.1:8700","voice_app_key":"WRONG",)"
                                    R"("voice_password":"654321","voice_request_id":"12345678","voice_app_secret":")" +
                                    secret + R"("})"));
    native::ScopedLogCapture log;
    const auto s = native::VoiceSettings::read();
    EXPECT_EQ(s.serviceUrl, "http://127.0.0.1:8700");
    EXPECT_EQ(s.appKey, "") << "a value of the wrong form reads as empty";
    EXPECT_EQ(s.appSecret, secret);
    EXPECT_EQ(s.password, "654321");
    EXPECT_EQ(s.requestId, "") << "eight digits are not a request id";
    EXPECT_TRUE(log.contains("voice_app_key"));
    EXPECT_FALSE(log.contains("WRONG")) << "values never reach the log";
    EXPECT_FALSE(log.contains("654321"));
    EXPECT_FALSE(log.contains("12345678"));
    config.clear();
}

TEST(VoiceAddress, OnlyHttpOnTheVoiceStoresHostAndPortIsAccepted) {
    const std::string store = "http://127.0.0.1:8700";
    struct Case {
        const char* url;
        bool ok;
    };
    for (const Case& c : std::vector<Case>{{"http://127.0.0.1:8700/voice/1.wav", true},
                                           {"https://127.0.0.1:8700/voice/1.wav", true},
                                           {"http://127.0.0.1:8701/voice/1.wav", false},
                                           {"http://127.0.0.1/voice/1.wav", false},
                                           {"http://evil.example:8700/voice/1.wav", false},
                                           {"http://127.0.0.1:8700@evil.example/x", false},
                                           {"file:///etc/passwd", false},
                                           {"ftp://127.0.0.1:8700/x", false},
                                           {"http://127.0.0.1:8700/a b", false},
                                           {"://127.0.0.1:8700/", false},
                                           {"", false}}) {
        EXPECT_EQ(native::isVoiceServiceUrl(c.url, store), c.ok) << c.url;
    }
    EXPECT_FALSE(native::isVoiceServiceUrl("http://127.0.0.1:8700/x", "")) << "no store configured";
    EXPECT_TRUE(native::isVoiceServiceUrl("http://LOCALHOST/x", "http://localhost:80")) << "host case and default port";
}

TEST(WavFile, SamplesSurviveAndDamagedFilesAreRefused) {
    native::WavData wav;
    wav.samples = {0, 1, -1, 32767, -32768, 1234};
    const std::string bytes = native::encodeWav(wav);
    EXPECT_EQ(bytes.size(), 44u + 12u);
    const auto back = native::decodeWav(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sampleRate, 16000);
    EXPECT_EQ(back->channels, 1);
    EXPECT_EQ(back->samples, wav.samples);

    EXPECT_FALSE(native::decodeWav(""));
    EXPECT_FALSE(native::decodeWav(bytes.substr(0, 40))) << "cut inside the header";
    EXPECT_FALSE(native::decodeWav(bytes.substr(0, bytes.size() - 2))) << "data shorter than it says";
    std::string notPcm = bytes;
    notPcm[20] = 3;  // float samples
    EXPECT_FALSE(native::decodeWav(notPcm));
    std::string notRiff = bytes;
    notRiff[0] = 'X';
    EXPECT_FALSE(native::decodeWav(notRiff));
}

// A player that plays until told the file ended.
class HeldPlayer : public native::VoicePlayer {
public:
    bool play(const std::string& file) override {
        files.push_back(file);
        on = true;
        return true;
    }
    bool playing() const override { return on; }
    void stop() override { on = false; }
    std::vector<std::string> files;
    bool on = false;
};

class DesktopVoice : public ::testing::Test {
protected:
    void SetUp() override {
        store.route("GET", "/voice/0.wav", testsupport::Reply{200, native::encodeWav(tone()), "audio/wav"});
        store.route("GET", "/voice/bad.wav", testsupport::Reply{200, "not a wav", "audio/wav"});
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().loadFromText(
            R"({"voice_service_url":")" + store.url("") + R"("})"));
        player = std::make_shared<HeldPlayer>();
        native::installVoicePlayer(player);
        folder = dir.path().string() + "/im/";
    }
    void TearDown() override {
        native::installVoicePlayer(nullptr);
        native::CCAppConfig::sharedAppConfig().clear();
    }
    static native::WavData tone() {
        native::WavData w;
        for (int i = 0; i < 1600; ++i) w.samples.push_back(static_cast<std::int16_t>((i % 40) * 500 - 10000));
        return w;
    }
    void start(native::DesktopIM& im) {
        im.Init("", "", "", [this](const VoiceEvent& e) { events.push_back(e); });
        im.SetAudioCacheDir(folder);
        im.Login("hero", "", "");
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !events.empty(); }));
    }
    const VoiceEvent* last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name() == name) return &*it;
        }
        return nullptr;
    }

    nativetest::TempDir dir;
    testsupport::AccountService store;
    std::shared_ptr<HeldPlayer> player;
    std::string folder;
    std::vector<VoiceEvent> events;
};

TEST_F(DesktopVoice, LoginSucceedsExactlyWhenAVoiceStoreIsConfigured) {
    native::DesktopIM im;
    start(im);
    ASSERT_NE(last("OnLogin"), nullptr);
    EXPECT_EQ(last("OnLogin")->number(2), 0);

    native::CCAppConfig::sharedAppConfig().clear();
    native::DesktopIM none;
    events.clear();
    start(none);
    EXPECT_EQ(last("OnLogin")->number(2), 1);
    EXPECT_NE(none.StartAudioSpeech("", true), native::kVoiceOk) << "no recording without a login";
    EXPECT_NE(none.DownloadAudioFile(store.url("/voice/0.wav"), folder + "0.wav"), native::kVoiceOk);
}

TEST_F(DesktopVoice, ADownloadIsSavedAndPlayedThroughTheInstalledPlayer) {
    native::DesktopIM im;
    start(im);
    const std::string file = folder + "0.wav";
    ASSERT_EQ(im.DownloadAudioFile(store.url("/voice/0.wav"), file), native::kVoiceOk);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return last("OnDownloadByUrl") != nullptr; }));
    EXPECT_EQ(last("OnDownloadByUrl")->number(2), 0);
    EXPECT_EQ(last("OnDownloadByUrl")->at(4), file);
    const auto saved = native::decodeWav(nativetest::readAll(file));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->samples, tone().samples);

    ASSERT_EQ(im.StartPlayAudio(file), native::kVoiceOk);
    EXPECT_EQ(player->files, std::vector<std::string>{file});
    testsupport::pumpFrames(3);
    EXPECT_EQ(last("OnPlayCompletion"), nullptr) << "still playing";
    player->on = false;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return last("OnPlayCompletion") != nullptr; }));
    EXPECT_EQ(last("OnPlayCompletion")->number(2), 0);
}

TEST_F(DesktopVoice, ForeignAddressesAndFilesOutsideTheVoiceFolderAreRefused) {
    native::DesktopIM im;
    start(im);
    native::ScopedLogCapture log;
    struct Case {
        std::string url;
        std::string file;
    };
    for (const Case& c : std::vector<Case>{{"http://127.0.0.1:1/voice/0.wav", folder + "0.wav"},
                                           {"file:///etc/passwd", folder + "0.wav"},
                                           {store.url("/voice/0.wav"), folder + "../0.wav"},
                                           {store.url("/voice/0.wav"), dir.path().string() + "/0.wav"},
                                           {store.url("/voice/0.wav"), folder + "sub/0.wav"}}) {
        events.clear();
        EXPECT_EQ(im.DownloadAudioFile(c.url, c.file), native::kVoiceRefused) << c.url << " " << c.file;
        ASSERT_TRUE(testsupport::pumpUntil([&] { return last("OnDownloadByUrl") != nullptr; }));
        EXPECT_NE(last("OnDownloadByUrl")->number(2), 0);
    }
    EXPECT_EQ(store.requestCount(), 0u) << "nothing was fetched";
    EXPECT_TRUE(log.contains("not fetched"));

    // A reply that is no WAV is not kept.
    events.clear();
    ASSERT_EQ(im.DownloadAudioFile(store.url("/voice/bad.wav"), folder + "1.wav"), native::kVoiceOk);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return last("OnDownloadByUrl") != nullptr; }));
    EXPECT_NE(last("OnDownloadByUrl")->number(2), 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "1.wav"));

    events.clear();
    EXPECT_EQ(im.StartPlayAudio("/etc/passwd"), native::kVoiceRefused);
    EXPECT_TRUE(player->files.empty());
}

TEST_F(DesktopVoice, TheRealTimeVoiceFailsItsInitAndTheOlderBridgeIsAbsent) {
    native::DesktopTalk talk;
    std::vector<VoiceEvent> seen;
    EXPECT_NE(talk.init("", "", 0, "", [&](const VoiceEvent& e) { seen.push_back(e); }), native::YOUME_SUCCESS);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen.front().name(), "onEvent");
    EXPECT_EQ(seen.front().number(2), 1) << "init failed";
    EXPECT_NE(talk.joinChannelSingleMode("1", "1001", native::YOUME_USER_LISTENER), native::YOUME_SUCCESS);
    EXPECT_EQ(talk.getVolume(), 0);
    EXPECT_EQ(native::YVTool::getInstance(), nullptr);
}

TEST_F(DesktopVoice, TheTextRoomHasNoServiceAndSendsNothing) {
    native::DesktopIM im;
    start(im);
    events.clear();
    EXPECT_EQ(im.SendTextMessage("1002_1", 2, "{}"), native::kVoiceOk);
    testsupport::pumpFrames(5);
    EXPECT_TRUE(events.empty());
}

}  // namespace
