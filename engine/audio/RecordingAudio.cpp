/*
 * Logs each playback request and updates a few flags and sets in place of making sound. Volumes
 * are clamped before they are logged, and effect ids are logged as handed out, so the log shows
 * the resulting values. Music keeps "loaded" apart from "playing", which is what lets a pause be
 * undone but not a stop.
 */
#include "engine/audio/RecordingAudio.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float clampVolume(float v) {
    // NaN and infinities become 0, since clamp alone would let NaN through.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void RecordingAudio::playMusic(const std::string& path, bool loop) {
    _calls.push_back({"playMusic", path, 0, loop ? 1.0f : 0.0f});
    _music = path;
    // An empty path is logged but leaves no track loaded, so a later resume stays silent.
    _musicLoaded = !path.empty();
    _musicPlaying = _musicLoaded;
}

void RecordingAudio::stopMusic(bool releaseData) {
    _calls.push_back({"stopMusic", {}, 0, releaseData ? 1.0f : 0.0f});
    // _music keeps its path, so currentMusic() still names the track after a stop.
    _musicPlaying = false;
    _musicLoaded = false;
}

void RecordingAudio::pauseMusic() {
    _calls.push_back({"pauseMusic", {}, 0, 0});
    _musicPlaying = false;
}

void RecordingAudio::resumeMusic() {
    _calls.push_back({"resumeMusic", {}, 0, 0});
    // Plays again after a pause, but not after a stop, which cleared _musicLoaded.
    _musicPlaying = _musicLoaded;
}

void RecordingAudio::rewindMusic() {
    _calls.push_back({"rewindMusic", {}, 0, 0});
}

void RecordingAudio::setMusicVolume(float volume) {
    _musicVolume = clampVolume(volume);
    _calls.push_back({"setMusicVolume", {}, 0, _musicVolume});
}

void RecordingAudio::preloadMusic(const std::string& path) {
    _calls.push_back({"preloadMusic", path, 0, 0});
}

AudioEngine::EffectId RecordingAudio::playEffect(const std::string& path, bool loop) {
    // An empty path yields 0 and uses up no id; other effects count up from 1, and stopping one
    // doesn't free its id for reuse.
    const EffectId id = path.empty() ? 0 : _nextEffect++;
    _calls.push_back({"playEffect", path, id, loop ? 1.0f : 0.0f});
    if (id != 0) _effects.insert(id);
    return id;
}

void RecordingAudio::stopEffect(EffectId id) {
    _calls.push_back({"stopEffect", {}, id, 0});
    _effects.erase(id);
}

void RecordingAudio::stopAllEffects() {
    _calls.push_back({"stopAllEffects", {}, 0, 0});
    _effects.clear();
}

void RecordingAudio::pauseAllEffects() {
    // The set is left alone: a paused effect still counts as started and not stopped.
    _calls.push_back({"pauseAllEffects", {}, 0, 0});
}

void RecordingAudio::resumeAllEffects() {
    _calls.push_back({"resumeAllEffects", {}, 0, 0});
}

void RecordingAudio::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume);
    _calls.push_back({"setEffectsVolume", {}, 0, _effectsVolume});
}

void RecordingAudio::preloadEffect(const std::string& path) {
    _calls.push_back({"preloadEffect", path, 0, 0});
    _preloaded.insert(path);
}

void RecordingAudio::unloadEffect(const std::string& path) {
    _calls.push_back({"unloadEffect", path, 0, 0});
    _preloaded.erase(path);
}

}  // namespace engine
