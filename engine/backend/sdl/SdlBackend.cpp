/*
 * Opens a window or an offscreen frame, draws in it with OpenGL ES 2 or SDL's renderer, turns SDL
 * events into input calls and reads frames back for screenshots. open() and openOffscreen() try ES
 * 2 first when the configuration asks for it and otherwise, or when that fails, use SDL's
 * renderer. Both end in startServices(), which sets up images, text and audio around the renderer
 * and attaches them to the Director. The handles are shared through Impl; close() releases them,
 * users before the things they use, and also tidies up after an opening that failed halfway.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/audio/RecordingAudio.h"
#include "engine/backend/gles2/EglOffscreen.h"
#include "engine/backend/gles2/GlesRenderer.h"
#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// The ranges rely on KeyCode keeping SDL's order within each group: SDLK_c is SDLK_a + 2 and
// becomes A + 2. The SDL keycode follows the keyboard layout, so a letter is the one the key
// types, not the place where it sits. Keys without a match give None, which pollEvents() does not
// pass on.
KeyCode mapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    // SDL numbers keypad 0 after keypad 9, unlike the digit row, so this range starts at 1 and the
    // switch below handles 0.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    }
    switch (k) {
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Enter;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftCtrl;
        case SDLK_RCTRL:
            return KeyCode::RightCtrl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_MENU:
            return KeyCode::Menu;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equal;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_QUOTE:
            return KeyCode::Apostrophe;
        case SDLK_BACKQUOTE:
            return KeyCode::Grave;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        default:
            return KeyCode::None;
    }
}

// A variable that is set but empty counts as not set.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The fall-back to SDL's renderer is logged once a process.
void logNoGles(const std::string& reason) {
    static bool logged = false;
    if (logged) return;
    logged = true;
    logWarning("SdlBackend: no OpenGL ES 2 context ({}); SDL's renderer draws instead", reason);
}

}  // namespace

// The state of one opened backend. `window` and `surface` are never both set: `surface` belongs to
// an offscreen SDL frame, and an offscreen ES 2 frame has neither, which is why the opening
// methods also test `renderer` to see whether something is open.
struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the frame when drawing offscreen
    // Null while ES 2 draws; startServices() takes that as the sign that `renderer` has been made
    // already.
    SDL_Renderer* sdlRenderer = nullptr;
    // Set only for an ES 2 window; offscreen the context belongs to `egl`.
    SDL_GLContext glContext = nullptr;
    EglOffscreen egl;  // the context of an offscreen ES 2 frame
    std::shared_ptr<DesktopRenderer> renderer;
    RendererChoice active = RendererChoice::Sdl;
    std::shared_ptr<SdlText> text;
    std::shared_ptr<AudioEngine> audio;
    bool videoUp = false;
    bool ttfUp = false;
    bool imgUp = false;
    // True from a left press until its release, or until minimising or losing the focus cancels
    // the touch. Moves and releases are sent as touches only while it is set.
    bool leftDown = false;
    // Keeps Background and Foreground in pairs: a repeated minimise, or a restore without a
    // minimise before it, is not announced.
    bool minimised = false;
};

SdlBackend::SdlBackend() : _impl(std::make_unique<Impl>()) {}

SdlBackend::~SdlBackend() {
    close();
}

bool SdlBackend::displayAvailable() {
    // With neither variable set the answer is no, and SDL is not started.
    if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) return false;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Started once for the process (see close()); open() uses it again.
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool SdlBackend::open(const BackendConfig& config) {
    // A second call while something is open returns true and ignores the new configuration, even
    // when an offscreen frame is what is open.
    if (_impl->window || _impl->surface || _impl->renderer) return true;
    // Written as a negated test so that a NaN size, for which every comparison is false, is
    // refused too.
    if (!(config.frameSize.width > 0 && config.frameSize.height > 0)) {
        logError("SdlBackend: {}x{} is not a valid window size", config.frameSize.width, config.frameSize.height);
        return false;
    }
    // The application handles its own signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("SdlBackend: video does not start: {}", SDL_GetError());
        return false;
    }
    _impl->videoUp = true;
    // With high density allowed, the drawable can have more pixels than the window has points:
    // 800x600 points may be 1600x1200 pixels. Mouse positions and SDL_GetWindowSize stay in
    // points.
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (config.renderer == RendererChoice::Gles2) {
        std::string error;
        if (openGlesWindow(config, flags, error)) {
            startWindowServices(config);
            return true;
        }
        logNoGles(error);
        // GL attributes are global to SDL and would carry over to a context that SDL's own
        // renderer makes later. The failed attempt has left nothing in `_impl`, so a new window is
        // created below.
        SDL_GL_ResetAttributes();
    }
    _impl->window =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(config.frameSize.width), static_cast<int>(config.frameSize.height), flags);
    if (!_impl->window) {
        // Logged before close(), whose own SDL calls could replace the error text.
        logError("SdlBackend: no window: {}", SDL_GetError());
        close();
        return false;
    }
    _impl->sdlRenderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // The second try, for machines where no accelerated renderer with texture targets starts.
    if (!_impl->sdlRenderer) _impl->sdlRenderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!_impl->sdlRenderer) {
        logError("SdlBackend: no renderer: {}", SDL_GetError());
        close();
        return false;
    }
    startWindowServices(config);
    return true;
}

void SdlBackend::startWindowServices(const BackendConfig& config) {
    int w = 0;
    int h = 0;
    // The window is asked for its size because fullscreen or the window manager may have given it
    // another one than the configuration names.
    SDL_GetWindowSize(_impl->window, &w, &h);
    startServices(config, std::make_shared<SdlAudio>(), {static_cast<float>(w), static_cast<float>(h)});
    // Turns on the SDL_TEXTINPUT events that pollEvents() hands to the focused text field; close()
    // turns them off.
    SDL_StartTextInput();
}

// Keeps window, context and renderer in locals and stores them in `_impl` only when all three
// work. Each failure destroys what was made before it and leaves the reason in `error`, so the
// caller can carry on with SDL's renderer.
bool SdlBackend::openGlesWindow(const BackendConfig& config, std::uint32_t windowFlags, std::string& error) {
    // The attributes have to be set before the window is created, because SDL chooses the window's
    // pixel format from them.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Shape clips need a stencil buffer.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(config.frameSize.width),
                                          static_cast<int>(config.frameSize.height), windowFlags | SDL_WINDOW_OPENGL);
    if (!window) {
        error = SDL_GetError();
        return false;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    // The frame loop keeps its own pace.
    SDL_GL_SetSwapInterval(0);
    // Both callbacks hold the bare window pointer, so they must not be called after close() has
    // destroyed the window. The second gives the size in pixels, not in points.
    auto renderer = std::make_shared<GlesRenderer>([window] { SDL_GL_SwapWindow(window); },
                                                   [window](int& w, int& h) { SDL_GL_GetDrawableSize(window, &w, &h); });
    if (!renderer->init(error)) {
        // The renderer goes first, while the context in which it may have made GL objects still
        // exists.
        renderer.reset();
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return false;
    }
    logInfo("SdlBackend: renderer 'OpenGL ES 2' ({})", renderer->describe());
    _impl->window = window;
    _impl->glContext = context;
    _impl->renderer = std::move(renderer);
    _impl->active = RendererChoice::Gles2;
    return true;
}

bool SdlBackend::openGlesOffscreen(const BackendConfig& config, std::string& error) {
    if (!_impl->egl.create(error)) return false;
    const int w = static_cast<int>(config.frameSize.width);
    const int h = static_cast<int>(config.frameSize.height);
    // There is no window to swap or to ask for a size, so both callbacks are null and the fixed
    // frame size is given instead.
    auto renderer = std::make_shared<GlesRenderer>(nullptr, nullptr, w, h);
    if (!renderer->init(error)) {
        renderer.reset();
        _impl->egl.destroy();
        return false;
    }
    logInfo("SdlBackend: offscreen renderer 'OpenGL ES 2' ({})", renderer->describe());
    _impl->renderer = std::move(renderer);
    _impl->active = RendererChoice::Gles2;
    return true;
}

RendererChoice SdlBackend::activeRenderer() const {
    // Also Sdl when nothing is open, as that is the initial value and the one close() restores.
    return _impl->active;
}

bool SdlBackend::openOffscreen(const BackendConfig& config) {
    if (_impl->window || _impl->surface || _impl->renderer) return true;
    const int w = static_cast<int>(config.frameSize.width);
    const int h = static_cast<int>(config.frameSize.height);
    // The size is tested after truncation, so a width of 0.5 becomes 0 and is refused. The upper
    // limit bounds the memory: 8192 x 8192 pixels of 4 bytes take 256 MiB.
    if (!(w > 0 && h > 0 && w <= 8192 && h <= 8192)) {
        logError("SdlBackend: {}x{} is not a valid frame size", config.frameSize.width, config.frameSize.height);
        return false;
    }
    if (config.renderer == RendererChoice::Gles2) {
        std::string error;
        if (openGlesOffscreen(config, error)) {
            // SdlAudio is made only for windows, so an offscreen frame does not open the mixer.
            startServices(config, std::make_shared<RecordingAudio>(), {static_cast<float>(w), static_cast<float>(h)});
            return true;
        }
        logNoGles(error);
    }
    // The pixel layout of a window surface, so that a frame looks as it would in a software window.
    _impl->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    // When the surface could not be made, `sdlRenderer` is still null, so the one test below
    // covers both failures.
    if (_impl->surface) _impl->sdlRenderer = SDL_CreateSoftwareRenderer(_impl->surface);
    if (!_impl->sdlRenderer) {
        logError("SdlBackend: no offscreen renderer: {}", SDL_GetError());
        close();
        return false;
    }
    startServices(config, std::make_shared<RecordingAudio>(), {static_cast<float>(w), static_cast<float>(h)});
    return true;
}

// The common end of all opening paths. A set `sdlRenderer` still needs its wrapper; otherwise the
// ES 2 path has already filled in `renderer` and `active`. Failures of images, text or the font
// are logged but do not stop the opening.
void SdlBackend::startServices(const BackendConfig& config, std::shared_ptr<AudioEngine> audio, Size frameSize) {
    if (_impl->sdlRenderer) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(_impl->sdlRenderer, &info) == 0) logInfo("SdlBackend: renderer '{}'", info.name);
        // SDL reads this hint when a texture is created, so it has to be set before the first one
        // is made.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        _impl->renderer = std::make_shared<SdlRenderer>(_impl->sdlRenderer);
        _impl->active = RendererChoice::Sdl;
    }

    // IMG_Init returns the formats that are ready. Only PNG is tested, so missing JPG support
    // gives no warning here.
    _impl->imgUp = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
    if (!_impl->imgUp) logWarning("SdlBackend: PNG images are not available: {}", IMG_GetError());
    _impl->ttfUp = TTF_Init() == 0;
    if (!_impl->ttfUp) logError("SdlBackend: text does not start: {}", TTF_GetError());

    _fontPath = FontLocator::locate(config.fontPath);
    if (!config.fontPath.empty() && _fontPath != config.fontPath) {
        logWarning("SdlBackend: font '{}' is not there; using '{}'", config.fontPath, _fontPath);
    }
    if (_fontPath.empty()) logError("SdlBackend: no font found; labels stay empty");

    // The path is also empty when SDL_ttf did not start, so the text service is given the same
    // value as when no font was found.
    _impl->text = std::make_shared<SdlText>(_impl->renderer, _impl->ttfUp ? _fontPath : std::string{});
    _impl->audio = std::move(audio);
    // pollEvents() itself sends the left button as touch 0 beside the mouse events, so the input
    // is told not to derive touches from the mouse.
    _input.setMouseEmulatesTouch(false);
    attachToDirector(_impl->renderer, _impl->audio, _impl->text, frameSize);
    // The writer captures `this`, so it must not outlive the backend; close() removes it under the
    // same key.
    Director::instance().setFrameWriter(this, [this](const std::string& path) { return saveScreenshot(path); });
    // A backend opened again after a quit starts with the flag down, so the next SDL_QUIT is
    // announced again.
    _quit = false;
}

// Runs after a complete opening, after a failed one and again from the destructor. Handles are set
// to null and flags lowered once released, so a second call does not free them twice.
void SdlBackend::close() {
    // current() may give null, so closing also works when there is no Director.
    if (Director* d = Director::current()) d->clearFrameWriter(this);
    if (_impl->renderer || _impl->audio || _impl->text) {
        // Touches still in progress are cancelled before the services are detached from the
        // Director.
        _input.cancelAllTouches();
        detachFromDirector(_impl->renderer.get(), _impl->audio.get(), _impl->text.get());
    }
    // The text service was built with the renderer, so this reference to it is dropped before the
    // renderer is released.
    _impl->text.reset();
    _impl->audio.reset();
    if (_impl->renderer) {
        // Textures still held by nodes refer to this renderer: drop the SDL
        // or GL side now, while its context is there.
        _impl->renderer->releaseAll();
        _impl->renderer.reset();
    }
    if (_impl->glContext) SDL_GL_DeleteContext(_impl->glContext);
    _impl->glContext = nullptr;
    _impl->egl.destroy();
    _impl->active = RendererChoice::Sdl;
    // SDL's renderer draws into the window or the surface, so it is destroyed before either of
    // them.
    if (_impl->sdlRenderer) SDL_DestroyRenderer(_impl->sdlRenderer);
    _impl->sdlRenderer = nullptr;
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    _impl->window = nullptr;
    if (_impl->surface) SDL_FreeSurface(_impl->surface);
    _impl->surface = nullptr;
    if (_impl->ttfUp) TTF_Quit();
    _impl->ttfUp = false;
    if (_impl->imgUp) IMG_Quit();
    _impl->imgUp = false;
    if (_impl->videoUp) SDL_StopTextInput();
    // The video subsystem stays up until the process ends: quitting it unloads
    // the X11 libraries, whose connection memory would then show as leaked.
    _impl->videoUp = false;
}

const SdlDrawStats& SdlBackend::lastFrameStats() const {
    // With nothing open the caller gets this static object with its default values, which outlives
    // the call.
    static const SdlDrawStats none;
    return _impl->renderer ? _impl->renderer->lastFrameStats() : none;
}

void SdlBackend::setDrawBatching(bool enabled) {
    if (_impl->renderer) _impl->renderer->setBatching(enabled);
}

// Valid only between a successful opening and close(), since the pointer is not tested; the same
// holds for audio() and text().
Renderer& SdlBackend::renderer() {
    return *_impl->renderer;
}

AudioEngine& SdlBackend::audio() {
    return *_impl->audio;
}

TextService& SdlBackend::text() {
    return *_impl->text;
}

// Handles all waiting SDL events in one call. Without a window it returns at once, so an offscreen
// frame gets no input from here.
void SdlBackend::pollEvents() {
    if (!_impl->window) return;
    Director& d = Director::instance();
    // Mouse positions are window points, as the director's frame size is.
    auto design = [&d](int x, int y) { return d.convertFrameToDesign({static_cast<float>(x), static_cast<float>(y)}); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Exit is announced once, however often the user asks to close the window.
                if (!_quit) {
                    _quit = true;
                    d.notifyAppEvent(AppEvent::Exit);
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // data1 and data2 are the new width and height in points. A zero size is
                        // not passed on, so the Director keeps its last valid frame size.
                        if (e.window.data1 > 0 && e.window.data2 > 0) {
                            d.setFrameSize({static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)});
                        }
                        d.requestRedraw();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                        // The window lost (or never had) its pixels: the unchanged frame is drawn again.
                        d.requestRedraw();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!_impl->minimised) {
                            _impl->minimised = true;
                            // The release of a button held at this moment may never arrive, so the
                            // touch is ended here. If it does arrive, the lowered `leftDown` makes
                            // it a mouseUp only.
                            _input.cancelAllTouches();
                            _impl->leftDown = false;
                            d.notifyAppEvent(AppEvent::Background);
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        if (_impl->minimised) {
                            _impl->minimised = false;
                            d.notifyAppEvent(AppEvent::Foreground);
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // As with minimising, the button may be released over another window,
                        // where no event reaches this one.
                        if (_impl->leftDown) {
                            _input.cancelAllTouches();
                            _impl->leftDown = false;
                        }
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN: {
                const Vec2 p = design(e.button.x, e.button.y);
                if (e.button.button == SDL_BUTTON_LEFT) {
                    _impl->leftDown = true;
                    // The left button acts both as a finger, always with id 0, and as a mouse
                    // button; the other two buttons are mouse only.
                    _input.touchBegan(0, p);
                    _input.mouseDown(p, MouseButton::Left);
                } else if (e.button.button == SDL_BUTTON_RIGHT) {
                    _input.mouseDown(p, MouseButton::Right);
                } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                    _input.mouseDown(p, MouseButton::Middle);
                }
                break;
            }
            case SDL_MOUSEBUTTONUP: {
                const Vec2 p = design(e.button.x, e.button.y);
                if (e.button.button == SDL_BUTTON_LEFT) {
                    // Skipped when the touch was cancelled in the meantime, so that it does not
                    // end twice.
                    if (_impl->leftDown) _input.touchEnded(0, p);
                    _impl->leftDown = false;
                    _input.mouseUp(p, MouseButton::Left);
                } else if (e.button.button == SDL_BUTTON_RIGHT) {
                    _input.mouseUp(p, MouseButton::Right);
                } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                    _input.mouseUp(p, MouseButton::Middle);
                }
                break;
            }
            case SDL_MOUSEMOTION: {
                const Vec2 p = design(e.motion.x, e.motion.y);
                if (_impl->leftDown) _input.touchMoved(0, p);
                _input.mouseMove(p);
                break;
            }
            case SDL_MOUSEWHEEL: {
                int x = 0;
                int y = 0;
                // The x and y of a wheel event are scroll amounts, not a place, so the pointer's
                // position is asked for separately.
                SDL_GetMouseState(&x, &y);
                _input.mouseScroll(design(x, y), static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y));
                break;
            }
            case SDL_KEYDOWN: {
                const KeyCode key = mapKey(e.key.keysym.sym);
                // The focused field gets Backspace and Enter on key repeats too, so holding
                // Backspace keeps deleting. keyPressed() below is sent only for the first press,
                // and also when a field has used the key.
                if (auto field = TextInputFocus::current()) {
                    if (key == KeyCode::Backspace) field->deleteBackward();
                    if (key == KeyCode::Enter || key == KeyCode::KeypadEnter) field->insertNewline();
                }
                if (key != KeyCode::None && e.key.repeat == 0) _input.keyPressed(key);
                break;
            }
            case SDL_KEYUP: {
                const KeyCode key = mapKey(e.key.keysym.sym);
                if (key != KeyCode::None) _input.keyReleased(key);
                break;
            }
            case SDL_TEXTINPUT:
                // Typed characters arrive here as UTF-8 text, after the layout and any input
                // method have been applied, which a key code alone cannot give.
                if (auto field = TextInputFocus::current()) field->insertText(e.text.text);
                break;
            default:
                break;
        }
    }
}

void SdlBackend::waitForEvents(double seconds) {
    if (!_impl->window) {
        Backend::waitForEvents(seconds);
        return;
    }
    // Truncated to whole milliseconds: 0.0167 s waits up to 16 ms, and anything under 1 ms does
    // not wait at all.
    const int ms = static_cast<int>(seconds * 1000.0);
    // With a null event SDL leaves what it found in the queue, so the next pollEvents() still
    // receives it.
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

bool SdlBackend::captureFrame(RgbaImage& out) {
    if (!_impl->renderer) return false;
    // The request has to come before drawScene(), because it applies to the next frame; drawing at
    // once makes that frame now instead of waiting for the main loop. On failure `out` is left
    // unchanged.
    _impl->renderer->captureNextFrame();
    Director::instance().drawScene();
    if (!_impl->renderer->hasCapture()) {
        logError("SdlBackend: the frame could not be read back");
        return false;
    }
    out.width = _impl->renderer->capturedWidth();
    out.height = _impl->renderer->capturedHeight();
    out.pixels = _impl->renderer->capturedPixels();
    return true;
}

bool SdlBackend::saveScreenshot(const std::string& path) {
    RgbaImage frame;
    if (!captureFrame(frame)) return false;
    // The surface uses the memory of `frame` without copying it, so `frame` has to live until
    // SDL_FreeSurface. A row is width x 4 bytes, 3200 for 800 pixels. RGBA32 means the byte order
    // red, green, blue, alpha in memory on any machine, which is how RgbaImage reads its pixels.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.width, frame.height, 32,
                                                        frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        logError("SdlBackend: screenshot surface: {}", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) logError("SdlBackend: screenshot '{}' not written: {}", path, IMG_GetError());
    return ok;
}

}  // namespace engine
