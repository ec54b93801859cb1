/*
 * Loads a layout file, at once or in the background, and holds the resulting tree and its timeline
 * as a pair that install() swaps in together. Playback calls are passed on to that timeline; those
 * that choose an animation or frame first make sure it is running on the content, since a timeline
 * finds its nodes when it starts. A nonzero _pending marks the load in flight, and starting either
 * kind of load cancels it.
 */
#include "engine/layout/XCSBNode.h"

#include <utility>

namespace engine {

XCSBNode::XCSBNode() = default;

XCSBNode::~XCSBNode() {
    if (_pending) LayoutLoader::instance().cancelLoadAsync(_pending);
}

// The path is stored before the outcome is known: after a failed load getFilePath() names the new
// file while the previous tree and timeline stay installed.
bool XCSBNode::load(std::string_view layoutPath, bool withTimeline) {
    cancelLoadAsync();
    _path = std::string(layoutPath);
    LayoutLoadOptions options;
    options.withTimeline = withTimeline;
    LayoutResult result = LayoutLoader::instance().load(layoutPath, options);
    if (!result.ok()) return false;
    install(std::move(result));
    return true;
}

LayoutLoadHandle XCSBNode::loadAsync(std::string layoutPath, LoadCallback done, bool withTimeline) {
    cancelLoadAsync();
    _path = layoutPath;
    LayoutLoadOptions options;
    options.withTimeline = withTimeline;
    // The callback holds the node weakly, so a load in flight does not keep it alive; once the
    // node is gone, lock() gives null and neither install() nor done runs.
    std::weak_ptr<Node> weak = weak_from_this();
    // Set before the load can complete: completions come on a later frame.
    _pending =
        LayoutLoader::instance().loadAsync(std::move(layoutPath), std::move(options),
                                           [weak, done = std::move(done)](LayoutLoadResult code, LayoutResult result) {
                                               auto self = std::static_pointer_cast<XCSBNode>(weak.lock());
                                               if (!self) return;
                                               // Cleared before done runs, because done may start
                                               // another load on this node and the new handle must
                                               // not be wiped afterwards.
                                               self->_pending = 0;
                                               if (result.ok()) self->install(std::move(result));
                                               if (done) done(code);
                                           });
    return _pending;
}

void XCSBNode::cancelLoadAsync() {
    if (!_pending) return;
    LayoutLoader::instance().cancelLoadAsync(_pending);
    _pending = 0;
}

bool XCSBNode::isLoading() const {
    return _pending != 0 && LayoutLoader::instance().isLoading(_pending);
}

void XCSBNode::install(LayoutResult result) {
    if (_content) {
        // The old timeline is stopped while _content still holds the tree it animates; the
        // assignments below may release both.
        if (_timeline) _content->stopAction(_timeline);
        _content->removeFromParent();
    }
    _content = std::move(result.node);
    _timeline = std::move(result.timeline);
    addChild(_content);
    setContentSize(_content->getContentSize());
    if (_timeline) _content->runAction(_timeline);
}

void XCSBNode::ensureTimelineRuns() {
    if (_timeline && _content && !_timeline->isRunning()) _content->runAction(_timeline);
}

bool XCSBNode::play(std::string_view name, bool loop) {
    if (!_timeline) return false;
    ensureTimelineRuns();
    return _timeline->play(name, loop);
}

void XCSBNode::gotoFrameAndPlay(int frame, bool loop) {
    if (!_timeline) return;
    ensureTimelineRuns();
    _timeline->gotoFrameAndPlay(frame, loop);
}

void XCSBNode::gotoFrameAndPause(int frame) {
    if (!_timeline) return;
    ensureTimelineRuns();
    _timeline->gotoFrameAndPause(frame);
}

void XCSBNode::pauseAnimation() {
    if (_timeline) _timeline->pause();
}

void XCSBNode::resumeAnimation() {
    if (_timeline) _timeline->resume();
}

void XCSBNode::stopAnimation() {
    if (_timeline) _timeline->stopPlaying();
}

bool XCSBNode::isPlaying() const {
    return _timeline && _timeline->isPlaying();
}

int XCSBNode::getCurrentFrame() const {
    return _timeline ? _timeline->getCurrentFrame() : 0;
}

void XCSBNode::setTimeSpeed(float speed) {
    if (_timeline) _timeline->setTimeSpeed(speed);
}

float XCSBNode::getTimeSpeed() const {
    return _timeline ? _timeline->getTimeSpeed() : 1.0f;
}

// The callback is stored in the current timeline alone, so it is dropped when there is none, and a
// reload does not carry it over.
void XCSBNode::setLastFrameCallFunc(Timeline::LastFrameCallback callback) {
    if (_timeline) _timeline->setLastFrameCallFunc(std::move(callback));
}

void XCSBNode::setFrameEventCallFunc(Timeline::FrameEventCallback callback) {
    if (_timeline) _timeline->setFrameEventCallFunc(std::move(callback));
}

}  // namespace engine
