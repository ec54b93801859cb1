#include "gamecore/sound/AudioManager.h"

#include <algorithm>

#include "common/Log.h"
#include "outside/SetSystemModel.h"

namespace {

SoundManager& playback() {
    return SoundManager::instance();
}

}  // namespace

AudioManager& AudioManager::instance() {
    static AudioManager manager;
    return manager;
}

void AudioManager::preloadEffect(const std::string& file) {
    if (preloaded_.contains(file)) return;
    playback().preloadEffect(file);
    preloaded_.insert(file);
}

void AudioManager::preload(const std::vector<std::string>& files) {
    for (const auto& file : files) playback().preloadEffect(file);
}

void AudioManager::setResource(const std::string& archive) {
    archive_ = archive;
    Log::logInfo("AudioManager.setResource:", archive, "- sounds are read from the resource folders");
}

// ---- music ----

void AudioManager::playBackgroundMusic(const std::optional<std::string>& file, bool loop) {
    if (!playMusic_) return;
    const std::optional<std::string> track = file ? file : backgroundMusic_;
    if (!track || track->empty()) return;
    playback().playMusic(*track, loop);
    backgroundMusic_ = track;
    // The volume applies once the track has started.
    const int volume =
        SetSystemModel::get_date_value_by_key(SetSystemModel::MUSIC_VOLUME).value_or(SetSystemModel::kDefaultMusicVolume);
    playback().setMusicVolume(static_cast<float>(volume) / 100.0f);
}

void AudioManager::stopBackgroundMusic(bool release) {
    playback().stopMusic(release);
    backgroundMusic_.reset();
}

void AudioManager::pauseBackgroundMusic() {
    playback().pauseMusic();
}

void AudioManager::rewindBackgroundMusic() {
    playback().rewindMusic();
}

bool AudioManager::isBackgroundMusicPlaying() const {
    return playback().isMusicPlaying();
}

float AudioManager::getBackgroundMusicVolume() const {
    return playback().getMusicVolume();
}

void AudioManager::setBackgroundMusicVolume(float volume) {
    const float old = playback().getMusicVolume();
    playback().setMusicVolume(volume);
    Log::logInfo("AudioManager.setBackgroundMusicVolume:", old, "->", playback().getMusicVolume());
}

// ---- sound effects ----

void AudioManager::setEffectsVolume(float volume) {
    playback().setEffectsVolume(volume);
    playEffects_ = playback().getEffectsVolume() != 0.0f;
}

std::optional<AudioManager::EffectId> AudioManager::playEffect(const std::string& file, bool loop) {
    if (!playEffects_) return std::nullopt;
    if (history_.size() >= kMaxRemembered) {
        const EffectId oldest = history_.front();
        history_.pop_front();
        effects_.erase(oldest);
        playback().stopEffect(oldest);
    }
    const EffectId id = playback().playEffect(file, loop);
    if (id == 0) return std::nullopt;
    effects_[id] = file;
    history_.push_back(id);
    return id;
}

void AudioManager::stopEffect(std::optional<EffectId> id) {
    if (!id) return;
    effects_.erase(*id);
    playback().stopEffect(*id);
    const auto it = std::find(history_.begin(), history_.end(), *id);
    if (it != history_.end()) history_.erase(it);
}

void AudioManager::unloadEffect(const std::string& file) {
    playback().unloadEffect(file);
    preloaded_.erase(file);
}

void AudioManager::dump() const {
    Log::logInfo("AudioManager.dump: SoundEffectCount", effectCount_);
}

void AudioManager::resetForTests() {
    backgroundMusic_.reset();
    effects_.clear();
    history_.clear();
    preloaded_.clear();
    effectCount_ = 0;
    playMusic_ = true;
    playEffects_ = true;
    archive_.clear();
}
