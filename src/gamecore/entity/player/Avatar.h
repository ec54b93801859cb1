// A player figure (another player, type 0; the hero and mirrors derive from
// it). For now it carries what the registry, its kind tests, the head labels
// and the actor code read: sex, platform and home server, mount state and
// transformation, the hide flag that also hides the player's pet and child,
// the looks the registry's display models and masked look use (the body,
// weapon and wing model ids, the attachment models and the title views) and
// the model parts of a player figure (weapon, wing, foot halo, mounts) that
// facing, translucency and skills touch. Loading the looks and the player
// property table come with the player classes.
#pragma once

#include <memory>
#include <optional>

#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"

namespace engine {
class Node;
}
class CsbFile;

class Avatar : public Actor {
public:
    // The models that follow a player.
    enum class Attachment { Wing, Fabao, Jianqiao, Pet };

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
    // Whether the figure's current action, or when there is none its next
    // one, is a jump ("ActionJump").
    bool isJumping() const;

    // Hides or shows the player's root and those of its pet and child.
    void setHideAll(bool hide) override;

    // ---- looks ----

    // The body model id is the actor's (getModelID / setModelID).
    int getWeaponModelId() const { return weaponModelId_; }
    virtual void setWeaponModelId(int id) { weaponModelId_ = id; }
    // 0 or less: no wing.
    int getWingModelId() const { return wingModelId_; }
    void setWingModelId(int id) { wingModelId_ = id; }
    // An attachment model, none until the player has one. The wing is also
    // the wing part that facing, translucency and hit-stop touch.
    std::shared_ptr<CsbFile> getWingModel() const override { return attachment(Attachment::Wing); }
    std::shared_ptr<CsbFile> getFabaoModel() const { return attachment(Attachment::Fabao); }
    std::shared_ptr<CsbFile> getJianqiaoModel() const { return attachment(Attachment::Jianqiao); }
    std::shared_ptr<CsbFile> getPetModel() const { return attachment(Attachment::Pet); }
    void setAttachmentModel(Attachment kind, std::shared_ptr<CsbFile> model);
    // The title mark and the special title over the head, none until shown.
    const std::shared_ptr<engine::Node>& getChenghaoview() const { return chenghaoview_; }
    const std::shared_ptr<engine::Node>& getSpecialChenghaoview() const { return specialChenghaoview_; }
    void setChenghaoviews(std::shared_ptr<engine::Node> title, std::shared_ptr<engine::Node> special);
    // Recomputes the name colour against the hero (the player classes fill it in).
    virtual void updateNameColor() {}

    // ---- model parts ----

    std::shared_ptr<CsbFileAction> getWeaponModel() const override { return weaponModel_; }
    std::shared_ptr<CsbFileAction> getFootapertureModel() const override { return footapertureModel_; }
    std::shared_ptr<CsbFileAction> getMountModel() const override { return mountModel_; }
    std::shared_ptr<CsbFileAction> getMountMaskModel() const override { return mountMaskModel_; }
    std::shared_ptr<CsbFileAction> getFlyingMountModel() const override { return flyingMountModel_; }
    std::optional<float> getWeaponModelScale() const override { return weaponModelScale_; }
    std::optional<float> getWingOriginScaleX() const override { return wingOriginScaleX_; }
    std::optional<float> getMountModelScale() const override { return mountModelScale_; }
    void setWeaponModel(std::shared_ptr<CsbFileAction> model, std::optional<float> scale = std::nullopt) {
        weaponModel_ = std::move(model);
        weaponModelScale_ = scale;
    }
    // The wing attachment with the scale it was made at.
    void setWingModel(std::shared_ptr<CsbFile> model, std::optional<float> originScaleX = std::nullopt) {
        setAttachmentModel(Attachment::Wing, std::move(model));
        wingOriginScaleX_ = originScaleX;
    }
    void setFootapertureModel(std::shared_ptr<CsbFileAction> model) { footapertureModel_ = std::move(model); }
    void setMountModels(std::shared_ptr<CsbFileAction> mount, std::shared_ptr<CsbFileAction> mask,
                        std::optional<float> scale = std::nullopt) {
        mountModel_ = std::move(mount);
        mountMaskModel_ = std::move(mask);
        mountModelScale_ = scale;
    }
    void setFlyingMountModel(std::shared_ptr<CsbFileAction> model) { flyingMountModel_ = std::move(model); }

    // The body's look (and the weapon's when not transformed) back to plain,
    // then the actor's version.
    void onSkillDone(int skillId) override;
    // Stored on players (the actor drops them).
    void setBaoJiFixedDamageAdd(std::int32_t value) override { baoJiFixedDamageAdd_ = value; }
    void setFixedDamageDec(std::int32_t value) override { fixedDamageDec_ = value; }
    std::optional<std::int32_t> getBaoJiFixedDamageAdd() const { return baoJiFixedDamageAdd_; }
    std::optional<std::int32_t> getFixedDamageDec() const { return fixedDamageDec_; }

private:
    std::shared_ptr<CsbFile> attachment(Attachment kind) const;

    int weaponModelId_ = 0;
    int wingModelId_ = 0;
    std::shared_ptr<CsbFile> attachments_[4];
    std::shared_ptr<engine::Node> chenghaoview_;
    std::shared_ptr<engine::Node> specialChenghaoview_;
    std::optional<int> sex_;
    int platformId_ = 0;
    int serverId_ = 0;
    int transformId_ = 0;
    int mountState_ = EntityConfig::MOUNT_STATE_NONE;
    std::shared_ptr<CsbFileAction> weaponModel_;
    std::shared_ptr<CsbFileAction> footapertureModel_;
    std::shared_ptr<CsbFileAction> mountModel_;
    std::shared_ptr<CsbFileAction> mountMaskModel_;
    std::shared_ptr<CsbFileAction> flyingMountModel_;
    std::optional<float> weaponModelScale_;
    std::optional<float> wingOriginScaleX_;
    std::optional<float> mountModelScale_;
    std::optional<std::int32_t> baoJiFixedDamageAdd_;
    std::optional<std::int32_t> fixedDamageDec_;
};
