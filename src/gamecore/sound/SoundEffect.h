// One sound file played through AudioManager: the file and the id of the
// sound it started last. Dropping the object does not stop its sound.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gamecore/sound/AudioManager.h"
#include "gamecore/sound/SoundConfig.h"
#include "outside/SoundGlobals.h"

namespace soundeffect {

// The file name of the path, in the game's sound folder.
inline std::string inGameFolder(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(SoundGlobals::SoundGamePath) +
           std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace soundeffect

class SoundEffect {
public:
    using EffectId = AudioManager::EffectId;

    // The effect sounds, in the game's sound folder (the same files as the
    // effect sounds of SoundConfig).
    static inline const std::string effect_fjtx = soundeffect::inGameFolder(SoundConfig::effect_fjtx);
    static inline const std::string effect_fjzb = soundeffect::inGameFolder(SoundConfig::effect_fjzb);
    static inline const std::string effect_commit = soundeffect::inGameFolder(SoundConfig::effect_commit);
    static inline const std::string effect_finish = soundeffect::inGameFolder(SoundConfig::effect_finish);
    static inline const std::string effect_sell = soundeffect::inGameFolder(SoundConfig::effect_sell);
    static inline const std::string effect_lv_up = soundeffect::inGameFolder(SoundConfig::effect_lv_up);
    static inline const std::string effect_wqtx = soundeffect::inGameFolder(SoundConfig::effect_wqtx);
    static inline const std::string effect_wqzb = soundeffect::inGameFolder(SoundConfig::effect_wqzb);
    static inline const std::string effect_receive = soundeffect::inGameFolder(SoundConfig::effect_receive);
    static inline const std::string effect_fbjf = soundeffect::inGameFolder(SoundConfig::effect_fbjf);
    static inline const std::string effect_fbtx = soundeffect::inGameFolder(SoundConfig::effect_fbtx);
    static inline const std::string effect_fbyz = soundeffect::inGameFolder(SoundConfig::effect_fbyz);
    static inline const std::string effect_fbkxz = soundeffect::inGameFolder(SoundConfig::effect_fbkxz);

    // An object for the file, with no sound started.
    explicit SoundEffect(std::string file) : file_(std::move(file)) {}

    // Starts the file's sound; the handle is its id, or nothing while the
    // sound switch is off.
    void play(bool loop = false) { handle_ = AudioManager::instance().playEffect(file_, loop); }
    // Stops the sound started last (an earlier one plays on); then no handle.
    void stop() {
        AudioManager::instance().stopEffect(handle_);
        handle_.reset();
    }
    // Stops, then takes the new file.
    void setfile(std::string file) {
        stop();
        file_ = std::move(file);
    }
    // Unloads the file; then no handle (the sound is not stopped first).
    void unload() {
        AudioManager::instance().unloadEffect(file_);
        handle_.reset();
    }

    const std::string& file() const { return file_; }
    const std::optional<EffectId>& handle() const { return handle_; }

private:
    std::string file_;
    std::optional<EffectId> handle_;
};
