// What the desktop backend needs of its renderer besides the engine's
// Renderer interface, whichever draws: SDL's 2D renderer (SdlRenderer) or
// OpenGL ES 2 (GlesRenderer). Reading a frame back, the draw counts, the
// batching switch and dropping every texture before the context goes.
// Internal to the desktop backend.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace engine {

class DesktopRenderer : public Renderer {
public:
    // Reads the next frame back before it is presented; the pixels are then
    // in capturedPixels() (RGBA, rows top to bottom, opaque).
    void captureNextFrame() { _captureNext = true; }
    bool hasCapture() const { return _captureWidth > 0; }
    const std::vector<std::uint8_t>& capturedPixels() const { return _capture; }
    int capturedWidth() const { return _captureWidth; }
    int capturedHeight() const { return _captureHeight; }

    // The counts of the last frame ended, and of the frame being drawn.
    const SdlDrawStats& lastFrameStats() const { return _lastStats; }
    const SdlDrawStats& currentFrameStats() const { return _stats; }

    // Off: every quad and triangle list is drawn at once on its own (for
    // comparing pixels with the batched path).
    virtual void setBatching(bool enabled) = 0;
    virtual bool isBatching() const = 0;

    // Drops every texture (before the context or SDL renderer goes).
    virtual void releaseAll() = 0;

protected:
    bool _captureNext = false;
    std::vector<std::uint8_t> _capture;
    int _captureWidth = 0;
    int _captureHeight = 0;
    SdlDrawStats _stats;
    SdlDrawStats _lastStats;
};

}  // namespace engine
