// The audio wrapper: the bounded history of sounds, the two switches, the
// remembered background track with the music-volume setting, the preloads,
// and the one-file sound object over it.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/sound/SoundConfig.h"
#include "gamecore/sound/SoundEffect.h"
#include "tests/sound/SoundTest.h"
#include "tests/support/Settings.h"

namespace {

using soundtest::SoundTest;
using Call = engine::RecordingAudio::Call;

// Runs AudioManager, and the SoundEffect object on top of it, against a recording playback, so
// tests compare both the calls that went out and the books the manager keeps. A played effect gets
// an id that enters the history in play order and the map from id to file; when the history is
// full, its oldest id is stopped and leaves both. Music has a single remembered track, which a
// play without a file uses and a stop clears. Effects and music are switched separately. The
// singletons keep their state, so tests that loop over cases reset them at the start of each.
class AudioManagerTest : public SoundTest {
protected:
    AudioManager& manager() { return AudioManager::instance(); }

    // Gives a different path for each number, such as sound/Game/7.mp3 for 7, so an entry in the
    // id-to-file map can be traced to its play.
    static std::string file(int i) { return "sound/Game/" + std::to_string(i) + ".mp3"; }

    // Asks the playback and not the manager, which tells a sound that was really stopped from one
    // that was only dropped from the books.
    bool sounding(AudioManager::EffectId id) { return audio().playingEffects().contains(id); }
};

TEST_F(AudioManagerTest, TheThirtySecondPlayStopsTheOldestAndTheHistoryStaysAtThirtyOne) {
    // Holds the ids in play order, so the front is the sound that must go first and ids[1] the one
    // that is oldest afterwards.
    std::vector<AudioManager::EffectId> ids;
    for (int i = 1; i <= 31; ++i) {
        const auto id = manager().playEffect(file(i));
        ASSERT_TRUE(id.has_value()) << i;
        ids.push_back(*id);
    }
    EXPECT_TRUE(calls("stopEffect").empty()) << "31 sounds are kept";
    EXPECT_EQ(manager().LoadSoundHistory().size(), 31u);

    // Clearing the record leaves just the calls of the next play, so their order can be compared
    // exactly. One sound leaves and one enters, and the size stays 31.
    audio().clearCalls();
    const auto next = manager().playEffect(file(32));
    ASSERT_TRUE(next.has_value());
    // The oldest is stopped first, then the new one plays.
    EXPECT_EQ(ops(), (std::vector<std::string>{"stopEffect", "playEffect"}));
    EXPECT_EQ(calls("stopEffect").front().id, ids.front());
    EXPECT_FALSE(sounding(ids.front()));
    EXPECT_TRUE(sounding(ids[1]));
    EXPECT_EQ(manager().LoadSoundHistory().size(), 31u);
    EXPECT_EQ(manager().LoadSoundHistory().front(), ids[1]);
    EXPECT_EQ(manager().LoadSoundHistory().back(), *next);
    EXPECT_FALSE(manager().LoadSoundEffects().contains(ids.front()));
    EXPECT_EQ(manager().LoadSoundEffects().at(*next), file(32));
    EXPECT_EQ(manager().LoadSoundEffects().size(), 31u);

    // A stopped sound leaves the history, so the next play has room again.
    manager().stopEffect(ids[5]);
    EXPECT_FALSE(sounding(ids[5]));
    EXPECT_EQ(manager().LoadSoundHistory().size(), 30u);
    // From 30 this play fills the history to 31 again. Nothing has to make way, so ids[1], now the
    // oldest, sounds on.
    audio().clearCalls();
    manager().playEffect(file(33));
    EXPECT_TRUE(calls("stopEffect").empty());
    EXPECT_TRUE(sounding(ids[1]));
}

TEST_F(AudioManagerTest, StoppingWithoutAnIdOrAnUnknownIdChangesNoBookkeeping) {
    const auto a = manager().playEffect(file(1));
    const auto b = manager().playEffect(file(2));
    audio().clearCalls();
    // No id is the stricter case: nothing reaches the playback at all. For the unknown id only the
    // books are compared.
    manager().stopEffect(std::nullopt);
    EXPECT_TRUE(audio().calls().empty());
    manager().stopEffect(*b + 100);
    EXPECT_EQ(manager().LoadSoundHistory(), (std::deque<AudioManager::EffectId>{*a, *b}));
    EXPECT_EQ(manager().LoadSoundEffects().size(), 2u);
}

TEST_F(AudioManagerTest, TheSoundSwitchAndTheSoundVolume) {
    struct Case {
        const char* what;
        // Plain function pointers are enough here, because the lambdas capture nothing and so
        // convert to them.
        void (*turnOff)(AudioManager&);
        void (*turnOn)(AudioManager&);
    };
    for (const Case& c : {Case{"volume 0 and 0.5", [](AudioManager& m) { m.setEffectsVolume(0); },
                               [](AudioManager& m) { m.setEffectsVolume(0.5f); }},
                          Case{"the switch", [](AudioManager& m) { m.setIsPlaySountEffect(false); },
                               [](AudioManager& m) { m.setIsPlaySountEffect(true); }},
                          Case{"the playback's own switch",
                               [](AudioManager&) { SoundManager::instance().setIsPlaySountEffect(false); },
                               [](AudioManager&) { SoundManager::instance().setIsPlaySountEffect(true); }}}) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty history, so the size of 1 further down can only be the
        // sound played before turning off.
        manager().reset();
        const auto before = manager().playEffect(file(1));
        ASSERT_TRUE(before.has_value());
        audio().clearCalls();
        c.turnOff(manager());
        // Whichever of the three ways is used, the refused play returns no id and does not reach
        // the playback. Volume 0 therefore acts as a switch and not as a silent play that would
        // still take up room in the history.
        EXPECT_EQ(manager().playEffect(file(2)), std::nullopt);
        EXPECT_TRUE(calls("playEffect").empty());
        EXPECT_EQ(manager().LoadSoundHistory().size(), 1u) << "nothing remembered";
        EXPECT_TRUE(sounding(*before)) << "turning sounds off stops nothing";
        c.turnOn(manager());
        EXPECT_TRUE(manager().playEffect(file(3)).has_value());
    }
    manager().setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.5f);
}

TEST_F(AudioManagerTest, APlayThatGetsNoIdRecordsNothing) {
    // The playback gives no id for an empty path.
    EXPECT_EQ(manager().playEffect(""), std::nullopt);
    // Without an id there is no key for the map and nothing that could be stopped later, so
    // neither book may gain an entry.
    EXPECT_TRUE(manager().LoadSoundHistory().empty());
    EXPECT_TRUE(manager().LoadSoundEffects().empty());
}

TEST_F(AudioManagerTest, WithTheMusicSwitchOffTheBackgroundTrackIsNeitherPlayedNorRemembered) {
    manager().setIsPlayMusic(false);
    manager().playBackgroundMusic(SoundConfig::scene);
    EXPECT_TRUE(calls("playMusic").empty());
    EXPECT_TRUE(calls("setMusicVolume").empty());
    EXPECT_EQ(manager().BackgoundMusic(), std::nullopt);
    // Turning music on again does not bring back the track asked for in the meantime: it was
    // refused before being remembered, so a call without a file has nothing to play.
    manager().setIsPlayMusic(true);
    manager().playBackgroundMusic();
    EXPECT_TRUE(calls("playMusic").empty()) << "no track was remembered";
}

TEST_F(AudioManagerTest, TheBackgroundTrackPlaysAtTheMusicVolumeSettingAndIsRemembered) {
    struct Case {
        std::optional<int> setting;
        float volume;
    };
    // The setting is a percentage, so 40 becomes 0.4. Values are held to the range 0 to 100: 250
    // plays at 1.0 and -3 at 0.0. With no setting stored the music plays at full volume, which is
    // not the same as a stored 0.
    for (const Case& c : {Case{std::nullopt, 1.0f}, Case{40, 0.4f}, Case{0, 0.0f}, Case{250, 1.0f}, Case{-3, 0.0f}}) {
        SCOPED_TRACE(c.setting.value_or(-1000));
        // Without this reset the value of the case before would remain. The -1000 in the trace
        // only marks the case that stores nothing.
        SettingModel::instance().reset();
        if (c.setting) testsupport::storeSetting(SettingModel::NUMBER_OF_MUSIC, *c.setting);
        audio().clearCalls();
        manager().playBackgroundMusic(SoundConfig::pve, true);
        // The volume applies after the track has started.
        EXPECT_EQ(ops(), (std::vector<std::string>{"playMusic", "setMusicVolume"}));
        // The recorded value of a playMusic call is its loop flag, 1 for looping and 0 for once.
        // The volume shows up only in the setMusicVolume call that follows.
        EXPECT_EQ(audio().calls().front(), (Call{"playMusic", SoundConfig::pve, 0, 1.0f}));
        EXPECT_FLOAT_EQ(audio().getMusicVolume(), c.volume);
        EXPECT_EQ(manager().BackgoundMusic(), SoundConfig::pve);
    }

    // Without a file the remembered track plays again, once not looping.
    audio().clearCalls();
    manager().playBackgroundMusic(std::nullopt, false);
    EXPECT_EQ(calls("playMusic"), (std::vector<Call>{{"playMusic", SoundConfig::pve, 0, 0.0f}}));
    EXPECT_TRUE(manager().isBackgroundMusicPlaying());

    // Stopping forgets it: the same call then plays nothing.
    manager().stopBackgroundMusic(true);
    EXPECT_EQ(calls("stopMusic").back().value, 1.0f) << "its data released";
    EXPECT_FALSE(manager().isBackgroundMusicPlaying());
    EXPECT_EQ(manager().BackgoundMusic(), std::nullopt);
    audio().clearCalls();
    manager().playBackgroundMusic();
    EXPECT_TRUE(calls("playMusic").empty());

    // A track set aside plays on the next call without a file.
    manager().setBackgoundMusic(SoundConfig::pvp);
    EXPECT_TRUE(calls("playMusic").empty());
    manager().playBackgroundMusic();
    EXPECT_EQ(audio().currentMusic(), SoundConfig::pvp);
}

TEST_F(AudioManagerTest, TheMusicOperationsReachThePlayback) {
    manager().playBackgroundMusic(SoundConfig::scene);
    manager().pauseBackgroundMusic();
    EXPECT_FALSE(manager().isBackgroundMusicPlaying());
    manager().rewindBackgroundMusic();
    manager().setBackgroundMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(manager().getBackgroundMusicVolume(), 0.25f);
    manager().setBackgroundMusicVolume(7.0f);
    EXPECT_FLOAT_EQ(manager().getBackgroundMusicVolume(), 1.0f) << "larger values count as full volume";
    // The list is taken once because both iterators passed to find must come from the same
    // container. Only the presence of the rewind is checked, not its place among the calls.
    const auto called = ops();
    EXPECT_NE(std::find(called.begin(), called.end(), "rewindMusic"), called.end());
    // Stopping without release keeps the data but forgets the track.
    manager().stopBackgroundMusic();
    EXPECT_EQ(calls("stopMusic").back().value, 0.0f);
    EXPECT_EQ(manager().BackgoundMusic(), std::nullopt);
}

TEST_F(AudioManagerTest, AFileIsPreloadedOnceUntilItIsUnloaded) {
    manager().preloadEffect(SoundConfig::accept);
    // The manager finds the file in its own set and passes nothing on, so the playback sees a
    // single preload.
    manager().preloadEffect(SoundConfig::accept);
    EXPECT_EQ(calls("preloadEffect").size(), 1u);
    EXPECT_TRUE(manager().LoadEffectFile().contains(SoundConfig::accept));

    manager().unloadEffect(SoundConfig::accept);
    EXPECT_FALSE(manager().LoadEffectFile().contains(SoundConfig::accept));
    EXPECT_FALSE(audio().preloadedEffects().contains(SoundConfig::accept));
    // Unloading took the file out of the set, so this preload goes through again; with the record
    // not cleared in between, the total is 2.
    manager().preloadEffect(SoundConfig::accept);
    EXPECT_EQ(calls("preloadEffect").size(), 2u);

    // A list preloads each time and keeps no books.
    audio().clearCalls();
    // The file listed twice goes out twice, three calls for three entries. Files loaded this way
    // do not enter the manager's set, so the once-only rule above does not cover them.
    manager().preload({SoundConfig::fail, SoundConfig::fail, SoundConfig::success});
    EXPECT_EQ(calls("preloadEffect").size(), 3u);
    EXPECT_FALSE(manager().LoadEffectFile().contains(SoundConfig::fail));
}

TEST_F(AudioManagerTest, ASoundObjectPlayedTwiceThenStoppedStopsOnlyTheSecondSound) {
    SoundEffect effect(SoundEffect::effect_fjtx);
    effect.play();
    const auto first = effect.handle();
    // The object keeps one handle, that of its latest play. The first sound goes on, but the
    // object can no longer reach it, and only the manager's history still knows its id.
    effect.play();
    const auto second = effect.handle();
    ASSERT_TRUE(first && second);
    ASSERT_NE(*first, *second);
    effect.stop();
    EXPECT_EQ(effect.handle(), std::nullopt);
    EXPECT_FALSE(sounding(*second));
    EXPECT_TRUE(sounding(*first)) << "the first plays on until it ends or leaves the history";
    EXPECT_EQ(manager().LoadSoundHistory(), (std::deque<AudioManager::EffectId>{*first}));

    // Stopping again, without a handle, stops nothing.
    audio().clearCalls();
    effect.stop();
    EXPECT_TRUE(calls("stopEffect").empty());

    // A new file stops the sound playing first.
    effect.play(true);
    const auto looping = effect.handle();
    // A looping sound would not end by itself, so it has to be stopped while the object still has
    // its handle. The id was copied beforehand to make the check possible after the change.
    effect.setfile(SoundEffect::effect_fjzb);
    EXPECT_FALSE(sounding(*looping));
    EXPECT_EQ(effect.file(), SoundConfig::effect_fjzb);

    // While sounds are off a play gives no handle.
    manager().setIsPlaySountEffect(false);
    // A refused play must leave the object without a handle, so that a later stop does not aim at
    // some earlier sound.
    effect.play();
    EXPECT_EQ(effect.handle(), std::nullopt);
    manager().setIsPlaySountEffect(true);

    effect.play();
    // Unloading also gives up the handle, and it applies to the file set last, not the one the
    // object was built with.
    effect.unload();
    EXPECT_EQ(effect.handle(), std::nullopt);
    EXPECT_EQ(calls("unloadEffect").back().path, SoundConfig::effect_fjzb);
}

TEST_F(AudioManagerTest, TheSoundObjectsEffectFilesAreTheTablesEffectFiles) {
    // The same sounds are named in both classes; comparing all thirteen pairs makes a path that
    // was changed in only one of them fail here.
    const std::vector<std::pair<std::string, std::string>> pairs{
        {SoundEffect::effect_fjtx, SoundConfig::effect_fjtx},     {SoundEffect::effect_fjzb, SoundConfig::effect_fjzb},
        {SoundEffect::effect_commit, SoundConfig::effect_commit}, {SoundEffect::effect_finish, SoundConfig::effect_finish},
        {SoundEffect::effect_sell, SoundConfig::effect_sell},     {SoundEffect::effect_lv_up, SoundConfig::effect_lv_up},
        {SoundEffect::effect_wqtx, SoundConfig::effect_wqtx},     {SoundEffect::effect_wqzb, SoundConfig::effect_wqzb},
        {SoundEffect::effect_receive, SoundConfig::effect_receive}, {SoundEffect::effect_fbjf, SoundConfig::effect_fbjf},
        {SoundEffect::effect_fbtx, SoundConfig::effect_fbtx},     {SoundEffect::effect_fbyz, SoundConfig::effect_fbyz},
        {SoundEffect::effect_fbkxz, SoundConfig::effect_fbkxz}};
    for (const auto& [object, table] : pairs) EXPECT_EQ(object, table);
    // The pairs would also match if both sides held the same wrong path, so one of them is pinned
    // to its literal text.
    EXPECT_EQ(SoundEffect::effect_fjtx, "sound/Game/00011.wav");
}

}  // namespace
