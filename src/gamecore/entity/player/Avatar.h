// A player figure (another player, type 0; the hero and mirrors derive from
// it). For now it carries what the registry, its kind tests and the head
// labels read: sex, platform and home server, mount state and
// transformation, and the hide flag that also hides the player's pet and
// child. Looks, models and the player property table come with the player
// classes.
#pragma once

#include <optional>

#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"

class Avatar : public Actor {
public:
    Avatar(std::int64_t handle, int entityType) : Actor(handle, entityType) {}

    // 0 male, 1 female; male until the server says.
    int getSex() const { return sex_.value_or(SEX::MALE); }
    bool hasSex() const { return sex_.has_value(); }
    void setSex(int sex) { sex_ = sex; }
    int getPlatformId() const { return platformId_; }
    void setPlatformId(int id) { platformId_ = id; }
    int getServerId() const { return serverId_; }
    void setServerId(int id) { serverId_ = id; }
    int getTransformId() const override { return transformId_; }
    void setTransformId(int id) { transformId_ = id; }
    int getMountState() const { return mountState_; }
    void setMountState(int state) { mountState_ = state; }
    bool isRiding() const override { return mountState_ == EntityConfig::MOUNT_STATE_RIDE; }
    bool isFlying() const { return mountState_ == EntityConfig::MOUNT_STATE_FLYING; }

    // Hides or shows the player's root and those of its pet and child.
    void setHideAll(bool hide) override;

private:
    std::optional<int> sex_;
    int platformId_ = 0;
    int serverId_ = 0;
    int transformId_ = 0;
    int mountState_ = EntityConfig::MOUNT_STATE_NONE;
};
