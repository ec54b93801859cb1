// The playback the features call: its music and sound switches, the volume
// scale and the gradual change of the music volume; and the sound tables:
// the login track and the skill sounds by the skill-type table.
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/ResourcePaths.h"
#include "common/utils/RandomDraw.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/sound/SoundConfig.h"
#include "tests/native/TempDir.h"
#include "tests/sound/SoundTest.h"

namespace {

using soundtest::SoundTest;

// Tests start from the state SoundTest::SetUp leaves: both switches on, no track, full volume and
// an empty call record, so a test may flip a switch without putting it back.
class Playback : public SoundTest {
protected:
    SoundManager& playback() { return SoundManager::instance(); }
};

TEST_F(Playback, WithTheMusicSwitchOffATrackDoesNotStartAndThePlayingOneGoesOn) {
    playback().playMusic(SoundConfig::scene);
    playback().setIsPlayMusic(false);
    EXPECT_TRUE(playback().isMusicPlaying()) << "the switch stops nothing";
    // Drops the recorded start of the scene track, so the empty list below speaks only of the
    // refused pvp track.
    audio().clearCalls();
    playback().playMusic(SoundConfig::pvp);
    EXPECT_TRUE(calls("playMusic").empty());
    EXPECT_EQ(playback().currentMusic(), SoundConfig::scene);
    playback().setIsPlayMusic(true);
    playback().playMusic(SoundConfig::pvp);
    EXPECT_EQ(audio().currentMusic(), SoundConfig::pvp);

    playback().stopMusic(true);
    EXPECT_EQ(playback().currentMusic(), "");
    EXPECT_FALSE(playback().isMusicPlaying());
}

TEST_F(Playback, WithTheSoundSwitchOffASoundGetsNoId) {
    playback().setIsPlaySountEffect(false);
    EXPECT_EQ(playback().playEffect(SoundConfig::accept), 0);
    EXPECT_TRUE(calls("playEffect").empty());
    playback().setIsPlaySountEffect(true);
    EXPECT_NE(playback().playEffect(SoundConfig::accept), 0);
}

TEST_F(Playback, VolumesAreClampedToTheScaleOfZeroToOne) {
    struct Case {
        float given;
        float volume;
    };
    // The scale is a fraction, so 100 is cut to 1 and not read as a percentage. NaN has its own
    // case because it fails ordered comparisons and would slip through a plain clamp.
    for (const Case& c : {Case{100, 1.0f}, Case{0.3f, 0.3f}, Case{-1, 0.0f}, Case{std::nanf(""), 0.0f}}) {
        SCOPED_TRACE(c.given);
        playback().setMusicVolume(c.given);
        EXPECT_FLOAT_EQ(playback().getMusicVolume(), c.volume);
        playback().setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(playback().getEffectsVolume(), c.volume);
    }
}

TEST_F(Playback, TheMusicVolumeMovesStepByStepToTheTargetAndThenCallsBack) {
    int done = 0;
    playback().setMusicVolumeGradually(0, [&] { ++done; });
    EXPECT_FLOAT_EQ(playback().getMusicVolume(), 1.0f) << "nothing changes inside the call";
    step(1);
    const float first = playback().getMusicVolume();
    EXPECT_LT(first, 1.0f);
    EXPECT_GT(first, 0.0f);
    // Six frames of 0.05 s, 0.3 s in all, leave the fade unfinished; the 40 more below bring it to
    // 2.3 s, by which time it must have ended.
    step(5);
    EXPECT_LT(playback().getMusicVolume(), first);
    EXPECT_EQ(done, 0);
    step(40);
    EXPECT_FLOAT_EQ(playback().getMusicVolume(), 0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(playback().isChangingMusicVolume());
    step(10);
    EXPECT_EQ(done, 1) << "called once";

    // Back up to full, then a target already reached calls back at once.
    playback().setMusicVolumeGradually(1);
    step(40);
    EXPECT_FLOAT_EQ(playback().getMusicVolume(), 1.0f);
    // The volume is already 1, so the callback runs inside this call with no frame stepped, taking
    // done from 1 to 2.
    playback().setMusicVolumeGradually(1, [&] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(Playback, ANewChangeOrASetVolumeReplacesARunningChangeWhoseCallbackIsDropped) {
    std::vector<std::string> done;
    playback().setMusicVolumeGradually(0, [&] { done.push_back("fade out"); });
    // Four frames leave the volume part way down, so the fade in has a distance to cover and is
    // not the case of a target already reached.
    step(4);
    playback().setMusicVolumeGradually(1, [&] { done.push_back("fade in"); });
    step(40);
    EXPECT_EQ(done, (std::vector<std::string>{"fade in"}));
    EXPECT_FLOAT_EQ(playback().getMusicVolume(), 1.0f);

    playback().setMusicVolumeGradually(0, [&] { done.push_back("fade out"); });
    step(2);
    // Were the fade still running, the next 40 frames would carry the volume to 0 and add a second
    // entry.
    playback().setMusicVolume(0.5f);
    step(40);
    EXPECT_FLOAT_EQ(playback().getMusicVolume(), 0.5f);
    EXPECT_EQ(done.size(), 1u);

    // A callback may start the next change.
    playback().setMusicVolumeGradually(0, [&] {
        done.push_back("out");
        // This change starts while the outer one is ending, so the playback must be done with the
        // old change before it calls back; clearing it afterwards would wipe the new one and "in"
        // would never arrive.
        playback().setMusicVolumeGradually(1, [&] { done.push_back("in"); });
    });
    step(80);
    EXPECT_EQ(done, (std::vector<std::string>{"fade in", "out", "in"}));
    EXPECT_FLOAT_EQ(playback().getMusicVolume(), 1.0f);
}

class SoundTables : public SoundTest {
protected:
    // The draw source, the root and the skill table outlive the fixture. The root goes back before
    // the reload, or the table would be read from the case's directory again.
    void TearDown() override {
        randomdraw::setSource({});
        ResourcePaths::setRoot(oldRoot);
        SkillConfig::reload();
        SoundTest::TearDown();
    }

    // The skill-type table of the case: skill id to kind (1 normal attack).
    void useSkillTypes(const std::string& json) {
        const auto file = dir.path() / SkillConfig::kTypeFile;
        std::filesystem::create_directories(file.parent_path());
        nativetest::writeAll(file.string(), json);
        ResourcePaths::setRoot(dir.path());
        // Comes after the write and the new root, since cases in one test rewrite the same file
        // and the table must be read afresh for each.
        SkillConfig::reload();
    }

    nativetest::TempDir dir;
    // Read when the fixture is built, before a case moves the root.
    std::filesystem::path oldRoot = ResourcePaths::root();
};

TEST_F(SoundTables, ANormalAttackSoundNamesTheSexAnyOtherSkillSoundDoesNot) {
    struct Case {
        const char* types;
        int skillId;
        int sex;
        std::optional<std::string> sound;
    };
    const char* normal3 = R"({"3": 1, "6": 2, "9": 1})";
    const char* active3 = R"({"3": 2, "6": 2, "9": 1})";
    // Skill 3 gets the sex suffix only as kind 1; as kind 2, or missing from the table, it uses
    // the plain name. Skill 9 is kind 1 yet has no sound, so the type alone does not give a skill
    // one.
    for (const Case& c : {Case{normal3, 3, 1, "sound/Game/3_1.mp3"}, Case{normal3, 3, 0, "sound/Game/3_0.mp3"},
                          Case{active3, 3, 1, "sound/Game/3.mp3"}, Case{active3, 3, 0, "sound/Game/3.mp3"},
                          Case{"{}", 3, 1, "sound/Game/3.mp3"}, Case{normal3, 6, 1, "sound/Game/6.mp3"},
                          Case{normal3, 9, 1, std::nullopt}, Case{normal3, 15, 0, std::nullopt},
                          Case{normal3, 0, 0, std::nullopt}, Case{normal3, -3, 0, std::nullopt}}) {
        SCOPED_TRACE(std::string(c.types) + " skill " + std::to_string(c.skillId));
        useSkillTypes(c.types);
        EXPECT_EQ(SoundConfig::getSkillSound(c.skillId, c.sex), c.sound);
    }
}

TEST_F(SoundTables, TheLoginTrackIsEitherTuneAboutHalfOfTheTime) {
    randomdraw::setSource([](int, int) { return 1; });
    EXPECT_STREQ(SoundConfig::getLoginMusic(), SoundConfig::login1);
    randomdraw::setSource([](int, int) { return 2; });
    EXPECT_STREQ(SoundConfig::getLoginMusic(), SoundConfig::login2);

    randomdraw::setSource({});
    int first = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const std::string track = SoundConfig::getLoginMusic();
        ASSERT_TRUE(track == SoundConfig::login1 || track == SoundConfig::login2) << track;
        if (track == SoundConfig::login1) ++first;
    }
    // The bounds are 1800 and 2200 of 4000 draws. A fair draw has a standard deviation of about
    // 32, so chance alone practically never fails this.
    EXPECT_GT(first, kDraws * 45 / 100);
    EXPECT_LT(first, kDraws * 55 / 100);
}

}  // namespace
