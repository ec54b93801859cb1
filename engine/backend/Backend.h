// The narrow interface between the engine and a platform: a window (or none),
// input, drawing, text and audio. The application picks one backend at start;
// nothing else knows which one runs.
//
// Application loop, once per frame:
//   backend.pollEvents();                 // input -> event dispatcher
//   (native layer pollers)
//   Director::instance().mainLoop(dt);    // scheduler, actions, scene change, draw
// until backend.isQuitRequested() or Director::instance().isEnded().
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Types.h"
#include "engine/input/InputRouter.h"

namespace engine {

class AudioEngine;
class Renderer;
class TextService;

// Which renderer a desktop backend draws with: SDL's 2D renderer (every
// platform; it shows only a few of the client's programs), or OpenGL ES 2
// (every program; the SDL renderer stands in when no ES 2 context can be made).
enum class RendererChoice { Sdl, Gles2 };

// "sdl" or "gles2"; nullopt for anything else.
std::optional<RendererChoice> parseRendererChoice(std::string_view name);
std::string_view rendererChoiceName(RendererChoice choice);

struct BackendConfig {
    std::string title = "client";
    // Window size in device pixels (headless: the frame size the director assumes).
    Size frameSize{1136, 640};
    bool fullscreen = false;
    bool resizable = true;
    // The default font file (desktop); empty: the first of the backend's candidates that exists.
    std::string fontPath;
    // The desktop renderer (the headless backend records whichever is asked).
    RendererChoice renderer = RendererChoice::Sdl;
};

// A node that takes typed text (a text field) while it has the keyboard
// focus. The desktop backend hands it the text-input events of the window;
// keys are dispatched as key events all the same.
class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;
    // Typed (or pasted, or composed) text, UTF-8.
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    // The Enter key.
    virtual void insertNewline() {}
};

// The one delegate that has the keyboard focus (none at start).
class TextInputFocus {
public:
    TextInputFocus() = delete;
    // Gives the focus to `delegate`; the previous one loses it.
    static void attach(std::weak_ptr<TextInputDelegate> delegate);
    // Takes the focus away when `delegate` has it.
    static void detach(const TextInputDelegate* delegate);
    // The delegate with the focus, or nullptr (also once it has gone).
    static std::shared_ptr<TextInputDelegate> current();
};

class Backend {
public:
    virtual ~Backend() = default;

    // Opens the window and hands the director this backend's renderer, audio,
    // text service and frame size. False (logged) when it cannot.
    virtual bool open(const BackendConfig& config) = 0;
    // Takes the services back from the director (when they are still this
    // backend's) and closes the window.
    virtual void close() = 0;
    // Feeds pending window and input events into input().
    virtual void pollEvents() = 0;
    virtual bool isQuitRequested() const = 0;

    virtual Renderer& renderer() = 0;
    virtual AudioEngine& audio() = 0;
    virtual TextService& text() = 0;
    // Waits until an event is there or `seconds` have passed (the default
    // only sleeps); the events stay for pollEvents().
    virtual void waitForEvents(double seconds);
    // Writes the last presented frame to an image file; false when not supported.
    virtual bool saveScreenshot(const std::string& path) { return false; }

    InputRouter& input() { return _input; }

    // pollEvents(), then one Director::mainLoop(dt).
    void runFrame(float dt);

protected:
    void attachToDirector(const std::shared_ptr<Renderer>& renderer, const std::shared_ptr<AudioEngine>& audio,
                          const std::shared_ptr<TextService>& text, Size frameSize);
    void detachFromDirector(const Renderer* renderer, const AudioEngine* audio, const TextService* text);

    InputRouter _input;
};

}  // namespace engine
