/*
 * Plays the native layer's voice recordings through the director's audio engine, one at a time.
 * The player remembers the id of its current effect, 0 meaning none, and is handed to the native
 * layer as a shared object.
 */
#include "common/helpers/EngineVoicePlayer.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "native/voice/VoiceServices.h"

namespace engineHelper {
namespace {

class DirectorVoicePlayer : public native::VoicePlayer {
public:
    bool play(const std::string& file) override {
        auto& audio = engine::Director::instance().getAudioEngine();
        // Without this stop, the earlier recording would sound on under the new one, its id lost.
        if (_id != 0) audio.stopEffect(_id);
        _id = audio.playFile(file);
        return _id != 0;
    }
    bool playing() const override {
        return _id != 0 && engine::Director::instance().getAudioEngine().isEffectPlaying(_id);
    }
    void stop() override {
        if (_id != 0) engine::Director::instance().getAudioEngine().stopEffect(_id);
        _id = 0;
    }

private:
    engine::AudioEngine::EffectId _id = 0;
};

}  // namespace

void installVoicePlayer() {
    native::installVoicePlayer(std::make_shared<DirectorVoicePlayer>());
}

}  // namespace engineHelper
