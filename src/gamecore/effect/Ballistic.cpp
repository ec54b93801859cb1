/*
 * Works out the whole flight in create(), then waits for the effect file before anything moves.
 * The load callback may run inside create() or later; either way onLoaded() starts the flight or
 * destroys the ballistic. A static list owns the ballistics until destroy() takes them out, and
 * the callbacks hold them weakly.
 */
#include "gamecore/effect/Ballistic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/effect/EffectNodes.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"

namespace {
std::vector<std::shared_ptr<Ballistic>>& flying() {
    static std::vector<std::shared_ptr<Ballistic>> list;
    return list;
}
}  // namespace

std::shared_ptr<Ballistic> Ballistic::create(engine::Node* parent, const Record& record, float x, float y,
                                             int /*facing*/, float /*targetHeight*/,
                                             const std::shared_ptr<Actor>& entity) {
    if (!parent || !showsEffectOf(entity.get())) return nullptr;
    auto ballistic = std::make_shared<Ballistic>();
    ballistic->record_ = record;
    ballistic->from_ = {x, y};
    const double radians = record.rotate * std::numbers::pi / 180.0;
    // Sine goes with x and cosine with y because the angle counts from up. With rotate 90,
    // distance 300 and speed 600 the end is (x + 300, y), reached in 0.5 s.
    ballistic->to_ = {x + static_cast<float>(std::sin(radians) * record.moveDistance),
                      y + static_cast<float>(std::cos(radians) * record.moveDistance)};
    ballistic->seconds_ = record.moveSpeed > 0.0f ? record.moveDistance / record.moveSpeed : 0.0f;
    ballistic->root_ = engine::Node::create();
    parent->addChild(ballistic->root_, 0);
    // Listed before the load starts, since a load that fails at once calls destroy(), which takes
    // it out again.
    flying().push_back(ballistic);

    auto [path, action] = SkillConfig::getEffectCsbPath(record.id);
    ballistic->action_ = action;
    std::weak_ptr<Ballistic> weak = ballistic;
    auto file = CsbFileEffect::create(ballistic->root_.get(), path,
                                      [weak](const std::shared_ptr<CsbFileEffect>& loaded, int code) {
                                          if (auto self = weak.lock()) self->onLoaded(loaded, code);
                                      });
    // onLoaded() may have set the file or destroyed the ballistic already; otherwise the pending
    // file is kept so that destroy() can release it.
    if (!ballistic->destroyed_ && !ballistic->file_) ballistic->file_ = std::move(file);
    if (ballistic->destroyed_) return nullptr;
    if (!ballistic->flying_) {
        // A file that never loads leaves nothing behind.
        ballistic->arrival_.start(kLoadLimitSeconds, [weak](float) {
            if (auto self = weak.lock()) self->destroy();
        });
    }
    return ballistic;
}

void Ballistic::onLoaded(const std::shared_ptr<CsbFileEffect>& file, int code) {
    if (destroyed_) return;
    file_ = file;
    // A node from the file cache (0) or a finished load (1) flies.
    if (code != 0 && code != 1) {
        destroy();
        return;
    }
    flying_ = true;
    root_->setPosition(from_);
    // The art faces right, so rotate 90 needs no turn and rotate 0 (up) needs -90.
    file_->setRotation3D(0.0f, 0.0f, record_.rotate - 90.0f);
    file_->playByName(action_, true);
    root_->runAction(engine::MoveTo::create(seconds_, to_));
    std::weak_ptr<Ballistic> weak = weak_from_this();
    // The same callback that held the load limit now times the arrival.
    arrival_.start(seconds_, [weak](float) {
        if (auto self = weak.lock()) self->destroy();
    });
}

void Ballistic::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Leaving the list can drop the last other reference, so this one keeps the object alive to
    // the end of the method.
    auto keep = shared_from_this();
    flying_ = false;
    arrival_.cancel();
    releaseEffectNodes(file_, root_);
    auto& list = flying();
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
}

std::vector<std::shared_ptr<Ballistic>> Ballistic::live() {
    return flying();
}

void Ballistic::destroyAll() {
    // Works on a copy, because destroy() erases from the list itself.
    auto all = flying();
    for (const auto& ballistic : all) ballistic->destroy();
    flying().clear();
}
