// A silent audio engine that records every call and keeps the state a real
// one would report (music playing, volumes, effects that were started and not
// stopped). Looping and one-shot effects alike play until stopped.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

class RecordingAudio : public AudioEngine {
public:
    struct Call {
        std::string op;    // the method name, e.g. "playMusic"
        std::string path;  // the path given, if any
        int id = 0;        // the effect id given or returned, if any
        float value = 0;   // the volume given, or 1 for loop = true or releaseData = true
        bool operator==(const Call&) const = default;
    };

    void playMusic(const std::string& path, bool loop = true) override;
    void stopMusic(bool releaseData = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() const override { return _musicPlaying; }
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return _musicVolume; }
    void preloadMusic(const std::string& path) override;

    EffectId playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return _effectsVolume; }
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;

    const std::vector<Call>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    const std::string& currentMusic() const { return _music; }
    const std::set<EffectId>& playingEffects() const { return _effects; }
    const std::set<std::string>& preloadedEffects() const { return _preloaded; }

private:
    std::vector<Call> _calls;
    std::string _music;
    bool _musicLoaded = false;
    bool _musicPlaying = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    EffectId _nextEffect = 1;
    std::set<EffectId> _effects;
    std::set<std::string> _preloaded;
};

}  // namespace engine
