// The client's CPU share at rest: the desktop window, the development server
// in this process, the frame loop of the client's main run for a number of
// seconds with no input, first on the login screen, then in the village (a new
// account's first role, signed in through the login windows with taps);
// prints the process's CPU time over the wall time for each (100 % is one
// whole core). Needs a display (run it under xvfb-run); without one it says
// so and ends.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/dev/bench/bench_idle_cpu [seconds]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "application/Application.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/CreateRole.h"
#include "gamecore/systems/login/view/EnterWin.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "native/config/CCAppConfig.h"
#include "native/platform/Pollers.h"
#include "native/storage/DataDir.h"
#include "native/system/SystemHelpers.h"
#include "outside/UpdateManager.h"
#include "tests/native/TempDir.h"
#include "tools/devserver/DevServer.h"

namespace {

double cpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (!engine::SdlBackend::displayAvailable()) {
        std::printf("idle_cpu: no display (run it under xvfb-run)\n");
        return 0;
    }
    native::SystemHelpers::setLogFile("/dev/null");
    nativetest::TempDir data;
    native::setDataDir(data.path().string());
    devserver::DevServerOptions options;
    options.httpPort = 0;
    options.gamePort = 0;
    devserver::DevServer server(options);
    auto& config = native::CCAppConfig::sharedAppConfig();
    config.load(native::CCAppConfig::kDefaultPath);
    config.applyOverride("default_login_url=" + server.url("/login/"));
    config.applyOverride("default_server_data_url=" + server.url("/login/getServerList"));

    engine::ResourceFiles::addSearchPath("res");
    engine::Director::resetInstance();
    engine::SdlBackend backend;
    engine::BackendConfig window;
    window.renderer = engine::RendererChoice::Gles2;  // the client's default
    if (!backend.open(window)) {
        std::printf("idle_cpu: the window did not open\n");
        return 1;
    }
    UpdateManager::instance().setFinishAtOnce(true);
    application::run();

    // The client's own loop (app/main.cpp): drawing on change only, events, pollers, a frame, the wait.
    auto& director = engine::Director::instance();
    director.setDrawOnlyOnChange(true);
    director.setRestFrameRate(engine::Director::kClientRestFrameRate);
    engine::FrameLoop loop(backend, director, [] { native::pollAll(); });
    using Clock = engine::FrameLoop::Clock;
    const auto frameLoop = [&](double forSeconds) {
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(forSeconds));
        const long before = loop.frames();
        while (Clock::now() < end && !backend.isQuitRequested()) loop.step();
        return loop.frames() - before;
    };
    const auto measure = [&](const char* where) {
        const std::string state = gameStateManager::instance().getStateId();
        const double cpuBefore = cpuSeconds();
        const auto wallBefore = Clock::now();
        const auto drawnBefore = director.getDrawnFrames();
        const long frames = frameLoop(seconds);
        const auto drawn = director.getDrawnFrames() - drawnBefore;
        const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        const double cpu = cpuSeconds() - cpuBefore;
        std::printf("idle_cpu: %s (%s) at rest for %.1f s: %ld frames (%llu drawn), CPU %.2f s, %.1f %% of one core "
                    "(renderer %s)\n",
                    where, state.c_str(), wall, frames, static_cast<unsigned long long>(drawn), cpu,
                    wall > 0 ? 100.0 * cpu / wall : 0.0,
                    std::string(engine::rendererChoiceName(backend.activeRenderer())).c_str());
        std::fflush(stdout);
    };
    // Frames until `done` holds (at most `limit` seconds).
    const auto until = [&](const std::function<bool()>& done, double limit) {
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit));
        while (!done() && Clock::now() < end && !backend.isQuitRequested()) loop.step();
        return done();
    };
    const auto shownWindow = [](const char* name) { return UIManager::instance().find_window(name); };
    // A tap in the middle of a window's widget, through the window's input.
    const auto tap = [&](const char* windowName, const char* widgetName) {
        auto shown = shownWindow(windowName);
        auto widget = shown ? shown->template seekWidgetByName<engine::Widget>(widgetName) : nullptr;
        if (!widget) return false;
        const engine::Size size = widget->getContentSize();
        const engine::Vec2 at = widget->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
        return true;
    };

    // The login screen settles (the server list arrives, the opening fades end).
    frameLoop(3.0);
    measure("login screen");

    // Into the village: a new account, the server's start, a random role.
    auto enter = std::dynamic_pointer_cast<EnterWin>(shownWindow(EnterWin::kWindowName));
    if (!enter) {
        std::printf("idle_cpu: no account dialog on the login screen; the village is not measured\n");
    } else {
        enter->accountField()->setString("restful01");
        enter.reset();
        tap(EnterWin::kWindowName, "Image_login");
        const bool started =
            until([] { return RoleModel::instance().serverCallback.value_or(false); }, 20.0) &&
            tap(LoginWin::kWindowName, "button_Start") &&
            until([&] { return shownWindow(CreateRole::kWindowName) != nullptr; }, 20.0) &&
            tap(CreateRole::kWindowName, "btn_random") && tap(CreateRole::kWindowName, "btn_create_role") &&
            until([] { return gameStateManager::instance().getStateId() == "SceneState" && !LoadingWin::openWindow(); },
                  60.0);
        if (!started) {
            std::printf("idle_cpu: the village was not reached (state %s); not measured\n",
                        gameStateManager::instance().getStateId().c_str());
        } else {
            // The hero stands; the opening windows of a new role (welcome card, first talk) settle.
            frameLoop(5.0);
            measure("village");
        }
    }

    engine::Director::resetInstance();
    engine::resetRenderCaches();
    backend.close();
    return 0;
}
