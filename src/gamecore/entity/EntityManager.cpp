#include "gamecore/entity/EntityManager.h"

#include <utility>

EntityManager& EntityManager::instance() {
    static EntityManager manager;
    return manager;
}

std::shared_ptr<Entity> EntityManager::create_entity(std::int64_t handle, int type,
                                                     std::optional<std::int64_t> /*masterHandle*/) {
    auto entity = std::make_shared<Entity>(handle, type);
    entities_[handle] = entity;
    return entity;
}

std::shared_ptr<Entity> EntityManager::create_player_avatar(std::int64_t handle) {
    heroHandle_ = handle;
    return create_entity(handle, Entity::TYPE_PLAYER_AVATAR);
}

void EntityManager::destroy_entity(std::int64_t handle) {
    // Released after the registry no longer names it.
    std::shared_ptr<Entity> gone;
    auto it = entities_.find(handle);
    if (it == entities_.end()) return;
    gone = std::move(it->second);
    entities_.erase(it);
}

std::shared_ptr<Entity> EntityManager::lookup(const std::optional<std::int64_t>& handle) const {
    if (!handle) return nullptr;
    return get_entity(*handle);
}

std::shared_ptr<Entity> EntityManager::get_entity(std::int64_t handle) const {
    auto it = entities_.find(handle);
    return it == entities_.end() ? nullptr : it->second;
}

std::shared_ptr<Entity> EntityManager::get_player_avatar() const {
    return lookup(heroHandle_);
}

std::shared_ptr<Entity> EntityManager::get_player_pet() const {
    return lookup(petHandle_);
}

std::shared_ptr<Entity> EntityManager::get_player_child() const {
    return lookup(childHandle_);
}

void EntityManager::removeEntityExceptHero() {
    std::map<std::int64_t, std::shared_ptr<Entity>> gone;
    gone.swap(entities_);
    if (heroHandle_) {
        auto it = gone.find(*heroHandle_);
        if (it != gone.end()) {
            entities_.emplace(it->first, std::move(it->second));
            gone.erase(it);
        }
    }
    petHandle_.reset();
    childHandle_.reset();
}

void EntityManager::fini(bool quitGame) {
    if (quitGame) return;
    std::map<std::int64_t, std::shared_ptr<Entity>> gone;
    gone.swap(entities_);
    heroHandle_.reset();
    petHandle_.reset();
    childHandle_.reset();
}
