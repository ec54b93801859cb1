// The layout-animation node: loads a layout file with its timeline and plays
// the file's named animations on the tree it built.
//
// The tree built from the file is the content node (getNode()), the node's
// only child; the timeline runs on it. Loading again replaces both. Without a
// loaded file, or for a file without a timeline, the playing operations do
// nothing and the queries give their defaults (not playing, frame 0, speed 1).
//
// An asynchronous load completes on a later frame; the node installs what was
// loaded and then calls the completion with the result code. A load that is
// cancelled, or whose node is destroyed first, never calls its completion.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"

namespace engine {

class XCSBNode : public Node {
public:
    using LoadCallback = std::function<void(LayoutLoadResult code)>;

    XCSBNode();
    ~XCSBNode() override;
    static std::shared_ptr<XCSBNode> create() { return std::make_shared<XCSBNode>(); }

    // Loads the file at once; false (logged by the loader) when it cannot.
    bool load(std::string_view layoutPath, bool withTimeline = true);
    // Starts an asynchronous load (a pending one is cancelled first).
    LayoutLoadHandle loadAsync(std::string layoutPath, LoadCallback done, bool withTimeline = true);
    void cancelLoadAsync();
    bool isLoading() const;
    bool isLoaded() const { return _content != nullptr; }
    const std::string& getFilePath() const { return _path; }

    // The tree the file built, or nullptr.
    const NodePtr& getNode() const { return _content; }
    // The file's timeline, or nullptr.
    const TimelinePtr& getTimeLine() const { return _timeline; }

    // ---- playing (forwarded to the timeline) ----

    // Plays the named animation; false when there is no such animation.
    bool play(std::string_view name, bool loop);
    // Plays the whole timeline from `frame`.
    void gotoFrameAndPlay(int frame, bool loop);
    void gotoFrameAndPause(int frame);
    void pauseAnimation();
    void resumeAnimation();
    void stopAnimation();
    bool isPlaying() const;
    int getCurrentFrame() const;
    void setTimeSpeed(float speed);
    float getTimeSpeed() const;
    void setLastFrameCallFunc(Timeline::LastFrameCallback callback);
    void setFrameEventCallFunc(Timeline::FrameEventCallback callback);

private:
    void install(LayoutResult result);
    // Runs the timeline on the content again when something stopped it.
    void ensureTimelineRuns();

    std::string _path;
    NodePtr _content;
    TimelinePtr _timeline;
    LayoutLoadHandle _pending = 0;
};

}  // namespace engine
