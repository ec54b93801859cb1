// The client's executable: reads the command line, picks the backend (a
// desktop window when a display is there, headless otherwise or when asked),
// starts the native layer, starts the client (the game state machine walks
// from the first state to the login screen) and runs the frame loop until a
// signal arrives, the window closes or the frame budget is spent. Leaving
// sends the application's exit event, so the state machine ends in its quit
// state with every timer and callback stopped.
//
// --demo shows the demonstration scene instead of starting the client.
//
// The window draws through OpenGL ES 2 (every program of the client) or
// SDL's 2D renderer: the configuration key "renderer" ("gles2", the default,
// or "sdl") chooses, and --renderer overrides it. SDL's renderer stands in
// when no ES 2 context can be made (logged once).
//
// Screenshots (--screenshot FILE) need the desktop backend: the frame after
// --frames N (default 1) is written as PNG and the client exits, 0 when the
// file was written. Asked for headless, the client refuses at once with exit
// code 2, since no picture can be made.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <memory>
#include <optional>
#include <string>

#include "DemoScene.h"
#include "application/Application.h"
#include "common/helpers/EngineVoicePlayer.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Log.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gamecore/state/gameStateManager.h"
#include "native/config/CCAppConfig.h"
#include "native/platform/Pollers.h"
#include "native/storage/DataDir.h"
#include "native/system/SystemHelpers.h"

namespace {

std::atomic<bool> g_stop{false};

void onSignal(int) {
    g_stop = true;
}

void routeEngineLog() {
    engine::setLogSink([](engine::LogLevel level, std::string_view text) {
        switch (level) {
            case engine::LogLevel::Error:
                native::SystemHelpers::log(std::string("[ENGINE] ") + std::string(text), native::kLogRed);
                break;
            case engine::LogLevel::Warning:
                native::SystemHelpers::log(std::string("[ENGINE] ") + std::string(text), native::kLogYellow);
                break;
            case engine::LogLevel::Info:
                native::SystemHelpers::log(std::string("[ENGINE] ") + std::string(text), native::kLogGreen);
                break;
        }
    });
}

void log(const std::string& text, bool error = false) {
    native::SystemHelpers::log("[CLIENT] " + text, error ? native::kLogRed : native::kLogGreen);
}

// The desktop backend when a display is there and a window opens, else the headless one.
std::unique_ptr<engine::Backend> openBackend(bool headless, const engine::BackendConfig& config) {
    if (!headless && engine::SdlBackend::displayAvailable()) {
        auto desktop = std::make_unique<engine::SdlBackend>();
        if (desktop->open(config)) {
            log("desktop window, renderer " + std::string(engine::rendererChoiceName(desktop->activeRenderer())));
            return desktop;
        }
        log("the window did not open; running without one", true);
    } else if (!headless) {
        log("no display; running without a window");
    }
    auto none = std::make_unique<engine::HeadlessBackend>();
    if (!none->open(config)) return nullptr;
    return none;
}

}  // namespace

// "WIDTHxHEIGHT" in whole pixels, each side 64 to 8192; nothing otherwise.
static std::optional<engine::Size> parseWindowSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto side = [](const std::string& digits) -> std::optional<int> {
        if (digits.empty() || digits.size() > 4 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        const int value = std::stoi(digits);
        if (value < 64 || value > 8192) return std::nullopt;
        return value;
    };
    const auto w = side(text.substr(0, x));
    const auto h = side(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return engine::Size{static_cast<float>(*w), static_cast<float>(*h)};
}

int main(int argc, char** argv) {
    CLI::App cli{"2D role-playing game client"};
    long frames = -1;
    double fps = 0.0;
    std::string configPath = native::CCAppConfig::kDefaultPath;
    std::string dataDir;
    std::string logFile;
    std::string screenshot;
    std::vector<std::string> overrides;
    std::string renderer;
    std::string windowSize;
    bool headless = false;
    bool demo = false;
    cli.add_option("--frames", frames, "Exit after this many frames");
    cli.add_option("--fps", fps, "Frames per second (default: the director's)")->check(CLI::PositiveNumber);
    cli.add_option("--config", configPath, "Application configuration file (JSON)");
    cli.add_option("--set", overrides, "Override one configuration key: key=value");
    cli.add_option("--data-dir", dataDir, "Folder of the user's preferences and credentials");
    cli.add_option("--log-file", logFile, "Also write the log to this file");
    cli.add_flag("--headless", headless, "Run without a window even when a display is there");
    cli.add_option("--screenshot", screenshot, "Write the frame after --frames N (default 1) to this PNG file");
    cli.add_flag("--demo", demo, "Show the demonstration scene");
    cli.add_option("--renderer", renderer, "Desktop renderer: gles2 (OpenGL ES 2, the default) or sdl")
        ->check(CLI::IsMember({"gles2", "sdl"}));
    cli.add_option("--window", windowSize, "Window size in pixels, WIDTHxHEIGHT (default 1136x640)");
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    routeEngineLog();
    if (!logFile.empty() && !native::SystemHelpers::setLogFile(logFile)) {
        log("cannot open the log file", true);
    }
    if (!dataDir.empty()) native::setDataDir(dataDir);
    auto& config = native::CCAppConfig::sharedAppConfig();
    config.load(configPath);
    for (const auto& assignment : overrides) config.applyOverride(assignment);

    engine::ResourceFiles::addSearchPath("res");
    engine::BackendConfig backendConfig;
    backendConfig.title = config.getStringForKey("window_title", "client");
    backendConfig.fontPath = config.getStringForKey("font_path", "");
    if (renderer.empty()) renderer = config.getStringForKey("renderer", "gles2");
    if (auto choice = engine::parseRendererChoice(renderer)) {
        backendConfig.renderer = *choice;
    } else {
        log("the renderer '" + renderer + "' is not known (gles2 or sdl); OpenGL ES 2 is tried", true);
        backendConfig.renderer = engine::RendererChoice::Gles2;
    }

    if (!windowSize.empty()) {
        if (auto size = parseWindowSize(windowSize)) {
            backendConfig.frameSize = *size;
        } else {
            log("the window size '" + windowSize + "' is not WIDTHxHEIGHT (whole pixels, 64 to 8192); 1136x640 is used",
                true);
        }
    }

    engine::Director::resetInstance();
    auto backend = openBackend(headless, backendConfig);
    if (!backend) {
        log("no backend could start", true);
        return 1;
    }
    const bool desktop = dynamic_cast<engine::SdlBackend*>(backend.get()) != nullptr;
    engineHelper::installVoicePlayer();
    if (!screenshot.empty()) {
        if (!desktop) {
            log("a screenshot needs a window: none can be made without a display (or with --headless)", true);
            backend->close();
            engine::Director::resetInstance();
            return 2;
        }
        if (frames < 0) frames = 1;
    }

    auto& director = engine::Director::instance();
    if (fps > 0) director.setAnimationInterval(1.0 / fps);
    log("start");
    if (demo) {
        director.runWithScene(makeDemoScene());
    } else {
        application::run();
    }

    // The picture is drawn when it changes: a client at rest waits for input or its next tick.
    director.setDrawOnlyOnChange(true);
    director.setRestFrameRate(engine::Director::kClientRestFrameRate);
    engine::FrameLoop loop(*backend, director, [] { native::pollAll(); });
    while (!g_stop && !backend->isQuitRequested() && !director.isEnded() && (frames < 0 || loop.frames() < frames)) {
        loop.step();
    }

    int code = 0;
    if (!screenshot.empty()) {
        if (backend->saveScreenshot(screenshot)) {
            log("screenshot written to " + screenshot);
        } else {
            log("the screenshot could not be written", true);
            code = 1;
        }
    }
    // The window's close button has sent the exit event already; every other
    // way out sends it here, after the screenshot.
    if (gameStateManager::instance().getState() != nullptr) director.notifyAppEvent(engine::AppEvent::Exit);
    log("exit after " + std::to_string(loop.frames()) + " frames (" + std::to_string(director.getDrawnFrames()) + " drawn)");
    engine::Director::resetInstance();
    engine::resetRenderCaches();
    backend->close();
    return code;
}
