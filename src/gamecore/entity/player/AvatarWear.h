// What a player figure wears on its body: the body model, the weapon and the
// wing, with their ids, their pending and asynchronous loads, the
// completions, the model visibility and the weapon's and the wing's
// animation. Owned by its figure; the figure's operations of the same names
// forward here. Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "common/helpers/Callback.h"
#include "gamecore/entity/player/Avatar.h"

class AvatarWear {
public:
    explicit AvatarWear(Avatar& figure) : figure_(figure) {}
    AvatarWear(const AvatarWear&) = delete;
    AvatarWear& operator=(const AvatarWear&) = delete;

    void setModelID(int id);
    void createModel(int modelId);
    void setWeaponModelId(int id);
    void setWingModelId(int id);
    void setWeaponModel(std::shared_ptr<CsbFileAction> model, std::optional<float> scale);
    void setWingModel(std::shared_ptr<CsbFileAction> model, std::optional<float> originScaleX);
    void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model, std::optional<int> modelId);
    void setModelVisible(bool visible);
    void doWeaponAction(std::string_view name);
    void doWingAction(std::string_view action, std::string_view name);
    void resetWeaponAction(std::string_view action, bool isMount);
    // Pending loads and the wing's delayed show stop, the weapon and the
    // wing go.
    void destroy();

    int weaponModelId() const { return weaponModelId_; }
    int wingModelId() const { return wingModelId_; }
    const std::shared_ptr<CsbFileAction>& weaponModel() const { return weaponModel_; }
    const std::shared_ptr<CsbFileAction>& wingModel() const { return wingModel_; }
    float weaponModelScale() const { return weaponModelScale_; }
    float originScaleX() const { return originScaleX_; }
    bool modelVisible() const { return modelVisible_; }
    bool isModelLoadPending() const { return !modelLoadTimer_.isIdle(); }
    bool isWingShowPending() const { return delayShowWing_ && !delayShowWing_->isIdle(); }

private:
    void onWeaponLoaded(const std::shared_ptr<CsbFileAction>& model);
    void onWingLoaded(const std::shared_ptr<CsbFileAction>& model);

    Avatar& figure_;
    int weaponModelId_ = 0;
    int wingModelId_ = 0;
    std::shared_ptr<CsbFileAction> weaponModel_;
    std::shared_ptr<CsbFileAction> wingModel_;
    float weaponModelScale_ = 1.0f;
    float originScaleX_ = 1.0f;
    Callback modelLoadTimer_;
    Callback weaponLoadTimer_;
    Callback wingLoadTimer_;
    bool modelVisible_ = true;
    std::unique_ptr<Callback> delayShowWing_;
};
