// The sword sheath that floats beside a player figure (see FollowCompanion):
// "show_0" looping, its master point half the master's width plus 60 px to
// the left and 50 px below the master's height, settling at 50 px/s.
#pragma once

#include "gamecore/entity/player/FollowCompanion.h"

class Jianqiao : public FollowCompanion {
public:
    static constexpr Kind kKind{"show_0", -0.5f, -60.0f, -50.0f, 0.0f, 50.0f};

    Jianqiao(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master)
        : FollowCompanion(std::move(model), std::move(master), kKind) {}
};
