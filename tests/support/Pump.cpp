/*
 * Runs the registered pollers until a condition holds or for a fixed number of rounds. pumpUntil
 * and pumpFrames go through pollOnce, which counts its nesting for insidePump. runFramesUntil
 * instead leaves the whole frame to its caller.
 */
#include "tests/support/Pump.h"

#include <thread>

#include "native/platform/Pollers.h"

namespace testsupport {

namespace {

// A count rather than a flag, since a poller may itself pump.
thread_local int pumpDepth = 0;

void pollOnce() {
    ++pumpDepth;
    try {
        native::pollAll();
    } catch (...) {
        --pumpDepth;
        throw;
    }
    --pumpDepth;
}

}  // namespace

bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        pollOnce();
        if (done()) return true;
        // Comes after a poll and a check, so a zero time-out still gets one round.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

bool runFramesUntil(const std::function<void()>& frame, const std::function<bool()>& done,
                    std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Tested first: a zero time-out runs no frame.
    while (std::chrono::steady_clock::now() < deadline) {
        frame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void pumpFrames(int frames) {
    for (int i = 0; i < frames; ++i) pollOnce();
}

bool insidePump() {
    return pumpDepth > 0;
}

}  // namespace testsupport
