/*
 * Each step measures the time since the last one, runs the director with it, then waits on a
 * deadline that is carried from step to step. Because the deadline is kept apart from the measured
 * time, the work done in a step shortens its wait and not the frame interval.
 */
#include "engine/backend/FrameLoop.h"

#include <algorithm>
#include <thread>

#include "engine/backend/Backend.h"
#include "engine/scene/Director.h"

namespace engine {

FrameLoop::FrameLoop(Backend& backend, Director& director, std::function<void()> pollers)
    : _backend(backend),
      _director(director),
      _pollers(std::move(pollers)),
      _interval(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(director.getAnimationInterval()))),
      _next(Clock::now()),
      _last(_next) {}

void FrameLoop::step() {
    _backend.pollEvents();
    if (_pollers) _pollers();
    const auto now = Clock::now();
    // A stall (a debugger, a slow load) advances the game by a bounded step.
    const float dt = _frames == 0 ? static_cast<float>(_director.getAnimationInterval())
                                  : std::min(0.25f, std::chrono::duration<float>(now - _last).count());
    _last = now;
    const auto drawnBefore = _director.getDrawnFrames();
    _director.mainLoop(dt);
    ++_frames;
    _next += _interval;
    const auto after = Clock::now();
    // A late step moves the deadline up to the present, so missed frames are dropped and not run
    // in a burst.
    if (_next < after) _next = after;
    if (_director.getDrawnFrames() != drawnBefore || !_director.drawsOnlyOnChange()) {
        std::this_thread::sleep_until(_next);
    } else {
        // At rest (Director::isAtRest) the game steps at kRestStepsPerSecond; input still ends the wait at once.
        auto until = _next;
        if (_director.isAtRest()) {
            // Counted from the start of the step; the maximum keeps a rest tick from coming sooner
            // than a normal frame.
            until = std::max(until, now + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(1.0 / kRestStepsPerSecond)));
        }
        _backend.waitForEvents(std::chrono::duration<double>(until - after).count());
    }
}

}  // namespace engine
