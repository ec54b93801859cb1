// Fixture of the window tests: a headless director with a running scene that
// serves as the UI layer, the window manager back at its start, and small
// layout files of the tests' own in a temporary layout root.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/EngineTest.h"
#include "tests/native/TempDir.h"

namespace windowtest {

// A window that counts what the manager does with it. It reads its widgets
// in its constructor, as every window does.
class ProbeWin : public GUIWindow {
public:
    ProbeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param)
        : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
          title(seekWidgetByName<engine::Text>("Text_title")),
          button(seekWidgetByName<engine::Button>("Button_ok")) {
        ++constructed;
    }
    void destroy() override {
        ++destroyed;
        GUIWindow::destroy();
    }
    void active() override { ++activated; }
    void unActive() override { ++deactivated; }
    void onEnterForeground() override { ++foregrounds; }

    std::shared_ptr<engine::Text> title;
    std::shared_ptr<engine::Button> button;
    int destroyed = 0;
    int activated = 0;
    int deactivated = 0;
    int foregrounds = 0;
    static inline int constructed = 0;
};

// A window whose layout lacks a widget it needs: its constructor throws.
class NeedyWin : public GUIWindow {
public:
    NeedyWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param)
        : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
        if (!seekWidgetByName("Button_missing")) throw std::runtime_error("no Button_missing in the layout");
    }
};

class WindowTest : public enginetest::EngineTest {
protected:
    static constexpr const char* kProbeLayout = "wintest/probe";

    void SetUp() override {
        EngineTest::SetUp();
        writeLayout(kProbeLayout, R"({
          "root": { "kind": "Layout", "name": "root", "size": [400, 300], "children": [
            { "kind": "Text", "name": "Text_title", "text": "probe" },
            { "kind": "Button", "name": "Button_ok", "title": "OK", "size": [100, 40], "position": [10, 10] }
          ] },
          "timeline": { "fps": 10, "animations": [ { "name": "show", "start": 0, "end": 4 } ],
            "tracks": [ { "target": "Text_title", "property": "opacity",
              "keyframes": [ { "frame": 0, "value": 0 }, { "frame": 4, "value": 255 } ] } ] }
        })");
        engine::LayoutLoader::instance().purgeCache();
        engine::LayoutLoader::instance().setRoot(root_.path());
        ui().reset();
        ui().init();
        ui().switchScene(scene.get());
        ProbeWin::constructed = 0;
    }

    void TearDown() override {
        ui().reset();
        engine::LayoutLoader::instance().setRoot({});
        engine::LayoutLoader::instance().purgeCache();
        EXPECT_EQ(Timer::runningCount(), 0u) << "a test left timers running";
        EXPECT_EQ(Callback::runningCount(), 0u) << "a test left callbacks pending";
        Log::silencePrint();
        EngineTest::TearDown();
    }

    static UIManager& ui() { return UIManager::instance(); }

    // Writes res/ui/<path>.json below the temporary layout root.
    void writeLayout(const std::string& path, const std::string& json) {
        const auto file = root_.path() / "res" / "ui" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    void registerProbe(const std::string& name, WINDOW_TYPE type = WINDOW_TYPE::NORMAL, int flag = 0) {
        ui().registerWindow<ProbeWin>(name, kProbeLayout, type, flag);
    }
    std::shared_ptr<ProbeWin> show(const std::string& name, std::any param = {}) {
        return ui().showWindowAs<ProbeWin>(name, std::move(param));
    }

    nativetest::TempDir root_;
};

}  // namespace windowtest
