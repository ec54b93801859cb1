// The director: the one running scene, the frame step and the engine's
// managers (scheduler, action manager, event dispatcher), the game speed, the
// design-size fit of the screen and the per-frame release pool.
//
// Lifetime: one instance for the application, made on first use by
// instance(). resetInstance() tears it down completely (scenes exit and are
// cleaned up, every callback, action and listener is dropped) so that the next
// instance() starts afresh; tests call it between cases, and the application
// calls it before it returns from main. The instance is not destroyed by
// static destruction at exit, so no node is torn down after other globals.
//
// Frame order of mainLoop(dt) (input is fed by the backend before it):
//   1. the scheduler advances by dt * time scale: first the action manager,
//      then update callbacks by priority, then timed callbacks;
//   2. a scene change requested by replaceScene takes effect (the old scene
//      exits and is cleaned up; the new one enters);
//   3. the running scene is drawn through the renderer, when there is one
//      (with drawing on change only, when its picture differs from the frame
//      last drawn, see setDrawOnlyOnChange);
//   4. the pictures asked for with writeNextFrame are written;
//   5. the frame counter advances and the release pool is emptied.
// end() stops the director at the end of the frame in which it is called.
//
// Coordinates: the design space is what nodes, touches and the mouse use:
// origin bottom-left, y up, in design units. The frame is the window in device
// pixels, origin top-left, y down; convertFrameToDesign maps between them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Types.h"
#include "engine/input/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class ActionManager;
class AudioEngine;
class EventDispatcher;
class TextService;

enum class ResolutionPolicy {
    // The design size is stretched to the frame on each axis.
    ExactFit,
    // One scale that fills the frame; the overflow is cut off (visible size < design size).
    NoBorder,
    // One scale that fits the whole design size into the frame, with borders.
    ShowAll,
    // Design height kept; the design width follows the frame's aspect ratio.
    FixedHeight,
    // Design width kept; the design height follows the frame's aspect ratio.
    FixedWidth,
};

class Director {
public:
    static Director& instance();
    // The instance when one exists, else nullptr (never creates one).
    static Director* current();
    // Tears the instance down completely; the next instance() makes a new one.
    static void resetInstance();

    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // ---- scenes ----

    // Starts with `scene` at once when nothing runs; otherwise like replaceScene.
    void runWithScene(ScenePtr scene);
    // The change takes effect in the next frame step, after the scheduler.
    void replaceScene(ScenePtr scene);
    const ScenePtr& getRunningScene() const { return _runningScene; }

    // ---- frame ----

    void mainLoop(float dt);
    void drawScene();
    void end() { _endRequested = true; }
    bool isEnded() const { return _ended; }
    // While paused, mainLoop draws but does not advance the scheduler.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    // The dt of the current (or last) frame, before the time scale.
    float getDeltaTime() const { return _deltaTime; }
    std::uint64_t getTotalFrames() const { return _totalFrames; }
    // Seconds of all frames so far, the current one included, before the
    // time scale: a clock that moves with the frames (also in virtual time).
    double getTotalTime() const { return _totalTime; }
    // Target seconds per frame, read by the application loop.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }

    // Drawing on change only: mainLoop first sums up what the scene asks to
    // draw (engine/backend/FrameFingerprint.h) and draws only when that
    // differs from the frame last drawn, a program reads the running time, a
    // picture of the frame is asked for or requestRedraw was called; an
    // unchanged frame leaves the window showing the last one. Off (every
    // frame is drawn) until turned on; the application turns it on.
    void setDrawOnlyOnChange(bool on);
    bool drawsOnlyOnChange() const { return _drawOnlyOnChange; }
    // Pacing at rest (with drawing on change only): while nothing marks the
    // game as active, a changed frame is drawn at most `fps` times a second
    // (the idle figures, the effects that turn on buttons, a scrolling line);
    // frames in between are neither summed up nor drawn. Input and
    // noteActivity give the full frame rate back for kActivityHold seconds
    // (walking, fighting, the camera moving). 0 (the default): no pacing.
    static constexpr double kActivityHold = 1.0;
    // The client's rest frame rate (app/main.cpp).
    static constexpr double kClientRestFrameRate = 3.0;
    void setRestFrameRate(double fps);
    double getRestFrameRate() const { return _restFrameRate; }
    void noteActivity() { _activeUntil = _totalTime + kActivityHold; }
    bool isAtRest() const { return _restFrameRate > 0.0 && _totalTime >= _activeUntil; }
    // Pictures on request only (a check that reads a picture now and then):
    // mainLoop still visits the scene as it would draw it, so that the nodes
    // do what their drawing does to them (layouts laid, texts made), but
    // nothing goes through the renderer; drawScene() and writeNextFrame
    // draw as ever. Off until turned on; turned off, the next frame draws.
    void setDrawOnRequestOnly(bool on);
    bool drawsOnRequestOnly() const { return _drawOnRequestOnly; }
    // The next frame is drawn whatever it shows (the window was exposed or lost its pixels).
    void requestRedraw() { _redrawRequested = true; }
    // Frames mainLoop has drawn and left undrawn as unchanged.
    std::uint64_t getDrawnFrames() const { return _drawnFrames; }
    std::uint64_t getUnchangedFrames() const { return _unchangedFrames; }

    // Keeps an object alive until the end of the current frame step.
    void releaseAtFrameEnd(std::shared_ptr<void> object);
    std::size_t getReleasePoolSize() const { return _releasePool.size(); }

    // ---- managers ----

    Scheduler& getScheduler() { return *_scheduler; }
    const std::shared_ptr<Scheduler>& getSchedulerPtr() const { return _scheduler; }
    ActionManager& getActionManager() { return *_actionManager; }
    EventDispatcher& getEventDispatcher() { return *_eventDispatcher; }

    // Game speed: scales dt for scheduled callbacks and actions.
    void setTimeScale(float scale);
    float getTimeScale() const;

    // ---- services provided by the backend ----

    void setRenderer(std::shared_ptr<Renderer> renderer) {
        _renderer = std::move(renderer);
        _redrawRequested = true;
    }
    Renderer* getRenderer() const { return _renderer.get(); }
    // The audio engine; a silent recording one until a backend sets its own.
    void setAudioEngine(std::shared_ptr<AudioEngine> audio);
    AudioEngine& getAudioEngine() { return *_audio; }
    void setTextService(std::shared_ptr<TextService> text) { _text = std::move(text); }
    TextService* getTextService() const { return _text.get(); }

    // Dispatches the custom event of the application event (see input/Event.h).
    void notifyAppEvent(AppEvent event);

    // ---- pictures of the drawn frames ----

    // Writes the frame last drawn to a PNG file; false when it cannot.
    using FrameWriter = std::function<bool(const std::string& path)>;
    // A backend that can make pictures (the desktop window) installs its
    // writer while it is attached; clearing names the owner that installed
    // it, so a backend closing late never removes another's.
    void setFrameWriter(const void* owner, FrameWriter writer);
    void clearFrameWriter(const void* owner);
    bool canWriteFrames() const { return static_cast<bool>(_frameWriter); }
    // Writes the next frame that mainLoop draws to `path`; `done` runs once,
    // right after that frame, with true when the file was written (false when
    // no writer was installed by then or writing failed). Requests still
    // waiting when the director is torn down are dropped without an answer.
    void writeNextFrame(std::string path, std::function<void(bool written)> done);

    // ---- screen ----

    void setFrameSize(Size pixels);
    Size getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(Size design, ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // The design size after the policy (FixedWidth/FixedHeight adapt one side).
    Size getWinSize() const { return _winSize; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // The frame area (pixels, origin top-left) the design space is drawn into.
    Rect getViewportRect() const { return _viewport; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    Vec2 convertFrameToDesign(Vec2 framePixels) const;
    Vec2 convertDesignToFrame(Vec2 designPoint) const;
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return _contentScale; }
    void setClearColor(Color4F color) { _clearColor = color; }
    Color4F getClearColor() const { return _clearColor; }
    // The whole window in design space (world space): what any frame can
    // show, the bars of a fitted design included.
    Rect getWindowRect() const;
    // While the director draws its scene into `renderer` for the window
    // (the frame, or the fingerprint that tells whether it changed), the
    // window's rect in world space; nothing otherwise (a render texture's
    // own renderer, a scene visited by hand). Nodes that cull their
    // subtree (Node::setCullsSubtree) skip it against this rect.
    const Rect* screenRectFor(const Renderer& renderer) const {
        return &renderer == _screenRenderer ? &_screenRect : nullptr;
    }

private:
    Director();
    void shutdown();
    void applySceneChange();
    void updateDesignFit();
    FrameInfo frameInfo() const;
    // Visits the running scene into `renderer` as a drawing for the window.
    void visitForWindow(Renderer& renderer);
    // Whether the frame about to be drawn differs from the last one drawn.
    bool frameChanged();
    // Not at rest, or at rest and the rest frame interval has passed since the last drawn frame.
    bool restIntervalPassed() const;

    std::shared_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::shared_ptr<Renderer> _renderer;
    std::shared_ptr<AudioEngine> _audio;
    std::shared_ptr<TextService> _text;

    struct FrameRequest {
        std::string path;
        std::function<void(bool)> done;
    };
    void writeRequestedFrames();
    FrameWriter _frameWriter;
    const void* _frameWriterOwner = nullptr;
    std::vector<FrameRequest> _frameRequests;

    ScenePtr _runningScene;
    ScenePtr _nextScene;
    std::vector<std::shared_ptr<void>> _releasePool;

    float _deltaTime = 0.0f;
    double _animationInterval = 1.0 / 60.0;
    std::uint64_t _totalFrames = 0;
    double _totalTime = 0.0;
    bool _paused = false;
    bool _drawOnlyOnChange = false;
    bool _drawOnRequestOnly = false;
    bool _redrawRequested = true;
    double _restFrameRate = 0.0;
    double _activeUntil = 0.0;
    double _lastDrawTime = 0.0;
    bool _lastFingerprintValid = false;
    std::uint64_t _lastFingerprint = 0;
    std::uint64_t _generationDrawn = 0;
    std::uint64_t _drawnFrames = 0;
    std::uint64_t _unchangedFrames = 0;
    bool _endRequested = false;
    bool _ended = false;

    Size _frameSize{1136, 640};
    Size _designSize{1136, 640};
    ResolutionPolicy _policy = ResolutionPolicy::ShowAll;
    Size _winSize{1136, 640};
    Rect _viewport{0, 0, 1136, 640};
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _contentScale = 1.0f;
    Color4F _clearColor{0, 0, 0, 1};
    // The renderer the scene is being drawn into for the window, and the
    // window's rect (see screenRectFor).
    const Renderer* _screenRenderer = nullptr;
    Rect _screenRect;
};

}  // namespace engine
