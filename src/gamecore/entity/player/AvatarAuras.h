// The looks a player figure carries with it besides its companions: the
// battle aura (zhanqi) on its model root and the trail (yingji) it leaves
// on the ground while it walks. Owned by its figure; the figure's
// operations of the same names forward here. Game thread only.
#pragma once

#include <memory>

#include "gamecore/entity/player/Avatar.h"

class AvatarAuras {
public:
    explicit AvatarAuras(Avatar& figure) : figure_(figure) {}
    AvatarAuras(const AvatarAuras&) = delete;
    AvatarAuras& operator=(const AvatarAuras&) = delete;

    // Loaded at once, never from the layout cache; 0 removes nothing.
    void setZhanqiModelID(int id);
    void setYingjiModelID(int id);
    // The aura and the trail go.
    void destroy();

    int zhanqiModelID() const { return zhanqiModelID_; }
    int yingjiModelID() const { return yingjiModelID_; }
    const std::shared_ptr<Zhanqi>& zhanqi() const { return zhanqiModel_; }
    const std::shared_ptr<Yingji>& yingji() const { return yingjiModel_; }

private:
    void onZhanqiLoaded(const std::shared_ptr<CsbFileAction>& model);

    Avatar& figure_;
    int zhanqiModelID_ = 0;
    int yingjiModelID_ = 0;
    std::shared_ptr<Zhanqi> zhanqiModel_;
    std::shared_ptr<Yingji> yingjiModel_;
};
