#include "gamecore/systems/main/model/otherPlayermodel.h"

#include "gamecore/entity/player/Avatar.h"

void otherPlayermodel::setOtherPlayerData(const std::shared_ptr<Entity>& entity) {
    const auto* avatar = dynamic_cast<const Avatar*>(entity.get());
    if (!avatar || !avatar->hasSex()) return;
    shownHandle_ = avatar->getHandle();
    isShowing_ = true;
}

void otherPlayermodel::cleanWin() {
    shownHandle_.reset();
    isShowing_ = false;
}

void otherPlayermodel::checkisShowing(std::int64_t handle) {
    if (shownHandle_ && *shownHandle_ == handle) cleanWin();
}
