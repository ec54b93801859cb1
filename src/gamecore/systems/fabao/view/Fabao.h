// The magic treasure that floats beside a player figure (see FollowCompanion).
// Its quality (1 to 6) picks the quality effect id 210 + quality - 1.
#pragma once

#include "gamecore/entity/player/FollowCompanion.h"

class Fabao : public FollowCompanion {
public:
    Fabao(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master, int quality)
        : FollowCompanion(std::move(model), std::move(master)), quality_(quality) {}

    int getQuality() const { return quality_; }
    // The quality effect the treasure shows.
    int getShowEffectId() const { return 210 + quality_ - 1; }
    // Takes the master's current treasure quality.
    void updateQuality();
    // The treasure's skill, cast for its master when the master's anger is
    // full; false when nothing was cast.
    bool attack(int skillId);

private:
    int quality_;
};
