/*
 * Plays one music track and a number of sound effects through SDL2_mixer. The constructor opens
 * the mixer and sets `_open`, or leaves it false; the other methods reach the mixer only when it
 * is open, but still keep the music state up to date without it. Effects loaded by path stay in
 * `_chunks`, and `_channelEffect` ties a mixer channel to the id given out for it, so stopping,
 * asking and unloading go through that map. A file played by absolute path has one slot of its own
 * outside the cache. Ids count up from 1, which leaves 0 to mean that nothing was started.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/ResourceFiles.h"

namespace engine {
namespace {

// MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 0.3 gives 38.4, rounded to 38. The finite test comes
// first because a NaN would pass through std::clamp unchanged and lround has no defined result for
// it.
int mixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(std::isfinite(v) ? v : 1.0f, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A NaN or an infinity of either sign counts as full volume, so negative infinity gives 1, not 0.
float clampVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

// The drivers to try when none is asked for and the machine has no sound
// card (no /dev/snd): only the sound servers, which reach a device elsewhere
// and fail without a word. The drivers that open a card themselves (ALSA and
// sndio over it) would print the card's absence on the standard error; the
// silent and file drivers are never chosen by themselves. Empty when SDL
// may choose as it likes.
std::string serverDriversWithoutACard() {
    // SDL_GetHint also sees the environment variable of that name, so a driver chosen by the user
    // is left alone.
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER) != nullptr) return {};
    std::error_code ec;
    // With an error code, exists() returns false instead of throwing; a path that cannot be
    // examined counts as no card.
    if (std::filesystem::exists("/dev/snd", ec)) return {};
    std::string list;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        if (name == "alsa" || name == "sndio" || name == "dsp" || name == "disk" || name == "dummy") continue;
        list += (list.empty() ? "" : ",") + name;
    }
    // An empty result would let SDL choose freely and try the card drivers after all, so a word is
    // returned even when no driver is left.
    return list.empty() ? "none" : list;
}

bool initAudio() {
    const std::string drivers = serverDriversWithoutACard();
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
    const bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The hint lasts for this one start. Left in place, the next call would find it and take it
    // for a driver that somebody asked for.
    if (!drivers.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return ok;
}

}  // namespace

SdlAudio::SdlAudio() {
    if (!initAudio()) {
        logInfo("SdlAudio: no audio ({}); sound stays silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        logInfo("SdlAudio: no audio device ({}); sound stays silent", Mix_GetError());
        // Undone here because the destructor returns at once when `_open` is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // At most 32 effects sound at once; with all channels busy Mix_PlayChannel returns -1 and the
    // new effect gets no id.
    Mix_AllocateChannels(32);
    _open = true;
}

SdlAudio::~SdlAudio() {
    if (!_open) return;
    // Playback stops before any sound data is freed, and the data is freed before the mixer
    // closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    releaseFile();
    if (_music) Mix_FreeMusic(_music);
    for (auto& [p, c] : _chunks) {
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    // The old track goes first, so asking for a missing file also ends the music that was playing.
    stopMusic(true);
    if (!ResourceFiles::exists(path)) {
        logInfo("SdlAudio: music '{}' is missing", path);
        return;
    }
    _musicPath = path;
    _musicPlaying = true;
    _musicPaused = false;
    // Without a device the track counts as playing until it is stopped, even one played once,
    // since no mixer can report its end.
    if (!_open) return;
    const std::string file = ResourceFiles::fullPath(path);
    _music = Mix_LoadMUS(file.c_str());
    if (!_music) {
        logInfo("SdlAudio: music '{}' not loaded: {}", path, Mix_GetError());
        _musicPlaying = false;
        return;
    }
    Mix_VolumeMusic(mixVolume(_musicVolume));
    // For music the number counts plays, so 1 is once; for Mix_PlayChannel it counts repeats, so
    // there 0 is once.
    if (Mix_PlayMusic(_music, loop ? -1 : 1) != 0) {
        logWarning("SdlAudio: music '{}' does not play: {}", path, Mix_GetError());
        _musicPlaying = false;
    }
}

void SdlAudio::stopMusic(bool releaseData) {
    _musicPlaying = false;
    _musicPaused = false;
    if (_open) Mix_HaltMusic();
    // Without `releaseData` the track stays loaded, yet playMusic loads again, because it begins
    // by releasing.
    if (releaseData) {
        if (_music) Mix_FreeMusic(_music);
        _music = nullptr;
        _musicPath.clear();
    }
}

void SdlAudio::pauseMusic() {
    if (!_musicPlaying) return;
    _musicPaused = true;
    if (_open) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (!_musicPaused) return;
    _musicPaused = false;
    if (_open) Mix_ResumeMusic();
}

void SdlAudio::rewindMusic() {
    if (!_musicPlaying) return;
    if (_open && _music) Mix_RewindMusic();
}

bool SdlAudio::isMusicPlaying() const {
    if (!_musicPlaying || _musicPaused) return false;
    // A track played once ends by itself.
    return !_open || Mix_PlayingMusic() != 0;
}

void SdlAudio::setMusicVolume(float volume) {
    _musicVolume = clampVolume(volume);
    if (_open) Mix_VolumeMusic(mixVolume(_musicVolume));
}

void SdlAudio::preloadMusic(const std::string& path) {
    // Tracks stream from their file; there is nothing to keep.
    if (!ResourceFiles::exists(path)) logInfo("SdlAudio: music '{}' is missing", path);
}

void SdlAudio::sayMissing(const std::string& path) {
    if (_missingSaid.insert(path).second) logInfo("SdlAudio: sound '{}' is missing", path);
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    auto it = _chunks.find(path);
    if (it != _chunks.end()) return it->second;
    if (path.empty() || !ResourceFiles::exists(path)) {
        if (!path.empty()) sayMissing(path);
        // A failure is remembered as a null entry, so the disk is not asked again; a file that
        // appears later is found only after unloadEffect has erased the entry.
        _chunks[path] = nullptr;
        return nullptr;
    }
    const std::string file = ResourceFiles::fullPath(path);
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) logInfo("SdlAudio: sound '{}' not loaded: {}", path, Mix_GetError());
    _chunks[path] = c;
    return c;
}

AudioEngine::EffectId SdlAudio::playEffect(const std::string& path, bool loop) {
    if (!_open) {
        if (path.empty()) return 0;
        if (!ResourceFiles::exists(path)) {
            sayMissing(path);
            return 0;
        }
        // This id is not entered in `_channelEffect`, so stopEffect finds nothing to do for it.
        return _nextEffect++;
    }
    Mix_Chunk* c = chunk(path);
    if (!c) return 0;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, mixVolume(_effectsVolume));
    const EffectId id = _nextEffect++;
    // Replaces the entry of an effect that ended earlier on this channel, so its old id can no
    // longer stop the new sound.
    _channelEffect[channel] = id;
    return id;
}

void SdlAudio::stopEffect(EffectId id) {
    for (auto it = _channelEffect.begin(); it != _channelEffect.end(); ++it) {
        if (it->second == id) {
            if (_open) Mix_HaltChannel(it->first);
            _channelEffect.erase(it);
            return;
        }
    }
}

void SdlAudio::stopAllEffects() {
    if (_open) Mix_HaltChannel(-1);
    _channelEffect.clear();
}

void SdlAudio::pauseAllEffects() {
    if (_open) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    if (_open) Mix_Resume(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume);
    if (_open) Mix_Volume(-1, mixVolume(_effectsVolume));
}

void SdlAudio::preloadEffect(const std::string& path) {
    if (_open) chunk(path);
}

void SdlAudio::unloadEffect(const std::string& path) {
    auto it = _chunks.find(path);
    if (it == _chunks.end()) return;
    if (it->second) {
        // A chunk must not be freed while a channel plays it.
        for (auto ch = _channelEffect.begin(); ch != _channelEffect.end();) {
            // Mix_GetChunk still names the last chunk of a channel that has finished, so entries
            // of ended effects are dropped as well.
            if (Mix_GetChunk(ch->first) == it->second) {
                Mix_HaltChannel(ch->first);
                ch = _channelEffect.erase(ch);
            } else {
                ++ch;
            }
        }
        Mix_FreeChunk(it->second);
    }
    _chunks.erase(it);
}

void SdlAudio::releaseFile() {
    if (!_fileChunk) return;
    // The channel may have gone to another sound since, so it is halted only while it still holds
    // this chunk.
    if (_fileChannel >= 0 && Mix_GetChunk(_fileChannel) == _fileChunk) Mix_HaltChannel(_fileChannel);
    if (_fileChannel >= 0) _channelEffect.erase(_fileChannel);
    Mix_FreeChunk(_fileChunk);
    _fileChunk = nullptr;
    _fileChannel = -1;
}

AudioEngine::EffectId SdlAudio::playFile(const std::string& absolutePath) {
    if (!_open) return 0;
    releaseFile();
    _fileChunk = Mix_LoadWAV(absolutePath.c_str());
    if (!_fileChunk) {
        logInfo("SdlAudio: a sound file is not loaded: {}", Mix_GetError());
        return 0;
    }
    _fileChannel = Mix_PlayChannel(-1, _fileChunk, 0);
    if (_fileChannel < 0) {
        releaseFile();
        return 0;
    }
    Mix_Volume(_fileChannel, mixVolume(_effectsVolume));
    const EffectId id = _nextEffect++;
    _channelEffect[_fileChannel] = id;
    return id;
}

bool SdlAudio::isEffectPlaying(EffectId id) const {
    if (!_open || id == 0) return false;
    for (const auto& [channel, effect] : _channelEffect) {
        // An entry outlives its sound, so the mixer is asked whether the channel is active; a
        // paused channel still counts as playing.
        if (effect == id) return Mix_Playing(channel) != 0;
    }
    return false;
}

}  // namespace engine
