/*
 * Forwards music and effect calls to the engine's audio player after checking the switches,
 * dropping empty paths and clamping volumes. A gradual volume change runs as a repeating step on
 * the one timer fade_, so at most one is active, and both volume setters end it before they act.
 */
#include "gamecore/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "common/Log.h"
#include "engine/scene/Director.h"

namespace {

engine::AudioEngine& audio() {
    return engine::Director::instance().getAudioEngine();
}

float clampVolume(float volume) {
    // The finite test comes first because std::clamp would hand NaN back unchanged. Infinity also
    // fails it and gives 0, not full volume.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, SoundManager::kFullVolume) : 0.0f;
}

}  // namespace

SoundManager& SoundManager::instance() {
    static SoundManager manager;
    return manager;
}

// ---- music ----

void SoundManager::preloadMusic(const std::string& path) {
    if (!path.empty()) audio().preloadMusic(path);
}

void SoundManager::playMusic(const std::string& path, bool loop) {
    if (!playMusic_) return;
    if (path.empty()) {
        Log::logWarn("SoundManager.playMusic: no music file");
        return;
    }
    music_ = path;
    audio().playMusic(path, loop);
}

void SoundManager::stopMusic(bool release) {
    audio().stopMusic(release);
    // Without release the name stays, so currentMusic still reports the stopped track.
    if (release) music_.clear();
}

void SoundManager::pauseMusic() {
    audio().pauseMusic();
}

void SoundManager::resumeMusic() {
    audio().resumeMusic();
}

void SoundManager::rewindMusic() {
    audio().rewindMusic();
}

bool SoundManager::isMusicPlaying() const {
    return audio().isMusicPlaying();
}

void SoundManager::setMusicVolume(float volume) {
    // A change left running would move the volume away from the new value at its next step.
    endFade();
    audio().setMusicVolume(clampVolume(volume));
}

float SoundManager::getMusicVolume() const {
    return audio().getMusicVolume();
}

void SoundManager::endFade() {
    fade_.stop();
}

void SoundManager::setMusicVolumeGradually(float target, std::function<void()> done) {
    endFade();
    target = clampVolume(target);
    auto step = [this, target, done = std::move(done)](float) {
        const float now = audio().getMusicVolume();
        // The last step is cut to land on the target: from 0.5 to 0.62 the volume goes 0.55, 0.60,
        // 0.62. This is what lets the exact comparison below detect the end.
        const float next = now < target ? std::min(target, now + kFadeStep) : std::max(target, now - kFadeStep);
        audio().setMusicVolume(next);
        if (next != target) return;
        // This change ends before its function runs, which may start another.
        const auto finish = done;
        // The local copy keeps the function callable even if stopping or restarting the timer
        // releases this closure.
        fade_.stop();
        if (finish) finish();
    };
    if (audio().getMusicVolume() == target) {
        // Runs the step directly, so `done` is called before this method returns and no timer is
        // started.
        step(0);
        return;
    }
    fade_.start(kFadeInterval, std::move(step));
}

// ---- sound effects ----

SoundManager::EffectId SoundManager::playEffect(const std::string& path, bool loop) {
    if (!playEffects_ || path.empty()) return 0;
    return audio().playEffect(path, loop);
}

void SoundManager::stopEffect(EffectId id) {
    if (id != 0) audio().stopEffect(id);
}

void SoundManager::preloadEffect(const std::string& path) {
    if (!path.empty()) audio().preloadEffect(path);
}

void SoundManager::unloadEffect(const std::string& path) {
    if (!path.empty()) audio().unloadEffect(path);
}

void SoundManager::setEffectsVolume(float volume) {
    audio().setEffectsVolume(clampVolume(volume));
}

float SoundManager::getEffectsVolume() const {
    return audio().getEffectsVolume();
}

void SoundManager::playUISound(const std::string& name) {
    Log::logInfo("SoundManager.playUISound: no sound for", name);
}
