// Music and sound effects of the game over the engine's audio player. For
// now it holds what the start-up uses: the background music with its volume.
//
// One object for the run, game thread only.
#pragma once

#include <string>

class SoundManager {
public:
    static SoundManager& instance();

    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    static constexpr int kFullVolume = 100;

    // Plays the music file (looping by default), replacing the one playing.
    void playMusic(const std::string& path, bool loop = true);
    // Stops the music; with `release` the file is forgotten too.
    void stopMusic(bool release = false);
    // Music volume in percent, 0 to 100 (clamped).
    void setMusicVolume(int percent);
    int getMusicVolume() const { return volume_; }
    // Plays a sound effect once.
    void playEffect(const std::string& path);
    // The music file playing, or the empty text.
    const std::string& currentMusic() const { return music_; }

private:
    SoundManager() = default;
    std::string music_;
    int volume_ = kFullVolume;
};
