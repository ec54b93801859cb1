// The login screen's music goes through the playback's music switch: it
// plays the scene track at full volume while music is on, and nothing while
// it is off.
#include <gtest/gtest.h>

#include "gamecore/sound/SoundConfig.h"
#include "gamecore/sound/SoundManager.h"
#include "tests/state/StateTest.h"

namespace {

class LoginMusic : public statetest::StateTest {
protected:
    void TearDown() override {
        SoundManager::instance().setIsPlayMusic(true);
        SoundManager::instance().stopMusic(true);
        StateTest::TearDown();
    }
};

TEST_F(LoginMusic, TheLoginScreenPlaysTheSceneTrackAtFullVolumeOnlyWithMusicOn) {
    struct Case {
        bool music;
        const char* track;
    };
    for (const Case& c : {Case{true, SoundConfig::scene}, Case{false, ""}}) {
        SCOPED_TRACE(c.music);
        resetAll();
        auto& sound = SoundManager::instance();
        sound.stopMusic(true);
        sound.setMusicVolume(0.3f);
        sound.setIsPlayMusic(c.music);
        bootToLogin();
        EXPECT_EQ(sound.currentMusic(), c.track);
        EXPECT_EQ(director().getAudioEngine().isMusicPlaying(), c.music);
        EXPECT_FLOAT_EQ(sound.getMusicVolume(), 1.0f);
    }
}

}  // namespace
