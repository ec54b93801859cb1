// The fixture of the shot tests that draw over tables of their own: the
// desktop window opened over a scratch data folder, the resource root moved
// to a scratch folder that `writeTables` fills (the tables `reloadTables`
// reads again), a running scene and the window manager on it. The root and
// the tables come back when the test ends. Skips without a display.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/native/TempDir.h"
#include "tests/support/Display.h"
#include "tests/support/ShotWindow.h"

namespace sceneshots {

class TableShots : public ::testing::Test {
protected:
    TableShots(const char* folder, const char* title) : window(folder), title_(title) {}

    void SetUp() override {
        if (!testsupport::hasDisplay()) RPG_SKIP_WITHOUT_SCREEN() << "no display; scripts/test provides Xvfb";
        if (!window.open(title_, dataDir_.path().string(), "{}"))
            RPG_SKIP_WITHOUT_SCREEN() << "the display cannot be opened";
        Log::silencePrint();
        oldRoot_ = ResourcePaths::root();
        writeTables(tables_.path());
        ResourcePaths::setRoot(tables_.path());
        reloadTables();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        auto& ui = UIManager::instance();
        ui.reset();
        ui.init();
        ui.switchScene(scene.get());
    }
    void TearDown() override {
        if (!window.isOpen()) return;
        UIManager::instance().reset();
        ResourcePaths::setRoot(oldRoot_);
        reloadTables();
        scene.reset();
        window.close();
    }

    // Writes the test's tables below the scratch resource root.
    virtual void writeTables(const std::filesystem::path& root) = 0;
    // Reads again every table the test's tables replace.
    virtual void reloadTables() = 0;

    testsupport::ShotWindow window;
    std::shared_ptr<engine::Scene> scene;

private:
    const char* title_;
    nativetest::TempDir dataDir_;
    nativetest::TempDir tables_;
    std::filesystem::path oldRoot_;
};

}  // namespace sceneshots
