// A look that accompanies a player figure on the map without being an entity:
// the magic treasure, the sword sheath and the spirit vessel. Each owns one
// loaded layout animation, placed on the scene's entity layer beside its
// master, and is shown, hidden, removed and destroyed by that master.
//
// The master is held weakly: a companion never keeps a figure alive, and one
// whose master is gone does nothing. Game thread only.
#pragma once

#include <memory>
#include <utility>

#include "gamecore/entity/csb_anim/CsbFileAction.h"

class Avatar;

class FollowCompanion {
public:
    virtual ~FollowCompanion() { remove(); }
    FollowCompanion(const FollowCompanion&) = delete;
    FollowCompanion& operator=(const FollowCompanion&) = delete;

    void setVisible(bool visible) {
        if (model_) model_->setVisible(visible);
    }
    bool isVisible() const { return model_ && model_->isVisible(); }
    // Takes the model off the layer (back into the layout cache).
    void remove() {
        if (!model_) return;
        model_->remove();
        model_.reset();
    }
    // The end of the companion with its master.
    virtual void destroy() { remove(); }
    bool isRemoved() const { return model_ == nullptr; }
    const std::shared_ptr<CsbFileAction>& getModel() const { return model_; }
    std::shared_ptr<Avatar> getMaster() const { return master_.lock(); }

protected:
    FollowCompanion(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master);

    std::shared_ptr<CsbFileAction> model_;
    std::weak_ptr<Avatar> master_;
};
