/*
 * Drives a monster through an idle and a fight state, each with a configured list of entries whose
 * conditions decide when their actions run. A think goes from the state to its list, then through
 * conditions to actions, which mostly become commands for the monster; a fight think in which no
 * entry runs draws attack, move or rest instead. Conditions, actions and drawn steps share one
 * weakly held target. start must come before the first think, since it loads the lists and saves
 * the walking speed.
 */
#include "gamecore/ai/monsterAI/MonsterAI.h"

#include <cmath>

#include "common/Log.h"
#include "common/utils/RandomDraw.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/Notices.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/scene/SceneManager.h"

namespace {

using Config = MonsterAIConfig;

// One switch for all monsters, read at each think, so a change takes effect at the next one.
bool& aiRun() {
    static bool on = true;
    return on;
}

engine::Vec2 mapPosOf(const Entity& entity) {
    const auto pos = entity.getPos().value_or(engine::Vec2{});
    return SceneManager::instance().GLPosToMapPos(pos.x, pos.y);
}

// An actor the monster may still fight: held by the registry, attackable,
// alive with HP above 0.
Actor* fightable(const std::shared_ptr<Entity>& entity) {
    Actor* actor = entity ? entity->asActor() : nullptr;
    if (!actor || !EntityManager::instance().isEntityExist(entity) || !actor->getCanAttack() || actor->isDead()) {
        return nullptr;
    }
    if (!actor->getHp() || *actor->getHp() <= 0) return nullptr;
    // The raw pointer is good only while the caller holds the shared_ptr it came from.
    return actor;
}

}  // namespace

MonsterAI::MonsterAI(Monster& owner) : owner_(owner) {}

std::shared_ptr<Monster> MonsterAI::self() const {
    // Going through weak_from_this gives null instead of throwing when no shared_ptr holds the
    // monster.
    return std::static_pointer_cast<Monster>(owner_.weak_from_this().lock());
}

void MonsterAI::start() {
    aiConfig_ = owner_.getAiConfig().value_or(MonsterAIConfig{});
    // Zeroed counts let every entry run once more after a restart.
    idleDoCount_.assign(aiConfig_.idle.size(), 0);
    battleDoCount_.assign(aiConfig_.battle.size(), 0);
    // A second start keeps the speed of the first: the owner walks at the
    // idle speed by now.
    if (!isStart_) ownerOldSpeed_ = owner_.movement().getMoveSpeedValue();
    isStart_ = true;
    sinceThink_ = 0.0f;
    // Adds up the clock's time steps between two thinks, so a think learns how long ago the last
    // one was.
    clock_.start(0.0f, [this](float dt) { sinceThink_ += dt; });
    setState(STATE_IDLE);
}

void MonsterAI::setState(int state) {
    state_ = state;
    if (state == STATE_IDLE) {
        owner_.setMoveSpeed(kIdleMoveSpeed);
    } else if (ownerOldSpeed_) {
        owner_.setMoveSpeed(*ownerOldSpeed_);
    }
}

bool MonsterAI::think() {
    const float elapsed = sinceThink_;
    // Cleared before the checks, so a think refused for a dead monster or a switched-off AI drops
    // its time instead of saving it up.
    sinceThink_ = 0.0f;
    return think(elapsed);
}

bool MonsterAI::think(float elapsed) {
    if (!aiRun() || !isStart_ || owner_.getHp().value_or(0) <= 0) return false;
    if (state_ == STATE_IDLE) {
        doIdleState();
    } else {
        doFightState(elapsed);
    }
    return false;
}

void MonsterAI::doIdleState() {
    // Without idle entries the fight begins at the next think. Otherwise a patrol that reports an
    // actor ends the idle state.
    if (aiConfig_.idle.empty()) {
        setState(STATE_FIGHT);
        return;
    }
    doConfig(aiConfig_.idle, idleDoCount_);
}

void MonsterAI::doFightState(float elapsed) {
    if (!doConfig(aiConfig_.battle, battleDoCount_)) {
        switch (randomdraw::whole(1, 3)) {
            case 1:
                attack();
                break;
            case 2:
                move();
                break;
            default:
                rest();
                break;
        }
    }
    // Added last, so conditions see the time before this think: with 2.0 s counted and 0.3 s
    // elapsed they are judged at 2.0, and the next think at 2.3.
    enterFightTime_ += elapsed;
}

bool MonsterAI::doConfig(const std::vector<Config::Entry>& list, std::vector<int>& counts) {
    counts.resize(list.size(), 0);
    bool ran = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // An entry runs at most once per start, even when its actions turn out to do nothing.
        // Several entries can run in one think, in list order.
        if (counts[i] != 0) continue;
        if (!checkCondition(list[i].conditions)) continue;
        doActions(list[i].actions);
        ++counts[i];
        ran = true;
    }
    return ran;
}

bool MonsterAI::checkCondition(const std::vector<Config::Condition>& conditions) const {
    // All conditions must hold. An empty list passes, so such an entry runs at the first think of
    // its state.
    for (const auto& condition : conditions) {
        if (!passes(condition)) return false;
    }
    return true;
}

bool MonsterAI::passes(const Config::Condition& c) const {
    using T = Config::CONDITIONS_TYPE;
    switch (c.type) {
        case T::ENTER_FIRGHT_TIME:
            // Fight time only grows here, so an entry is missed when no think falls inside its
            // window.
            return c.min <= enterFightTime_ && enterFightTime_ < c.min + kFightTimeWindow;
        case T::MY_HP: {
            const auto hp = owner_.getHp();
            const auto maxHp = owner_.getMaxHp();
            if (!hp || !maxHp || *maxHp <= 0) return false;
            // 30 of 120 HP gives 25.0 percent, which a range of 25 to 50 includes.
            const double percent = static_cast<double>(*hp) / static_cast<double>(*maxHp) * 100.0;
            return c.min <= percent && percent <= c.max;
        }
        case T::TARGET_HP: {
            const auto target = targetEntity_.lock();
            const Actor* actor = target ? target->asActor() : nullptr;
            if (!actor || !actor->getHp()) return false;
            // Compared as plain HP, not as a percentage like the monster's own.
            const auto hp = static_cast<double>(*actor->getHp());
            return c.min <= hp && hp <= c.max;
        }
        case T::DISTANCE: {
            const auto target = targetEntity_.lock();
            const auto from = owner_.getPos();
            const auto at = target ? target->getPos() : std::nullopt;
            if (!from || !at) return false;
            const double d = std::hypot(at->x - from->x, at->y - from->y);
            // The upper bound is left out, so bands of 0 to 100 and 100 to 200 never both match:
            // 100 belongs to the second.
            return c.min <= d && d < c.max;
        }
        default:
            return true;
    }
}

void MonsterAI::doActions(const std::vector<Config::Action>& actions) {
    using T = Config::ACTION_TYPE;
    for (const auto& action : actions) {
        switch (action.type) {
            case T::TALK:
                talk(action.talk);
                break;
            case T::USE_SKILL: {
                auto target = targetEntity_.lock();
                Actor* actor = target ? target->asActor() : nullptr;
                if (!actor) break;
                UserSkill skill;
                skill.skillId = action.id;
                skill.level = 1;
                // The new pointer aims at the Actor but shares ownership with target, so the
                // entity lives as long as a copy is held.
                ActionCommond::monsterUseSkillByTarget(self(), std::shared_ptr<Actor>(target, actor), skill,
                                                       randomTime());
                break;
            }
            case T::RANDOM_MOVE: {
                // The patrol may outlast the AI (another AI set on the monster).
                const std::weak_ptr<MonsterAI> weak = weak_from_this();
                ActionCommond::patrol(self(), COLLISION_GROUP::FRIEND, {action.randomPosX, action.randomPosY},
                                      aiConfig_.vision * kTile, [weak](const std::shared_ptr<Actor>& seen) {
                                          auto ai = weak.lock();
                                          if (!ai) return;
                                          ai->targetEntity_ = seen;
                                          ai->setState(STATE_FIGHT);
                                      });
                break;
            }
            default:  // SCREEN_EFFECT and unknown types do nothing.
                break;
        }
    }
}

std::shared_ptr<Actor> MonsterAI::fightTarget() {
    auto target = targetEntity_.lock();
    // A target still fit to fight is kept, even when another actor is nearer; the search runs only
    // once it is lost.
    if (target && !fightable(target)) target.reset();
    if (!target) target = EntityManager::instance().find_nearest_target_by_group(&owner_, COLLISION_GROUP::FRIEND);
    targetEntity_ = target;
    Actor* actor = fightable(target);
    if (!actor) return nullptr;
    return std::shared_ptr<Actor>(target, actor);
}

void MonsterAI::attack() {
    auto target = fightTarget();
    if (!target) return;
    if (const UserSkill* skill = owner_.skills().getCanUseSkill()) {
        ActionCommond::monsterUseSkillByTarget(self(), target, *skill, randomTime());
    } else {
        rest();
    }
}

void MonsterAI::move() {
    auto target = fightTarget();
    if (!target) return;
    const auto at = mapPosOf(*target);
    const auto from = mapPosOf(owner_);
    owner_.movement().face_to(at.x, at.y);
    float x = 0.0f;
    float y = 0.0f;
    if (randomdraw::whole(1, 2) == 1) {
        // On the monster's side of the target.
        const float side = from.x <= at.x ? -1.0f : 1.0f;
        // With the monster at x 100 and the target at 300 the side is -1, so the drawn distance is
        // taken off 300. Equal x counts as left too.
        x = at.x + side * static_cast<float>(randomdraw::whole(kNearLow, kNearHigh));
        y = at.y + static_cast<float>(randomdraw::whole(-kNearY, kNearY));
    } else {
        x = from.x + static_cast<float>(randomdraw::whole(-kStep, kStep));
        // Only x changes in this step, which may lead away from the target.
        y = from.y;
    }
    ActionCommond::monsterMoveAndRest(self(), x, y, randomTime());
}

void MonsterAI::rest() {
    ActionCommond::rest(self(), randomTime());
}

void MonsterAI::talk(std::string_view text) {
    owner_.talk(text);
}

void MonsterAI::toggleMonsterAI() {
    aiRun() = !aiRun();
    // Read after the flip, so the notice tells the new state; setMonsterAIRun changes it without a
    // notice.
    if (auto* notices = Notices::port.get()) notices->centerNotice(aiRun() ? kNoticeOn : kNoticeOff);
}

void MonsterAI::setMonsterAIRun(bool on) {
    aiRun() = on;
}

bool MonsterAI::isMonsterAIRun() {
    return aiRun();
}

float MonsterAI::randomTime() {
    return randomdraw::fraction(kRandomTimeLow, kRandomTimeHigh);
}
