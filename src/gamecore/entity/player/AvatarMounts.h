// The mounts of a player figure: the mount with its mask and the flying
// mount, with their ids, loads, completions, animation and fades, and the
// heights the body stands at on them. Owned by its figure; the figure's
// operations of the same names forward here. Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "common/helpers/Callback.h"
#include "gamecore/entity/player/Avatar.h"

class AvatarMounts {
public:
    explicit AvatarMounts(Avatar& figure) : figure_(figure) {}
    AvatarMounts(const AvatarMounts&) = delete;
    AvatarMounts& operator=(const AvatarMounts&) = delete;

    // 0 or less: ignored (id and model stay).
    void setMountModelId(int id);
    // 0 or less: ignored. Loads at once.
    void setFaqiModelId(int id);
    void doMountAction(std::string_view action);
    void doMountMaskAction(std::string_view action);
    void doFlyingMountAction(std::string_view action);
    // The body at the height of the mount state.
    void updateMountOffset();
    void mountFadeOut(float seconds);
    void mountFadeIn();
    void flyingmountFadeOut(float seconds);
    void flyingmountFadeIn(float seconds);
    void setMountBottomY();
    // Shows or hides all three models (the model visibility, death).
    void setVisible(bool visible);
    // The pending load stops, the models go.
    void destroy();

    int mountModelId() const { return mountModelId_; }
    int faqiId() const { return flyingMountId_; }
    const std::shared_ptr<CsbFileAction>& mountModel() const { return mountModel_; }
    const std::shared_ptr<CsbFileAction>& maskModel() const { return mountMaskModel_; }
    const std::shared_ptr<CsbFileAction>& flyingMountModel() const { return flyingMountModel_; }
    float mountModelScale() const { return mountModelScale_; }
    int mountBottomY() const { return mountBottomY_; }
    int flyingBottomY() const { return flyingBottomY_; }

private:
    void onMountLoaded(const std::shared_ptr<CsbFileAction>& model);
    void onMaskLoaded(const std::shared_ptr<CsbFileAction>& model);
    void onFlyingMountLoaded(const std::shared_ptr<CsbFileAction>& model);

    Avatar& figure_;
    int mountModelId_ = 0;
    int flyingMountId_ = 0;
    std::shared_ptr<CsbFileAction> mountModel_;
    std::shared_ptr<CsbFileAction> mountMaskModel_;
    std::shared_ptr<CsbFileAction> flyingMountModel_;
    float mountModelScale_ = 1.0f;
    Callback mountLoadTimer_;
    int mountBottomY_ = 0;
    int flyingBottomY_ = Avatar::kDefaultFlyingBottomY;
};
