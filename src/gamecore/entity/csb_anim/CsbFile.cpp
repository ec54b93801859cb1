/*
 * Loads an animation file into a node, plays it by frame or by name, and on removal keeps the node
 * for the next request of the same path. create() leads to start(), which takes a cached node,
 * loads at once when no finish function was given, or loads in the background; successful loads
 * meet in onLoadAsynFinish(). Before the load is done there is no timeline and play calls do
 * nothing; after remove() there is no node to act on. Callbacks that need the object hold it
 * weakly, so none of them keeps it alive.
 */
#include "gamecore/entity/csb_anim/CsbFile.h"

#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "common/helpers/Timer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

// Reaches only the sprites present at the time of the call, so it has an effect on a file only
// after its content has loaded.
void drawTreeAdditive(engine::Node& node) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) sprite->setBlendMode(engine::BlendMode::AdditiveByDestinationAlpha);
    for (const auto& child : node.getChildren()) drawTreeAdditive(*child);
}

struct CacheEntry {
    std::shared_ptr<engine::XCSBNode> node;
    // The director's frame count when the node was put away; sweep() measures its age from it.
    std::uint64_t frame = 0;
};

struct NodeCache {
    // Path -> entries, newest first.
    std::unordered_map<std::string, std::deque<CacheEntry>> entries;
    std::unique_ptr<Timer> sweepTimer;
};

NodeCache& cache() {
    static NodeCache c;
    return c;
}

std::uint64_t totalFrames() {
    auto* director = engine::Director::current();
    // Without a director the time reads 0, and sweep() then finds no entry old enough to drop.
    return director ? director->getTotalFrames() : 0;
}

// 0 is also the code reported for a cached node and for a load done at once.
constexpr bool isSuccess(int code) {
    return code == 0 || code == 1;
}

}  // namespace

CsbFile::CsbFile(std::string path, std::optional<int> modelId) : modelId_(modelId), path_(std::move(path)) {}

CsbFile::~CsbFile() {
    // Only a pending load is cancelled here. Detaching and caching a loaded node is the work of
    // remove(), so dropping the last pointer does not replace that call.
    if (node_ && !loaded_) node_->cancelLoadAsync();
}

// The finish function may run before create() returns, when the cache serves the path, so it must
// use the file it is handed and not the caller's variable. It is not called for a failed load.
std::shared_ptr<CsbFile> CsbFile::create(engine::Node* parent, std::string path, LoadFinished done, bool freshLoad,
                                         bool /*queue*/, std::optional<int> modelId) {
    std::shared_ptr<CsbFile> file(new CsbFile(std::move(path), modelId));
    if (done) {
        // The file owns finished_, so capturing it strongly would keep it alive forever.
        std::weak_ptr<CsbFile> weak = file;
        file->finished_ = [weak, done = std::move(done)](int code) {
            if (auto self = weak.lock()) done(self, code, self->modelId_);
        };
    }
    // Comes after finished_ is set, because start() may call it at once and also decides by it
    // whether to load in the background.
    file->start(parent, freshLoad);
    return file;
}

void CsbFile::start(engine::Node* parent, bool freshLoad) {
    std::shared_ptr<engine::XCSBNode> reused;
    if (!freshLoad) {
        auto& entries = cache().entries;
        auto it = entries.find(path_);
        if (it != entries.end() && !it->second.empty()) {
            // Takes the newest entry and drops a path whose list runs empty, so that a cached node
            // has one owner at a time.
            reused = std::move(it->second.front().node);
            it->second.pop_front();
            if (it->second.empty()) entries.erase(it);
        }
    }
    if (reused) {
        node_ = std::move(reused);
        // The last owner may have hidden, faded, scaled, paused or slowed the node; these are put
        // back so the new owner starts from plain values.
        node_->setVisible(true);
        node_->setOpacity(255);
        node_->setScale(1.0f);
        timeline_ = node_->getTimeLine();
        if (timeline_) {
            // The last owner's hooks go; its object is inert by now.
            timeline_->clearLastFrameCallFunc();
            timeline_->clearFrameEventCallFunc();
            node_->resumeAnimation();
            node_->setTimeSpeed(1.0f);
        }
        if (parent) parent->addChild(node_, 0, CSB_TAG);
        loop_ = false;
        playingAction_.reset();
        onLoadAsynFinish(0);
        return;
    }

    node_ = engine::XCSBNode::create();
    // Fades of the node reach the figure inside it.
    node_->setCascadeOpacityEnabled(true);
    if (parent) parent->addChild(node_, 0, CSB_TAG);
    // No finish function means nobody to tell later, so the file is loaded before create()
    // returns.
    if (!finished_) {
        loadSync();
        return;
    }
    std::weak_ptr<CsbFile> weak = weak_from_this();
    node_->loadAsync(path_, [weak](engine::LayoutLoadResult result) {
        const int code = static_cast<int>(result);
        auto self = weak.lock();
        if (!isSuccess(code)) {
            Log::logError("csbfile:loadAsyn fail", code, self ? self->path_ : std::string());
            // loaded_ stays false, so a later remove() detaches the empty node and does not cache
            // it.
            return;
        }
        // Removed in the meantime: the object has no node and nothing happens.
        if (!self || !self->node_ || self->removed_) return;
        // The timeline must be in place first, as the finish function commonly starts an
        // animation.
        self->afterLoad();
        self->onLoadAsynFinish(code);
    });
}

void CsbFile::loadSync() {
    if (!node_->load(path_)) {
        // Not loaded: a removal drops the empty node instead of caching it.
        Log::logError("csbfile: cannot load", path_);
        return;
    }
    afterLoad();
    onLoadAsynFinish(0);
}

void CsbFile::afterLoad() {
    timeline_ = node_->getTimeLine();
    // A function registered before the load found no timeline to hook into; it is connected here.
    if (lastFrameFn_) installLastFrameHook();
    loop_ = false;
    playingAction_.reset();
}

void CsbFile::onLoadAsynFinish(int code) {
    if (inCache_) return;
    loaded_ = true;
    if (finished_) {
        // Copied: the function may replace or drop itself.
        auto fn = finished_;
        fn(code);
    }
}

// ---- life ----

void CsbFile::remove() {
    if (removed_) return;
    // Set before anything else, so a remove() reached again from the steps below returns at once.
    removed_ = true;
    // The hook stays on the cached timeline until the next owner clears it; with the function gone
    // it does nothing.
    lastFrameFn_ = nullptr;
    resumeCb_.cancel();
    if (!node_) return;
    if (loaded_ && !inCache_) {
        putIntoCache();
    } else if (!loaded_) {
        node_->cancelLoadAsync();
        node_->removeFromParent();
    }
    node_.reset();
    timeline_.reset();
}

void CsbFile::putIntoCache() {
    inCache_ = true;
    // Tweens of this owner end here; the timeline on the content stays.
    node_->stopAllActions();
    // Passing false skips the cleanup that would also stop the actions of the children, among them
    // the content's timeline.
    node_->removeFromParent(false);
    auto& c = cache();
    c.entries[path_].push_front({node_, totalFrames()});
    // The sweep timer starts with the first node put away and serves all paths.
    if (!c.sweepTimer) {
        c.sweepTimer = std::make_unique<Timer>();
        c.sweepTimer->start(kSweepInterval, [](float) { CsbFile::sweep(); });
    }
}

// ---- playing ----

void CsbFile::installLastFrameHook() {
    if (!timeline_) return;
    std::weak_ptr<CsbFile> weak = weak_from_this();
    timeline_->setLastFrameCallFunc([weak] {
        if (auto self = weak.lock()) self->onLastFrame();
    });
}

void CsbFile::onLastFrame() {
    // A looping play passes its last frame each round without counting as finished, so the
    // function is not called.
    if (!lastFrameFn_ || loop_) return;
    // Cleared before the call, since the function may start another animation whose name must
    // remain.
    playingAction_.reset();
    // Called through a copy because the function may call remove(), which empties lastFrameFn_
    // while it is still running.
    auto fn = lastFrameFn_;
    fn();
}

// There is one slot: a new function replaces the former one, including those set by
// removeOnFinish() and removeWhenTimelineFinish().
void CsbFile::registerLastFrameFunc(Function fn) {
    if (!node_) return;
    lastFrameFn_ = std::move(fn);
    installLastFrameHook();
}

void CsbFile::play(bool loop) {
    if (!node_ || !timeline_) return;
    reset();
    node_->gotoFrameAndPlay(0, loop);
    loop_ = loop;
}

void CsbFile::playByName(std::string_view name, std::optional<bool> loop) {
    // A call before the load is done is not remembered, so a background load should be played from
    // its finish function.
    if (!node_ || !timeline_) return;
    reset();
    const bool looped = loop.value_or(false);
    node_->play(name, looped);
    loop_ = looped;
    playingAction_ = std::string(name);
}

void CsbFile::pause() {
    if (node_) node_->pauseAnimation();
}

void CsbFile::pauseAndResume(float seconds) {
    if (!node_ || !timeline_) return;
    node_->pauseAnimation();
    std::weak_ptr<CsbFile> weak = weak_from_this();
    resumeCb_.start(seconds, [weak](float) {
        auto self = weak.lock();
        // The pointer check covers an object that lives on after remove() has given up its node.
        if (self && self->node_) self->node_->resumeAnimation();
    });
}

void CsbFile::resume() {
    if (node_) node_->resumeAnimation();
}

void CsbFile::stop() {
    if (!node_) return;
    node_->setVisible(false);
    if (!timeline_) return;
    if (const auto& content = node_->getNode()) content->stopAction(timeline_);
    node_->stopAnimation();
}

// Joins the name as action_direction: "idle" and "3" look up "idle_3". If that starts at frame 40,
// frameIndex 2 stops at frame 42. An unknown name changes nothing.
void CsbFile::gotoFrameAndPause(std::string_view actionName, std::string_view direction, int frameIndex) {
    if (!node_ || !timeline_) return;
    std::string name(actionName);
    name += '_';
    name += direction;
    const auto* info = timeline_->getAnimationInfo(name);
    if (!info) return;
    node_->gotoFrameAndPause(info->startIndex + frameIndex);
    playingAction_.reset();
}

void CsbFile::setTimeSpeed(float factor) {
    if (node_ && timeline_) node_->setTimeSpeed(factor);
}

float CsbFile::getTimeSpeed() const {
    return node_ && timeline_ ? node_->getTimeSpeed() : 1.0f;
}

// ---- node ----

void CsbFile::setVisible(bool visible) {
    if (node_) node_->setVisible(visible);
}

bool CsbFile::isVisible() const {
    return node_ && node_->isVisible();
}

void CsbFile::setAnchorPoint(engine::Vec2 anchor) {
    if (node_) node_->setAnchorPoint(anchor);
}

void CsbFile::setPosition(float x, float y) {
    if (node_) node_->setPosition(x, y);
}

std::optional<engine::Vec2> CsbFile::getPosition() const {
    if (!node_) return std::nullopt;
    return node_->getPosition();
}

void CsbFile::setLocalZOrder(int z) {
    if (node_) node_->setLocalZOrder(z);
}

void CsbFile::setScaleX(float scale) {
    if (node_) node_->setScaleX(scale);
}

float CsbFile::getScaleX() const {
    return node_ ? node_->getScaleX() : 1.0f;
}

void CsbFile::setScale(float scale) {
    if (node_) node_->setScale(scale);
}

// The node turns in its plane only, so x and y are ignored.
void CsbFile::setRotation3D(float /*x*/, float /*y*/, float z) {
    if (node_) node_->setRotation(z);
}

void CsbFile::addChild(const std::shared_ptr<engine::Node>& child) {
    if (!node_ || !child) return;
    // The child goes under the loaded content, not the outer node; before the load there is no
    // content and the child is not added.
    if (const auto& content = node_->getNode()) content->addChild(child);
}

void CsbFile::drawAdditive() {
    if (node_) drawTreeAdditive(*node_);
}

// ---- tweens and removal ----

void CsbFile::moveTo(float x, float y, float seconds) {
    // Carries no tag, so a later runActions() does not end this move.
    if (node_) node_->runAction(engine::MoveTo::create(seconds, {x, y}));
}

void CsbFile::runActions(const std::shared_ptr<engine::Action>& action) {
    if (!node_ || !action) return;
    // Only one action given through this method runs at a time; the tag finds the former one and
    // stops it.
    node_->stopActionByTag(ActionsTag);
    action->setTag(ActionsTag);
    node_->runAction(action);
}

// A delay of 0.5 and a fade of 0.3 remove the file after 0.8 s. A part of zero or less is left
// out, and with neither the removal happens at once.
void CsbFile::removeWithArgs(float delaySeconds, float fadeSeconds) {
    if (!node_) return;
    if (delaySeconds <= 0.0f && fadeSeconds <= 0.0f) {
        remove();
        return;
    }
    std::vector<engine::FiniteTimeActionPtr> steps;
    if (delaySeconds > 0.0f) steps.push_back(engine::DelayTime::create(delaySeconds));
    if (fadeSeconds > 0.0f) steps.push_back(engine::FadeOut::create(fadeSeconds));
    std::weak_ptr<CsbFile> weak = weak_from_this();
    steps.push_back(engine::CallFunc::create([weak] {
        if (auto self = weak.lock()) self->remove();
    }));
    node_->runAction(engine::Sequence::create(std::move(steps)));
}

// Waits for the end of a play that does not loop; a looping one never triggers the removal.
void CsbFile::removeWhenTimelineFinish(float delaySeconds, float fadeSeconds) {
    std::weak_ptr<CsbFile> weak = weak_from_this();
    registerLastFrameFunc([weak, delaySeconds, fadeSeconds] {
        if (auto self = weak.lock()) self->removeWithArgs(delaySeconds, fadeSeconds);
    });
}

void CsbFile::removeOnFinish(Function fn) {
    std::weak_ptr<CsbFile> weak = weak_from_this();
    registerLastFrameFunc([weak, fn = std::move(fn)] {
        // Removal comes first, so a function that creates the same path again can receive the node
        // just cached.
        if (auto self = weak.lock()) self->remove();
        if (fn) fn();
    });
}

// ---- the cache ----

void CsbFile::sweep() {
    auto& entries = cache().entries;
    const std::uint64_t now = totalFrames();
    for (auto it = entries.begin(); it != entries.end();) {
        auto& list = it->second;
        // The first test guards the unsigned subtraction: with now 100 and frame 150 it would wrap
        // to a huge age. An entry exactly kCacheAgeFrames old stays.
        std::erase_if(list, [now](const CacheEntry& e) { return now > e.frame && now - e.frame > kCacheAgeFrames; });
        it = list.empty() ? entries.erase(it) : std::next(it);
    }
}

void CsbFile::clearAll() {
    // Moved out first: releasing a node may run code that touches the cache.
    auto released = std::move(cache().entries);
    // A moved-from map has no guaranteed content, so it is cleared explicitly. The nodes are
    // released when `released` goes out of scope; the sweep timer keeps running.
    cache().entries.clear();
}

void CsbFile::fini() {
    clearAll();
}

std::size_t CsbFile::cachedCount(std::string_view path) {
    const auto& entries = cache().entries;
    auto it = entries.find(std::string(path));
    return it == entries.end() ? 0 : it->second.size();
}

std::size_t CsbFile::cachedTotal() {
    std::size_t n = 0;
    // Counts nodes, not paths: two entries of one path add 2.
    for (const auto& [path, list] : cache().entries) n += list.size();
    return n;
}

void CsbFile::dropCache() {
    // Moved out first: releasing a node may run code that touches the cache.
    NodeCache old = std::move(cache());
    // Unlike clearAll() this gives up the sweep timer as well; the next node put away starts a new
    // one.
    cache() = NodeCache{};
}
