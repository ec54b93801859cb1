// Fixture of the render tests: the engine fixture (headless backend, running
// scene) with empty render caches and "res" as the resource folder.
#pragma once

#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "tests/engine/EngineTest.h"

namespace rendertest {

class RenderTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        engine::resetRenderCaches();
        engine::ResourceFiles::setSearchPaths({"res"});
        EngineTest::SetUp();
    }
    void TearDown() override {
        scene->removeAllChildren();
        engine::resetRenderCaches();
        EngineTest::TearDown();
        engine::ResourceFiles::setSearchPaths({});
    }

    engine::RecordingRenderer& rec() { return backend.recordingRenderer(); }
};

}  // namespace rendertest
