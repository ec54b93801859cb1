// The sound tables: which music and effect files the game plays.
#pragma once

#include <optional>
#include <string>

struct SoundConfig {
    SoundConfig() = delete;

    // The music of the game scene, also played on the login screen.
    static constexpr const char* scene = "sound/Sounds/9.mp3";
    // Player-versus-player dungeons and the other dungeons.
    static constexpr const char* pvp = "sound/Sounds/14.mp3";
    static constexpr const char* pve = "sound/Sounds/8.mp3";
    // The hero's level-up.
    static constexpr const char* levelup = "sound/Sounds/levelup.mp3";
    // One of the two login tunes, drawn at random.
    static const char* getLoginMusic();
    // The sound of a skill with a sound (the player skills 1 to 8):
    // "sound/Game/<id>_<sex>.mp3" for a normal attack, "sound/Game/<id>.mp3"
    // otherwise; none for any other skill.
    static std::optional<std::string> getSkillSound(int skillId, int sex);
};
