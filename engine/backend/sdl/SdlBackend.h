// The desktop backend: a real window through SDL2 that draws the director's
// scene (SdlRenderer), renders text with SDL2_ttf and a CJK default font,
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

#include <memory>
#include <string>

#include "engine/backend/Backend.h"

namespace engine {

class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // True when a display can be reached: DISPLAY or WAYLAND_DISPLAY is set
    // and SDL's video starts. Cheap enough to call once at start.
    static bool displayAvailable();

    bool open(const BackendConfig& config) override;
    void close() override;
    void pollEvents() override;
    bool isQuitRequested() const override { return _quit; }
    void requestQuit() { _quit = true; }

    Renderer& renderer() override;
    AudioEngine& audio() override;
    TextService& text() override;
    // Draws the current scene once more, reads it back and writes it as PNG.
    bool saveScreenshot(const std::string& path) override;

    // The font file the text service uses by default (empty before open or when none was found).
    const std::string& defaultFontPath() const { return _fontPath; }

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _fontPath;
    bool _quit = false;
};

}  // namespace engine
