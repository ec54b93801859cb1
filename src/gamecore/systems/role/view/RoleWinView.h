// What the models need of the character window "roleWin" (built with the
// character panels), to refresh its pieces and put their red dots on its
// buttons while it is open.
// Game thread only.
#pragma once

#include <string>

#include "common/ui/WindowNames.h"

class RoleWinView {
public:
    static constexpr const char* kWindowName = winnames::roleWin;

    virtual ~RoleWinView() = default;
    // The title button's dot, from the title model.
    virtual void updateXiangqianNotice() = 0;
    // The head button's dot, from the role information model.
    virtual void updateRoleHeadRedPoint() = 0;
    // The fashion button's dot, from the fashion model.
    virtual void updateFashionRedPoint() {}
    // The attribute texts, the cultivation row and the rebirth name, re-read
    // from the hero (the hero property fan-out).
    virtual void updateAttribute() {}
    // The sect row, from the sect model.
    virtual void updateGuildName(const std::string& /*name*/) {}
    // The immortal-rank row from a 0-based step and star, from its model.
    virtual void updateXianjie(int /*step*/, int /*star*/) {}
    // Schedules the refresh of the soul-blade, spirit-shield and dragon-soul icons.
    virtual void updateHunRenLingDun() {}
    // The partner row and the partner dot, from the marriage model.
    virtual void updateMarryName() {}
    virtual void updateMarryRedPoint() {}
    // The rebirth dot, from the rebirth model.
    virtual void updateRedPoint() {}
};
