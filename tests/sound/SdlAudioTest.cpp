// The desktop's audio over SDL2_mixer: without an audio device it stays
// silent and fails quietly; with a device (SDL's silent "dummy" one) a sound
// file plays, and a missing file plays nothing and is no error either way;
// the log names a missing sound effect's file once, with a device or
// without one (a machine without a sound card still tells what is missing).
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlAudio.h"
#include "engine/render/ResourceFiles.h"
#include "tests/engine/EngineTest.h"
#include "tests/native/TempDir.h"

namespace {

// A short mono 16-bit PCM wave file of silence.
std::string silentWave() {
    constexpr std::uint32_t kRate = 22050;
    constexpr std::uint32_t kSamples = 2205;
    constexpr std::uint32_t kData = kSamples * 2;
    std::string out;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    put32(36 + kData);
    out += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(kData);
    out.append(kData, '\0');
    return out;
}

// The log lines that say the file is missing.
std::size_t missingLines(const std::vector<std::string>& lines, const std::string& file) {
    std::size_t n = 0;
    for (const auto& line : lines) n += line.find("'" + file + "' is missing") != std::string::npos ? 1 : 0;
    return n;
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldPaths = engine::ResourceFiles::searchPaths();
        std::filesystem::create_directories(dir.path() / "sound/Game");
        nativetest::writeAll((dir.path() / "sound/Game/tap.wav").string(), silentWave());
        engine::ResourceFiles::addSearchPath(dir.path().string());
        const char* driver = getenv("SDL_AUDIODRIVER");
        if (driver) oldDriver = driver;
    }
    void TearDown() override {
        engine::ResourceFiles::setSearchPaths(oldPaths);
        if (oldDriver.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
        }
    }

    nativetest::TempDir dir;
    std::vector<std::string> oldPaths;
    std::string oldDriver;
};

TEST_F(SdlAudioTest, WithoutADeviceItStaysSilentQuietlyAndAMissingFilePlaysNothing) {
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    enginetest::LogCapture log;
    engine::SdlAudio audio;
    EXPECT_FALSE(audio.hasDevice());

    EXPECT_NE(audio.playEffect("sound/Game/tap.wav"), 0) << "a file that exists gets an id";
    EXPECT_EQ(audio.playEffect("sound/Game/missing.wav"), 0);
    EXPECT_EQ(audio.playEffect("sound/Game/missing.wav"), 0);
    EXPECT_EQ(missingLines(log.lines, "sound/Game/missing.wav"), 1u) << "the missing sound is named once";
    EXPECT_EQ(missingLines(log.lines, "sound/Game/tap.wav"), 0u);
    audio.playMusic("sound/Sounds/missing.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("sound/Game/tap.wav");
    EXPECT_TRUE(audio.isMusicPlaying()) << "a silent player reports what a playing one would";
    audio.rewindMusic();
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.stopMusic(true);
    audio.preloadEffect("sound/Game/missing.wav");
    audio.unloadEffect("sound/Game/missing.wav");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(SdlAudioTest, OnAMachineWithoutASoundCardItStartsWithoutAWordOnTheStandardError) {
    if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound card";
    unsetenv("SDL_AUDIODRIVER");
    enginetest::LogCapture log;
    testing::internal::CaptureStderr();
    {
        engine::SdlAudio audio;
        audio.playEffect("sound/Game/tap.wav");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("ALSA"), std::string::npos) << said;
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// SDL's disk driver is a real device on every machine: it writes the mixed
// sound into a file.
TEST_F(SdlAudioTest, WithADeviceAFilePlaysAndAMissingOneGivesNoId) {
    const auto output = dir.path() / "mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.string().c_str(), 1);
    enginetest::LogCapture log;
    engine::SdlAudio audio;
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_TRUE(audio.hasDevice()) << "SDL's disk audio driver opens";
    EXPECT_TRUE(std::filesystem::exists(output)) << "the device writes its file";

    const auto id = audio.playEffect("sound/Game/tap.wav", true);
    EXPECT_NE(id, 0);
    EXPECT_EQ(audio.playEffect("sound/Game/missing.wav"), 0);
    EXPECT_EQ(audio.playEffect("sound/Game/missing.wav"), 0);
    EXPECT_EQ(missingLines(log.lines, "sound/Game/missing.wav"), 1u) << "the missing sound is named once";
    EXPECT_EQ(missingLines(log.lines, "sound/Game/tap.wav"), 0u);
    audio.stopEffect(id);
    audio.preloadEffect("sound/Game/tap.wav");
    audio.unloadEffect("sound/Game/tap.wav");
    EXPECT_NE(audio.playEffect("sound/Game/tap.wav"), 0) << "an unloaded file loads again";

    audio.playMusic("sound/Sounds/missing.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.setMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.5f);
    audio.stopMusic(true);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
