#include "gamecore/effect/Ballistic.h"

#include <cmath>
#include <numbers>

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/role/config/SkillConfig.h"
#include "gamecore/systems/setting/model/SettingModel.h"

namespace {
std::vector<Ballistic::Launch>& launches() {
    static std::vector<Ballistic::Launch> list;
    return list;
}
}  // namespace

std::shared_ptr<Ballistic> Ballistic::create(engine::Node* parent, const Record& record, float x, float y, int facing,
                                             float targetHeight, const std::shared_ptr<Actor>& entity) {
    if (!parent || !entity || !SettingModel::instance().isShowEffect() ||
        EntityManager::instance().forceHideOtherAvatarEffect(entity.get())) {
        return nullptr;
    }
    auto& list = launches();
    if (list.size() >= 100) list.erase(list.begin());
    list.push_back({record, {x, y}, facing, targetHeight, entity->getHandle()});

    auto ballistic = std::make_shared<Ballistic>();
    auto [path, action] = SkillConfig::getEffectCsbPath(record.id);
    const float radians = record.rotate * std::numbers::pi_v<float> / 180.0f;
    const engine::Vec2 to{x + std::sin(radians) * record.moveDistance, y + std::cos(radians) * record.moveDistance};
    const float seconds = record.moveSpeed > 0.0f ? record.moveDistance / record.moveSpeed : 0.0f;
    ballistic->file_ = CsbFileEffect::create(
        parent, path,
        [x, y, to, seconds, rotate = record.rotate, action](const std::shared_ptr<CsbFileEffect>& file, int) {
            file->setPosition(x, y);
            file->setRotation3D(0.0f, 0.0f, rotate - 90.0f);
            file->playByName(action, true);
            file->moveTo(to.x, to.y, seconds);
            file->removeWithArgs(seconds, 0.0f);
        });
    return ballistic;
}

const std::vector<Ballistic::Launch>& Ballistic::launched() {
    return launches();
}

void Ballistic::resetForTests() {
    launches().clear();
}
