// The sound tables: which music and sound files the game plays, the choice of
// a login track and the rule that maps a skill to its sound.
#pragma once

#include <optional>
#include <string>

struct SoundConfig {
    SoundConfig() = delete;

    // ---- music tracks, each played looping ----

    // The two login tracks, one drawn at random on each entry of the scenes
    // that play them.
    static constexpr const char* login1 = "sound/Sounds/5.mp3";
    static constexpr const char* login2 = "sound/Sounds/13.mp3";
    // The dungeons other than the player-versus-player ones, and those.
    static constexpr const char* pve = "sound/Sounds/8.mp3";
    static constexpr const char* pvp = "sound/Sounds/14.mp3";
    // The login screen and every other scene.
    static constexpr const char* scene = "sound/Sounds/9.mp3";

    // ---- interface and event sounds, each played once ----

    static constexpr const char* accept = "sound/Game/accept.mp3";          // a quest accepted
    static constexpr const char* btnclick = "sound/Game/btnclick.mp3";      // a treasure set into the formation
    static constexpr const char* closewindow = "sound/Game/closewindow.mp3";
    static constexpr const char* fail = "sound/Game/fail.mp3";              // a defeat shown
    static constexpr const char* finish = "sound/Game/finish.mp3";          // a quest finished
    static constexpr const char* getaward = "sound/Game/getaward.mp3";      // a claimed reward arrived
    static constexpr const char* levelup = "sound/Game/levelup.mp3";        // the hero's level rose
    static constexpr const char* success = "sound/Game/success.mp3";        // a victory shown

    // ---- effect sounds ----

    static constexpr const char* effect_fjtx = "sound/Game/00011.wav";     // armour taken off
    static constexpr const char* effect_fjzb = "sound/Game/00014.wav";     // armour put on
    static constexpr const char* effect_commit = "sound/Game/00017.wav";   // quest handed in
    static constexpr const char* effect_finish = "sound/Game/00018.wav";   // quest completed
    static constexpr const char* effect_sell = "sound/Game/00038.wav";     // something sold
    static constexpr const char* effect_lv_up = "sound/Game/00043.wav";    // character level up
    static constexpr const char* effect_wqtx = "sound/Game/00052.wav";     // weapon taken off
    static constexpr const char* effect_wqzb = "sound/Game/00055.wav";     // weapon put on
    static constexpr const char* effect_receive = "sound/Game/00061.wav";  // quest received
    static constexpr const char* effect_fbjf = "sound/Game/00071.wav";     // dungeon cleared: score count
    static constexpr const char* effect_fbtx = "sound/Game/00072.wav";     // dungeon cleared: effect
    static constexpr const char* effect_fbyz = "sound/Game/00073.wav";     // dungeon cleared: seal
    static constexpr const char* effect_fbkxz = "sound/Game/00074.wav";    // dungeon cleared: chest opening

    // `login1` or `login2`, each with even chance, from the program's one
    // random generator.
    static const char* getLoginMusic();
    // The sound of a skill with a sound (the player skills 1 to 8):
    // "sound/Game/<id>_<sex>.mp3" for a normal attack in the skill-type
    // table, "sound/Game/<id>.mp3" otherwise; none for any other skill.
    static std::optional<std::string> getSkillSound(int skillId, int sex);
    // No sound is named by a key: asking gives nothing.
    static void getSound() {}
};
