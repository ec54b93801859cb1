#include "gamecore/sound/SoundManager.h"

#include <algorithm>

#include "common/Log.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"

namespace {

engine::AudioEngine& audio() {
    return engine::Director::instance().getAudioEngine();
}

}  // namespace

SoundManager& SoundManager::instance() {
    static SoundManager manager;
    return manager;
}

void SoundManager::playMusic(const std::string& path, bool loop) {
    if (path.empty()) {
        Log::logError("SoundManager.playMusic: no music file");
        return;
    }
    music_ = path;
    audio().setMusicVolume(static_cast<float>(volume_) / kFullVolume);
    audio().playMusic(path, loop);
}

void SoundManager::playEffect(const std::string& path) {
    if (path.empty()) return;
    audio().playEffect(path, false);
}

void SoundManager::stopMusic(bool release) {
    audio().stopMusic();
    if (release) music_.clear();
}

void SoundManager::setMusicVolume(int percent) {
    volume_ = std::clamp(percent, 0, kFullVolume);
    audio().setMusicVolume(static_cast<float>(volume_) / kFullVolume);
}
