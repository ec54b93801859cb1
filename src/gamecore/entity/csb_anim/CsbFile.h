// A layout animation file (a figure or an effect) played under a parent node.
//
// An object owns one layout-animation node (engine::XCSBNode), attached under
// the parent given at creation with z-order 0 and tag CSB_TAG. It loads the
// file synchronously (no load-finished function) or in the background (with
// one), plays the file's named animations, reports the end of non-looped
// animations and forwards the common node operations.
//
// Loaded nodes are reused: removing a loaded object detaches its node and
// keeps it in a cache keyed by the file path, newest first; the next object
// made for that path takes the newest cached node instead of loading the
// file. A sweep every 300 s releases cached nodes that have waited more than
// 18,000 frames; clearAll (every scene entry but the first) and fini (leaving
// the scene state) release them all.
//
// Load-finished functions run after a background load, or before creation
// returns when the node came from the cache; callers do their setup inside.
// A removed object is inert: none of its operations touches the node again,
// and a background load still running is cancelled, so its function never
// runs.
//
// Ownership: the caller holds the object; the parent holds the node while it
// is attached. Hooks on the node's timeline hold the object weakly.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/helpers/Callback.h"
#include "engine/base/Types.h"
#include "engine/layout/XCSBNode.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

class CsbFile : public std::enable_shared_from_this<CsbFile> {
public:
    // Tag of every object's node under its parent.
    static constexpr int CSB_TAG = 888888;
    // Tag of the one tween sequence runActions keeps per node.
    static constexpr int ActionsTag = 99999;
    // A cached node older than this (in rendered frames) goes at the next sweep.
    static constexpr std::uint64_t kCacheAgeFrames = 60 * 60 * 5;
    // Period of the cache sweep, in seconds.
    static constexpr float kSweepInterval = 300.0f;

    // (the object, the load result code, the model id given at creation).
    using LoadFinished =
        std::function<void(const std::shared_ptr<CsbFile>& file, int code, std::optional<int> modelId)>;
    using Function = std::function<void()>;

    // The fresh-load flag loads the file even when the cache holds a node for
    // it; the queue flag has no effect; the model id is only handed back.
    static std::shared_ptr<CsbFile> create(engine::Node* parent, std::string path, LoadFinished done = {},
                                           bool freshLoad = false, bool queue = false,
                                           std::optional<int> modelId = std::nullopt);
    virtual ~CsbFile();
    CsbFile(const CsbFile&) = delete;
    CsbFile& operator=(const CsbFile&) = delete;

    // ---- life ----

    // Loaded: the node goes into the cache. Still loading: the load is
    // cancelled and the node dropped. A second removal does nothing.
    virtual void remove();
    // True until the node has gone into the cache.
    virtual bool isValid() const { return !inCache_; }
    bool isLoaded() const { return loaded_; }
    bool isInCache() const { return inCache_; }
    const std::string& getFilePath() const { return path_; }

    // ---- playing ----

    // Stores the function (none clears it) that runs at the end of every
    // non-looped animation, until it is cleared or replaced.
    void registerLastFrameFunc(Function fn);
    // The whole timeline from frame 0.
    void play(bool loop);
    // The named animation; the loop flag defaults to not looped here.
    virtual void playByName(std::string_view name, std::optional<bool> loop = std::nullopt);
    void pause();
    // Pauses and resumes after that many seconds (nothing once removed).
    void pauseAndResume(float seconds);
    void resume();
    // Hides the node and stops its timeline.
    void stop();
    // Shows the animation "<action>_<direction>" at its start frame plus the
    // index and pauses there; nothing for a name the timeline lacks.
    void gotoFrameAndPause(std::string_view actionName, std::string_view direction, int frameIndex = 0);
    void setTimeSpeed(float factor);
    float getTimeSpeed() const;
    // The animation that plays (cleared at the end of a non-looped one).
    const std::optional<std::string>& getPlayingAction() const { return playingAction_; }
    // The loop flag of the last play.
    bool getLoop() const { return loop_; }

    // ---- node ----

    virtual void setVisible(bool visible);
    bool isVisible() const;
    void setAnchorPoint(engine::Vec2 anchor);
    void setPosition(float x, float y);
    std::optional<engine::Vec2> getPosition() const;
    void setLocalZOrder(int z);
    void setScaleX(float scale);
    float getScaleX() const;
    void setScale(float scale);
    // Rotation about the three axes in degrees; a 2D scene shows the z turn.
    void setRotation3D(float x, float y, float z);
    // The native node; nullptr once removed.
    const std::shared_ptr<engine::XCSBNode>& getNode() const { return node_; }
    // The timeline of the loaded file, or nullptr.
    const engine::TimelinePtr& getTimeline() const { return timeline_; }
    // Attaches the node under the loaded file's content node.
    void addChild(const std::shared_ptr<engine::Node>& child);
    // Light effects: every sprite of the loaded node adds to what lies below
    // it, weighted by the alpha there (source factor destination alpha,
    // destination factor one).
    void drawAdditive();

    // ---- tweens and removal ----

    void moveTo(float x, float y, float seconds);
    // Stops the node's sequence tagged ActionsTag and runs this one in its place.
    void runActions(const std::shared_ptr<engine::Action>& action);
    // Waits, fades out, then removes (each step only when its time is above 0).
    void removeWithArgs(float delaySeconds, float fadeSeconds);
    void removeWhenTimelineFinish(float delaySeconds = 0.0f, float fadeSeconds = 0.0f);
    // Removes the object at the end of the next non-looped animation, then
    // calls the function.
    void removeOnFinish(Function fn = {});

    // ---- the cache ----

    static void clearAll();
    // The reset of the feature models on leaving the scene state.
    static void fini();
    // Releases the cached nodes older than kCacheAgeFrames (the timer calls it).
    static void sweep();
    static std::size_t cachedCount(std::string_view path);
    static std::size_t cachedTotal();
    // Empties the cache and forgets the sweep timer, as at start: the next
    // cached node starts a timer on the director then running.
    static void dropCache();

protected:
    CsbFile(std::string path, std::optional<int> modelId);

    // Second step of creation (needs the shared pointer): takes a cached node
    // or starts the load. `finished_` is set before it.
    void start(engine::Node* parent, bool freshLoad);
    // The per-play reset hook (nothing here).
    virtual void reset() {}
    // The load-finished step: the object becomes loaded and the load-finished
    // function is called.
    virtual void onLoadAsynFinish(int code);
    // Installs the frame-event hook (nothing here).
    virtual void setEventFrameFunc() {}
    // The end-of-animation hook.
    void onLastFrame();

    std::function<void(int code)> finished_;
    std::optional<int> modelId_;
    std::shared_ptr<engine::XCSBNode> node_;
    engine::TimelinePtr timeline_;
    std::optional<std::string> playingAction_;
    bool loop_ = false;

private:
    void loadSync();
    void afterLoad();
    void installLastFrameHook();
    void putIntoCache();

    std::string path_;
    bool loaded_ = false;
    bool inCache_ = false;
    bool removed_ = false;
    Function lastFrameFn_;
    Callback resumeCb_;
};
