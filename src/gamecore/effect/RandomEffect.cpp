#include "gamecore/effect/RandomEffect.h"

#include "gamecore/entity/Entity.h"
#include "gamecore/systems/setting/model/SettingModel.h"

namespace {
std::vector<RandomEffect::Shown>& list() {
    static std::vector<RandomEffect::Shown> shown;
    return shown;
}
}  // namespace

void RandomEffect::create(const std::shared_ptr<Entity>& entity, const SkillEvent& record,
                          const std::optional<TargetInfo>& target) {
    if (!entity || !SettingModel::instance().isShowEffect()) return;
    auto& shown = list();
    if (shown.size() >= 100) shown.erase(shown.begin());
    shown.push_back({entity->getHandle(), record, target});
}

const std::vector<RandomEffect::Shown>& RandomEffect::shown() {
    return list();
}

void RandomEffect::resetForTests() {
    list().clear();
}
