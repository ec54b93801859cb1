#include "gamecore/effect/Shadow.h"

#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/systems/setting/model/SettingModel.h"

namespace {
std::vector<Shadow::Shown>& list() {
    static std::vector<Shadow::Shown> shown;
    return shown;
}
}  // namespace

void Shadow::create(engine::Node* parent, const SkillEvent& record, const std::shared_ptr<Entity>& entity,
                    const std::optional<TargetInfo>& target, float degrees, float radians) {
    if (!parent || !SettingModel::instance().isShowEffect() || !EntityManager::instance().isEntityExist(entity)) return;
    auto& shown = list();
    if (shown.size() >= 100) shown.erase(shown.begin());
    shown.push_back({entity->getHandle(), record, target, degrees, radians});
}

const std::vector<Shadow::Shown>& Shadow::shown() {
    return list();
}

void Shadow::resetForTests() {
    list().clear();
}
