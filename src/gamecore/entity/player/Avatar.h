// A player figure (another player, type 0; the hero and mirrors derive from
// it). For now it carries what the registry, its kind tests and the head
// labels read: sex, platform and home server, mount state and
// transformation, the hide flag that also hides the player's pet and
// child, and the looks the registry's display models and masked look use:
// the body, weapon and wing model ids, the attachment models and the title
// views. Loading the models and the player property table come with the
// player classes.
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

    // Hides or shows the player's root and those of its pet and child.
    void setHideAll(bool hide) override;

    // ---- looks ----

    int getModelID() const { return modelId_; }
    virtual void setModelID(int id) { modelId_ = id; }
    int getWeaponModelId() const { return weaponModelId_; }
    virtual void setWeaponModelId(int id) { weaponModelId_ = id; }
    // 0 or less: no wing.
    int getWingModelId() const { return wingModelId_; }
    void setWingModelId(int id) { wingModelId_ = id; }
    // An attachment model, none until the player has one.
    std::shared_ptr<CsbFile> getWingModel() const { return attachment(Attachment::Wing); }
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
};
