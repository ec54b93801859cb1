// The scene model: turns the server's world messages (system 0 and the
// speech message (9, 4)) into operations on the entities of the current scene,
// keeps the client clock and watches the connection. It holds no world state
// of its own beyond its clock and check counters: entities live in the entity
// registry, the scene in the scene manager. Requests go out through
// PacketDispatcher::send_protocol.
//
// Its handlers are registered once, in the fixed order of handlerTable(). A
// handler about an entity first looks the handle up; a handle the registry
// does not hold ends the handling silently. Handlers whose behaviour is not
// written yet only note that their message arrived (the silenced print
// "GameSceneModel received (sys, sub)"), after that lookup where they have
// one. The wire pieces several messages share are read by
// gamecore/scene/GameSceneModelWire.h.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "gamecore/entity/EntityFwd.h"
#include "gamecore/protocol/ProtocolArgs.h"

struct BuffRecord;

class GameSceneModel {
public:
    static GameSceneModel& instance();

    // Asks the server for the entities within width x height tiles around the
    // hero: (0, 64) with both values as signed 32-bit integers. Nothing is
    // awaited.
    void setServerSyncRange(int width, int height);
    // The answer to a server dialog (0, 22): (0, 6) with the dialog's NPC
    // handle, the index of the chosen button and the dialog's message id.
    void req_message_dialog(std::uint64_t npcHandle, std::uint8_t buttonIndex, std::int32_t messageId);
    // Asks where the next monster of the dungeon is: (0, 57) with no fields.
    // The answer comes to searchMonsterResponse. One request is outstanding
    // at a time: until its answer, or for kSearchMonsterWait seconds of wall
    // clock without one, a further call sends nothing (the auto fight asks
    // on every idle frame).
    void searchMonster();
    static constexpr double kSearchMonsterWait = 3.0;
    bool isSearchMonsterPending() const;
    // Tells the server the hero's new target: (0, 3) with its handle.
    void changeTarger(std::int64_t handle);

    // The online check, in the scene state only (elsewhere it does
    // nothing): marks the connection unconfirmed, sends the heartbeat (0, 2)
    // and starts a 60 s time-out that shows the network-trouble popup
    // (NetManager::showNetTips) when no message has arrived by then.
    void request_check_online();
    // Any received message: the connection is confirmed and a pending
    // time-out cancelled.
    void reset_connect_check_count();
    // Sends the heartbeat (0, 2) carrying the processor-clock reading in
    // whole seconds (unsigned 32-bit).
    void networkHeartTick();

    // The game tick: a 0.01 s timer that adds each frame's time to the
    // elapsed play time and, each time a whole second or more has passed,
    // runs the per-second work (second_tick). Does nothing when it runs
    // already; leaving the scene state does not stop it.
    void start_game_tick();
    void stop_game_tick();
    bool isGameTickRunning() const { return !gameticktimer_.isIdle(); }
    // The per-second work with the time since the last step: the total
    // seconds follow the elapsed time, then the connect check.
    void second_tick(double step);
    // The silence watch: the step is added to the no-packet count; above
    // 30 s, with the connection confirmed, the online check runs.
    void connect_check(double step);
    double get_total_seconds() const { return session_.totalSeconds; }
    double get_total_milliseconds() const { return session_.elapsed * 1000.0; }
    void set_total_seconds_zero() {
        session_.totalSeconds = 0.0;
        session_.elapsed = 0.0;
    }
    // Seconds since the last received message, in whole-second steps.
    double noPacketSeconds() const { return session_.noPacket; }

    static constexpr float kGameTickInterval = 0.01f;
    static constexpr double kCheckThresholdSeconds = 30.0;

    bool isOnline() const { return session_.online; }
    // True while the time-out of an online check is pending.
    bool isCheckingOnline() const { return !connectTimeout_.isIdle(); }

    // Back to the state of start: online, nothing pending, the game tick
    // stopped and its counters at 0.
    void fini();

    // One row of the handler table: the message and its handler.
    struct HandlerRow {
        int sysId;
        int subId;
        std::string_view name;
        void (GameSceneModel::*handler)(const ProtocolArgs&);
    };
    // Every message the scene model handles, in the order of registration:
    // system 0, sub ids 1 to 10, 12 to 15, 18 to 20, 22, 23, 28, 29, 32, 33,
    // 35, 37, 39, 40, 44, 52, 54 to 59, 63, 64, then (9, 4). No module
    // registered before the scene model takes any of these pairs.
    static std::span<const HandlerRow> handlerTable();

    // Registers the rows of handlerTable() in order with the dispatcher; the
    // first registration of a pair wins, so a second call changes nothing.
    void InitGameSceneModel();
    // The entity the registry holds under a handle value (read signed or
    // unsigned), or none, without a word: a message about an entity that is
    // not there is ignored.
    static std::shared_ptr<Entity> heldEntity(const Value& handle);

    // The jump point an entity at the map point took: its middle points (in
    // flight order) and its jump type. None when no jump point lies near.
    // The map's jump points are not read yet, so none lies near any point:
    // players walk in instead of jumping in, and a jump-point teleport flies
    // straight.
    struct JumpPointHit {
        std::vector<engine::Vec2> middlePoints;
        std::optional<int> jumpType;
    };
    static std::optional<JumpPointHit> jumpPointAt(float mapX, float mapY);

    // ---- handlers ----
    // Appearance and disappearance: (0, 2), (0, 5).
    void createEntity(const ProtocolArgs& args);
    void destroyEntity(const ProtocolArgs& args);
    // The hero and property lists: (0, 3), (0, 54), (0, 6), (0, 7)
    // (GameSceneModelHero.cpp).
    void createPlayerAvatar(const ProtocolArgs& args);
    void crossServerUpdatePlayerAvatar(const ProtocolArgs& args);
    void onPlayerPropertyChanged(const ProtocolArgs& args);
    void onHeroPropertyChanged(const ProtocolArgs& args);
    // Reads one property list (count, then row index and value per entry)
    // onto the entity with the table of its kind and answers the changes by
    // field name; for the hero they go out as "hero_prop_change" (a
    // Value::Map) and its level-change flag is cleared. None: nothing read.
    static Value::Map readEntityChangedProperties(const std::shared_ptr<Entity>& entity,
                                                  native::NetPacket& packet);
    // Other players, human monsters, robot looks, new names: (0, 4), (0, 52),
    // (0, 63), (0, 40) (GameSceneModelPlayers.cpp). (0, 4) builds another
    // player's figure (masked as "蒙面人" where the scene hides identities),
    // applies its buffs 0.1 s later and lets it jump in from a jump point near
    // its target or walk in to the target; (0, 52) stands a mirror on a
    // tile's centre, mounted at once when it has a mount; (0, 63) changes a
    // figure's mount, wing, weapon or flying mount (riding with the show);
    // (0, 40) renames an entity.
    void createPlayer(const ProtocolArgs& args);
    void create_human_monster(const ProtocolArgs& args);
    void robotChangeAttr(const ProtocolArgs& args);
    void entity_change_name(const ProtocolArgs& args);
    // Movement: (0, 1), (0, 8), (0, 9), (0, 15), (0, 23)
    // (GameSceneModelMove.cpp). (0, 1) corrects the hero: a walk that can
    // take it goes on, else the hero stands at the point with the camera on
    // it. (0, 9) walks an entity to the target in the server's leg time (a
    // leg ending where it starts stops it); (0, 8) stops it at a point;
    // (0, 15) stops it where it stands (never the hero). (0, 23) by move
    // type: a skill jump or a jump-point jump, each followed by the
    // stop-invincible request (1, 7); a dash (for the hero a consent its dash
    // waits for); a companion's jump; any other type a placement.
    void resetHeroMapPos(const ProtocolArgs& args);
    void entityStopMoved(const ProtocolArgs& args);
    void entityMoved(const ProtocolArgs& args);
    void entityStopMovedStayInPlace(const ProtocolArgs& args);
    void do_entity_teleport(const ProtocolArgs& args);
    // Combat (GameSceneModelCombat.cpp). (0, 18): a live caster's cast; for
    // the hero only its cooldown display, in-use mark and transformation
    // show (its own request started the cast), for any other caster a
    // queued cast at its target (or at the target point, height 100); a
    // skill without an action shows its start effects on the caster; a
    // skill the table does not know fails the message. (0, 56): read whole,
    // then every result of every registered target goes to its onHurt with
    // its position among that target's results (from 1); a hit treasure box
    // throws a money flight per result. (0, 14): the HP logic with the
    // change (healing green, reflected damage marked), the stored HP left
    // to the property messages. The notices (0, 19), (0, 20), (0, 28),
    // (0, 29), (0, 32), (0, 35), (0, 39) are dropped without a word.
    void usingSkillByEntity(const ProtocolArgs& args);
    void useSkillResult(const ProtocolArgs& args);
    void do_entity_hp_changed(const ProtocolArgs& args);
    void target_add_effect(const ProtocolArgs& args);
    void do_entity_hurted(const ProtocolArgs& args);
    void do_entity_critical(const ProtocolArgs& args);
    void do_entity_dodge(const ProtocolArgs& args);
    void scene_add_effect(const ProtocolArgs& args);
    void onEntityDead(const ProtocolArgs& args);
    void target_remove_effect(const ProtocolArgs& args);
    // Entering a scene, (0, 13): the entry proper is doEnterScene (dungeon
    // id, scene id, map x, map y, enter type, whether the hero's running
    // actions are kept).
    void enterScene(const ProtocolArgs& args);
    void doEnterScene(int fubenId, int sceneId, int x, int y, int enterType, bool keepActions);
    // Dialogs, NPC states and other world messages: (0, 12), (0, 22),
    // (0, 33), (0, 37), (0, 44), (0, 55), (0, 57), (0, 58), (0, 59), (9, 4).
    // The window (0, 12), name colour (0, 37), child (0, 44) and monster
    // wave (0, 58) messages are received and dropped without a word.
    // (0, 22): the server's dialog, shown by the dungeon-centre model.
    // (0, 33): the quest mark over an NPC. (9, 4): a speech bubble over a
    // monster or an NPC (others' texts are ignored). (0, 55): the open-server
    // time for the activities. (0, 57): in a dungeon the hero runs to the
    // tile of the next monster and fights on arrival; ignored in a world
    // scene. (0, 59): a feature's open state, or a feature just opened (the
    // guide hears "openSystem" with its id).
    void do_open_window(const ProtocolArgs& args);
    void do_message_dialog(const ProtocolArgs& args);
    void do_npc_have_quest(const ProtocolArgs& args);
    void avatar_change_nameColor(const ProtocolArgs& args);
    void entity_add_baby(const ProtocolArgs& args);
    void doChangeEntityStrength(const ProtocolArgs& args);
    void searchMonsterResponse(const ProtocolArgs& args);
    void refreshMonsterWave(const ProtocolArgs& args);
    void updateOpenState(const ProtocolArgs& args);
    void do_npc_monster_talk(const ProtocolArgs& args);
    // The heartbeat reply (0, 10): the server's time (seconds since the
    // server clock's base) becomes the game clock's, and the latency probe
    // that waited for it is complete.
    void checkOnlineResponse(const ProtocolArgs& args);
    // (0, 64): the account was signed in elsewhere; leaves the game.
    void reloginEvent(const ProtocolArgs& args);

    // The players on screen: an empty list that nothing fills.
    std::vector<std::shared_ptr<Entity>> getScreenPlayers() const { return {}; }
    // The current section's state: -1, which nothing changes.
    int getCurrSectionState() const { return currSectionState_; }

    static constexpr float kConnectTimeoutSeconds = 60.0f;

    // Seconds after an appearance at which its boss-shield buffs are applied,
    // and after a disappearance at which a jumping player or a dead mirror goes.
    static constexpr float kAppearBuffDelay = 0.1f;
    static constexpr float kLateRemovalDelay = 1.0f;

private:
    GameSceneModel() = default;
    void onConnectTimeout();
    // Runs the function once, the seconds from now, unless fini comes first.
    void later(float seconds, std::function<void()> fn);
    // kAppearBuffDelay from now the buffs go to the entity in their order,
    // unless it has left the registry by then.
    void applyBuffsLater(const std::shared_ptr<Entity>& entity, std::vector<BuffRecord> buffs);

    void onGameTick(float dt);

    // The clock of the stay and the online mark: fini puts them back.
    struct Session {
        bool online = true;
        double elapsed = 0.0;
        double totalSeconds = 0.0;
        double noPacket = 0.0;
    };
    Session session_;
    Callback connectTimeout_;
    Timer gameticktimer_;
    // The pending one-shot work of later(); finished ones are dropped as new
    // ones come.
    std::vector<std::unique_ptr<Callback>> later_;
    int currSectionId_ = -1;
    int currSectionState_ = -1;
    // Wall-clock seconds of the unanswered (0, 57), none when none is out.
    std::optional<double> searchMonsterSentAt_;
};
