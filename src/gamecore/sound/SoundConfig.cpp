#include "gamecore/sound/SoundConfig.h"

#include <random>

const char* SoundConfig::getLoginMusic() {
    static std::mt19937 draw(std::random_device{}());
    return std::uniform_int_distribution<int>(1, 2)(draw) == 1 ? "sound/Sounds/5.mp3" : "sound/Sounds/13.mp3";
}
