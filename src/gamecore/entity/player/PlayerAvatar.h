// The hero (type -1). For now: whether the player may steer it, whom it may
// attack, its target, what it does when an entity it knows goes away, and the
// body and weapon ids it remembers across the masked look.
// Skills, cooldowns, the collect check and the hero's property table come
// with the hero class.
#pragma once

#include <memory>
#include <optional>

#include "gamecore/entity/player/Avatar.h"

namespace engine {
class Node;
}

class PlayerAvatar : public Avatar {
public:
    PlayerAvatar(std::int64_t handle, int entityType) : Avatar(handle, entityType) {}

    // The player may steer the hero: its control flag is set and no
    // stop-control buff holds it.
    bool getCanControl() const { return canControl_ && !stopControl_; }
    void setCanControl(bool canControl) { canControl_ = canControl; }
    void setStopControl(bool stopped) { stopControl_ = stopped; }
    // False for none, the hero itself, teleports, NPCs, collect monsters and
    // entities whose state word forbids attacks or marks them dead.
    bool canAttackTarget(const Entity* candidate) const override;
    // The entity is gone or dead: the hero drops it as its target (and the
    // HUD's boss bar when that target was a boss).
    void onEntityDie(const Entity* entity);
    // Whether the hero stands at a collect monster (the collect panel).
    void checkCollisionWithCollectMonster() {}

    // The masked look's ids (body 10000, weapon 1001) are not remembered.
    static constexpr int kMaskBodyModel = 10000;
    static constexpr int kMaskWeaponModel = 1001;
    void setModelID(int id) override;
    void setWeaponModelId(int id) override;
    const std::optional<int>& getOldModelId() const { return oldModelId_; }
    const std::optional<int>& getOldWeaponModelId() const { return oldWeaponModelId_; }
    // The guide arrow over the hero, none until shown.
    const std::shared_ptr<engine::Node>& getArrowImage() const { return arrowImage_; }
    void setArrowImage(std::shared_ptr<engine::Node> arrow) { arrowImage_ = std::move(arrow); }

private:
    std::optional<int> oldModelId_;
    std::optional<int> oldWeaponModelId_;
    std::shared_ptr<engine::Node> arrowImage_;
    bool canControl_ = true;
    bool stopControl_ = false;
};
