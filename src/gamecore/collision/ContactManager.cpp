/*
 * Finds which attack boxes touch which hurtable entities and reports each pair. Both sides
 * register by handle; the timer then runs update(), which first gathers the touching pairs as weak
 * pointers and only afterwards hands them to deliver(). Because of that split no callback runs
 * while the maps or the tree's raw node links are being walked, so a callback may change them. The
 * mode picked in start() decides which containers the registrations go to.
 */
#include "gamecore/collision/ContactManager.h"

#include <cmath>

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"

ContactManager& ContactManager::instance() {
    static ContactManager manager;
    return manager;
}

void ContactManager::start(std::optional<int> mode) {
    // A value that is neither mode, such as 7, falls back to the simple one.
    mode_ = mode.value_or(MODE_SIMPLE) == MODE_LIST ? MODE_LIST : MODE_SIMPLE;
    if (mode_ == MODE_LIST) {
        if (!tree_) tree_ = std::make_unique<DynamicTree>();
        attactEntityList_.clear();
    } else {
        simpleAttackEntityList_.clear();
        simpleHurtEntityList_.clear();
    }
    updateTreeTimer_.start(kUpdateInterval, [this](float) { update(); });
    // Must be set before the hero is reported below, since onEntityCreate drops what arrives while
    // it is false.
    isStart_ = true;
    // The hero is never destroyed while the scene lives, so it is reported here.
    if (auto hero = std::dynamic_pointer_cast<HurtEntity>(EntityManager::instance().get_player_avatar())) {
        onEntityCreate(hero);
    }
}

void ContactManager::stop() {
    // The tree is emptied but kept for the next list-mode start. The maps keep their entries until
    // a start in their own mode clears them.
    if (tree_) tree_->clear();
    isStart_ = false;
    updateTreeTimer_.stop();
}

void ContactManager::onEntityCreate(const std::shared_ptr<HurtEntity>& entity) {
    if (!isStart_ || !entity) return;
    if (mode_ == MODE_LIST) {
        tree_->addEntity(entity);
    } else {
        simpleHurtEntityList_[entity->getHandle()] = entity;
    }
}

void ContactManager::onEntityDestroy(std::int64_t handle) {
    if (!isStart_) return;
    if (mode_ == MODE_LIST) {
        tree_->removeEntity(handle);
    } else {
        simpleHurtEntityList_.erase(handle);
    }
}

void ContactManager::onEntityMove(std::int64_t handle) {
    // The simple mode needs no move reports: it tests every pair from the positions the entities
    // give at that moment.
    if (!isStart_ || mode_ != MODE_LIST) return;
    tree_->markMoved(handle);
}

void ContactManager::onAttactEntityCreate(const std::shared_ptr<AttackEntity>& attack) {
    if (!isStart_ || !attack) return;
    if (mode_ == MODE_LIST) {
        // The map tells which handles are boxes to walk from, while the tree node gives the box
        // its place among its neighbours.
        attactEntityList_[attack->getHandle()] = attack;
        tree_->addEntity(attack);
    } else {
        simpleAttackEntityList_[attack->getHandle()] = attack;
    }
}

void ContactManager::onAttactEntityDestroy(const std::shared_ptr<AttackEntity>& attack) {
    if (!isStart_ || !attack) return;
    // Looked up one by one: an onHurtEnd may report further changes.
    for (const std::int64_t handle : attack->hitEntityList()) {
        if (auto hurt = registeredHurt(handle)) hurt->onHurtEnd(*attack);
    }
    // The box is forgotten only after the callbacks, so it still counts as registered while they
    // run.
    const std::int64_t handle = attack->getHandle();
    if (mode_ == MODE_LIST) {
        attactEntityList_.erase(handle);
        tree_->removeEntity(handle);
    } else {
        simpleAttackEntityList_.erase(handle);
    }
}

std::shared_ptr<HurtEntity> ContactManager::findEntityInHurtList(std::int64_t handle) const {
    auto it = simpleHurtEntityList_.find(handle);
    return it == simpleHurtEntityList_.end() ? nullptr : it->second.lock();
}

std::shared_ptr<HurtEntity> ContactManager::registeredHurt(std::int64_t handle) const {
    if (mode_ == MODE_SIMPLE) return findEntityInHurtList(handle);
    const TreeNode* node = tree_ ? tree_->getNode(handle) : nullptr;
    // Boxes share the tree with hurtable entities; the cast yields null for a node that holds only
    // a box, and for one whose entity is gone.
    return node ? std::dynamic_pointer_cast<HurtEntity>(node->entityInfo.lock()) : nullptr;
}

bool ContactManager::isRegistered(const HurtEntity& hurt) const {
    // Comparing the address as well as the handle rejects an entity whose handle has since been
    // registered for another object.
    return registeredHurt(hurt.getHandle()).get() == &hurt;
}

bool ContactManager::isRegistered(const AttackEntity& attack) const {
    const auto& attacks = mode_ == MODE_LIST ? attactEntityList_ : simpleAttackEntityList_;
    auto it = attacks.find(attack.getHandle());
    return it != attacks.end() && it->second.lock().get() == &attack;
}

void ContactManager::firstCollision(const std::shared_ptr<AttackEntity>& attack) {
    if (!isStart_ || !attack) return;
    std::vector<Touch> touched;
    for (const auto& [handle, weak] : simpleHurtEntityList_) {
        auto hurt = weak.lock();
        if (hurt && touches(*attack, *hurt)) touched.emplace_back(attack, hurt);
    }
    // The box need not be registered yet: it is told while it lives.
    for (const auto& [weakAttack, weakHurt] : touched) {
        auto a = weakAttack.lock();
        auto h = weakHurt.lock();
        // An earlier callback of this loop may have destroyed or unregistered the entity, so each
        // pair is checked again just before it is told.
        if (!a || !h || !isRegistered(*h)) continue;
        h->onHurt(*a);
        a->onAttack(*h);
    }
}

bool ContactManager::touches(const AttackEntity& attack, const HurtEntity& hurt) {
    if (!hurt.hasModel() || !hurt.getCanAttack()) return false;
    if (attack.getCollisionGroup() == hurt.getCollisionGroup()) return false;
    const auto caster = attack.getCasterRootPosition();
    const auto at = hurt.getRootPosition();
    // The band includes its edge: with the caster at y 300 and a depth of 40, an entity at 340 can
    // be hit and one at 341 cannot.
    if (!caster || !at || std::fabs(caster->y - at->y) > attack.attackRectZ()) return false;
    return attack.getAttactRect().intersectsRect(hurt.getHurtRect());
}

void ContactManager::update() {
    if (!isStart_) return;
    std::vector<Touch> touched;
    if (mode_ == MODE_LIST) {
        // Must precede the collision pass, which takes a node's links as its nearest neighbours in
        // x.
        tree_->relink();
        listCollision(touched);
    } else {
        simpleCollision(touched);
    }
    deliver(touched);
}

void ContactManager::simpleCollision(std::vector<Touch>& touched) const {
    for (const auto& [attackHandle, weakAttack] : simpleAttackEntityList_) {
        auto attack = weakAttack.lock();
        if (!attack) continue;
        for (const auto& [hurtHandle, weakHurt] : simpleHurtEntityList_) {
            auto hurt = weakHurt.lock();
            if (!hurt) continue;
            // Without this skip a multi-hit box would be reported again every period for a target
            // it is already hitting.
            if (attack->getIsComboSkill() && attack->isAttackingTarget(hurtHandle)) continue;
            if (touches(*attack, *hurt)) touched.emplace_back(attack, hurt);
        }
    }
}

void ContactManager::listCollision(std::vector<Touch>& touched) const {
    for (const auto& [handle, weak] : attactEntityList_) {
        auto attack = weak.lock();
        const TreeNode* node = attack ? tree_->getNode(handle) : nullptr;
        // A box that had no root position when it was reported is in the map but has no tree node,
        // so there is nowhere to walk from.
        if (!node) continue;
        walk(attack, node->prevNode, true, touched);
        walk(attack, node->nextNode, false, touched);
    }
}

void ContactManager::walk(const std::shared_ptr<AttackEntity>& attack, const TreeNode* from, bool towardSmallerX,
                          std::vector<Touch>& touched) {
    for (const TreeNode* node = from; node; node = towardSmallerX ? node->prevNode : node->nextNode) {
        auto hurt = std::dynamic_pointer_cast<HurtEntity>(node->entityInfo.lock());
        if (!hurt) continue;
        // The first miss ends this direction. With the box at x 150 and entities at 140, 100 and
        // 60, a miss at 100 means 60 is never tested. Dead entities and other boxes were skipped
        // above and do not end the walk.
        if (!touches(*attack, *hurt)) return;
        touched.emplace_back(attack, hurt);
    }
}

void ContactManager::deliver(const std::vector<Touch>& touched) {
    for (const auto& [weakAttack, weakHurt] : touched) {
        auto attack = weakAttack.lock();
        auto hurt = weakHurt.lock();
        // Checked for every pair, because a callback for an earlier pair may have stopped the
        // manager or removed either side.
        if (!attack || !hurt || !isStart_ || !isRegistered(*attack) || !isRegistered(*hurt)) continue;
        hurt->onHurt(*attack);
        // onHurt may itself have removed the box, which then must not be told of the hit.
        if (isRegistered(*attack)) attack->onAttack(*hurt);
    }
}
