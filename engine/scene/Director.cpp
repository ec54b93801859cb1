#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/backend/FrameFingerprint.h"
#include "engine/backend/Renderer.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"

namespace engine {
namespace {

// The list a drain releases from, shared by every director: it trades places
// with the release pool and both keep their capacity, so a frame that
// releases as many objects as the one before allocates nothing for it (a
// scene of many entities leaving grows no list one doubling at a time). It is
// empty between drains, and never destroyed (a drain may come late at exit).
std::vector<std::shared_ptr<void>>& drainList() {
    static auto* list = new std::vector<std::shared_ptr<void>>();
    return *list;
}
bool g_draining = false;

// Releases the objects of the list front to back and empties it. A scene
// that goes hands over thousands of objects, each cold in memory by the end
// of the frame: the lines of the objects a few places ahead are asked for
// while one is released, so that their misses overlap instead of following
// one another.
void releaseInOrder(std::vector<std::shared_ptr<void>>& list) {
    constexpr std::size_t kAhead = 8;
    // The object's counts sit just before it (one block); a node spans five
    // lines, and the nodes made with it (an entity's model and head roots)
    // lie right after it in their pool and go with it.
    constexpr int kLinesBefore = 1;
    constexpr int kLinesAfter = 16;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            if (const char* p = static_cast<const char*>(list[i + kAhead].get())) {
                for (int line = -kLinesBefore; line < kLinesAfter; ++line) __builtin_prefetch(p + 64 * line, 1);
            }
        }
        list[i].reset();
    }
    list.clear();
}

void drainReleasePool(std::vector<std::shared_ptr<void>>& pool) {
    if (g_draining) {
        // A drain started by a release (a director torn down by a destructor):
        // the shared list is in use, release from a list of its own.
        while (!pool.empty()) {
            auto batch = std::move(pool);
            pool.clear();
            batch.clear();
        }
        return;
    }
    g_draining = true;
    auto& draining = drainList();
    while (!pool.empty()) {
        draining.swap(pool);
        // What the releases hand over goes to the other list, drained next round.
        releaseInOrder(draining);
    }
    g_draining = false;
}

// Never destroyed by static destruction (see the header); resetInstance ends it.
std::unique_ptr<Director>& holder() {
    static auto* h = new std::unique_ptr<Director>();
    return *h;
}

Director* g_current = nullptr;

}  // namespace

Director& Director::instance() {
    if (!g_current) {
        holder().reset(new Director());
        g_current = holder().get();
    }
    return *g_current;
}

Director* Director::current() {
    return g_current;
}

void Director::resetInstance() {
    if (g_current) g_current->shutdown();
    holder().reset();
    g_current = nullptr;
}

Director::Director() {
    _scheduler = std::make_shared<Scheduler>();
    _actionManager = std::make_unique<ActionManager>();
    _eventDispatcher = std::make_unique<EventDispatcher>();
    _audio = std::make_shared<RecordingAudio>();
    ActionManager* actions = _actionManager.get();
    _scheduler->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions, Scheduler::kPrioritySystem);
    updateDesignFit();
}

Director::~Director() {
    shutdown();
    if (g_current == this) g_current = nullptr;
}

void Director::shutdown() {
    _frameRequests.clear();
    _nextScene.reset();
    ScenePtr running = std::move(_runningScene);
    _runningScene.reset();
    _eventDispatcher->setSceneGraphRoot(nullptr);
    if (running) {
        if (running->isRunning()) running->onExit();
        running->cleanup();
        running.reset();
    }
    drainReleasePool(_releasePool);
    _scheduler->unscheduleAll();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
}

// ---- scenes ----

void Director::runWithScene(ScenePtr scene) {
    if (!scene) {
        logError("Director::runWithScene: no scene given");
        return;
    }
    if (_runningScene || _nextScene) {
        replaceScene(std::move(scene));
        return;
    }
    _runningScene = std::move(scene);
    _eventDispatcher->setSceneGraphRoot(_runningScene.get());
    Node::bumpSceneGraphVersion();
    _runningScene->onEnter();
}

void Director::replaceScene(ScenePtr scene) {
    if (!scene) {
        logError("Director::replaceScene: no scene given");
        return;
    }
    if (!_runningScene) {
        runWithScene(std::move(scene));
        return;
    }
    if (scene == _runningScene) {
        _nextScene.reset();
        return;
    }
    _nextScene = std::move(scene);
}

void Director::applySceneChange() {
    if (!_nextScene) return;
    ScenePtr next = std::move(_nextScene);
    _nextScene.reset();
    ScenePtr old = std::move(_runningScene);
    _runningScene = next;
    _eventDispatcher->setSceneGraphRoot(next.get());
    Node::bumpSceneGraphVersion();
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
        releaseAtFrameEnd(std::move(old));
    }
    if (_runningScene == next && !next->isRunning()) next->onEnter();
}

// ---- frame ----

void Director::mainLoop(float dt) {
    if (_ended) return;
    _deltaTime = std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
    _totalTime += _deltaTime;
    if (!_paused) _scheduler->update(_deltaTime);
    applySceneChange();
    if (!_drawOnlyOnChange || !_frameRequests.empty() || (restIntervalPassed() && frameChanged())) {
        if (_drawOnRequestOnly && _frameRequests.empty()) {
            // Summing the frame up visits the scene as drawing it would;
            // drawing on change did that already.
            if (!_drawOnlyOnChange && _renderer) {
                FrameFingerprint fingerprint(*_renderer);
                fingerprint.beginFrame(frameInfo());
                visitForWindow(fingerprint);
                fingerprint.endFrame();
            }
        } else {
            drawScene();
            ++_drawnFrames;
        }
        _lastDrawTime = _totalTime;
        if (_renderer) _generationDrawn = _renderer->textureGeneration();
    } else {
        ++_unchangedFrames;
    }
    writeRequestedFrames();
    ++_totalFrames;
    drainReleasePool(_releasePool);
    if (_endRequested) {
        shutdown();
        _ended = true;
    }
}

void Director::setDrawOnlyOnChange(bool on) {
    _drawOnlyOnChange = on;
    _redrawRequested = true;
}

void Director::setDrawOnRequestOnly(bool on) {
    if (_drawOnRequestOnly && !on) _redrawRequested = true;
    _drawOnRequestOnly = on;
}

void Director::setRestFrameRate(double fps) {
    _restFrameRate = std::isfinite(fps) && fps > 0.0 ? fps : 0.0;
}

bool Director::restIntervalPassed() const {
    if (!isAtRest() || _redrawRequested) return true;
    return _totalTime - _lastDrawTime >= 1.0 / _restFrameRate;
}

bool Director::frameChanged() {
    if (!_renderer) return false;
    FrameFingerprint fingerprint(*_renderer);
    fingerprint.beginFrame(frameInfo());
    visitForWindow(fingerprint);
    fingerprint.endFrame();
    // Textures made, released or drawn into since the last frame was drawn
    // (what the drawing itself does to textures is its own).
    const bool changed = _redrawRequested || fingerprint.animated() || !_lastFingerprintValid ||
                         _renderer->textureGeneration() != _generationDrawn || fingerprint.value() != _lastFingerprint;
    _redrawRequested = false;
    _lastFingerprintValid = true;
    _lastFingerprint = fingerprint.value();
    return changed;
}

FrameInfo Director::frameInfo() const {
    FrameInfo info;
    info.frameSize = _frameSize;
    info.designSize = _winSize;
    info.viewport = _viewport;
    info.scaleX = _scaleX;
    info.scaleY = _scaleY;
    info.clearColor = _clearColor;
    info.frameNumber = _totalFrames;
    info.time = static_cast<float>(static_cast<double>(_totalFrames) * _animationInterval);
    return info;
}

void Director::drawScene() {
    if (!_renderer) return;
    _renderer->beginFrame(frameInfo());
    visitForWindow(*_renderer);
    _renderer->endFrame();
}

void Director::visitForWindow(Renderer& renderer) {
    if (!_runningScene) return;
    const Rect window = getWindowRect();
    // A window of no size (or a fit gone wrong) culls nothing.
    const bool cull = window.size.width > 0.0f && window.size.height > 0.0f && std::isfinite(window.getMinX()) &&
                      std::isfinite(window.getMinY()) && std::isfinite(window.getMaxX()) &&
                      std::isfinite(window.getMaxY());
    // A scene drawn from inside another drawing (never expected) keeps the outer one's.
    const Renderer* outer = _screenRenderer;
    const Rect outerRect = _screenRect;
    if (cull) {
        _screenRenderer = &renderer;
        _screenRect = window;
    }
    _runningScene->visit(renderer);
    _screenRenderer = outer;
    _screenRect = outerRect;
}

void Director::setFrameWriter(const void* owner, FrameWriter writer) {
    _frameWriterOwner = owner;
    _frameWriter = std::move(writer);
}

void Director::clearFrameWriter(const void* owner) {
    if (owner != _frameWriterOwner) return;
    _frameWriterOwner = nullptr;
    _frameWriter = nullptr;
}

void Director::writeNextFrame(std::string path, std::function<void(bool written)> done) {
    _frameRequests.push_back({std::move(path), std::move(done)});
}

void Director::writeRequestedFrames() {
    // A request made by an answer waits for the next frame.
    auto requests = std::move(_frameRequests);
    _frameRequests.clear();
    for (auto& request : requests) {
        const bool written = _frameWriter && _frameWriter(request.path);
        if (request.done) request.done(written);
    }
}

void Director::setAnimationInterval(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        logError("Director::setAnimationInterval: {} is not a valid interval", seconds);
        return;
    }
    _animationInterval = seconds;
}

void Director::releaseAtFrameEnd(std::shared_ptr<void> object) {
    if (object) _releasePool.push_back(std::move(object));
}

void Director::setTimeScale(float scale) {
    _scheduler->setTimeScale(scale);
}

float Director::getTimeScale() const {
    return _scheduler->getTimeScale();
}

void Director::setAudioEngine(std::shared_ptr<AudioEngine> audio) {
    _audio = audio ? std::move(audio) : std::make_shared<RecordingAudio>();
}

void Director::notifyAppEvent(AppEvent event) {
    _eventDispatcher->dispatchCustomEvent(std::string(appEventName(event)), event);
}

// ---- screen ----

void Director::setFrameSize(Size pixels) {
    if (!(pixels.width > 0 && pixels.height > 0)) {
        logError("Director::setFrameSize: {}x{} is not a valid frame size", pixels.width, pixels.height);
        return;
    }
    _frameSize = pixels;
    updateDesignFit();
}

void Director::setDesignResolutionSize(Size design, ResolutionPolicy policy) {
    if (!(design.width > 0 && design.height > 0)) {
        logError("Director::setDesignResolutionSize: {}x{} is not a valid design size", design.width, design.height);
        return;
    }
    _designSize = design;
    _policy = policy;
    updateDesignFit();
}

void Director::updateDesignFit() {
    float sx = _frameSize.width / _designSize.width;
    float sy = _frameSize.height / _designSize.height;
    Size win = _designSize;
    switch (_policy) {
        case ResolutionPolicy::ExactFit:
            break;
        case ResolutionPolicy::NoBorder:
            sx = sy = std::max(sx, sy);
            break;
        case ResolutionPolicy::ShowAll:
            sx = sy = std::min(sx, sy);
            break;
        case ResolutionPolicy::FixedHeight:
            sx = sy;
            win.width = _frameSize.width / sx;
            break;
        case ResolutionPolicy::FixedWidth:
            sy = sx;
            win.height = _frameSize.height / sy;
            break;
    }
    _scaleX = sx;
    _scaleY = sy;
    _winSize = win;
    const float vw = win.width * sx;
    const float vh = win.height * sy;
    _viewport = Rect{(_frameSize.width - vw) * 0.5f, (_frameSize.height - vh) * 0.5f, vw, vh};
}

Size Director::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NoBorder) return {_frameSize.width / _scaleX, _frameSize.height / _scaleY};
    return _winSize;
}

Vec2 Director::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NoBorder) {
        const Size v = getVisibleSize();
        return {(_winSize.width - v.width) * 0.5f, (_winSize.height - v.height) * 0.5f};
    }
    return {};
}

Rect Director::getWindowRect() const {
    const Vec2 a = convertFrameToDesign({0.0f, 0.0f});
    const Vec2 b = convertFrameToDesign({_frameSize.width, _frameSize.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Vec2 Director::convertFrameToDesign(Vec2 p) const {
    return {(p.x - _viewport.origin.x) / _scaleX, (_frameSize.height - p.y - _viewport.origin.y) / _scaleY};
}

Vec2 Director::convertDesignToFrame(Vec2 p) const {
    return {p.x * _scaleX + _viewport.origin.x, _frameSize.height - (p.y * _scaleY + _viewport.origin.y)};
}

void Director::setContentScaleFactor(float factor) {
    if (!(std::isfinite(factor) && factor > 0.0f)) {
        logError("Director::setContentScaleFactor: {} is not a valid factor", factor);
        return;
    }
    _contentScale = factor;
}

}  // namespace engine
