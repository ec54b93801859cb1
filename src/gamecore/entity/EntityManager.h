// The entity registry: every entity of the current scene, keyed by its server
// handle. It creates entities of the class their type names, puts them into
// the scene's entity layer and destroys them again; it knows the handles of
// the hero and of the hero's own pet and child; and it turns a tap on the map
// into a walk of the hero. It also answers the lookups, the nearest-target
// searches, the kind tests and a few position relations that the rest of the
// client asks of entities. Its parts: where the entities stand, told to the
// entity layer (EntityPlaces), which entities are on screen (ShownEntities:
// at most 10 other players with mirrors and 15 monsters), the head marks the
// server announces per handle (HeadMarks) and the figures for windows
// (DisplayModels).
//
// Lifetime: one object for the application. The scene state starts it (init)
// and stops it (fini); a stop empties it so that the next start begins afresh.
// The registry owns its entities; others keep shared pointers only while they
// test isEntityExist / isValid before use.
//
// The registry is a hash map: a lookup by handle costs the same however many
// entities are in view, and its order (that of get_all_entity and of the
// searches) is not specified. The hero is kept beside it, so that finding the
// hero costs nothing.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/base/Types.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/DisplayModels.h"
#include "gamecore/entity/EntityFwd.h"
#include "gamecore/entity/EntityPlaces.h"
#include "gamecore/entity/HeadMarks.h"
#include "gamecore/entity/ShownEntities.h"

class Timer;

class EntityManager {
public:
    using EntityPtr = std::shared_ptr<Entity>;
    using EntityMap = ShownEntities::EntityMap;

    using TitleInfo = HeadMarks::TitleInfo;
    using TitleInfoMap = HeadMarks::TitleInfoMap;

    // The handles of the hero's own pet and child before any is recorded.
    static constexpr std::int64_t kInitialPetHandle = 88888;
    static constexpr std::int64_t kInitialChildHandle = 99999;
    // Target searches take candidates whose squared distance is below this.
    static constexpr double kSearchDistanceSquared = 9999999.0;
    // More shown players than this and monsters load late / effects are left out.
    static constexpr int kAvatarOverCount = 5;

    static EntityManager& instance();

    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // ---- start and stop ----

    // Takes the scene's entity layer and listens to map taps; nothing while
    // a layer is taken.
    void init();
    // Unless quitting: forgets the hero, empties the shown lists and destroys
    // every entity; the head marks and the players-on-screen setting stay.
    void fini(bool quitGame);
    bool isInitialised() const { return places_.layer() != nullptr; }
    // Forgets the three handles and destroys every entity (the hero is not
    // told of the others).
    void remove_all_entity();
    // Destroys every entity but the hero (its pet and child too) and forgets
    // the pet and child handles.
    void removeEntityExceptHero();
    // Back to the state of the process start: stopped, empty, no head marks,
    // no players-on-screen setting, the handles at their first values.
    void reset();
    // The play counter that every battle aura of the scene shares (Zhanqi):
    // one for all auras, 0 at the start and again once fini has destroyed
    // every entity.
    int& auraPlays() { return auraPlays_; }

    // ---- creation ----

    // A new entity of the type's class under the handle, or none for a type
    // without a class. An entity already registered under the handle is
    // destroyed first. Other players and mirrors beyond the display cap, and
    // monsters beyond theirs, are created hidden.
    EntityPtr create_entity(std::int64_t handle, int type, std::optional<std::int64_t> masterHandle = std::nullopt);
    // A monster-family entity of the type under the next handle of a counter
    // of its own (90001 first), created as create_entity does (display caps
    // included). The counter is never reset, not by fini either.
    static constexpr std::int64_t kMonsterInSceneFirstHandle = 90000;
    EntityPtr createMonsterInScene(int type);
    // Stores the handle as the hero's and creates the hero under it.
    std::shared_ptr<PlayerAvatar> create_player_avatar(std::int64_t handle);
    // Moves the registered hero to the new handle, which becomes the hero's.
    void set_player_avatar_handle(std::int64_t handle);
    void set_player_pet(std::int64_t handle) { playerPetHandle_ = handle; }
    void set_player_child(std::int64_t handle) { playerChildHandle_ = handle; }

    // ---- the hero and its companions ----

    // The hero, or none before it has been created and after fini.
    std::shared_ptr<PlayerAvatar> get_player_avatar() const { return hero_; }
    std::optional<std::int64_t> get_player_avatar_handle() const { return heroHandle_; }
    EntityPtr get_player_pet() const;
    EntityPtr get_player_child() const;
    std::optional<std::int64_t> get_player_pet_handle() const { return playerPetHandle_; }
    std::optional<std::int64_t> get_player_child_handle() const { return playerChildHandle_; }

    // ---- destruction and death ----

    // Hides the boss bars of the handle, tells the hero, frees the display
    // slot, then unregisters and destroys the entity (if any); the hero then
    // checks again whether it stands at a collect monster. Harmless twice.
    void destroy_entity(std::int64_t handle);
    // Frees the display slot of an entity that starts dying.
    void entity_dead(const Entity* entity);

    // ---- display ----

    // Applies the players-on-screen setting (none: MAX_SHOW_AVATAR).
    void showAvatarByCount(std::optional<int> count) { shown_.applySetting(count, entities_); }
    // Which entities are shown, and the setting applied.
    const ShownEntities& shown() const { return shown_; }
    // More than 5 other players shown.
    bool avatarIsOver() const { return shown_.avatarCount() > kAvatarOverCount; }
    // From 6 shown players on: true for everybody but the hero.
    bool forceHideOtherAvatarEffect(const Entity* entity) const;
    // Hides / shows the body model of every monster (its root, name and HP
    // bar stay as they are).
    void hide_all_monster();
    void show_all_monster();

    // ---- display models: figures for windows ----

    const DisplayModels& displayModels() const { return displayModels_; }

    // ---- looks of the players in view ----

    // The masked look: another player wears body 10000 and weapon 1001; any
    // player (the hero too) hides its wing, magic treasure, sword sheath, head
    // title, realm line and title views.
    void useMaskModel(const EntityPtr& player) const;
    // Back from the masked look: the remembered body and weapon, attachments,
    // head title and title views shown again (the realm line is left), the
    // guide arrow hidden, the masked dungeon's model reset.
    void useOldModel(const EntityPtr& player) const;
    // Hides (true) or shows the wing, pet, magic treasure and sword sheath of
    // every registered player.
    void hideExterior(bool hide) const;
    // Every registered player but the hero recomputes its name colour.
    void updatePlayerNameColor() const;

    // ---- head marks ----

    void setTitleInfo(TitleInfoMap info) { headMarks_.setAll(std::move(info)); }
    void setTitleInfoByHandle(std::int64_t handle, std::optional<TitleInfo> entry) {
        headMarks_.set(handle, std::move(entry));
    }
    std::optional<TitleInfo> getTitleInfoByHandle(std::int64_t handle) const;

    // ---- map tap ----

    // The map-click listener: the tap effect, the quest auto-run stops and
    // the hero walks to the point (scene coordinates), when the hero exists
    // and can be controlled.
    void do_map_click(engine::Vec2 point);

    // ---- lookups ----

    EntityPtr get_entity(std::int64_t handle) const;
    // The live map (not a copy); callers only read it.
    const EntityMap& get_all_entity() const { return entities_; }
    // Where the registered entities stand (told to the entity layer while started).
    EntityPlaces& places() { return places_; }
    const EntityPlaces& places() const { return places_; }
    // The handles of the registered collect monsters (entities created as
    // collectables), so that the hero's collect check does not go through
    // every entity. The live set; callers only read it.
    const std::unordered_set<std::int64_t>& get_collect_monster_handles() const { return collectMonsters_; }
    std::size_t entityCount() const { return entities_.size(); }
    // A valid entity that the registry holds under its handle.
    bool isEntityExist(const Entity* entity) const;
    bool isEntityExist(const EntityPtr& entity) const { return isEntityExist(entity.get()); }
    EntityPtr findPetByMasterHandle(std::int64_t masterHandle) const;
    EntityPtr findChildByMasterHandle(std::int64_t masterHandle) const;
    EntityPtr getNpcById(std::int32_t npcId) const;
    // The handle of an entity of that name, none without one. The registry
    // keeps no order of registration: of several, the lowest handle.
    std::optional<std::int64_t> get_handler(const std::string& name) const;
    void change_npc_state(std::int64_t handle, int state);
    // The hero itself (the object get_player_avatar returns).
    bool isPlayerAvatar(const Entity* entity) const;
    // The hero's own pet (type TYPE_PLAYER_PET).
    static bool isPlayerPet(const Entity* entity);

    // ---- target searches ----

    // The nearest monster, display monster, player or mirror that is alive,
    // has hit points and that the searcher may attack.
    EntityPtr find_nearest_target(const Entity* searcher) const;
    // The nearest entity of exactly that type that can be attacked and has
    // hit points above 0 (any collectable for type 12).
    EntityPtr find_nearest_target_by_type(const Entity* searcher, int type) const;
    // The nearest actor of the collision group (COLLISION_GROUP) other than
    // the searcher that can be attacked and has hit points above 0.
    EntityPtr find_nearest_target_by_group(const Entity* searcher, int group) const;
    // The same among those within `within` scene pixels of the searcher, from
    // the cells of the registry's grid around it (a watch of a patrol):
    // nearest first, the lower handle of two as near.
    EntityPtr find_nearest_target_by_group(const Entity* searcher, int group, float within) const;
    // The nearest living monster of the id (any monster for none), and its
    // distance (sqrt of 9999999 when there is none).
    std::pair<EntityPtr, double> find_nearest_target_by_id(const Entity* searcher,
                                                           std::optional<std::int32_t> monsterId) const;
    // For the change-target button: the nearest other player or mirror the
    // hero may attack, else the nearest monster, never the current target.
    EntityPtr changeTarget() const;

    // ---- kind tests ----

    static bool isPet(const Entity* entity);
    static bool isPlayerChild(const Entity* entity);
    static bool isChild(const Entity* entity);
    // Type 1 only (collectables and display monsters are not monsters here).
    static bool isMonster(const Entity* entity);
    static bool isNPC(const Entity* entity);
    static bool isCollectMonster(const Entity* entity);
    // The hero, other players and mirrors.
    static bool isPlayer(const Entity* entity);
    static bool isMirror(const Entity& entity);
    static bool isEffect(const Entity& entity);
    static bool isTeleport(const Entity& entity);
    static bool isCollectable(const Entity& entity);
    static constexpr bool is_pet(int type) {
        return type == EntityConfig::TYPE_PET || type == EntityConfig::TYPE_PLAYER_PET;
    }
    static constexpr bool is_child(int type) {
        return type == EntityConfig::TYPE_CHILD || type == EntityConfig::TYPE_PLAYER_CHILD;
    }
    static constexpr bool is_teleport(int type) { return type == EntityConfig::TELEPORT; }
    static constexpr bool is_collectable(int type) { return type == EntityConfig::TYPE_COLLECTABLE; }
    // Everybody but a male player (entities without a sex count as female).
    static bool is_female(const Entity& entity);

    // ---- relations, geometry, debugging ----

    // A player from another server, told apart in the boss forbidden area and
    // the relic battle only.
    bool isCrossPlayer(const Entity* player) const;
    // The entity is the hero's current target; false while there is no hero.
    bool isPlayerAvatarTarget(const Entity* entity) const;
    // LEFT when the attacker stands right of the hurt position, else RIGHT
    // (also without an attacker).
    static int getDirByTwoPos(std::optional<engine::Vec2> attacker, engine::Vec2 hurt);
    // The two entities stand farther apart than the distance.
    static bool needApproach(const Entity* entity, const Entity* target, double distance);
    // One log line per entity: handle, name, map and tile position, visibility.
    void printAllEntityPos() const;

private:
    EntityManager() = default;
    EntityPtr lookup(const std::optional<std::int64_t>& handle) const;
    EntityPtr makeEntity(std::int64_t handle, int type) const;
    // Takes the hero again from the entity under the hero's handle; every
    // change of that handle or of its registration calls it.
    void syncHero();
    bool isHeroHandle(std::int64_t handle) const { return heroHandle_ && *heroHandle_ == handle; }
    // destroy_entity without the hero's collect check: the bulk removals
    // destroy many entities through it and check once at the end, so that
    // removing n entities costs n, not n times the entities left.
    void destroyWithoutCollectCheck(std::int64_t handle);
    void checkHeroAtCollectMonster() const;

    // Keeps the name plates of figures standing together apart, every frame
    // between init and fini.
    std::shared_ptr<Timer> plateTimer_;
    EntityMap entities_;
    EntityPlaces places_;
    std::unordered_set<std::int64_t> collectMonsters_;
    std::optional<std::int64_t> heroHandle_ = 0;
    // The PlayerAvatar registered under heroHandle_, or none.
    std::shared_ptr<PlayerAvatar> hero_;
    std::optional<std::int64_t> playerPetHandle_ = kInitialPetHandle;
    std::optional<std::int64_t> playerChildHandle_ = kInitialChildHandle;
    // Emptied by fini but for the players-on-screen setting.
    ShownEntities shown_;
    // Kept by fini.
    HeadMarks headMarks_;
    std::int64_t monsterInSceneHandle_ = kMonsterInSceneFirstHandle;
    int auraPlays_ = 0;
    DisplayModels displayModels_{*this};
};
