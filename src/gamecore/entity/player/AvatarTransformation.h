// The transformation of a player figure: the transformation's body model,
// the hero's transformation skills, the return to the own body and the god
// state that hides the weapon, wing, treasure and vessel. Owned by its
// figure; the figure's operations of the same names forward here. Game
// thread only.
#pragma once

#include <optional>

#include "common/helpers/Callback.h"
#include "gamecore/entity/player/Avatar.h"

class AvatarTransformation {
public:
    explicit AvatarTransformation(Avatar& figure) : figure_(figure) {}
    AvatarTransformation(const AvatarTransformation&) = delete;
    AvatarTransformation& operator=(const AvatarTransformation&) = delete;

    void setTransformId(int id);
    // The god state: weapon, wing, fabao and lingqi shown (as far as the
    // visibility rules allow) or hidden.
    void setModleOnTransform(bool show);
    // A body id set while not transformed is the figure's own.
    void noteBody(int id);
    // The pending return to the own body stops.
    void destroy();

    int transformId() const { return transformId_; }
    void setIsTransformState(bool transformed) { isTransformState_ = transformed; }
    bool isTransformState() const { return isTransformState_.value_or(false); }
    const std::optional<int>& orignModelID() const { return orignModelID_; }
    bool isReturnPending() const { return !transformReturnCB_.isIdle(); }

private:
    Avatar& figure_;
    int transformId_ = 0;
    std::optional<bool> isTransformState_;
    std::optional<int> orignModelID_;
    Callback transformReturnCB_;
};
