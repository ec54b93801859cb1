// The trail of a player figure: short animations left on the ground behind
// the walking figure, drawn by this object itself from its trail id
// ("frame_res/csb/player/yingji/<id>/act_all.csb").
//
// Every 0.3 s while the master walks, one trail image is dropped at the
// master's layer position on the scene-effect layer, so it stays where it
// was dropped while the master walks on. Each image plays "idle_0" once and
// hides itself on its last frame. At most five images exist: once the pool
// is full, each step takes the pool image at the round-robin index (1 to 5,
// 5 followed by 1), puts it on the master's new place and plays it again.
// Nothing is dropped or reused while the hide-exterior setting is on or the
// scene hides identities.
//
// The master is held weakly and looked up in the registry at every step: a
// trail never keeps a figure alive, and one whose master is gone does
// nothing. Images still loading belong to the trail too: reset and destroy
// cancel them, so no load completes on a trail that no longer wants it.
// Game thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"

class Avatar;
class CsbFile;

class Yingji {
public:
    static constexpr float THINK_TICK = 0.3f;
    static constexpr std::size_t CACHE_MAX_COUNT = 5;
    static constexpr const char* kAnimation = "idle_0";

    static std::string trailPath(int trailId);

    Yingji(int trailId, std::weak_ptr<Avatar> master);
    ~Yingji();
    Yingji(const Yingji&) = delete;
    Yingji& operator=(const Yingji&) = delete;

    // One step of the think timer: a walking master leaves an image.
    void think(float dt);
    // Drops (or reuses) one trail image at the master's position.
    void createOne();
    // Takes another trail id; every image goes and the pool starts empty
    // (the round-robin index stays where it was).
    void reset(int trailId);
    // The master lives, is registered and the think timer runs.
    bool isValid() const;
    // The master's layer position; none while the master is gone.
    std::optional<engine::Vec2> getMasterPos() const;
    // Stops the think timer and removes every image; a second call does nothing.
    void destroy();
    void remove() { destroy(); }

    int getTrailId() const { return trailId_; }
    bool isDestroyed() const { return destroyed_; }
    // The pooled images in creation order, and the pool position reused next.
    const std::vector<std::shared_ptr<CsbFile>>& getCache() const { return cache_; }
    int getIndex() const { return index_; }
    std::size_t loadingCount() const { return loading_.size(); }

private:
    std::shared_ptr<Avatar> getMasterEntity() const;
    void onImageLoaded(const std::shared_ptr<CsbFile>& image);
    // Shows the image at the master's position and plays it from the start.
    void drop(CsbFile& image, engine::Vec2 at);
    void removeImages();

    int trailId_;
    std::weak_ptr<Avatar> master_;
    std::vector<std::shared_ptr<CsbFile>> cache_;
    std::vector<std::shared_ptr<CsbFile>> loading_;
    int index_ = 1;
    Timer thinkTimer_;
    bool destroyed_ = false;
};
