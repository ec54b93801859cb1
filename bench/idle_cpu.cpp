// The client's CPU share at rest: the desktop window on the login screen,
// the development server in this process, the frame loop of the client's
// main run for a number of seconds with no input; prints the process's CPU
// time over the wall time (100 % is one whole core). Needs a display (run it
// under xvfb-run); without one it says so and ends.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/dev/bench/bench_idle_cpu [seconds]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "application/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "gamecore/state/gameStateManager.h"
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

    // The client's own loop (app/main.cpp): events, pollers, a frame, a sleep to the next frame.
    auto& director = engine::Director::instance();
    using Clock = std::chrono::steady_clock;
    const auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(director.getAnimationInterval()));
    const auto frameLoop = [&](double forSeconds) {
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(forSeconds));
        auto next = Clock::now();
        auto last = next;
        long frames = 0;
        while (Clock::now() < end && !backend.isQuitRequested()) {
            backend.pollEvents();
            native::pollAll();
            const auto now = Clock::now();
            const float dt = std::min(0.25f, std::chrono::duration<float>(now - last).count());
            last = now;
            director.mainLoop(dt > 0 ? dt : static_cast<float>(director.getAnimationInterval()));
            ++frames;
            next += step;
            if (next < Clock::now()) next = Clock::now();
            std::this_thread::sleep_until(next);
        }
        return frames;
    };
    // The login screen settles (the server list arrives, the opening fades end).
    frameLoop(3.0);
    const std::string state = gameStateManager::instance().getStateId();

    const double cpuBefore = cpuSeconds();
    const auto wallBefore = Clock::now();
    const long frames = frameLoop(seconds);
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("idle_cpu: %s at rest for %.1f s: %ld frames, CPU %.2f s, %.1f %% of one core (renderer %s)\n",
                state.c_str(), wall, frames, cpu, wall > 0 ? 100.0 * cpu / wall : 0.0,
                std::string(engine::rendererChoiceName(backend.activeRenderer())).c_str());
    std::fflush(stdout);

    engine::Director::resetInstance();
    engine::resetRenderCaches();
    backend.close();
    return 0;
}
