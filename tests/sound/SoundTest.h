// Fixture of the sound tests: a fresh director whose audio is the recording
// engine of the headless backend, the playback and the audio wrapper back at
// their start state, frames driven with a fixed step.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/Timer.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gamecore/sound/AudioManager.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/systems/setting/model/SettingModel.h"

namespace soundtest {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::resetInstance();
        ASSERT_TRUE(backend.open());
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        resetSound();
        audio().clearCalls();
    }

    void TearDown() override {
        resetSound();
        SettingModel::instance().reset();
        backend.close();
        scene.reset();
        engine::Director::resetInstance();
    }

    static void resetSound() {
        auto& playback = SoundManager::instance();
        playback.setIsPlayMusic(true);
        playback.setIsPlaySountEffect(true);
        playback.stopMusic(true);
        playback.setMusicVolume(SoundManager::kFullVolume);
        AudioManager::instance().reset();
    }

    engine::RecordingAudio& audio() { return backend.recordingAudio(); }

    // The calls of one kind since the last clearCalls.
    std::vector<engine::RecordingAudio::Call> calls(const std::string& op) {
        std::vector<engine::RecordingAudio::Call> out;
        for (const auto& c : audio().calls()) {
            if (c.op == op) out.push_back(c);
        }
        return out;
    }

    // The ops in the order they were called.
    std::vector<std::string> ops() {
        std::vector<std::string> out;
        for (const auto& c : audio().calls()) out.push_back(c.op);
        return out;
    }

    void step(int frames, float dt = 0.05f) { backend.step(frames, dt); }

    engine::HeadlessBackend backend;
    std::shared_ptr<engine::Scene> scene;
};

}  // namespace soundtest
