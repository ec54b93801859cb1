// A player's child: another player's (type 16) and, through PlayerChild, the
// hero's own (type -4). It walks beside its master (CompanionFigure), a small
// composed figure inside its model root: the
// mount (-5), the body, the weapon (2), the mount's mask layer (5) when the
// mount table asks for one, and a curse-seal halo (99). Each of the four
// loaded layers (body, weapon, mount, halo) waits 1 s after its id arrives,
// and a newer id restarts that layer's wait; the mask follows the mount.
// Every layer plays the same animation name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gamecore/entity/player/CompanionFigure.h"
#include "gamecore/entity/player/HeroCompanion.h"
#include "gamecore/entity/player/LayerLoad.h"

class ChildAI;

class Child : public CompanionFigure {
public:
    static constexpr float kLayerLoadDelay = 1.0f;
    // Every child rides this mount.
    static constexpr int kMountModelId = 1000;
    static constexpr int kMountZ = -5;
    static constexpr int kWeaponZ = 2;
    static constexpr int kMountMaskZ = 5;
    static constexpr int kHaloZ = 99;

    using CompanionFigure::CompanionFigure;

    // The animation files: "zinv", "zinv_weapon", "zinv_mount", "zinv_halo";
    // the mount's mask is the mount folder "<id>_1".
    static std::string layerPath(std::string_view folder, std::string_view id);
    static std::string layerPath(std::string_view folder, int id);

    // Shows the child again (the root's visibility is left alone); a new id
    // above 0 starts the body and weapon loads and sets the mount. The id is
    // stored in every case.
    void setModelID(int modelId) override;
    // The body 1 s later (replacing a pending one), and the weapon of that id.
    void createModel(int modelId, bool immediately = false) override;
    void setWeaponModelId(int id);
    int getWeaponModelId() const { return weaponModelId_; }
    // Ids of 0 or below and the present id change nothing.
    void setMountModelId(int id);
    int getMountModelId() const { return mountModelId_; }
    void createZhouYinModel(std::int32_t id) override;
    int getZhouYinLayerId() const { return zhouYinLayerId_; }

    std::shared_ptr<CsbFileAction> getWeaponModel() const override { return weaponModel_; }
    std::shared_ptr<CsbFileAction> getMountModel() const override { return mountModel_; }
    std::shared_ptr<CsbFileAction> getMountMaskModel() const override { return mountMaskModel_; }
    const std::shared_ptr<CsbFileAction>& getZhouYinModel() const { return zhouYinModel_; }
    bool isLayerLoadPending() const;

    // Plays the action in the current direction on every layer; nothing
    // before the body is there.
    bool doAction(std::string_view name) override;
    // The animation on the mount and its mask, restarted on body and weapon.
    void resetAction(std::string_view animation);
    void doWeaponAction(std::string_view animation);
    void doMountAction(std::string_view animation);
    // The mask and the mount restart together so that they run in step.
    void doMountMaskAction(std::string_view animation);

    // Stops the pending loads, removes the layers, then the figure goes.
    void destroy() override;

protected:
    // The body in place restarts the current animation on every layer.
    void onBodyInstalled() override;

private:
    std::weak_ptr<Entity> weakSelf() { return weak_from_this(); }
    std::string currentAnimation() const;
    void loadLayer(LayerLoad& load, const std::string& path, void (Child::*done)(const std::shared_ptr<CsbFileAction>&));
    void onWeaponLoaded(const std::shared_ptr<CsbFileAction>& model);
    void onMountLoaded(const std::shared_ptr<CsbFileAction>& model);
    void onMountMaskLoaded(const std::shared_ptr<CsbFileAction>& model);
    void onZhouYinLoaded(const std::shared_ptr<CsbFileAction>& model);

    int weaponModelId_ = 0;
    int mountModelId_ = 0;
    int zhouYinLayerId_ = 0;
    std::shared_ptr<CsbFileAction> weaponModel_;
    std::shared_ptr<CsbFileAction> mountModel_;
    std::shared_ptr<CsbFileAction> mountMaskModel_;
    std::shared_ptr<CsbFileAction> zhouYinModel_;
    LayerLoad weaponLoad_;
    LayerLoad mountLoad_;
    LayerLoad maskLoad_;
    LayerLoad zhouYinLoad_;
};

// The hero's own child: as the hero's pet, its AI decides what it does when
// idle, it reports its walking legs to the server and keeps a live target.
class PlayerChild : public HeroCompanion<Child, ChildAI> {
public:
    PlayerChild(std::int64_t handle, int entityType);
};
