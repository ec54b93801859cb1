// What a player figure wears: the body's pending load (the body itself is the
// figure's model), the weapon and the wing with their ids, loads and
// completions, the model visibility and the weapon's and the wing's
// animation. Owned by its figure; the figure's operations of the same names
// forward here, and its other parts reach it through Avatar::wear(). Game
// thread only.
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

    // The body's load: the hero's at once, another figure's after the
    // pending delay (restarted by each call). The body itself is the
    // figure's model (Avatar::onModelLoadFinishCB installs it).
    void createModel(int modelId);
    // Every figure wears 1001 in the hidden-identity scene.
    void setWeaponModelId(int id);
    void setWingModelId(int id);
    // Loaded parts handed over directly, as their completions take them.
    void setWeaponModel(std::shared_ptr<CsbFileAction> model, std::optional<float> scale = std::nullopt);
    void setWingModel(std::shared_ptr<CsbFileAction> model, std::optional<float> originScaleX = std::nullopt);
    // Hides the models only (body, weapon, wing, mounts and companions; the
    // head labels stay).
    void setModelVisible(bool visible);
    void doWeaponAction(std::string_view name);
    // The wing rule: an action of the wing set plays the timeline and, when
    // the wing is not opaque, fades it in 2 s later; any other action fades it
    // out at once.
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
