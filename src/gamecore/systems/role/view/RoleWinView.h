// What the models need of the character window "roleWin" (built with the
// character panels), to put their red dots on its buttons while it is open.
// Game thread only.
#pragma once

class RoleWinView {
public:
    static constexpr const char* kWindowName = "roleWin";

    virtual ~RoleWinView() = default;
    // The title button's dot, from the title model.
    virtual void updateXiangqianNotice() = 0;
    // The head button's dot, from the role information model.
    virtual void updateRoleHeadRedPoint() = 0;
    // The fashion button's dot, from the fashion model.
    virtual void updateFashionRedPoint() {}
    // The attribute panel, after the head title, ascension level or sect changed.
    virtual void updateAttribute() {}
};
