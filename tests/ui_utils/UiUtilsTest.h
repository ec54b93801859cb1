// Fixture of the UI utility tests: a headless director with a running scene
// that serves as the UI layer, the shipped resources on the search path, the
// window manager, the screen factors and the platform back at their start.
#pragma once

#include <gtest/gtest.h>

#include "common/Log.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "native/config/CCAppConfig.h"
#include "tests/engine/EngineTest.h"

namespace uiutilstest {

class UiUtilsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ResourceFiles::setSearchPaths({"res"});
        engineUIHelper::reset();
        engineglobal::reset();
        engineHelper::reset();
        ui().reset();
        ui().init();
        ui().switchScene(scene.get());
    }

    void TearDown() override {
        ui().reset();
        engineUIHelper::reset();
        engineglobal::reset();
        engineHelper::reset();
        native::CCAppConfig::sharedAppConfig().clear();
        engine::ResourceFiles::setSearchPaths({});
        engine::LayoutLoader::instance().purgeCache();
        Log::silencePrint();
        EngineTest::TearDown();
        engine::resetRenderCaches();
    }

    static UIManager& ui() { return UIManager::instance(); }
};

}  // namespace uiutilstest
