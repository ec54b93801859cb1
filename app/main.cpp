// The client's executable: reads the command line, starts the native layer
// and runs the frame loop until a signal arrives or the frame budget is spent.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "native/platform/Pollers.h"
#include "native/system/SystemHelpers.h"

namespace {

std::atomic<bool> g_stop{false};

void onSignal(int) { g_stop = true; }

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"2D role-playing game client"};
    long frames = -1;
    double fps = 60.0;
    cli.add_option("--frames", frames, "Exit after this many frames");
    cli.add_option("--fps", fps, "Frames per second")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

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
