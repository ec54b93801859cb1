// The sound tables: which music and effect files the game plays.
#pragma once

struct SoundConfig {
    SoundConfig() = delete;

    // The music of the game scene, also played on the login screen.
    static constexpr const char* scene = "sound/Sounds/9.mp3";
};
