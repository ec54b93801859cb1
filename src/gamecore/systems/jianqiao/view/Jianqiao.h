// The sword sheath that floats beside a player figure (see FollowCompanion).
#pragma once

#include "gamecore/entity/player/FollowCompanion.h"

class Jianqiao : public FollowCompanion {
public:
    Jianqiao(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master)
        : FollowCompanion(std::move(model), std::move(master)) {}
};
