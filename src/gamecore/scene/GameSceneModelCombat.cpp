// The scene model's combat messages: an entity casts a skill (0, 18), what a
// skill did to its targets (0, 56) and an HP change outside a hit (0, 14);
// the other combat notices are received and dropped.
//
// (0, 56) is read whole before any result is applied, so a message cut short
// applies none of its results (the read error goes to the dispatcher's error
// guard). Its counts are held against the bytes left before anything is
// reserved for them.
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/ActorTypes.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/HeroProgress.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/GameSceneModelWire.h"
#include "gamecore/scene/SceneManager.h"
#include "native/net/NetPacket.h"

namespace {

// The coin that flies out of a hit treasure box.
constexpr const char* kBoxMoneyIcon = "icon/money/s2.png";

// An aim at a point whose entity the registry does not hold stands this high.
constexpr float kUnknownTargetHeight = 100.0f;

// The least bytes of one target of (0, 56): handle (8), x, y (2 each), result
// count (1); of one result: current HP, HP lost (4 each), state (2), chaos
// damage and blocked damage (4 each); of one action: its target count (1).
constexpr std::size_t kTargetBytes = 13;
constexpr std::size_t kResultBytes = 18;
constexpr std::size_t kActionBytes = 1;

std::shared_ptr<Actor> actorOf(const std::shared_ptr<Entity>& entity) {
    return std::dynamic_pointer_cast<Actor>(entity);
}

// Where a skill aims: the registered target's own position and height, else
// the target point (map pixels) with the standard height.
TargetInfo targetInfoOf(std::int64_t handle, float mapX, float mapY) {
    if (auto target = actorOf(EntityManager::instance().get_entity(handle))) return target->getPosInfo();
    const engine::Vec2 at = SceneManager::instance().mapPosToGLPos(mapX, mapY);
    return TargetInfo{at.x, at.y, kUnknownTargetHeight, handle};
}

// One target of (0, 56) with its results as read.
struct TargetResults {
    std::int64_t handle = 0;
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    struct Result {
        std::uint32_t hp = 0;
        std::uint32_t lostHp = 0;
        std::uint16_t state = 0;
        std::uint32_t chaosDamage = 0;
    };
    std::vector<Result> results;
};

struct SkillResults {
    std::int64_t attacker = 0;
    std::uint16_t attackerX = 0;
    std::uint16_t attackerY = 0;
    std::uint16_t skillId = 0;
    std::uint8_t skillLevel = 1;
    std::uint8_t rangeIndex = 0;
    // Every target of every action, in message order.
    std::vector<TargetResults> targets;
};

SkillResults readSkillResults(native::NetPacket& p) {
    SkillResults m;
    m.attacker = p.readInt64();
    m.attackerX = p.readWord();
    m.attackerY = p.readWord();
    m.skillId = p.readWord();
    m.skillLevel = p.readByte();
    p.readWord();  // x, y: not used
    p.readWord();
    m.rangeIndex = p.readByte();
    const std::size_t actions = p.readCount<std::uint8_t>(kActionBytes);
    for (std::size_t a = 0; a < actions; ++a) {
        const std::size_t targets = p.readCount<std::uint8_t>(kTargetBytes);
        for (std::size_t t = 0; t < targets; ++t) {
            TargetResults target;
            target.handle = p.readInt64();
            target.x = p.readWord();
            target.y = p.readWord();
            const std::size_t results = p.readCount<std::uint8_t>(kResultBytes);
            target.results.reserve(results);
            for (std::size_t r = 0; r < results; ++r) {
                TargetResults::Result result;
                result.hp = p.readUInt();
                result.lostHp = p.readUInt();
                result.state = p.readWord();
                result.chaosDamage = p.readUInt();
                p.readUInt();  // blocked damage: not used
                target.results.push_back(result);
            }
            m.targets.push_back(std::move(target));
        }
    }
    return m;
}

}  // namespace

// ---- skill cast (0, 18) ---------------------------------------------------------------

void GameSceneModel::usingSkillByEntity(const ProtocolArgs& args) {
    auto caster = actorOf(heldEntity(args.at(0)));
    if (!caster || caster->isDead()) return;
    const int skillId = args.asInt(1);
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(skillId);
    if (!record) throw std::runtime_error(fmt::format("no skill record for skill {}", skillId));
    const int dir = scenewire::toDirection(args.asInt64(3));
    const auto castX = static_cast<float>(args.asInt(4));
    const auto castY = static_cast<float>(args.asInt(5));
    const std::int64_t targetHandle = scenewire::entityKey(args.at(6));
    const auto targetX = static_cast<float>(args.asInt(7));
    const auto targetY = static_cast<float>(args.asInt(8));

    const SkillConfig::RangeAction action = SkillConfig::getActions(*record, 1, caster.get());
    if (action.act && *action.act != 0) {
        if (auto* hero = dynamic_cast<PlayerAvatar*>(caster.get());
            hero && EntityManager::instance().isPlayerAvatar(hero)) {
            // The hero's own cast started with its request; the server's
            // report only moves the HUD and plays the transformation show.
            hero->playSkillCD(skillId);
            hero->setUsingSkillId(skillId);
            hero->useGodSkillId(skillId);
            return;
        }
        caster->stopAllActions();
        caster->setDir(dir);
        ActionCommond::useSkill(caster, *record, engine::Vec2{castX, castY},
                                targetInfoOf(targetHandle, targetX, targetY));
        return;
    }

    // A skill without an action shows only its start effects on the caster.
    const auto& events = SkillConfig::getActionEvent();
    auto entry = events.find(skillId);
    if (entry == events.end() || entry->second.startEvent.empty()) return;
    const TargetInfo target = targetInfoOf(targetHandle, targetX, targetY);
    for (const SkillEvent& event : entry->second.startEvent) {
        if (event.type == CsbFileEffect::EventName::Effect) Effect::create(event, caster, target);
    }
}

// ---- skill results (0, 56) ------------------------------------------------------------

void GameSceneModel::useSkillResult(const ProtocolArgs& args) {
    const SkillResults m = readSkillResults(args.pack());
    auto& registry = EntityManager::instance();
    const engine::Vec2 attackerPos{static_cast<float>(m.attackerX), static_cast<float>(m.attackerY)};
    for (const TargetResults& target : m.targets) {
        for (std::size_t i = 0; i < target.results.size(); ++i) {
            // Looked up per result: a hit may take the target away.
            auto actor = actorOf(registry.get_entity(target.handle));
            if (!actor) break;
            const TargetResults::Result& r = target.results[i];
            HurtInfo hurt;
            hurt.hp = r.hp;
            hurt.lostHp = r.lostHp;
            hurt.hurtState = r.state;
            hurt.skillId = m.skillId;
            hurt.skillLevel = m.skillLevel;
            hurt.rangeIndex = m.rangeIndex;
            hurt.attackerHandle = m.attacker;
            hurt.resultIndex = static_cast<int>(i) + 1;
            hurt.resultX = target.x;
            hurt.resultY = target.y;
            hurt.attackerPos = attackerPos;
            hurt.chaosDamage = r.chaosDamage;
            actor->onHurt(hurt);
            if (const auto* monster = dynamic_cast<const Monster*>(actor.get());
                monster && monster->getEnitityTypeClient()) {
                if (auto* progress = HeroProgress::port.get()) {
                    progress->moneyEffect(kBoxMoneyIcon, static_cast<float>(target.x), static_cast<float>(target.y));
                }
            }
        }
    }
}

// ---- HP change (0, 14) ----------------------------------------------------------------

void GameSceneModel::do_entity_hp_changed(const ProtocolArgs& args) {
    auto actor = actorOf(heldEntity(args.at(0)));
    if (!actor) return;
    const std::int64_t change = args.asInt64(1);
    HPChange c;
    c.attacker = actorOf(heldEntity(args.at(3)));
    // The stored HP itself follows the property messages.
    c.hp = actor->getHp().value_or(0) + change;
    c.change = change;
    c.hurtBack = args.asInt(4) != 0;
    if (change > 0) c.colourType = TextEffect::FLOW_COLOR_TYPE_GREEN;
    actor->doHPLogic(c);
}

// ---- notices that take no action ------------------------------------------------------

void GameSceneModel::target_add_effect(const ProtocolArgs&) {}

void GameSceneModel::do_entity_hurted(const ProtocolArgs&) {}

void GameSceneModel::do_entity_critical(const ProtocolArgs&) {}

void GameSceneModel::do_entity_dodge(const ProtocolArgs&) {}

void GameSceneModel::scene_add_effect(const ProtocolArgs&) {}

void GameSceneModel::onEntityDead(const ProtocolArgs&) {}

void GameSceneModel::target_remove_effect(const ProtocolArgs&) {}
