// An OpenGL ES 2 context without a window: EGL on Mesa's surfaceless
// platform (no display needed), else on the default display with a small
// pixel buffer. The offscreen frames of tests and benchmarks draw through it
// into a frame buffer of their own (GlesRenderer's offscreen frame).
// Internal to the desktop backend.
#pragma once

#include <string>

namespace engine {

class EglOffscreen {
public:
    EglOffscreen() = default;
    ~EglOffscreen();
    EglOffscreen(const EglOffscreen&) = delete;
    EglOffscreen& operator=(const EglOffscreen&) = delete;

    // Makes the context and makes it current on this thread; false with the reason.
    bool create(std::string& error);
    // Releases the context (after everything drawn with it has been released).
    void destroy();
    bool isCreated() const { return _context != nullptr; }

private:
    void* _display = nullptr;
    void* _surface = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
