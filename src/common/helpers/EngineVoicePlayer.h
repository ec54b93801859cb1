// The player the native voice service plays recordings through: the game's
// own audio output (the director's audio engine), so a voice mixes with the
// music and effects and follows the effects' volume. The executable installs
// it once its backend has set the audio engine; the native layer never sees
// the engine.
#pragma once

namespace engineHelper {

void installVoicePlayer();

}  // namespace engineHelper
