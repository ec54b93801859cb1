// Takes an effect's animation file and root node off the scene: the file is
// removed, the root stops its actions and leaves its parent, and both are let
// go. Shared by the skill effects and the ballistics.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"

inline void releaseEffectNodes(std::shared_ptr<CsbFileEffect>& file, std::shared_ptr<engine::Node>& root) {
    if (file) file->remove();
    file.reset();
    if (root) {
        root->stopAllActions();
        root->removeFromParent();
        root.reset();
    }
}
