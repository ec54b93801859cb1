// The companions that follow a player figure on the entity layer: the
// treasure (fabao), the vessel (lingqi) and the sword sheath (jianqiao),
// each with its pending load and the shared visibility rules. Owned by its
// figure; the figure's operations of the same names forward here. Game
// thread only.
#pragma once

#include <memory>

#include "common/helpers/Callback.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/AvatarLoads.h"

class AvatarCompanions {
public:
    explicit AvatarCompanions(Avatar& figure) : figure_(figure) {}
    AvatarCompanions(const AvatarCompanions&) = delete;
    AvatarCompanions& operator=(const AvatarCompanions&) = delete;

    // The value carries model and quality: model floor((v - 1000) / 6) + 1000,
    // quality (v - 1000) mod 6 + 1. Exactly 0 removes the treasure.
    void setFabaoModelID(int value);
    // The guard-equipment item; its model comes from the equipment table.
    // Exactly 0 removes the vessel.
    void setLingqiId(int id);
    // Below 0 counts as 0, which removes the sheath.
    void setJianqiaoModelId(int id);
    // The treasure takes its master's current quality look.
    void updateFabaoQuality();
    // Shows or hides all three (the model visibility, the display cap).
    void setVisible(bool visible);
    // The pending loads stop, the companions go.
    void destroy();

    int fabaoModelID() const { return fabaoModelId_; }
    int fabaoQuality() const { return fabaoQuality_; }
    int lingqiId() const { return lingqiId_; }
    int jianqiaoModelId() const { return jianqiaoModelId_; }
    const std::shared_ptr<Fabao>& fabao() const { return fabaoModel_; }
    const std::shared_ptr<Lingqi>& lingqi() const { return lingqiModel_; }
    const std::shared_ptr<Jianqiao>& jianqiao() const { return jianqiaoModel_; }

private:
    // Whether a companion may show now (model visibility, the display cap).
    bool companionShown() const;
    template <typename Companion>
    void removeCompanion(Callback& timer, AvatarLoads::Part part, std::shared_ptr<Companion>& companion);
    void onFabaoLoaded(const std::shared_ptr<CsbFileAction>& model);
    void onLingqiLoaded(const std::shared_ptr<CsbFileAction>& model);
    void onJianqiaoLoaded(const std::shared_ptr<CsbFileAction>& model);

    Avatar& figure_;
    int fabaoModelId_ = 0;
    int fabaoQuality_ = 0;
    int lingqiId_ = 0;
    int jianqiaoModelId_ = 0;
    std::shared_ptr<Fabao> fabaoModel_;
    std::shared_ptr<Lingqi> lingqiModel_;
    std::shared_ptr<Jianqiao> jianqiaoModel_;
    Callback fabaoLoadTimer_;
    Callback jianqiaoLoadTimer_;
    Callback lingqiLoadTimer_;
};
