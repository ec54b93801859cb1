#include "gamecore/entity/player/Avatar.h"

#include "engine/scene/Node.h"
#include "gamecore/action/Action.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"

void Avatar::setHideAll(bool hide) {
    Actor::setHideAll(hide);
    auto& registry = EntityManager::instance();
    for (const auto& companion : {registry.findPetByMasterHandle(handle_), registry.findChildByMasterHandle(handle_)}) {
        if (companion && companion->asActor()) companion->asActor()->setHideAll(hide);
    }
}

void Avatar::setAttachmentModel(Attachment kind, std::shared_ptr<CsbFile> model) {
    attachments_[static_cast<int>(kind)] = std::move(model);
}

std::shared_ptr<CsbFile> Avatar::attachment(Attachment kind) const {
    return attachments_[static_cast<int>(kind)];
}

void Avatar::setChenghaoviews(std::shared_ptr<engine::Node> title, std::shared_ptr<engine::Node> special) {
    chenghaoview_ = std::move(title);
    specialChenghaoview_ = std::move(special);
}

void Avatar::onSkillDone(int skillId) {
    if (model_) model_->resetModel();
    if (weaponModel_ && getTransformId() <= 0) weaponModel_->resetModel();
    Actor::onSkillDone(skillId);
}

bool Avatar::isJumping() const {
    const ActionManager& actions = getActionManager();
    const auto& current = actions.getCurrAction();
    const auto action = current ? current : actions.getWaitingAction();
    return action && action->getActionName() == "ActionJump";
}
