// The game's own audio wrapper over the playback (SoundManager): a music
// switch and a sound switch of its own, a remembered background track and a
// bounded history of the sounds it started.
//
// - The history keeps at most kMaxRemembered sound ids: a play that finds
//   more than kMaxRemembered - 1 of them first stops the oldest, whether it
//   still sounds or has ended by itself (ids are not dropped when a sound
//   ends), so looping or forgotten sounds end after that many further plays
//   and the bookkeeping stays small.
// - While a switch is off, its play operation does nothing, gives nothing
//   and remembers nothing; turning a switch off stops nothing.
// - The background track plays at the music-volume setting (0 to 100) of
//   the settings kept on the server.
//
// One object for the run; the switches keep their values across scenes and
// logins until they are set again. Game thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gamecore/sound/SoundManager.h"

class AudioManager {
public:
    using EffectId = SoundManager::EffectId;

    static constexpr std::size_t kMaxRemembered = 31;

    static AudioManager& instance();

    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Preloads the sound file once; later calls for it do nothing.
    void preloadEffect(const std::string& file);
    // Preloads every file of the list (each call loads again).
    void preload(const std::vector<std::string>& files);
    void setIsPlayMusic(bool on) { state_.playMusic = on; }
    void setIsPlaySountEffect(bool on) { state_.playEffects = on; }
    bool isPlayMusic() const { return state_.playMusic; }
    bool isPlaySountEffect() const { return state_.playEffects; }
    // Names an archive as the root of the sound files. Sounds are read from
    // the resource folders only, so the name is kept and logged.
    void setResource(const std::string& archive);

    // With the music switch on: plays the file, or the remembered track when
    // no file is given, remembers it, and then sets the music volume to the
    // music-volume setting / 100. With the switch off, or with neither a
    // file nor a remembered track, nothing happens.
    void playBackgroundMusic(const std::optional<std::string>& file = std::nullopt, bool loop = true);
    // Remembers the track without playing it.
    void setBackgoundMusic(const std::string& file) { state_.backgroundMusic = file; }
    // Stops the music (freeing its data with `release`) and forgets the track.
    void stopBackgroundMusic(bool release = false);
    void pauseBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);
    // Sets the sound volume; 0 turns the sound switch off, any other value on.
    void setEffectsVolume(float volume);

    // Plays a sound through the history; its id, or nothing when the switch
    // is off or the playback gives no id (then nothing is recorded).
    std::optional<EffectId> playEffect(const std::string& file, bool loop = false);
    // Stops the sound and forgets it; nothing without an id.
    void stopEffect(std::optional<EffectId> id);
    // Unloads the file and forgets that it was preloaded.
    void unloadEffect(const std::string& file);
    // Logs the count of sound effects.
    void dump() const;

    // ---- state ----

    const std::optional<std::string>& BackgoundMusic() const { return state_.backgroundMusic; }
    const std::map<EffectId, std::string>& LoadSoundEffects() const { return state_.effects; }
    const std::deque<EffectId>& LoadSoundHistory() const { return state_.history; }
    const std::set<std::string>& LoadEffectFile() const { return state_.preloaded; }
    int SoundEffectCount() const { return state_.effectCount; }
    const std::string& resourceArchive() const { return state_.archive; }

    // Back to the state at start: both switches on, nothing remembered.
    void reset() { state_ = State{}; }

private:
    AudioManager() = default;

    struct State {
        std::optional<std::string> backgroundMusic;
        std::map<EffectId, std::string> effects;
        std::deque<EffectId> history;
        std::set<std::string> preloaded;
        int effectCount = 0;
        bool playMusic = true;
        bool playEffects = true;
        std::string archive;
    };
    State state_;
};
