#include "gamecore/entity/player/FollowCompanion.h"

#include "gamecore/entity/player/Avatar.h"

namespace {
// Where a companion starts beside its master, in layer pixels.
constexpr float kBesideX = -60.0f;
constexpr float kBesideY = 40.0f;
}  // namespace

FollowCompanion::FollowCompanion(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master)
    : model_(std::move(model)), master_(std::move(master)) {
    if (!model_) return;
    model_->playByName("idle_0", true);
    if (auto owner = master_.lock()) {
        if (const auto pos = owner->getPos()) model_->setPosition(pos->x + kBesideX, pos->y + kBesideY);
    }
}
