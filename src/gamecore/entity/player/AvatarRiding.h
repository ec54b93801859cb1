// The state word of a player figure and its ride transitions: on foot,
// riding or flying, the flashes of the mounts, the body's jump onto or off a
// mount and the stop before a jump. Owned by its figure; the figure's
// operations of the same names forward here. Game thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "common/helpers/Callback.h"
#include "gamecore/entity/player/Avatar.h"

class AvatarRiding {
public:
    explicit AvatarRiding(Avatar& figure) : figure_(figure) {}
    AvatarRiding(const AvatarRiding&) = delete;
    AvatarRiding& operator=(const AvatarRiding&) = delete;

    // The mount state of a state word: flying, riding or none.
    static int calMountState(std::uint32_t state);
    // The mount state, the boss-killer bit and the transformation bit of a
    // new state word.
    void setState(std::uint32_t state);
    // The transition between two mount states; an absent flag counts as true.
    void ride(std::optional<bool> needAction, std::optional<bool> needJumpAction, std::optional<int> oldMountState,
              int toMountState);
    // A jump is about to start: the ride jump stops where it is.
    void stopRideAction();
    // The pending flash of a mount stops.
    void destroy();

    int mountState() const { return mountState_; }
    void setMountState(int state) { mountState_ = state; }
    bool isRiding() const { return mountState_ == EntityConfig::MOUNT_STATE_RIDE; }
    bool isFlying() const { return mountState_ == EntityConfig::MOUNT_STATE_FLYING; }
    bool isDoingRideAction() const { return doingRideAction_; }

private:
    // The end step of a ride transition.
    void finishRide(int toMountState, std::optional<int> oldMountState);
    void doRideJumpAction(float jumpTime, int oldMountState, int toMountState);
    void flashMountIn(int toMountState, float seconds);
    void flashMountOut(int oldMountState, float seconds);

    Avatar& figure_;
    int mountState_ = EntityConfig::MOUNT_STATE_NONE;
    bool doingRideAction_ = false;
    std::optional<std::uint32_t> stateWord_;
    Callback jumpcb_;
};
