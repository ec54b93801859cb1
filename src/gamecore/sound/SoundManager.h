// The game's audio playback over the engine's audio player: one music track
// and sound effects by resource path, with the two switches of the player's
// settings and a gradual change of the music volume. Every feature plays its
// music and sounds here.
//
// - While the music switch is off, starting a track does nothing (the track
//   is not remembered either); while the sound switch is off, playing a
//   sound does nothing and gives no id. Turning a switch off stops nothing
//   that already plays: a caller that turns the music off stops it itself.
// - A file that is missing plays nothing; that is no error for the caller.
// - Volumes are 0 to 1; larger values count as full volume.
//
// One object for the run, game thread only.
#pragma once

#include <functional>
#include <string>

#include "common/helpers/Timer.h"
#include "engine/audio/AudioEngine.h"

class SoundManager {
public:
    using EffectId = engine::AudioEngine::EffectId;

    static SoundManager& instance();

    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The full music volume.
    static constexpr float kFullVolume = 1.0f;
    // The gradual volume change moves by kFadeStep every kFadeInterval
    // seconds of game time: a full swing takes one second.
    static constexpr float kFadeStep = 0.05f;
    static constexpr float kFadeInterval = 0.05f;

    // ---- switches ----

    void setIsPlayMusic(bool on) { playMusic_ = on; }
    bool isPlayMusic() const { return playMusic_; }
    void setIsPlaySountEffect(bool on) { playEffects_ = on; }
    bool isPlaySountEffect() const { return playEffects_; }

    // ---- music ----

    void preloadMusic(const std::string& path);
    // Plays the music file (looping by default), replacing the one playing;
    // nothing while the music switch is off or without a file.
    void playMusic(const std::string& path, bool loop = true);
    // Stops the music; with `release` its data is freed and the file is
    // forgotten too.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    // Restarts the track from its beginning.
    void rewindMusic();
    bool isMusicPlaying() const;
    // Sets the music volume (0 to 1, clamped; anything not a number counts
    // as silence) and ends a gradual change still running, whose function is
    // then not called.
    void setMusicVolume(float volume);
    float getMusicVolume() const;
    // Moves the music volume step by step to the target (0 to 1) and then
    // calls `done` once. A new gradual change, or setMusicVolume, replaces
    // one that still runs; the replaced one's function is not called. A
    // target already reached calls `done` at once.
    void setMusicVolumeGradually(float target, std::function<void()> done = {});
    bool isChangingMusicVolume() const { return !fade_.isIdle(); }
    // The music file last started, or the empty text.
    const std::string& currentMusic() const { return music_; }

    // ---- sound effects ----

    // Plays a sound once, or looping; the sound's id, 0 when nothing plays
    // (the sound switch is off, the file is missing or the path empty).
    EffectId playEffect(const std::string& path, bool loop = false);
    void stopEffect(EffectId id);
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    // The volume of the sound effects, 0 to 1 (clamped).
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

    // A named interface sound ("open_skill", "open_sys"). No files ship for
    // these names, so nothing plays; the call stays for the guide's callers.
    void playUISound(const std::string& name);

private:
    SoundManager() = default;
    void endFade();

    bool playMusic_ = true;
    bool playEffects_ = true;
    std::string music_;
    Timer fade_;
};
