// The player the native voice service plays recordings through: the game's
// own audio output (the director's audio engine), so a voice mixes with the
// music and effects and follows the effects' volume.
#pragma once

namespace app {

// Installs the player (once the backend has set its audio engine).
void installVoicePlayback();

}  // namespace app
