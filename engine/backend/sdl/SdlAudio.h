// Audio through SDL2_mixer: one music track (looped or once) and sound
// effects on mixer channels, with ids and volumes. Without an audio device
// (a server, a test machine) it stays silent and keeps the state a playing
// one would report. A file that is missing or cannot be read plays nothing:
// a music track does not start and a sound effect gets no id; it is logged
// as information, never as an error. Internal to the desktop backend.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/audio/AudioEngine.h"

// The mixer's own types, declared here so that the header needs no SDL.
struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class SdlAudio : public AudioEngine {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return _open; }

    void playMusic(const std::string& path, bool loop = true) override;
    void stopMusic(bool releaseData = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() const override;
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
    EffectId playFile(const std::string& absolutePath) override;
    bool isEffectPlaying(EffectId id) const override;

private:
    void releaseFile();

    Mix_Chunk* chunk(const std::string& path);
    // Says once per file that a sound effect's file is missing, with a
    // device or without one, so the log names it on a machine without sound too.
    void sayMissing(const std::string& path);

    bool _open = false;
    _Mix_Music* _music = nullptr;
    std::string _musicPath;
    bool _musicPlaying = false;
    bool _musicPaused = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::set<std::string> _missingSaid;
    std::map<int, EffectId> _channelEffect;  // channel -> effect now on it
    EffectId _nextEffect = 1;
    // The file playFile plays (one at a time) and its channel.
    Mix_Chunk* _fileChunk = nullptr;
    int _fileChannel = -1;
};

}  // namespace engine
