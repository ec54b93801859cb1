// The application's frame loop, one step at a time: the backend's events,
// the caller's pollers (network, timers of the platform), one frame of the
// director, then the wait to the next frame. A frame that was drawn is
// followed by a sleep to the next frame time, so walking and fighting keep
// the director's frame rate; a frame left undrawn because nothing on screen
// changed (Director::setDrawOnlyOnChange) is followed by a wait that an
// event ends early, so a client at rest sleeps until input or the next tick;
// while the director is at rest (Director::setRestFrameRate) the ticks come
// kRestStepsPerSecond times a second.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

class Backend;
class Director;

class FrameLoop {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kRestStepsPerSecond = 30.0;

    FrameLoop(Backend& backend, Director& director, std::function<void()> pollers = {});

    // One frame: events, pollers, Director::mainLoop, the wait.
    void step();
    long frames() const { return _frames; }

private:
    Backend& _backend;
    Director& _director;
    std::function<void()> _pollers;
    Clock::duration _interval;
    Clock::time_point _next;
    Clock::time_point _last;
    long _frames = 0;
};

}  // namespace engine
