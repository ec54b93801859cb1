// Over a player figure's head: the name colour (whether the hero may attack
// it), the two collectible titles and the boss-killer mark, stacked 75 px
// apart above the sect line. Owned by its figure; the figure's operations of
// the same names forward here. Game thread only.
#pragma once

#include <memory>
#include <optional>

#include "gamecore/entity/player/Avatar.h"

class AvatarNames {
public:
    explicit AvatarNames(Avatar& figure) : figure_(figure) {}
    AvatarNames(const AvatarNames&) = delete;
    AvatarNames& operator=(const AvatarNames&) = delete;

    void updateNameColor();
    void setBossKiller(bool killer);
    void setChenghaoId(int id);
    void setSpecialChenghaoId(int id);
    void updateChenghao(std::optional<int> id);
    void updateSpecialChenghao(std::optional<int> id);
    void updateChenghaoPos();
    void updateSpecialChenghaoPos();
    void updateBossKillerPosition();
    // The title views go.
    void destroy();

    bool canAttackPlayer() const { return canAttackPlayer_; }
    const std::shared_ptr<engine::Sprite>& bossKiller() const { return sprBossKiller_; }
    std::optional<int> chenghaoId() const { return chenghaoId_; }
    std::optional<int> specialChenghaoId() const { return specialChenghaoId_; }
    const std::shared_ptr<CsbFileEffect>& chenghaoview() const { return chenghaoview_; }
    const std::shared_ptr<CsbFileEffect>& specialChenghaoview() const { return specialChenghaoview_; }

private:
    // Removes the title view and, for an id above 0, starts the new one.
    void replaceTitle(std::shared_ptr<CsbFileEffect>& view, std::optional<int> id, int zOrder);

    Avatar& figure_;
    bool canAttackPlayer_ = false;
    std::optional<int> chenghaoId_;
    std::optional<int> specialChenghaoId_;
    std::shared_ptr<CsbFileEffect> chenghaoview_;
    std::shared_ptr<CsbFileEffect> specialChenghaoview_;
    std::shared_ptr<engine::Sprite> sprBossKiller_;
};
