// The audio service: one music track and any number of sound effects. The
// backend provides the implementation; RecordingAudio is the silent one for
// tests and headless runs. Paths are resource paths; a missing file is logged
// by the implementation and never an error for the caller. Volumes are 0..1.
#pragma once

#include <string>

namespace engine {

class AudioEngine {
public:
    // Identifies one playing sound effect; 0 means none (the effect could not play).
    using EffectId = int;

    virtual ~AudioEngine() = default;

    // Starts the track from its beginning, replacing the current one.
    virtual void playMusic(const std::string& path, bool loop = true) = 0;
    // Stops the track; with `releaseData` its loaded data is freed too, so the
    // next play loads the file again.
    virtual void stopMusic(bool releaseData = false) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Restarts the current track from its beginning; nothing without a track.
    virtual void rewindMusic() = 0;
    // True while a track plays (not paused, not stopped, not finished).
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float getMusicVolume() const = 0;
    virtual void preloadMusic(const std::string& path) = 0;

    virtual EffectId playEffect(const std::string& path, bool loop = false) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;

    // Plays a sound file of the user's folders (an absolute path, not a
    // resource: a recorded voice) once at the effects' volume; 0 when it
    // cannot play. Starting another stops the one before.
    virtual EffectId playFile(const std::string& absolutePath) {
        (void)absolutePath;
        return 0;
    }
    // True while the effect still plays.
    virtual bool isEffectPlaying(EffectId id) const {
        (void)id;
        return false;
    }
};

}  // namespace engine
