// Fixture of the resource tests: a headless director with a running scene
// (virtual frames), empty render caches, "res" and a temporary folder of the
// test's own files as resource folders, the user's data directory in another
// temporary folder, and the resource helper back at its start afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/Log.h"
#include "common/helpers/ResourceHelper.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "native/storage/DataDir.h"
#include "tests/engine/EngineTest.h"
#include "tests/native/TempDir.h"

namespace resourcetest {

class ResourceTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        resourceHelper::reset();
        engine::resetRenderCaches();
        engine::LayoutLoader::instance().purgeCache();
        engine::ResourceFiles::setSearchPaths({files_.path().string(), "res"});
        native::setDataDir(data_.path().string());
        EngineTest::SetUp();
    }

    void TearDown() override {
        Log::silencePrint();
        resourceHelper::reset();
        scene->removeAllChildren();
        engine::resetRenderCaches();
        engine::LayoutLoader::instance().purgeCache();
        EngineTest::TearDown();
        native::setDataDir("");
        engine::ResourceFiles::setSearchPaths({});
    }

    // Writes a file of the test's own resources; returns its full path.
    std::string writeFile(const std::string& relative, const std::string& text) {
        const auto path = files_.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        nativetest::writeAll(path.string(), text);
        return path.string();
    }

    // A sprite-frame sheet with one frame of that name.
    std::string writeSheet(const std::string& relative, const std::string& frame) {
        return writeFile(
            relative, R"({ "texture": "0.png", "frames": [ { "name": ")" + frame + R"(", "rect": [0, 0, 8, 8] } ] })");
    }

    const std::filesystem::path& dataDir() const { return data_.path(); }

private:
    nativetest::TempDir files_;
    nativetest::TempDir data_;
};

}  // namespace resourcetest
