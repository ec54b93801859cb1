// The client's executable: reads the command line, starts the native layer
// and runs the frame loop until a signal arrives or the frame budget is spent.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/Log.h"
#include "native/config/CCAppConfig.h"
#include "native/platform/Pollers.h"
#include "native/storage/DataDir.h"
#include "native/system/SystemHelpers.h"

namespace {

std::atomic<bool> g_stop{false};

void onSignal(int) { g_stop = true; }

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

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"2D role-playing game client"};
    long frames = -1;
    double fps = 60.0;
    std::string configPath = native::CCAppConfig::kDefaultPath;
    std::string dataDir;
    std::string logFile;
    std::vector<std::string> overrides;
    cli.add_option("--frames", frames, "Exit after this many frames");
    cli.add_option("--fps", fps, "Frames per second")->check(CLI::PositiveNumber);
    cli.add_option("--config", configPath, "Application configuration file (JSON)");
    cli.add_option("--set", overrides, "Override one configuration key: key=value");
    cli.add_option("--data-dir", dataDir, "Folder of the user's preferences and credentials");
    cli.add_option("--log-file", logFile, "Also write the log to this file");
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    routeEngineLog();
    if (!logFile.empty() && !native::SystemHelpers::setLogFile(logFile)) {
        native::SystemHelpers::log("[CLIENT] cannot open the log file", native::kLogRed);
    }
    if (!dataDir.empty()) native::setDataDir(dataDir);
    auto& config = native::CCAppConfig::sharedAppConfig();
    config.load(configPath);
    for (const auto& assignment : overrides) config.applyOverride(assignment);

    native::SystemHelpers::log("[CLIENT] start", native::kLogGreen);
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / fps));
    auto next = std::chrono::steady_clock::now();
    long frame = 0;
    while (!g_stop && (frames < 0 || frame < frames)) {
        native::pollAll();
        ++frame;
        next += step;
        std::this_thread::sleep_until(next);
    }
    native::SystemHelpers::log("[CLIENT] exit after " + std::to_string(frame) + " frames", native::kLogGreen);
    return 0;
}
