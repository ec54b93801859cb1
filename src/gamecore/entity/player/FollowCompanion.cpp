#include "gamecore/entity/player/FollowCompanion.h"

#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"

namespace {

float distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

FollowCompanion::FollowCompanion(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master,
                                 const Kind& kind)
    : model_(std::move(model)), master_(std::move(master)), kind_(kind) {
    if (!model_) return;
    model_->playByName(kind_.startAnimation, true);
    engine::Vec2 at = getMasterPos();
    if (auto owner = getMasterEntity()) at.x += owner->getEntityModelSize().width * kind_.startShiftByWidth;
    model_->setPosition(at.x, at.y);
    // The timer is a member: it stops with the companion, so `this` stays valid.
    thinkTimer_.start(kThinkInterval, [this](float dt) { think(dt); });
}

FollowCompanion::~FollowCompanion() {
    removeModel();
}

std::shared_ptr<Avatar> FollowCompanion::getMasterEntity() const {
    auto master = master_.lock();
    if (!master || !EntityManager::instance().isEntityExist(master.get())) return nullptr;
    return master;
}

std::optional<engine::Vec2> FollowCompanion::masterPoint(const Avatar& master) const {
    const auto pos = master.getPos();
    if (!pos || !master.getRoot()) return std::nullopt;
    const auto& size = master.getEntityModelSize();
    return engine::Vec2{pos->x + size.width * kind_.xByWidth + kind_.xOffset, pos->y + size.height + kind_.yOffset};
}

engine::Vec2 FollowCompanion::getMasterPos() const {
    const auto master = getMasterEntity();
    return master ? masterPoint(*master).value_or(engine::Vec2{}) : engine::Vec2{};
}

void FollowCompanion::think(float /*dt*/) {
    if (!model_ || isBusy()) return;
    const auto master = getMasterEntity();
    if (!master) return;
    const auto here = model_->getPosition();
    const auto masterPos = master->getPos();
    if (!here || !masterPos) return;
    if (distance(*here, *masterPos) > kCatchUpDistance) {
        // A master that cannot walk (speed 0 or not yet known) gives no move.
        moveToMaster(static_cast<float>(master->getMoveSpeed().value_or(0)));
        return;
    }
    if (master->getTarget()) return;
    if (isMoving_) return;
    const auto point = masterPoint(*master);
    if (point && distance(*here, *point) > kSettleDistance) moveToMaster(kind_.settleSpeed);
}

void FollowCompanion::moveToMaster(float speed) {
    if (!model_ || !(speed > 0.0f)) return;
    const auto here = model_->getPosition();
    if (!here) return;
    const engine::Vec2 point = getMasterPos();
    isMoving_ = true;
    // A replaced tween never reaches its end, so only a completed move clears
    // the flag. The tween runs on the model, which stops its tweens when it
    // is removed (before the companion goes), so `this` outlives it.
    model_->runActions(engine::Sequence::create({
        engine::MoveTo::create(distance(*here, point) / speed, point),
        engine::CallFunc::create([this] { isMoving_ = false; }),
    }));
}

void FollowCompanion::teleportToMaster() {
    if (!model_) return;
    if (const auto& node = model_->getNode()) node->stopActionByTag(CsbFile::ActionsTag);
    isMoving_ = false;
    const engine::Vec2 point = getMasterPos();
    model_->setPosition(point.x, point.y);
}

void FollowCompanion::removeModel() {
    thinkTimer_.stop();
    if (!model_) return;
    model_->remove();
    model_.reset();
}

void FollowCompanion::destroy() {
    removeModel();
}
