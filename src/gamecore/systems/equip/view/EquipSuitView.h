// What the character windows hand the suit window "equipSuitWin" (built with
// the equipment suits): the worn list whose strengthen suit or gem suit it
// shows.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "gamecore/struct/UserItem.h"

class EquipSuitView {
public:
    static constexpr const char* kWindowName = "equipSuitWin";
    using Worn = std::vector<std::shared_ptr<UserItem>>;

    virtual ~EquipSuitView() = default;
    virtual void setStrongSuitData(const Worn& worn) = 0;
    virtual void setGemSuitData(const Worn& worn) = 0;
};
