// The spirit vessel (the guard equipment's look) that floats beside a player
// figure (see FollowCompanion).
#pragma once

#include "gamecore/entity/player/FollowCompanion.h"

class Lingqi : public FollowCompanion {
public:
    Lingqi(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master)
        : FollowCompanion(std::move(model), std::move(master)) {}
};
