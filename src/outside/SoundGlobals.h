// SoundGlobals lies outside the client: the folders of the sound files. This
// stand-in holds the one its callers need.
// stand-in: outside
#pragma once

struct SoundGlobals {
    SoundGlobals() = delete;

    // The folder of the game's sound effects.
    static constexpr const char* SoundGamePath = "sound/Game/";
};
