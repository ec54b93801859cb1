// The screen the window checks draw on: the desktop backend drawing through
// OpenGL ES 2 into a frame in memory of the screen's size. It is opened
// after the headless backend that drives the frames and takes the input,
// and takes the director's renderer and text service over from it: the
// texts are measured with the desktop's fonts and their images made here.
// The rules read from the picture (WindowRules.h: drawn, contrast) read the
// frame capture() draws when they ask for it; the frames the headless
// backend steps in between are laid out and summed up as the client's are
// but not drawn, as no rule reads them.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Types.h"
#include "engine/scene/Director.h"
#include "tests/wincheck/WindowRules.h"

namespace wincheck {

class DrawnScreen {
public:
    DrawnScreen() = default;
    DrawnScreen(const DrawnScreen&) = delete;
    DrawnScreen& operator=(const DrawnScreen&) = delete;
    ~DrawnScreen() { close(); }

    // False when the backend does not open; a frame of pixels `frame`.
    bool open(engine::Size frame) {
        engine::BackendConfig config;
        config.frameSize = frame;
        config.renderer = engine::RendererChoice::Gles2;
        opened_ = backend_.openOffscreen(config);
        if (opened_) engine::Director::instance().setDrawOnRequestOnly(true);
        return opened_;
    }
    // Whether ES 2 draws (SDL's renderer stands in where no ES 2 context can be made).
    bool isGles() const { return opened_ && backend_.activeRenderer() == engine::RendererChoice::Gles2; }
    void close() {
        if (!opened_) return;
        opened_ = false;
        backend_.close();
    }

    FrameCapture capture() {
        return [this](engine::RgbaImage& img) { return backend_.captureFrame(img); };
    }
    // WINCHECK_PICTURES=<folder> writes the window's picture there, as
    // <prefix><window>.png.
    void keepPicture(const std::string& window, const std::string& prefix = {}) {
        if (const char* folder = std::getenv("WINCHECK_PICTURES")) {
            backend_.saveScreenshot(std::string(folder) + "/" + prefix + window + ".png");
        }
    }

private:
    engine::SdlBackend backend_;
    bool opened_ = false;
};

}  // namespace wincheck
