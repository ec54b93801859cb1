// The desktop backend: a real window through SDL2 that draws the director's
// scene (through OpenGL ES 2, GlesRenderer, when the configuration asks for
// it and an ES 2 context can be made, else through SDL's 2D renderer,
// SdlRenderer), renders text with SDL2_ttf and a CJK default font,
// plays audio with SDL2_mixer, and turns mouse, keyboard and window events
// into engine input:
// - the left mouse button is touch 0 (and a mouse event); other buttons and
//   the wheel are mouse events; keys are key events;
// - typed text goes to the TextInputDelegate that has the focus;
// - closing the window asks the application to quit (and dispatches the
//   exit event); minimising and restoring dispatch background/foreground;
// - a resized window refits the design size as the director's policy says.
// The SDL headers stay inside engine/backend/sdl/.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/ImageFile.h"

namespace engine {

// What the desktop renderer sent to SDL or to the GPU in one frame.
struct SdlDrawStats {
    // Draw calls: SDL_RenderGeometry calls (each one a draw call of SDL's
    // GPU renderers) or glDrawElements calls.
    std::uint32_t geometryCalls = 0;
    // Quads and triangle lists that drew something.
    std::uint32_t quads = 0;
    std::uint32_t triangleLists = 0;
    std::uint32_t vertices = 0;
};

class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // True when a display can be reached: DISPLAY or WAYLAND_DISPLAY is set
    // and SDL's video starts. Cheap enough to call once at start.
    static bool displayAvailable();

    // With config.renderer Gles2 the window gets an OpenGL ES 2 context;
    // when none can be made (logged once a process) SDL's renderer draws.
    bool open(const BackendConfig& config) override;
    // Draws into a frame in memory (config.frameSize) instead of a window:
    // no display is needed, there is no input and no sound. SDL's software
    // renderer draws the pixels of a software-rendered window; with
    // config.renderer Gles2, OpenGL ES 2 through an EGL context without a
    // window (SDL's software renderer when there is none, logged once). Read
    // the pixels with saveScreenshot. For tests and benchmarks of the desktop path.
    bool openOffscreen(const BackendConfig& config);
    // The renderer that draws (while open).
    RendererChoice activeRenderer() const;
    void close() override;
    void waitForEvents(double seconds) override;
    void pollEvents() override;
    bool isQuitRequested() const override { return _quit; }
    void requestQuit() { _quit = true; }

    Renderer& renderer() override;
    AudioEngine& audio() override;
    TextService& text() override;
    // Draws the current scene once more, reads it back and writes it as PNG.
    // While open, the backend is the director's frame writer with this.
    bool saveScreenshot(const std::string& path) override;
    // The same without the file: the frame's pixels.
    bool captureFrame(RgbaImage& out);

    // The counts of the last frame drawn (zero before the first).
    const SdlDrawStats& lastFrameStats() const;
    // Batching of consecutive quads that share a texture and blend mode
    // into one draw call (on by default). Off draws each quad on its own:
    // the picture must be the same either way.
    void setDrawBatching(bool enabled);

    // The font file the text service uses by default (empty before open or when none was found).
    const std::string& defaultFontPath() const { return _fontPath; }

private:
    struct Impl;
    // The window with an OpenGL ES 2 context and its renderer; false (the reason in `error`) when not.
    bool openGlesWindow(const BackendConfig& config, std::uint32_t windowFlags, std::string& error);
    bool openGlesOffscreen(const BackendConfig& config, std::string& error);
    void startServices(const BackendConfig& config, std::shared_ptr<AudioEngine> audio, Size frameSize);
    // The services of an open window, with its sound and text input.
    void startWindowServices(const BackendConfig& config);
    std::unique_ptr<Impl> _impl;
    std::string _fontPath;
    bool _quit = false;
};

}  // namespace engine
