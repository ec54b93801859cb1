// The trail of a player figure: short animations left on the ground behind
// the walking figure, drawn by this object itself from its trail id.
// Game thread only.
#pragma once

#include <memory>
#include <utility>

class Avatar;

class Yingji {
public:
    Yingji(int trailId, std::weak_ptr<Avatar> master) : trailId_(trailId), master_(std::move(master)) {}
    Yingji(const Yingji&) = delete;
    Yingji& operator=(const Yingji&) = delete;

    int getTrailId() const { return trailId_; }
    // The trail takes another id.
    void reset(int trailId) { trailId_ = trailId; }
    void destroy() { destroyed_ = true; }
    bool isDestroyed() const { return destroyed_; }

private:
    int trailId_;
    std::weak_ptr<Avatar> master_;
    bool destroyed_ = false;
};
