/*
 * Keeps a weak map and a count for players and another pair for monsters, and switches actors
 * between hidden and shown as slots fill. admit() takes a slot or hides the newcomer, release()
 * gives the slot back, and applySetting() rebalances the players when their cap changes. Map and
 * count are changed side by side, so an erase that finds an entry tells that a slot was held.
 */
#include "gamecore/entity/ShownEntities.h"

#include "common/helpers/EngineHelper.h"
#include "config/Config.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"

namespace {

// Does nothing for a null entity or one that is not an actor, so expired weak pointers can be
// passed straight in.
void hideActor(const std::shared_ptr<Entity>& entity, bool hide) {
    if (entity && entity->asActor()) entity->asActor()->setHideAll(hide);
}

void hideRemembered(const std::unordered_map<std::int64_t, std::weak_ptr<Entity>>& map, std::int64_t handle) {
    if (auto it = map.find(handle); it != map.end()) hideActor(it->second.lock(), true);
}

}  // namespace

// Expects a handle once between releases: a second admit would overwrite the map entry but still
// raise the count.
void ShownEntities::admit(const EntityPtr& entity, int type, std::optional<std::int64_t> masterHandle) {
    const std::int64_t handle = entity->getHandle();
    if (type == EntityConfig::TYPE_AVATAR || type == EntityConfig::TYPE_MIRROR) {
        // The lower of the two caps wins: with a setting of 10 under MAX_SHOW_AVATAR, the eleventh
        // player is hidden.
        const bool hide =
            shown_.maxShowAvatar >= MAX_SHOW_AVATAR || (settingMaxNum_ && shown_.maxShowAvatar >= *settingMaxNum_);
        if (hide) {
            hideActor(entity, true);
            // Reaches a pet or child that was admitted before its master.
            hideRemembered(shown_.showAvatarPet, handle);
            hideRemembered(shown_.showAvatarChild, handle);
        } else {
            shown_.showAvatar[handle] = entity;
            ++shown_.maxShowAvatar;
        }
    } else if (type == EntityConfig::TYPE_PET && masterHandle) {
        // Keyed by the master's handle, not the pet's own, and not counted against a cap.
        shown_.showAvatarPet[*masterHandle] = entity;
    } else if (type == EntityConfig::TYPE_CHILD && masterHandle) {
        shown_.showAvatarChild[*masterHandle] = entity;
    } else if (type == EntityConfig::TYPE_MONSTER) {
        if (shown_.maxShowMonster >= MAX_SHOW_MONSTER) {
            hideActor(entity, true);
            // What the hidden figures no longer need goes from the caches.
            engine::LayoutLoader::instance().removeUnusedTimelines();
            // On iPhone and iPad the unused sprite frames stay cached.
            const auto platform = engineHelper::getTargetPlatform();
            if (platform != TargetPlatform::iPhone && platform != TargetPlatform::iPad) {
                engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
            }
        } else {
            shown_.showMonster[handle] = entity;
            ++shown_.maxShowMonster;
        }
    }
    reportCounts();
}

void ShownEntities::release(std::int64_t handle) {
    // A hidden player has no entry here, so its release leaves the count alone.
    if (shown_.showAvatar.erase(handle)) {
        --shown_.maxShowAvatar;
        Config::instance().update_max_avatar(shown_.maxShowAvatar);
    }
    shown_.showAvatarPet.erase(handle);
    shown_.showAvatarChild.erase(handle);
    if (shown_.showMonster.erase(handle)) {
        --shown_.maxShowMonster;
        Config::instance().update_max_monster(shown_.maxShowMonster);
    }
}

void ShownEntities::applySetting(std::optional<int> count, const EntityMap& entities) {
    if (settingMaxNum_ && count && *settingMaxNum_ == *count) return;
    const int setting = count.value_or(MAX_SHOW_AVATAR);
    settingMaxNum_ = setting;
    if (shown_.maxShowAvatar > setting) {
        // Goes in the map's order, which is unspecified, so neither age nor distance decides who
        // is hidden. With 12 shown and a setting of 8, four are hidden.
        for (auto it = shown_.showAvatar.begin(); it != shown_.showAvatar.end() && shown_.maxShowAvatar > setting;) {
            hideActor(it->second.lock(), true);
            it = shown_.showAvatar.erase(it);
            --shown_.maxShowAvatar;
        }
        return;
    }
    // With 5 shown and a setting of 8, at most three hidden players come back.
    for (const auto& [handle, entity] : entities) {
        if (shown_.maxShowAvatar >= setting) break;
        const Actor* actor = entity->asActor();
        if (!EntityManager::isPlayer(entity.get()) || !actor || !actor->isHide()) continue;
        hideActor(entity, false);
        shown_.showAvatar[handle] = entity;
        ++shown_.maxShowAvatar;
    }
}

void ShownEntities::reportCounts() const {
    auto& config = Config::instance();
    config.update_max_avatar(shown_.maxShowAvatar);
    config.update_max_monster(shown_.maxShowMonster);
}
