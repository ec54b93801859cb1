#include "gamecore/entity/Actor.h"

#include <utility>

#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"

Actor::Actor(std::int64_t handle, int entityType) : Entity(handle, entityType) {}

void Actor::destroy() {
    isExist_ = false;
    Entity::destroy();
}

void Actor::setHideAll(bool hide) {
    isHideAll_ = hide;
    if (getRoot()) getRoot()->setVisible(!hide);
}

std::string Actor::currentModelAction() const {
    return doingAction_ + "_" + std::to_string(resDirStr_);
}

void Actor::doModelAction(std::string_view name) {
    if (model_) model_->playByName(name);
}

void Actor::addTitle(int readType, Value titleType) {
    headMark_ = HeadMark{readType, std::move(titleType)};
}

void Actor::removeTitle() {
    headMark_.reset();
}
