#include "gamecore/effect/Effect.h"

#include <set>

#include "common/Log.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/role/config/SkillConfig.h"
#include "gamecore/systems/setting/model/SettingModel.h"

namespace {

std::set<std::shared_ptr<Effect>>& live() {
    static std::set<std::shared_ptr<Effect>> effects;
    return effects;
}

bool onActor(const std::string& effectType) {
    return effectType != "mapEffect" && effectType != "roleEffect";
}

float heightOf(const SkillEvent& record, const Actor& actor) {
    const int type = record.posType.value_or(0);
    if (type == 3) return Effect::kHalfHeight;
    if (type == 5) return actor.getEntityModelSize().height;
    return 0.0f;
}

}  // namespace

std::shared_ptr<Effect> Effect::create(const SkillEvent& record, const std::shared_ptr<Actor>& entity,
                                       const std::optional<TargetInfo>& target, std::optional<float> hueShift) {
    if (!entity || !record.id || !SettingModel::instance().isShowEffect()) return nullptr;
    auto& registry = EntityManager::instance();
    auto hero = registry.get_player_avatar();
    if (!hero) return nullptr;
    const std::string effectType = record.effectType.value_or("selfRootEffect");
    const bool isHero = entity.get() == hero.get();

    if (isHero) {
        if (auto kept = std::dynamic_pointer_cast<Effect>(hero->findKeptEffect(*record.id));
            kept && !kept->destroyed_) {
            kept->setVisible(true);
            kept->play(record, entity, target, hueShift);
            return kept;
        }
    }

    auto effect = std::make_shared<Effect>();
    effect->effectId_ = *record.id;
    effect->effectType_ = effectType;
    effect->owner_ = entity;
    live().insert(effect);
    effect->play(record, entity, target, hueShift);
    if (effect->destroyed_) return nullptr;
    if (isHero) {
        hero->keepEffect(effect->effectId_, effect);
    } else if (onActor(effectType)) {
        effect->attached_ = true;
        entity->setEffect(effect->key(), effect);
    }
    return effect;
}

void Effect::play(const SkillEvent& record, const std::shared_ptr<Actor>& entity,
                  const std::optional<TargetInfo>& target, std::optional<float> hueShift) {
    looping_ = record.time.has_value();
    auto [path, action] = SkillConfig::getEffectCsbPath(effectId_);
    action_ = action;

    if (!file_) {
        auto& scene = SceneManager::instance();
        engine::Node* parent = nullptr;
        engine::Vec2 at{0.0f, heightOf(record, *entity)};
        if (effectType_ == "mapEffect" || effectType_ == "roleEffect") {
            parent = effectType_ == "mapEffect" ? scene.getSceneEffectRoot() : scene.getEntityNode();
            const engine::Vec2 base =
                target ? engine::Vec2{target->x, target->y} : entity->getPos().value_or(engine::Vec2{});
            at = {base.x, base.y + at.y};
        } else if (effectType_ == "selfEffect" && entity->getModel() && entity->getModel()->getNode()) {
            parent = entity->getModel()->getNode().get();
        } else {
            parent = entity->getModelRoot().get();
        }
        if (!parent) {
            destroy();
            return;
        }
        std::weak_ptr<Effect> weak = weak_from_this();
        file_ =
            CsbFileEffect::create(parent, path, [weak, at, hueShift](const std::shared_ptr<CsbFileEffect>& file, int) {
                auto self = weak.lock();
                if (!self || self->destroyed_) return;
                file->setPosition(at.x, at.y);
                if (hueShift) file->setHSV(*hueShift);
                if (!self->looping_) {
                    file->removeOnFinish([weak] {
                        if (auto s = weak.lock()) s->destroy();
                    });
                }
                file->playByName(self->action_, self->looping_, self->visible_);
            });
    } else if (file_->isLoaded()) {
        file_->playByName(action_, looping_, visible_);
    }
    startEndTimer(record);
}

void Effect::startEndTimer(const SkillEvent& record) {
    const float seconds = record.time ? static_cast<float>(*record.time / 1000.0) : kOneShotLimit;
    std::weak_ptr<Effect> weak = weak_from_this();
    endCb_.start(seconds, [weak](float) {
        if (auto self = weak.lock()) self->destroy();
    });
}

void Effect::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    auto keep = shared_from_this();
    endCb_.cancel();
    if (file_) {
        file_->remove();
        file_.reset();
    }
    if (attached_) {
        if (auto actor = owner_.lock(); actor && actor->getEffect(key()).get() == this)
            actor->setEffect(key(), nullptr);
    }
    live().erase(keep);
}

void Effect::setVisible(bool visible) {
    visible_ = visible;
    if (file_) file_->setVisible(visible);
}

std::size_t Effect::liveCount() {
    return live().size();
}

void Effect::resetForTests() {
    auto all = live();
    for (const auto& effect : all) effect->destroy();
    live().clear();
}
