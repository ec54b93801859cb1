/*
 * Starts music and sound effects only while the matching switch in state_ is on, and passes the
 * work to SoundManager, which has switches of its own. A started effect is booked twice:
 * state_.effects maps its id to the file, and state_.history holds the ids in starting order.
 * playEffect can therefore drop the oldest from the front, and stopEffect has to clear both.
 */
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
    if (state_.preloaded.contains(file)) return;
    playback().preloadEffect(file);
    state_.preloaded.insert(file);
}

void AudioManager::preload(const std::vector<std::string>& files) {
    // These files are not entered in state_.preloaded, so a later preloadEffect for one of them
    // still loads it.
    for (const auto& file : files) playback().preloadEffect(file);
}

void AudioManager::setResource(const std::string& archive) {
    state_.archive = archive;
    Log::logInfo("AudioManager.setResource:", archive, "- sounds are read from the resource folders");
}

// ---- music ----

void AudioManager::playBackgroundMusic(const std::optional<std::string>& file, bool loop) {
    if (!state_.playMusic) return;
    const std::optional<std::string> track = file ? file : state_.backgroundMusic;
    if (!track || track->empty()) return;
    playback().playMusic(*track, loop);
    state_.backgroundMusic = track;
    // The volume applies once the track has started.
    const int volume =
        SetSystemModel::get_date_value_by_key(SetSystemModel::MUSIC_VOLUME).value_or(SetSystemModel::kDefaultMusicVolume);
    // A setting of 40 becomes 0.4. The call also ends a gradual volume change that is still
    // running.
    playback().setMusicVolume(static_cast<float>(volume) / 100.0f);
}

void AudioManager::stopBackgroundMusic(bool release) {
    playback().stopMusic(release);
    state_.backgroundMusic.reset();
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
    // Tests the volume read back, not the argument, because SoundManager clamps it: -0.5 or NaN is
    // passed on as 0.
    state_.playEffects = playback().getEffectsVolume() != 0.0f;
}

std::optional<AudioManager::EffectId> AudioManager::playEffect(const std::string& file, bool loop) {
    if (!state_.playEffects) return std::nullopt;
    // With 31 ids stored, the oldest goes and 30 remain before the new one is added, so the limit
    // holds. Room is made before the play, so the oldest sound stops even when the new one yields
    // no id.
    if (state_.history.size() >= kMaxRemembered) {
        const EffectId oldest = state_.history.front();
        state_.history.pop_front();
        state_.effects.erase(oldest);
        playback().stopEffect(oldest);
    }
    const EffectId id = playback().playEffect(file, loop);
    if (id == 0) return std::nullopt;
    state_.effects[id] = file;
    state_.history.push_back(id);
    return id;
}

void AudioManager::stopEffect(std::optional<EffectId> id) {
    if (!id) return;
    state_.effects.erase(*id);
    playback().stopEffect(*id);
    // playEffect may already have pushed this id out, so not finding it is normal.
    const auto it = std::find(state_.history.begin(), state_.history.end(), *id);
    if (it != state_.history.end()) state_.history.erase(it);
}

void AudioManager::unloadEffect(const std::string& file) {
    playback().unloadEffect(file);
    state_.preloaded.erase(file);
}

void AudioManager::dump() const {
    Log::logInfo("AudioManager.dump: SoundEffectCount", state_.effectCount);
}
