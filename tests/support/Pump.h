// Drives the client's frame-loop pollers from a test.
#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

// Upper bound for anything a test waits for; reaching it is a failure.
inline constexpr std::chrono::milliseconds kWaitLimit{10000};

// Runs native::pollAll() until `done` holds (true) or the time-out passes (false).
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kWaitLimit);

// Runs `frame` (a whole client frame: its pollers and a step of the engine)
// until `done` holds (true) or the time-out passes (false); each frame gives
// the peers' own threads a millisecond of real time.
bool runFramesUntil(const std::function<void()>& frame, const std::function<bool()>& done,
                    std::chrono::milliseconds timeout);

// Runs native::pollAll() the given number of times.
void pumpFrames(int frames);

// True while the calling thread is inside native::pollAll() run by one of the
// helpers above.
bool insidePump();

}  // namespace testsupport
